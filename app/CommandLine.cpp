// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "ui/common/Identity.h"

namespace vorlane
{

namespace
{

// Qt's own options, as QGuiApplication, QApplication and the xcb platform of
// Qt 6.4 read them: single dash, whole words, a value in the next argument or
// after "=". They are declared here, hidden from --help, rather than left to
// QApplication to take out of the list first, because making the application
// needs a display, and --help, --version and a refusal must not. With single
// dash words read as long options the parser takes them as Qt does, "-style
// fusion", "-style=fusion" and "--style fusion" alike, and the program's "-h"
// and "-v" stay short options. The entry then hands main's arguments to
// QApplication unchanged, which takes out what is Qt's.
struct TQtOption
{
    const char* Name;
    bool TakesValue;
};

constexpr TQtOption kQtOptions[] = {
    // QGuiApplication
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"testability", false},
    {"qmljsdebugger", true},
    // QApplication
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    // the X11 (xcb) platform, and QGuiApplication's X11 names for the above
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

constexpr char kDescription[] =
    "Rolls pools of ten-sided dice in a window and shows their chance of success.";

constexpr char kQtOptionsNote[] =
    "\nQt's own options, such as -platform, -display, -style or -reverse, go on to Qt.\n"
    "The manual page %1(6) tells more, and F1 in the window shows its keys.\n";

QString HelpText(QCommandLineParser& Parser, const QString& Program)
{
    // Qt's usage line names the program only once an application exists;
    // this one names it as it was started.
    QString Options = Parser.helpText();
    Options.remove(0, Options.indexOf(u'\n') + 1);
    return QStringLiteral("Usage: %1 [options]\n").arg(Program) + Options +
           QString::fromUtf8(kQtOptionsNote).arg(Program);
}

QString RefusalText(const QString& Error, const QString& Program)
{
    return QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(Program, Error);
}

} // namespace

TCommandLine ReadCommandLine(const QStringList& Arguments, const TTranslations& Words)
{
    const QString Program = ProgramName(Arguments);
    QCommandLineParser Parser;
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setApplicationDescription(QString::fromUtf8(kDescription));
    const QCommandLineOption Help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption Version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    const QCommandLineOption Pool(
        QStringLiteral("pool"),
        QCoreApplication::translate("CommandLine",
                                    "Starts with the saved pool of that name set (any case); "
                                    "F3 in the window lists the saved pools."),
        QCoreApplication::translate("CommandLine", "name"));
    Parser.addOption(Help);
    Parser.addOption(Version);
    Parser.addOption(Pool);
    for (const TQtOption& QtOption : kQtOptions)
    {
        QCommandLineOption Option(QString::fromLatin1(QtOption.Name));
        if (QtOption.TakesValue)
            Option.setValueName(QStringLiteral("value"));
        Option.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(Option);
    }

    TCommandLine Result;
    if (!Parser.parse(Arguments))
    {
        Result.Action = TCommandLine::TAction::Refuse;
        Result.Text = RefusalText(Parser.errorText(), Program);
        return Result;
    }
    if (const QStringList Stray = Parser.positionalArguments(); !Stray.isEmpty())
    {
        Result.Action = TCommandLine::TAction::Refuse;
        Result.Text =
            RefusalText(QStringLiteral("Unexpected argument '%1': the program takes options only.")
                            .arg(Stray.constFirst()),
                        Program);
        return Result;
    }
    if (Parser.isSet(Help))
    {
        Result.Action = TCommandLine::TAction::ShowHelp;
        Result.Text = HelpText(Parser, Program);
    }
    else if (Parser.isSet(Version))
    {
        Result.Action = TCommandLine::TAction::ShowVersion;
        Result.Text = QStringLiteral("%1 %2\n").arg(QString::fromUtf8(kApplicationTitle),
                                                    QString::fromUtf8(kApplicationVersion));
    }
    // Of a repeated option Qt keeps the last, as value() does.
    Result.Platform = Parser.value(QStringLiteral("platform"));
    Result.Display = Parser.value(QStringLiteral("display"));
    if (Parser.isSet(Pool))
        Result.PoolName = Parser.value(Pool);
    return Result;
}

QString ProgramName(const QStringList& Arguments)
{
    const QString Name = QFileInfo(Arguments.value(0)).fileName();
    return Name.isEmpty() ? QStringLiteral("VorlaneText") : Name;
}

QStringList ArgumentList(int Count, const char* const* Arguments)
{
    QStringList List;
    List.reserve(Count);
    for (int Index = 0; Index < Count; ++Index)
        List << QString::fromLocal8Bit(Arguments[Index]);
    return List;
}

} // namespace vorlane
