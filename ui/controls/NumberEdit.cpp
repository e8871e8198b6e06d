// SPDX-License-Identifier: MIT
#include "ui/controls/NumberEdit.h"

#include <QFontMetrics>

#include "ui/controls/FocusRing.h"
#include "ui/controls/UpDown.h"

namespace vorlane
{

// Draws a line edit with a focus ring and presents it to assistive technology as a spin button.
// The accessible object adds no state of its own: each call reads the text from the edit and the
// value and range from the TUpDown that names this edit as its buddy. Text operations end in the
// edit's setText, while a new value goes to the spin control's setPosition. The spin control is
// optional, so each value method looks it up first and copes with finding none.
TNumberEdit::TNumberEdit(QWidget* Parent) : QLineEdit(Parent)
{
    InstallAccessibleFactory<TNumberEdit, TNumberEditAccessible>();
}

void TNumberEdit::setFocusRingWidth(int Width)
{
    FRingWidth = Width;
    update();
}

void TNumberEdit::paintEvent(QPaintEvent* Event)
{
    QLineEdit::paintEvent(Event);
    if (hasFocus())
        PaintFocusRing(*this, FRingWidth);
}

// Searched afresh on each call among the direct children of the edit's parent, so a spin control
// is found only as a sibling of the edit. The first match in child order wins. Callers must handle
// null.
TUpDown* TNumberEdit::upDown() const
{
    if (!parentWidget())
        return nullptr;
    for (TUpDown* Spin : parentWidget()->findChildren<TUpDown*>(Qt::FindDirectChildrenOnly))
        if (Spin->buddy() == this)
            return Spin;
    return nullptr;
}

TNumberEditAccessible::TNumberEditAccessible(TNumberEdit* Edit)
    : TLineTextAccessible(Edit, QAccessible::SpinBox)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QString TNumberEditAccessible::LineText() const
{
    return Edit()->text();
}

// The cast holds because the constructor accepts nothing but a TNumberEdit.
TNumberEdit* TNumberEditAccessible::Edit() const
{
    return static_cast<TNumberEdit*>(widget());
}

QString TNumberEditAccessible::text(QAccessible::Text Kind) const
{
    if (Kind == QAccessible::Value)
        return Edit()->text();
    return QAccessibleWidget::text(Kind);
}

void TNumberEditAccessible::setText(QAccessible::Text Kind, const QString& Text)
{
    if (Kind == QAccessible::Value)
        Edit()->setText(Text);
    else
        TLineTextAccessible::setText(Kind, Text);
}

QAccessible::State TNumberEditAccessible::state() const
{
    QAccessible::State State = TLineTextAccessible::state();
    State.editable = !Edit()->isReadOnly();
    State.readOnly = Edit()->isReadOnly();
    State.selectableText = true;
    return State;
}

// The interfaces are separate base classes at different addresses within the object, so the
// pointer must be cast to the exact base before it becomes void*.
void* TNumberEditAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    switch (Type)
    {
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
    case QAccessible::ValueInterface:
        // The value interface is offered only while a spin control is bound. Without one there is
        // no position or range to report.
        return Edit()->upDown() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    default:
        return TLineTextAccessible::interface_cast(Type);
    }
}

QVariant TNumberEditAccessible::currentValue() const
{
    // Looked up again here, since the spin control may have gone after the interface was handed
    // out; the answer is then an invalid QVariant.
    const TUpDown* Spin = Edit()->upDown();
    return Spin ? QVariant(Spin->position()) : QVariant();
}

void TNumberEditAccessible::setCurrentValue(const QVariant& Value)
{
    // A value that does not convert to a number arrives as 0.
    if (TUpDown* Spin = Edit()->upDown())
        Spin->setPosition(Value.toInt());
}

QVariant TNumberEditAccessible::maximumValue() const
{
    const TUpDown* Spin = Edit()->upDown();
    return Spin ? QVariant(Spin->maximum()) : QVariant();
}

