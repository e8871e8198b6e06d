// SPDX-License-Identifier: MIT
#pragma once
// TUpDown, the spin control of a number field: a pair of arrow buttons bound
// to a line edit, holding a whole-number position within a range.
//
// The edit stays an ordinary edit that takes any text. The control writes its
// position into the edit as decimal text whenever the position is set or
// stepped, and follows the edit the other way: a typed whole number within
// the range becomes the position, any other text leaves the position alone,
// and the edit shows the position again once it loses the focus. Readers
// therefore always get a number within the range, whatever the edit shows.
//
// Besides the arrows and the arrow keys, the mouse wheel over the edit or
// the arrows steps one per notch, and Page Up and Page Down step by
// kPageStep, all clamped to the range.
//
// Every text change of the edit is passed on as buddyTextChanged, after the
// position has followed the text, so a handler always reads the position
// that belongs to the text. Writing the text the edit already shows is no
// change and passes nothing on.
//
// A text that is not the position's number is shown for what it is: while
// the edit shows one, the edit's background takes a red tint of the current
// colour scheme's, and its tooltip and accessible description begin with
// "Invalid entry" and say the range and the number in use. The mark goes as
// soon as text and position agree again. The owner can mark the field the
// same way for a reason of its own, one that involves other fields (a pool
// too large to roll): its note then comes first. Assistive technology hears
// of each change of the position as a change of the edit's value.
//
// The owner can also tell of something that happened to the field, such as a
// number lowered to keep the pool within its limit: for a few seconds the
// note shows beside the edit as a tooltip, leads its tooltip and accessible
// description, and the edit's background takes a tint of the scheme's
// highlight colour (the red tint of a mark wins over it).

#include <chrono>
#include <optional>
#include <utility>

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QTimer;
class QToolButton;
class QWheelEvent;

namespace vorlane
{

// The position that a typed text stands for, if it stands for one: a whole
// decimal number within Minimum..Maximum, blanks around it allowed.
std::optional<int> PositionFromText(const QString& Text, int Minimum, int Maximum);

class TUpDown : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPageStep = 5;

    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)

public:
    explicit TUpDown(QWidget* Parent = nullptr);

    // Binds the control to Edit: moves the arrows against the edit's right
    // edge, writes the position into it and from then on follows its text.
    void setBuddy(QLineEdit* Edit);
    QLineEdit* buddy() const;

    int minimum() const { return FMinimum; }
    int maximum() const { return FMaximum; }
    int position() const { return FPosition; }
    void setMinimum(int Minimum);
    void setMaximum(int Maximum);
    void setRange(int Minimum, int Maximum);

    // Clamps to the range, then writes the position into the edit.
    void setPosition(int Position);

    // One step up (positive) or down; a step past either end does nothing.
    void stepBy(int Steps);

    QToolButton* upButton() const { return FUp; }
    QToolButton* downButton() const { return FDown; }

    // Names the field for assistive technology (the arrows become "Increase
    // Name" and "Decrease Name") and gives the sentence that explains it,
    // which the edit shows as its tooltip and accessible description.
    void setField(const QString& Name, const QString& Description);

    // Whether the edit's text stands for the position; true without an edit.
    bool textIsUsed() const;

    // Marks the field as one whose number cannot be used as it stands, for
    // Reason (a sentence, shown first in its tooltip and description);
    // an empty Reason takes the mark away again.
    void setConflict(const QString& Reason);

    // Tells of Note at the field for kNoticeTime; a later note replaces it
    // and starts the time again.
    static constexpr std::chrono::milliseconds kNoticeTime{4000};
    void ShowNotice(const QString& Note);
    // The note shown now; empty once its time is up.
    QString notice() const { return FNotice; }

signals:
    void buddyTextChanged();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void Place(int Position);
    bool StepByKey(const QKeyEvent& Key);
    void StepByWheel(QWheelEvent& Event);
    void FollowText(const QString& Text);
    void PlaceButtons();
    void ShowPosition();
    void MovePosition(int Position);
    void ShowWhetherTextIsUsed();

    QToolButton* FUp;
    QToolButton* FDown;
    QPointer<QLineEdit> FBuddy;
    int FMinimum = 0;
    int FMaximum = 100;
    int FPosition = 0;
    QString FDescription;
    QString FConflict;
    QString FNotice;
    QTimer* FNoticeTimer;
    int FWheelAngle = 0; // of a notch not yet stepped, as fine wheels send it in parts
    // How the edit is tinted and what it tells now; none before the first look.
    enum class TTint
    {
        kNone,
        kNotice,
        kMark,
    };
    std::optional<std::pair<TTint, QString>> FShownMark;
};

} // namespace vorlane
