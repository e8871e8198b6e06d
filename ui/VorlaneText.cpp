// SPDX-License-Identifier: MIT
#include <QApplication>

#include "ui/ErrorDisplay.h"
#include "ui/unitVorlaneText.h"

int main(int, char* argv[])
{
    // The program takes no command line: Qt is shown the program's name only.
    int ArgumentCount = 1;
    QApplication Application(ArgumentCount, argv);
    const QString Title = QString::fromUtf8(vorlane::kApplicationTitle);
    QApplication::setApplicationName(Title);
    QApplication::setApplicationDisplayName(Title);
    // Ties the window to its menu entry, and so to its icon, where the desktop
    // goes by the entry's name (the app id on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vorlane.diceroller"));

    vorlane::TfrmVorlaneText frmVorlaneText;
    frmVorlaneText.show();
    QApplication::exec();
    return 0;
}