QVariant TNumberEditAccessible::minimumValue() const
{
    const TUpDown* Spin = Edit()->upDown();
    return Spin ? QVariant(Spin->minimum()) : QVariant();
}

QVariant TNumberEditAccessible::minimumStepSize() const
{
    return 1;
}

// EndOffset is the position after the last selected character: with "23" selected in "12345" the
// result is 1 and 3. Both are 0 when nothing is selected or the index is not 0.
void TNumberEditAccessible::selection(int SelectionIndex, int* StartOffset, int* EndOffset) const
{
    *StartOffset = *EndOffset = 0;
    if (SelectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *StartOffset = Edit()->selectionStart();
    *EndOffset = Edit()->selectionEnd();
}

int TNumberEditAccessible::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void TNumberEditAccessible::addSelection(int StartOffset, int EndOffset)
{
    // A line edit has one selection at most, so adding one replaces the current one.
    setSelection(0, StartOffset, EndOffset);
}

void TNumberEditAccessible::removeSelection(int SelectionIndex)
{
    if (SelectionIndex == 0)
        Edit()->deselect();
}

void TNumberEditAccessible::setSelection(int SelectionIndex, int StartOffset, int EndOffset)
{
    // QLineEdit takes a start and a length, not two offsets: 1 and 3 become start 1, length 2.
    if (SelectionIndex == 0)
        Edit()->setSelection(StartOffset, EndOffset - StartOffset);
}

int TNumberEditAccessible::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void TNumberEditAccessible::setCursorPosition(int Position)
{
    Edit()->setCursorPosition(Position);
}

QRect TNumberEditAccessible::characterRect(int Offset) const
{
    // Measured from the cursor, which knows where the scrolled text stands.
    const QString Text = Edit()->text();
    // An offset equal to the length is a valid cursor position but has no character, so it gives
    // an empty rectangle too.
    if (Offset < 0 || Offset >= Text.size())
        return {};
    const QFontMetrics Metrics(Edit()->font());
    const QRect Cursor = Edit()->cursorArea();
    // Taking the difference of two text widths from the cursor cancels the scroll offset. With the
    // cursor at x 50 after three characters 24 wide in all, the character at offset 1, which has 8
    // before it, starts at 50 + 8 - 24 = 34.
    const int Left = Cursor.center().x() + Metrics.horizontalAdvance(Text.left(Offset)) -
                     Metrics.horizontalAdvance(Text.left(Edit()->cursorPosition()));
    const QRect Character(Left, Cursor.top(), Metrics.horizontalAdvance(Text.at(Offset)),
                          Cursor.height());
    return Character.translated(Edit()->mapToGlobal(QPoint(0, 0)));
}

int TNumberEditAccessible::offsetAtPoint(const QPoint& Point) const
{
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(Point));
}

void TNumberEditAccessible::scrollToSubstring(int StartIndex, int EndIndex)
{
    // The second move decides where the cursor rests, at StartIndex. Moving the cursor also drops
    // any selection.
    Edit()->setCursorPosition(EndIndex);
    Edit()->setCursorPosition(StartIndex);
}

void TNumberEditAccessible::deleteText(int StartOffset, int EndOffset)
{
    // Works on a copy of the text and sets it back whole: offsets 1 and 3 turn "12345" into "145".
    // setText also moves the cursor to the end and clears the selection and the undo history, as
    // it does in insertText and replaceText.
    Edit()->setText(Edit()->text().remove(StartOffset, EndOffset - StartOffset));
}

void TNumberEditAccessible::insertText(int Offset, const QString& Text)
{
    Edit()->setText(Edit()->text().insert(Offset, Text));
}

void TNumberEditAccessible::replaceText(int StartOffset, int EndOffset, const QString& Text)
{
    // One setText for the whole exchange, so listeners never see the text with the old part
    // removed and the new one not yet in.
    Edit()->setText(Edit()->text().replace(StartOffset, EndOffset - StartOffset, Text));
}

} // namespace vorlane
