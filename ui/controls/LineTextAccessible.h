// SPDX-License-Identifier: MIT
#pragma once
// What assistive technology reads of a widget that shows one line of text:
// the text interface over that line. Read only here, with no selection and
// the cursor at its start; a widget whose line can be selected and edited
// overrides those parts. TEstimateLabel and TNumberEdit build on it.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>

namespace vorlane
{

class TLineTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    TLineTextAccessible(QWidget* Widget, QAccessible::Role Role);

    using QAccessibleWidget::text;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override;
    int selectionCount() const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint& Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;
    QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;

protected:
    // The line as the widget shows it.
    virtual QString LineText() const = 0;
    // Where the line's first character begins, in the widget's coordinates.
    virtual int LineLeft() const;
};

// Has Qt make a TAccessible for every TWidget, before any interface of one
// is asked for; Qt keeps one copy of each factory however often it is given.
template <typename TWidget, typename TAccessible> void InstallAccessibleFactory()
{
    QAccessible::installFactory(
        [](const QString& ClassName, QObject* Object) -> QAccessibleInterface*
        {
            if (ClassName == QLatin1StringView(TWidget::staticMetaObject.className()))
                if (auto* Widget = qobject_cast<TWidget*>(Object))
                    return new TAccessible(Widget);
            return nullptr;
        });
}

} // namespace vorlane
