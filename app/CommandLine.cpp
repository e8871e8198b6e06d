// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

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

// What QCommandLineParser says of a command line it cannot read, in Qt's
// English: Qt's own catalogue is installed only with the application, which
// does not exist yet. Each is said again in the user's language.
constexpr const char* kParserErrors[] = {
    QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'."),
    //: %1 is a list of options, e.g. "a, b".
    QT_TRANSLATE_NOOP("CommandLine", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("CommandLine", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("CommandLine", "Unexpected value after '%1'."),
};

QString ParserError(const QString& Error, const TTranslations& Words)
{
    for (const char* Source : kParserErrors)
    {
        QString Pattern = QRegularExpression::escape(QString::fromLatin1(Source));
        Pattern.replace(QStringLiteral("\\%1"), QStringLiteral("(.*)"));
        const QRegularExpressionMatch Match =
            QRegularExpression(QRegularExpression::anchoredPattern(Pattern)).match(Error);
        if (Match.hasMatch())
            return Words.translate("CommandLine", Source).arg(Match.captured(1));
    }
    return Error;
}

QString HelpText(QCommandLineParser& Parser, const QString& Program, const TTranslations& Words)
{
    // Qt's usage line names the program only once an application exists, and
    // its headings are in English until then: this text has its own, and
    // Qt's only for the options it lines up (the parser has no description,
    // so they follow its usage line, a blank line and "Options:").
    const QString QtText = Parser.helpText();
    const qsizetype FirstOption = QtText.indexOf(QStringLiteral("\n  "));
    const QString Options = FirstOption < 0 ? QString() : QtText.mid(FirstOption + 1);
    //: The first line of --help: %1 is the program's name as it was started.
    return Words.translate("CommandLine", "Usage: %1 [options]").arg(Program) + u'\n' +
           Words.translate("CommandLine", "Rolls pools of ten-sided dice in a window and shows "
                                          "their chance of success.") +
           QStringLiteral("\n\n") +
           //: The heading of --help's list of options.
           Words.translate("CommandLine", "Options:") + u'\n' + Options + u'\n' +
           Words.translate("CommandLine", "Qt's own options, such as -platform, -display, -style "
                                          "or -reverse, go on to Qt.") +
           u'\n' +
           //: %1 is the program's name as it was started.
           Words
               .translate("CommandLine", "The manual page %1(6) tells more, and F1 in the window "
                                         "shows its keys.")
               .arg(Program) +
           u'\n';
}

QString RefusalText(const QString& Error, const QString& Program, const TTranslations& Words)
{
    return ProgramLine(Program, Error, Words) + u'\n' +
           Words.translate("CommandLine", "Try '%1 --help' for more information.").arg(Program) +
           u'\n';
}

} // namespace

TCommandLine ReadCommandLine(const QStringList& Arguments, const TTranslations& Words)
{
    const QString Program = ProgramName(Arguments);
    QCommandLineParser Parser;
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption Help({QStringLiteral("h"), QStringLiteral("help")},
                                  Words.translate("CommandLine", "Shows this help and exits."));
    const QCommandLineOption Version(
        {QStringLiteral("v"), QStringLiteral("version")},
        Words.translate("CommandLine", "Shows the version and exits."));
    const QCommandLineOption Pool(
        QStringLiteral("pool"),
        Words.translate("CommandLine", "Starts with the saved pool of that name set (any case); "
                                       "F3 in the window lists the saved pools."),
        //: What --pool takes, shown in --help as "--pool <name>".
        Words.translate("CommandLine", "name"));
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
        Result.Text = RefusalText(ParserError(Parser.errorText(), Words), Program, Words);
        return Result;
    }
    if (const QStringList Stray = Parser.positionalArguments(); !Stray.isEmpty())
    {
        Result.Action = TCommandLine::TAction::Refuse;
        Result.Text = RefusalText(Words
                                      .translate("CommandLine", "Unexpected argument '%1': the "
                                                                "program takes options only.")
                                      .arg(Stray.constFirst()),
                                  Program, Words);
        return Result;
    }
    if (Parser.isSet(Help))
    {
        Result.Action = TCommandLine::TAction::ShowHelp;
        Result.Text = HelpText(Parser, Program, Words);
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

QString ProgramLine(const QString& Program, const QString& Text, const TTranslations& Words)
{
    //: A message on the terminal: %1 is the program's name, %2 the message.
    return Words.translate("CommandLine", "%1: %2").arg(Program, Text);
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
