#pragma once
// frmVorlaneText, the program's one window.
//
// How the program is put together: the entry (VorlaneText.cpp) makes the
// application and this window and runs the event loop. The window owns its
// controls (laid out in unitVorlaneText.ui), the display timer, a
// TRandomSource of its own for Roll, the lock FLock and the estimator worker
// FRoller (estimate/RollerThread.h); the dice engine (dice/) is pure functions.
//
// Threads: the user-interface thread runs all of Qt and every action of the
// window; the worker's own thread runs trials and nothing else. FLock guards
// what both touch: the worker's parameters, counts and estimate text. The
// window holds it only inside FRoller->SetParameters and while copying the
// estimate text into lblEstimate; nothing waits for the worker or takes the
// lock again while holding it.
//
// Life: FormCreate (from the constructor) creates FLock, then a parked
// FRoller with the spin positions. FormShow (every show) starts the worker,
// which only happens once, and the display timer. FormClose (on close) stops
// the timer and asks the worker to stop while holding FLock, waits for the
// worker's end without it, then frees the worker and last the lock. Once the
// close has begun, nothing the window still receives runs an action.
//
// Errors: every action runs inside Guarded, the one place that catches what
// escapes and hands it to the error display; nothing unwinds through Qt.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include <QDialog>
#include <QLocale>
#include <QRgb>

#include "dice/ExactChance.h"
#include "dice/PoolParameters.h"
#include "dice/RandomSource.h"
#include "estimate/RollerThread.h"
#include "ui/ErrorDisplay.h"
#include "ui_unitVorlaneText.h"

class QKeyEvent;
class QTimer;

namespace vorlane
{

// Colours of the result line.
inline constexpr QRgb kSuccessColour = qRgb(0, 0, 128); // navy
inline constexpr QRgb kFailureColour = qRgb(255, 0, 0); // red

class TfrmVorlaneText : public QDialog, private Ui::frmVorlaneText
{
    Q_OBJECT

public:
    explicit TfrmVorlaneText(TErrorDisplay ErrorDisplay = ShowErrorBox, QWidget* Parent = nullptr);
    ~TfrmVorlaneText() override;

    // The worker, read-only, for tests and diagnostics: read its guarded
    // state holding its Lock. Null once FormClose has run, or when FormCreate
    // failed.
    const TRollerThread* Worker() const noexcept { return FRoller.get(); }

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    using TAction = void (TfrmVorlaneText::*)();

    // One number field: its label, its edit and the spin control bound to it.
    struct TNumberField
    {
        QLabel* Label;
        QLineEdit* Edit;
        TUpDown* Spin;
        TParameterRange Range;
    };
    std::array<TNumberField, 5> NumberFields() const;

    void FormCreate();
    void FormShow();
    void FormClose();
    void btnRollClick();
    void edtDiceChange();
    void tmrDisplayTimer();

    void Guarded(TAction Action);
    void ShowError(const QString& Message);

    void ApplyDesignFonts();
    void BindSpinControls();
    void NameFieldsForAccessibility();
    QLineEdit* FieldOfAccelerator(const QKeyEvent& Event) const;
    TPoolParameters ParametersFromSpinControls() const;
    void UpdateExactChance();
    void ShowChanceTip(const std::optional<std::int64_t>& Trials);

    QTimer* tmrDisplay;
    TErrorDisplay FErrorDisplay;
    TRandomSource FRandom;                     // Roll's alone, never the worker's
    const QLocale FLocale = QLocale::system(); // the user's regional number format
    std::optional<TExactChance> FExactChance;  // of the current set; empty when oversize
    std::unique_ptr<std::mutex> FLock;         // declared before FRoller: freed after it
    std::unique_ptr<TRollerThread> FRoller;    // uses *FLock
    bool FClosing = false;
};

} // namespace vorlane
