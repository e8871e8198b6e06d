// SPDX-License-Identifier: MIT
#include "ui/UpDown.h"

#include <algorithm>

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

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

QToolButton* MakeArrowButton(QWidget* Parent, Qt::ArrowType Arrow, const QString& Name)
{
    auto* Button = new QToolButton(Parent);
    Button->setArrowType(Arrow);
    Button->setObjectName(Name);
    Button->setAccessibleName(Name);
    Button->setFocusPolicy(Qt::NoFocus);
    // A steady pace while held, like the platform's spin buttons without
    // acceleration: QAbstractButton repeats at one fixed interval.
    Button->setAutoRepeat(true);
    return Button;
}

} // namespace

TUpDown::TUpDown(QWidget* Parent)
    : QWidget(Parent), FUp(MakeArrowButton(this, Qt::UpArrow, QStringLiteral("Up"))),
      FDown(MakeArrowButton(this, Qt::DownArrow, QStringLiteral("Down")))
{
    setFocusPolicy(Qt::NoFocus);
    // pressed() comes at the press and again at every repeat, so a click is
    // one step and holding the button steps until it is let go.
    connect(FUp, &QToolButton::pressed, this, [this] { stepBy(1); });
    connect(FDown, &QToolButton::pressed, this, [this] { stepBy(-1); });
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
    FShownUsed.reset(); // a note about an unused text names the range
    setPosition(FPosition);
}

void TUpDown::setPosition(int Position)
{
    MovePosition(std::clamp(Position, FMinimum, FMaximum));
    ShowPosition();
}

void TUpDown::stepBy(int Steps)
{
    const int Stepped = std::clamp(FPosition + Steps, FMinimum, FMaximum);
    if (Stepped != FPosition)
        setPosition(Stepped);
    else
        ShowPosition();
}

bool TUpDown::eventFilter(QObject* Watched, QEvent* Event)
{
    // qobject_cast rather than comparing with FBuddy: while the edit is being
    // destroyed it is a QLineEdit no longer, still sends events (a focus-out
    // among them) and must be left alone.
    const auto* Edit = qobject_cast<QLineEdit*>(Watched);
    if (!Edit || Edit != FBuddy)
        return QWidget::eventFilter(Watched, Event);
    if (Event->type() == QEvent::KeyPress)
    {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        const bool Plain = (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (Plain && (Key->key() == Qt::Key_Up || Key->key() == Qt::Key_Down))
        {
            stepBy(Key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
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
    setAccessibleName(Name + QStringLiteral(" up-down"));
    FUp->setAccessibleName(QStringLiteral("Increase ") + Name);
    FDown->setAccessibleName(QStringLiteral("Decrease ") + Name);
    FDescription = Description;
    FShownUsed.reset();
    ShowWhetherTextIsUsed();
}

bool TUpDown::textIsUsed() const
{
    return !FBuddy || PositionFromText(FBuddy->text(), FMinimum, FMaximum) == FPosition;
}

void TUpDown::ShowWhetherTextIsUsed()
{
    if (!FBuddy)
        return;
    const bool Used = textIsUsed();
    if (Used && FShownUsed == true)
        return; // a note about an unused text names the text, so it is always rewritten
    FShownUsed = Used;

    // The inherited palette, then the tint mixed into its own background.
    FBuddy->setPalette(QPalette());
    QString Note;
    if (!Used)
    {
        // Three parts the scheme's own background to one of pure red.
        constexpr double kTint = 0.3;
        const auto Tinted = [](double Channel, double Red)
        { return Channel + (Red - Channel) * kTint; };
        QPalette Marked = FBuddy->palette();
        const QColor Base = Marked.color(QPalette::Base);
        Marked.setColor(QPalette::Base,
                        QColor::fromRgbF(Tinted(Base.redF(), 1), Tinted(Base.greenF(), 0),
                                         Tinted(Base.blueF(), 0)));
        FBuddy->setPalette(Marked);
        Note = QStringLiteral("Invalid entry: \"%1\" is not a whole number from %2 to %3, so %4 is "
                              "used.")
                   .arg(FBuddy->text())
                   .arg(FMinimum)
                   .arg(FMaximum)
                   .arg(FPosition);
    }
    const QString Told = Note.isEmpty()
                             ? FDescription
                             : (FDescription.isEmpty() ? Note : Note + u'\n' + FDescription);
    FBuddy->setToolTip(Told);
    FBuddy->setAccessibleDescription(Told); // tells assistive technology of a change itself
}

void TUpDown::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // A new scheme: the mark takes its tint from the new background.
    if (Event->type() == QEvent::PaletteChange && FShownUsed == false)
    {
        FShownUsed.reset();
        ShowWhetherTextIsUsed();
    }
}

} // namespace vorlane
