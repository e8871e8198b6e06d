// SPDX-License-Identifier: MIT
#include "ui/HelpBox.h"

#include <QMessageBox>
#include <QStringList>

#include "ui/ErrorDisplay.h"
#include "ui/Identity.h"

namespace vorlane
{

// Builds the help text line by line and shows it in a modal box. The order is fixed: title and
// version, purpose, the caller's lines about the fields, then the keys. ShowHelpBox builds the
// text afresh on each call and owns the box until it is closed.
QString HelpText(const QStringList& Fields)
{
    QStringList Lines{
        QStringLiteral("%1, version %2")
            .arg(QString::fromUtf8(kApplicationTitle), QString::fromUtf8(kApplicationVersion)),
        QString(),
        QStringLiteral("Rolls a pool of ten-sided dice, shows whether the roll succeeds and keeps "
                       "a running estimate of how often this pool succeeds."),
        QString(),
    };
    Lines << Fields;
    // The empty string becomes a blank line in the join, dividing fields from keys; with no
    // Fields, two blank lines meet here.
    Lines << QString() << QStringLiteral("Enter: roll.")
          << QStringLiteral("Alt+letter: go to the field whose label has that letter underlined.")
          << QStringLiteral("Ctrl+C: copy the result.")
          << QStringLiteral("F2: open the Chance Table, the exact chance of every Required Width "
                            "and Difficulty for these dice; also in the right-click menus of the "
                            "estimate and of the result.")
          << QStringLiteral("Ctrl+H: the roll history, every roll since this window opened, "
                            "newest first. Enter or a double click on a roll sets its pool; "
                            "Ctrl+S saves the history as a CSV file. It lasts until this window "
                            "closes: save it to keep it.")
          << QStringLiteral("Ctrl+Q or Ctrl+W: close the window.");
    return Lines.join(u'\n');
}

void ShowHelpBox(QWidget* Parent, const QStringList& Fields)
{
    const std::unique_ptr<QMessageBox> Box =
        MakeMessageBox(QMessageBox::Information, HelpText(Fields), Parent);
    // Under Qt's automatic format, text that looks like markup would be rendered; this shows the
    // caller's Fields literally.
    Box->setTextFormat(Qt::PlainText);
    Box->exec();
}

} // namespace vorlane
