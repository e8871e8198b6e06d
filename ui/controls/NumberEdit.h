// SPDX-License-Identifier: MIT
#pragma once
// TNumberEdit, the edit of a number field, and what assistive technology is
// told of it. To the user it is an ordinary line edit bound to a TUpDown that
// shows its keyboard focus with the focus ring (ui/controls/FocusRing.h); to a
// screen reader it is a spin button that announces its value and range (the
// spin control's position, minimum and maximum) besides its editable text.

#include <QAccessible>
#include <QLineEdit>

#include "ui/controls/FocusRing.h"
#include "ui/controls/LineTextAccessible.h"

namespace vorlane
{

class TUpDown;

class TNumberEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TNumberEdit(QWidget* Parent = nullptr);

    // The spin control bound to this edit, if any.
    TUpDown* upDown() const;

    // Where the text cursor is drawn, in the edit's coordinates.
    QRect cursorArea() const { return cursorRect(); }

    int focusRingWidth() const { return FRingWidth; }
    void setFocusRingWidth(int Width);

protected:
    void paintEvent(QPaintEvent* Event) override; // with the focus ring

private:
    int FRingWidth = kFocusRingWidth;
};

class TNumberEditAccessible : public TLineTextAccessible,
                              public QAccessibleEditableTextInterface,
                              public QAccessibleValueInterface
{
public:
    explicit TNumberEditAccessible(TNumberEdit* Edit);

    using TLineTextAccessible::text;
    QString text(QAccessible::Text Kind) const override;
    void setText(QAccessible::Text Kind, const QString& Text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    // Value: the spin control's position within its range.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& Value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // Text: the edit's own selection and cursor, and where its scrolled text
    // stands.
    void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override;
    int selectionCount() const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint& Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;

    // Editable text.
    void deleteText(int StartOffset, int EndOffset) override;
    void insertText(int Offset, const QString& Text) override;
    void replaceText(int StartOffset, int EndOffset, const QString& Text) override;

protected:
    QString LineText() const override;

private:
    TNumberEdit* Edit() const;
};

} // namespace vorlane
