// SPDX-License-Identifier: MIT
#pragma once
// The program's command line, read before the application is made, so that
// --help, --version and a mistyped option are answered without a display.
//
// The program's own options are -h/--help, -v/--version and --pool NAME,
// which starts the window with the saved pool of that name set. Every other
// option must be one of Qt's own (-platform, -display, -style, -reverse and
// the rest that QGuiApplication, QApplication and the X11 platform document);
// the entry hands those to QApplication untouched. Anything else, an unknown
// option or a stray argument, is refused with exit code kExitUsage.

#include <optional>

#include <QString>
#include <QStringList>

#include "ui/common/Translations.h"

namespace vorlane
{

// The exit code of a command line the program does not take.
inline constexpr int kExitUsage = 2;

struct TCommandLine
{
    enum class TAction
    {
        OpenWindow,  // nothing of the program's own: Qt's options go on to Qt
        ShowHelp,    // Text: the usage line and the options, for standard output
        ShowVersion, // Text: e.g. "Vorlane Dice Roller 1.0.0", for standard output
        Refuse,      // Text: what is wrong and a pointer to --help, for standard error
    };
    TAction Action = TAction::OpenWindow;
    QString Text; // ends with a newline when not empty
    // Qt's -platform and -display as given (empty when not), which decide
    // the display Qt opens.
    QString Platform;
    QString Display;
    // --pool's name as given, when it is.
    std::optional<QString> PoolName;
};

// Arguments as main received them, the program's path first.
// Texts in the language of Words.
TCommandLine ReadCommandLine(const QStringList& Arguments,
                             const TTranslations& Words = TTranslations::English());

// A line for the terminal, without its newline: Program's name, then Text,
// e.g. "vorlane-dice-roller: Unknown option 'x'.".
QString ProgramLine(const QString& Program, const QString& Text,
                    const TTranslations& Words = TTranslations::English());

// The name the program was started under, for its messages: the file name of
// the first argument ("vorlane-dice-roller", "VorlaneText").
QString ProgramName(const QStringList& Arguments);

// main's arguments as a list, decoded as Qt decodes them.
QStringList ArgumentList(int Count, const char* const* Arguments);

} // namespace vorlane
