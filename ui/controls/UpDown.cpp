// SPDX-License-Identifier: MIT
#include "ui/controls/UpDown.h"

#include <algorithm>

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

namespace vorlane
{

std::optional<int> PositionFromText(const QString& Text, int Minimum, int Maximum)
{
    const QString Trimmed = Text.trimmed();
    const bool Digits =
        !Trimmed.isEmpty() &&
        std::all_of(Trimmed.begin() + (Trimmed.startsWith(u'-') ? 1 : 0), Trimmed.end(),
                    [](QChar Character) { return Character >= u'0' && Character <= u'9'; });
    if (!Digits || Trimmed == u"-")
        return std::nullopt;
    bool Converted = false;
    const int Value = Trimmed.toInt(&Converted, 10);
    if (!Converted || Value < Minimum || Value > Maximum)
        return std::nullopt;
    return Value;
}

namespace
{

QToolButton* MakeArrowButton(QWidget* Parent, Qt::ArrowType Arrow, const QString& ObjectName,
                             const QString& Name)
{
    auto* Button = new QToolButton(Parent);
    Button->setArrowType(Arrow);
    Button->setObjectName(ObjectName);
    Button->setAccessibleName(Name);
    Button->setFocusPolicy(Qt::NoFocus);
    // A steady pace while held, like the platform's spin buttons without
    // acceleration: QAbstractButton repeats at one fixed interval.
    Button->setAutoRepeat(true);
    return Button;
}

} // namespace

TUpDown::TUpDown(QWidget* Parent)
    : QWidget(Parent),
      //: The spin control's upper arrow button, before it is named for its field.
      FUp(MakeArrowButton(this, Qt::UpArrow, QStringLiteral("Up"), tr("Up"))),
      //: The spin control's lower arrow button, before it is named for its field.
      FDown(MakeArrowButton(this, Qt::DownArrow, QStringLiteral("Down"), tr("Down")))
{
    setFocusPolicy(Qt::NoFocus);
    // pressed() comes at the press and again at every repeat, so a click is
    // one step and holding the button steps until it is let go.
    connect(FUp, &QToolButton::pressed, this, [this] { stepBy(1); });
    connect(FDown, &QToolButton::pressed, this, [this] { stepBy(-1); });
    FUp->installEventFilter(this);
    FDown->installEventFilter(this);
    FNoticeTimer = new QTimer(this);
    FNoticeTimer->setSingleShot(true);
    FNoticeTimer->setInterval(kNoticeTime);
    connect(FNoticeTimer, &QTimer::timeout, this,
            [this]
            {
                FNotice.clear();
                ShowWhetherTextIsUsed();
            });
}

void TUpDown::setBuddy(QLineEdit* Edit)
{
    if (FBuddy)
    {
        FBuddy->removeEventFilter(this);
        disconnect(FBuddy, nullptr, this, nullptr);
    }
    FBuddy = Edit;
    if (!FBuddy)
        return;
    const QRect EditRect = FBuddy->geometry();
    setGeometry(EditRect.right() + 1, EditRect.top(), width(), EditRect.height());
    PlaceButtons(); // a hidden widget gets its resize event only when shown
    ShowPosition();
    FBuddy->installEventFilter(this);
    connect(FBuddy, &QLineEdit::textChanged, this, &TUpDown::FollowText);
}

QLineEdit* TUpDown::buddy() const
{
    return FBuddy;
}

void TUpDown::setMinimum(int Minimum)
{
    setRange(Minimum, std::max(Minimum, FMaximum));
}

void TUpDown::setMaximum(int Maximum)
{
    setRange(std::min(FMinimum, Maximum), Maximum);
}

void TUpDown::setRange(int Minimum, int Maximum)
{
    FMinimum = Minimum;
    FMaximum = std::max(Minimum, Maximum);
    setPosition(FPosition);
}

void TUpDown::setPosition(int Position)
{
    FWheelAngle = 0; // part of a notch turned before is no step from here
    Place(Position);
}

void TUpDown::stepBy(int Steps)
{
    const int Stepped = std::clamp(FPosition + Steps, FMinimum, FMaximum);
    if (Stepped != FPosition)
        Place(Stepped);
    else
        ShowPosition();
}

void TUpDown::Place(int Position)
{
    MovePosition(std::clamp(Position, FMinimum, FMaximum));
    ShowPosition();
}

bool TUpDown::eventFilter(QObject* Watched, QEvent* Event)
{
    if ((Watched == FUp || Watched == FDown) && Event->type() == QEvent::Wheel)
    {
        StepByWheel(*static_cast<QWheelEvent*>(Event));
        return true;
    }
    // qobject_cast rather than comparing with FBuddy: while the edit is being
    // destroyed it is a QLineEdit no longer, still sends events (a focus-out
    // among them) and must be left alone.
    const auto* Edit = qobject_cast<QLineEdit*>(Watched);
    if (!Edit || Edit != FBuddy)
        return QWidget::eventFilter(Watched, Event);
    if (Event->type() == QEvent::KeyPress)
    {
        if (StepByKey(*static_cast<QKeyEvent*>(Event)))
            return true;
    }
    else if (Event->type() == QEvent::Wheel)
    {
        StepByWheel(*static_cast<QWheelEvent*>(Event));
        return true;
    }
    else if (Event->type() == QEvent::FocusOut)
    {
        // Leaving the field, not the window: a switch to another window
        // keeps a half-typed text for the user's return.
        const Qt::FocusReason Reason = static_cast<QFocusEvent*>(Event)->reason();
        if (Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason)
            ShowPosition();
    }
    return QWidget::eventFilter(Watched, Event);
}

bool TUpDown::StepByKey(const QKeyEvent& Key)
{
    if ((Key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (Key.key())
    {
    case Qt::Key_Up:
        stepBy(1);
        return true;
    case Qt::Key_Down:
        stepBy(-1);
        return true;
    case Qt::Key_PageUp:
        stepBy(kPageStep);
        return true;
    case Qt::Key_PageDown:
        stepBy(-kPageStep);
        return true;
    default:
        return false;
    }
}

void TUpDown::StepByWheel(QWheelEvent& Event)
{
    // A notch is 120; a fine wheel or a touchpad sends it in parts, which
    // add up to a step. A wheel turned the other way starts afresh.
    const int Angle = Event.angleDelta().y();
    if ((Angle > 0) != (FWheelAngle > 0))
        FWheelAngle = 0;
    FWheelAngle += Angle;
    const int Notches = FWheelAngle / QWheelEvent::DefaultDeltasPerStep;
    FWheelAngle -= Notches * QWheelEvent::DefaultDeltasPerStep;
    if (Notches != 0)
        stepBy(Notches);
    Event.accept();
}

void TUpDown::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    PlaceButtons();
}

void TUpDown::PlaceButtons()
{
    const int UpperHalf = height() / 2;
    FUp->setGeometry(0, 0, width(), UpperHalf);
    FDown->setGeometry(0, UpperHalf, width(), height() - UpperHalf);
}

void TUpDown::FollowText(const QString& Text)
{
    if (const std::optional<int> Typed = PositionFromText(Text, FMinimum, FMaximum))
        MovePosition(*Typed);
    ShowWhetherTextIsUsed();
    emit buddyTextChanged();
}

void TUpDown::ShowPosition()
{
    if (!FBuddy)
        return;
    FBuddy->setText(QString::number(FPosition));
    ShowWhetherTextIsUsed();
}

void TUpDown::MovePosition(int Position)
{
    if (Position == FPosition)
        return;
    FPosition = Position;
    if (FBuddy && QAccessible::isActive())
    {
        QAccessibleInterface* Announced = QAccessible::queryAccessibleInterface(FBuddy);
        if (Announced && Announced->valueInterface())
        {
            QAccessibleValueChangeEvent Moved(FBuddy, FPosition);
            QAccessible::updateAccessibility(&Moved);
        }
    }
}

void TUpDown::setField(const QString& Name, const QString& Description)
{
    //: The spin control of a field, to assistive technology: %1 the field's name, e.g.
    //: "Number of Dice up-down".
    setAccessibleName(tr("%1 up-down").arg(Name));
    //: The arrow button that raises the field's number: %1 the field's name.
    FUp->setAccessibleName(tr("Increase %1").arg(Name));
    //: The arrow button that lowers the field's number: %1 the field's name.
    FDown->setAccessibleName(tr("Decrease %1").arg(Name));
    FDescription = Description;
    ShowWhetherTextIsUsed();
}

bool TUpDown::textIsUsed() const
{
    return !FBuddy || PositionFromText(FBuddy->text(), FMinimum, FMaximum) == FPosition;
}

void TUpDown::setConflict(const QString& Reason)
{
    FConflict = Reason;
    ShowWhetherTextIsUsed();
}

void TUpDown::ShowNotice(const QString& Note)
{
    FNotice = Note;
    FNoticeTimer->start();
    ShowWhetherTextIsUsed();
    if (FBuddy && FBuddy->isVisible())
        QToolTip::showText(FBuddy->mapToGlobal(QPoint(0, FBuddy->height())), Note, FBuddy, {},
                           static_cast<int>(kNoticeTime.count()));
}

namespace
{

// Three parts the scheme's own background to one of Colour.
QColor Tinted(const QColor& Base, const QColor& Colour)
{
    constexpr double kTint = 0.3;
    const auto Mixed = [](double Channel, double Towards)
    { return Channel + (Towards - Channel) * kTint; };
    return QColor::fromRgbF(Mixed(Base.redF(), Colour.redF()),
                            Mixed(Base.greenF(), Colour.greenF()),
                            Mixed(Base.blueF(), Colour.blueF()));
}

} // namespace

void TUpDown::ShowWhetherTextIsUsed()
{
    if (!FBuddy)
        return;
    QStringList Notes;
    if (!FConflict.isEmpty())
        Notes << FConflict;
    if (!FNotice.isEmpty())
        Notes << FNotice;
    if (!textIsUsed())
        //: %1 is the text typed, %2 to %3 the field's range, %4 the number used instead.
        Notes << tr("Invalid entry: \"%1\" is not a whole number from %2 to %3, so %4 is used.")
                     .arg(FBuddy->text(), QString::number(FMinimum), QString::number(FMaximum),
                          QString::number(FPosition));
    const TTint Tint = !FConflict.isEmpty() || !textIsUsed() ? TTint::kMark
                       : !FNotice.isEmpty()                  ? TTint::kNotice
                                                             : TTint::kNone;
    if (!FDescription.isEmpty())
        Notes << FDescription;
    const QString Told = Notes.join(u'\n');
    if (FShownMark == std::make_pair(Tint, Told))
        return;
    FShownMark = {Tint, Told};

    // The inherited palette, then the tint mixed into its own background.
    FBuddy->setPalette(QPalette());
    if (Tint != TTint::kNone)
    {
        QPalette Tinting = FBuddy->palette();
        const QColor Towards =
            Tint == TTint::kMark ? QColor(Qt::red) : Tinting.color(QPalette::Highlight);
        Tinting.setColor(QPalette::Base, Tinted(Tinting.color(QPalette::Base), Towards));
        FBuddy->setPalette(Tinting);
    }
    FBuddy->setToolTip(Told);
    FBuddy->setAccessibleDescription(Told); // tells assistive technology of a change itself
}

void TUpDown::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // A new scheme: the mark takes its tint from the new background.
    if (Event->type() == QEvent::PaletteChange && FShownMark && FShownMark->first != TTint::kNone)
    {
        FShownMark.reset();
        ShowWhetherTextIsUsed();
    }
}

} // namespace vorlane
