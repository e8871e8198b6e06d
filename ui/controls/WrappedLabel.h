// SPDX-License-Identifier: MIT
#pragma once
// TWrappedLabel, a label whose text wraps and which a layout never gives
// fewer lines than its text takes. QLabel asks for one line at the least,
// however long its text: a window made as small as its layout allows then
// cuts the text off at the bottom. This one is at least LeastColumns average
// characters wide (or its longest word), and at least as high as its text
// takes at the width it has (before it has one, at the least width); a new
// text or a new width asks the layout again.

#include <QLabel>

namespace vorlane
{

class TWrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TWrappedLabel(int LeastColumns, QWidget* Parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    int FLeastColumns;
};

} // namespace vorlane
