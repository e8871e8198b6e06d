// SPDX-License-Identifier: MIT
#pragma once
// TTypedRollBox, "Type a Roll": a roll made with real dice at the table,
// typed in for the pool the main window holds and read as the program's own
// roll is (dice/TypedRoll.h). Ctrl+T opens it (TypeRollKey, DesktopActions.h).
//
// A small modal box over the main window, whose designed geometry stays as
// it is: the pool, as a copied roll names it; the field "Faces rolled", and
// under it what the field expects ("6 faces, 1 to 10, 0 for 10, separated
// by spaces or commas", and that the hard and wiggle dice are not typed),
// which a screen reader hears as the field's description; OK and Cancel.
//
// Enter (OK) reads the text. A roll that reads whole closes the box and is
// its Roll, which the main window shows as it shows every roll. Otherwise
// the box stays with the text as typed and the wrong part selected, so that
// it can be mended, says under the field exactly what is wrong (and, in
// the field's description, to a screen reader that comes back to it), and
// has a screen reader say it at once. A pool above ten dice is said in the
// box as it opens, and again on Enter: no roll is made of it, as Roll makes
// none, and no error box comes up over the box. Escape (Cancel) closes it
// with no roll. Closing, the box gives the keyboard back to the main
// window's control that had it, as a modal box does.

#include <optional>

#include <QDialog>
#include <QString>

#include "dice/PoolParameters.h"
#include "dice/PoolRoll.h"
#include "dice/TypedRoll.h"
#include "ui/common/ErrorDisplay.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace vorlane
{

class TAnnouncement;

class TTypedRollBox : public QDialog
{
    Q_OBJECT

public:
    // Errors of the box's own, which should not come, go to ErrorDisplay.
    TTypedRollBox(const TPoolParameters& Pool, TErrorDisplay ErrorDisplay, QWidget* Parent);

    // Once the box is accepted: the roll as RollPool lays it out and judges it.
    const std::optional<TPoolRoll>& Roll() const { return FRoll; }

    // Reads the text: closes the box with the roll, or says what is wrong.
    void accept() override;

    // What the field expects for Pool: "6 faces, 1 to 10, 0 for 10, separated
    // by spaces or commas.", and for a pool with hard or wiggle dice that
    // those are not typed.
    static QString ExpectedText(const TPoolParameters& Pool);
    // What is wrong with Text, as the box says it: "“x” is not a number:
    // ...". Error is what ReadTypedRoll found in Text.
    static QString ProblemText(const TTypedRollError& Error, const QString& Text);
    // Why a pool above ten dice makes no roll, typed or not, and what to do.
    static QString OversizeText(const TPoolParameters& Pool);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // The field, and with it the box, as wide as reads well and the screen
    // holds.
    void FitScreen();
    void KeepOnScreen();
    void ReadFaces();
    // Says Problem under the field and to a screen reader, and selects Length
    // units of the text from Start (none: the cursor goes there).
    void ShowProblem(const QString& Problem, int Start, int Length);
    void edtFacesChange();

    const TPoolParameters FPool;
    const TErrorDisplay FErrorDisplay;
    const QString FExpected; // what the field expects, its description
    QLineEdit* edtFaces;
    QLabel* lblProblem;
    TAnnouncement* FAnnouncement;
    std::optional<TPoolRoll> FRoll;
};

} // namespace vorlane
