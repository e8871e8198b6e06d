// SPDX-License-Identifier: MIT
#include "ui/main/FieldKeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorlane
{

// Only pointers are kept, so Roll, the labels and the edits must outlive their use here. FRoll is
// set before any filter is installed, because the filter dereferences it.
void TFieldKeys::Watch(QPushButton& Roll, const QList<TField>& Fields)
{
    FRoll = &Roll;
    FFields = Fields;
    Roll.installEventFilter(this);
    for (const auto& [Label, Edit] : Fields)
        Edit->installEventFilter(this);
}

bool TFieldKeys::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type Type = Event->type();
    if (Type != QEvent::ShortcutOverride && Type != QEvent::KeyPress)
        return false;
    const auto& Key = *static_cast<const QKeyEvent*>(Event);
    // Stopping the override unaccepted keeps the edit from claiming Copy, so the window's shortcut
    // still gets it.
    if (Type == QEvent::ShortcutOverride && Key.matches(QKeySequence::Copy))
        if (const auto* Edit = qobject_cast<const QLineEdit*>(Watched);
            Edit && !Edit->hasSelectedText())
            return true;
    // Keypad Enter carries KeypadModifier by itself, so that one is masked out and still presses
    // Roll.
    if (Watched == FRoll && Type == QEvent::KeyPress &&
        (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) &&
        (Key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return true;
    QLineEdit* Field = FieldOfAccelerator(Key);
    if (!Field)
        return false;
    // The override only claims the key; focus moves at the press that follows.
    if (Type == QEvent::KeyPress)
    {
        Field->setFocus(Qt::ShortcutFocusReason);
        Field->selectAll();
    }
    Event->accept();
    return true;
}

QLineEdit* TFieldKeys::FieldOfAccelerator(const QKeyEvent& Event) const
{
    // Shift is dropped so that either case of the letter matches.
    const Qt::KeyboardModifiers Modifiers =
        Event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool BareOnRoll = Modifiers == Qt::NoModifier && FRoll->window()->focusWidget() == FRoll;
    if (!BareOnRoll && Modifiers != Qt::AltModifier)
        return nullptr;
    for (const auto& [Label, Edit] : FFields)
    {
        // A label "&Hard" gives Alt+H; only the H is compared, the modifiers having been checked
        // above. A label without a mnemonic gives an empty sequence, which must not be indexed.
        const QKeySequence Accelerator = QKeySequence::mnemonic(Label->text());
        if (!Accelerator.isEmpty() && Accelerator[0].key() == Event.key())
            return Edit;
    }
    return nullptr;
}

} // namespace vorlane
