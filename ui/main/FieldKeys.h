// SPDX-License-Identifier: MIT
#pragma once
// TFieldKeys, the keys the main window takes ahead of the control that has
// the keyboard: an event filter on Roll and on the fields' edits.
// - Alt with the letter underlined in a field's label, in either case, and
//   the bare letter while Roll (which takes no typing) has the focus, go to
//   that field's edit and select its number. Qt's own label shortcuts would
//   not do: an edit takes Alt+Shift+letter as typing, and a label's shortcut
//   selects nothing in an edit that already has the focus. The filter claims
//   the shortcut override, which keeps the key from the shortcut map, so that
//   it arrives again as a key press.
// - Copy in an edit with nothing selected is left unclaimed: an edit has
//   nothing of its own to copy, and the window's Copy copies the result.
// - Enter with Shift, Ctrl or Alt held does nothing on Roll, which as a
//   focused push button would click whatever the modifiers; Enter alone
//   presses Roll from anywhere in the window.

#include <utility>

#include <QList>
#include <QObject>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlane
{

class TFieldKeys : public QObject
{
public:
    // The label whose letter a field answers to, and its edit.
    using TField = std::pair<const QLabel*, QLineEdit*>;

    // Takes the keys of Roll and of the fields' edits from now on, ahead of
    // the filters they already have.
    void Watch(QPushButton& Roll, const QList<TField>& Fields);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QLineEdit* FieldOfAccelerator(const QKeyEvent& Event) const;

    const QPushButton* FRoll = nullptr;
    QList<TField> FFields;
};

} // namespace vorlane
