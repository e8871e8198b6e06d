// SPDX-License-Identifier: MIT
// The simplest Qt Widgets program, one label in a window of its own: what
// tools/start-cost.sh holds the real program's start against.
#include <QApplication>
#include <QLabel>

int main(int ArgumentCount, char* Arguments[])
{
    QApplication Application(ArgumentCount, Arguments);
    QLabel Label(QStringLiteral("Vorlane Dice Roller"));
    Label.show();
    return QApplication::exec();
}
