// SPDX-License-Identifier: MIT
// The entry's command line, its line for a display that cannot be opened, and
// the guard that holds Qt's messages while the application is made. The real
// program's answers (exit codes, output, no abort) are start_up_test.py's.
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/StartFailure.h"
#include "app/StartPool.h"
#include "ui/common/Identity.h"
#include "ui/common/tests/PseudoLanguage.h"
#include "ui/common/tests/QtPrinters.h"

// For the texts in failure messages; QString lives in the global namespace.
static std::ostream& operator<<(std::ostream& Out, const QString& Text)
{
    // toStdString encodes as UTF-8 whatever the locale, so a name such as Épée stays whole in a
    // failure message.
    return Out << Text.toStdString();
}

namespace vorlane
{
namespace
{

using TAction = TCommandLine::TAction;

// Takes the list by value because it puts the program's path in front before parsing; the tests
// then give only what a user would type after the program's name.
TCommandLine Read(QStringList Arguments)
{
    // ReadCommandLine takes the first entry for the program, as argv has it. The folder is there
    // on purpose: the texts expected below start with the bare name, so the path has to be cut off
    // on the way.
    Arguments.prepend(QStringLiteral("/usr/games/vorlane-dice-roller"));
    // No translations are handed over, so the texts come back in the English that the tests below
    // spell out.
    return ReadCommandLine(Arguments);
}

TEST(TCommandLine, NoArgumentsOpensTheWindow)
{
    // With nothing to add, the parser still gets a list of one entry, the program's path.
    const TCommandLine CommandLine = Read({});
    EXPECT_EQ(CommandLine.Action, TAction::OpenWindow);
    EXPECT_TRUE(CommandLine.Text.isEmpty());
}

TEST(TCommandLine, HelpGivesTheUsageLineAndTheProgramsOptions)
{
    for (const QString& Option : {QStringLiteral("--help"), QStringLiteral("-h")})
    {
        const TCommandLine CommandLine = Read({Option});
        // ASSERT leaves the whole test, not just this round of the loop: if --help fails here, -h
        // is not tried.
        ASSERT_EQ(CommandLine.Action, TAction::ShowHelp) << Option;
        const QString& Text = CommandLine.Text;
        EXPECT_TRUE(Text.startsWith(QStringLiteral("Usage: vorlane-dice-roller [options]\n")))
            << Text;
        // Asks for a two-blank indent, both spellings, and at least one blank before some
        // description. The description's words and the column it starts in stay free, so rewording
        // the help does not break the test.
        EXPECT_TRUE(Text.contains(QRegularExpression(QStringLiteral("\n  -h, --help +\\S"))))
            << Text;
        EXPECT_TRUE(Text.contains(QRegularExpression(QStringLiteral("\n  -v, --version +\\S"))))
            << Text;
        EXPECT_TRUE(Text.contains(QRegularExpression(QStringLiteral("\n  --pool <name> +\\S"))))
            << Text;
        // The (6) is the manual's section for games, so the help has to point to the manual page
        // by its usual notation.
        EXPECT_TRUE(Text.contains(QStringLiteral("vorlane-dice-roller(6)"))) << Text;
        EXPECT_TRUE(Text.endsWith(u'\n'));
        // Qt's options are named in a sentence, not listed as the program's.
        EXPECT_FALSE(Text.contains(QStringLiteral("--platform"))) << Text;
        // QCommandLineParser's ready-made help option brings a --help-all with it; this fails if
        // that one shows up in the text.
        EXPECT_FALSE(Text.contains(QStringLiteral("--help-all"))) << Text;
    }
}

TEST(TCommandLine, VersionIsTheTitleAndTheBuildsVersion)
{
    for (const QString& Option : {QStringLiteral("--version"), QStringLiteral("-v")})
    {
        const TCommandLine CommandLine = Read({Option});
        ASSERT_EQ(CommandLine.Action, TAction::ShowVersion) << Option;
        EXPECT_EQ(CommandLine.Text, QStringLiteral("Vorlane Dice Roller ") +
                                        QString::fromUtf8(kApplicationVersion) + u'\n');
        // The comparison above would hold for any version text, even an empty one, as both sides
        // use the same constant. This one checks the form: 1.4.0 passes, while 1.4 or 1.4.0-rc
        // does not.
        EXPECT_TRUE(CommandLine.Text.contains(
            QRegularExpression(QStringLiteral("^Vorlane Dice Roller \\d+\\.\\d+\\.\\d+\n$"))))
            << "the build passes its project version: " << kApplicationVersion;
    }
}

TEST(TCommandLine, RefusesWhatIsNeitherItsOwnNorQtsWithAPointerToHelp)
{
    // Each pair is what was typed and the piece the message's first line must contain. Two are
    // easy to misread: -hv is refused as one unknown option 'hv', not taken as -h and -v together,
    // and after a bare -- the word -h is a stray argument, so it is quoted with its dash and
    // brings no help.
    const std::vector<std::pair<QStringList, QString>> Cases{
        {{QStringLiteral("--frobnicate")}, QStringLiteral("'frobnicate'")},
        {{QStringLiteral("-x")}, QStringLiteral("'x'")},
        {{QStringLiteral("-hv")}, QStringLiteral("'hv'")},
        {{QStringLiteral("dice.txt")}, QStringLiteral("'dice.txt'")},
        {{QStringLiteral("--"), QStringLiteral("-h")}, QStringLiteral("'-h'")},
        // A mistake next to --help still fails: the user learns of it.
        {{QStringLiteral("--help"), QStringLiteral("--bogus")}, QStringLiteral("'bogus'")},
        // Qt's option without its value.
        {{QStringLiteral("-platform")}, QStringLiteral("-platform")},
        // A program option never takes a value.
        {{QStringLiteral("--version=2")}, QStringLiteral("version")},
    };
    for (const auto& [Arguments, Named] : Cases)
    {
        const TCommandLine CommandLine = Read(Arguments);
        ASSERT_EQ(CommandLine.Action, TAction::Refuse) << Arguments.join(u' ');
        const QStringList Lines = CommandLine.Text.split(u'\n');
        // Splitting "a\nb\n" at the newlines gives three parts, the last one empty. The check has
        // to be an ASSERT, since the lines below index the list.
        ASSERT_EQ(Lines.size(), 3) << CommandLine.Text; // two lines and the last newline
        EXPECT_TRUE(Lines[0].startsWith(QStringLiteral("vorlane-dice-roller: ")) &&
                    Lines[0].contains(Named))
            << Lines[0];
        EXPECT_EQ(Lines[1],
                  QStringLiteral("Try 'vorlane-dice-roller --help' for more information."));
    }
}

TEST(TCommandLine, QtsOwnOptionsPassInEveryFormQtTakes)
{
    // The forms covered are one dash or two, a value as the next word or after an equals sign,
    // options that take no value, and several options in a row. A value must be skipped together
    // with its option: if "offscreen" were left over, it would be refused as a stray argument, as
    // dice.txt is above.
    const std::vector<QStringList> Cases{
        {QStringLiteral("-platform"), QStringLiteral("offscreen")},
        {QStringLiteral("--platform"), QStringLiteral("offscreen")},
        {QStringLiteral("-display"), QStringLiteral(":1")},
        {QStringLiteral("-style"), QStringLiteral("fusion")},
        {QStringLiteral("-style=fusion")},
        {QStringLiteral("-stylesheet"), QStringLiteral("dark.qss")},
        {QStringLiteral("-stylesheet=dark.qss")},
        {QStringLiteral("-reverse")},
        {QStringLiteral("-qwindowgeometry"), QStringLiteral("300x200+10+10")},
        {QStringLiteral("-geometry"), QStringLiteral("300x200")},
        {QStringLiteral("-qwindowtitle"), QStringLiteral("Dice"), QStringLiteral("-qwindowicon"),
         QStringLiteral("die.png")},
        {QStringLiteral("-session"), QStringLiteral("1a2b3c_4")},
        {QStringLiteral("-platformtheme"), QStringLiteral("qt6ct"),
         QStringLiteral("-platformpluginpath"), QStringLiteral("/opt/qt/plugins")},
        {QStringLiteral("-plugin"), QStringLiteral("evdevtouch")},
        {QStringLiteral("-widgetcount"), QStringLiteral("-nograb"), QStringLiteral("-dograb")},
        {QStringLiteral("-name"), QStringLiteral("dice"), QStringLiteral("-visual"),
         QStringLiteral("0x21")},
        {QStringLiteral("-qmljsdebugger=port:3768")},
    };
    for (const QStringList& Arguments : Cases)
    {
        const TCommandLine CommandLine = Read(Arguments);
        // OpenWindow is what makes main go on to RunWindow, where QApplication reads these options
        // itself. Text goes into the message because, for a refusal, it tells which argument was
        // not known.
        EXPECT_EQ(CommandLine.Action, TAction::OpenWindow)
            << Arguments.join(u' ') << ": " << CommandLine.Text;
    }
}

TEST(TCommandLine, KeepsQtsPlatformAndDisplayAndStillAnswersItsOwnOptions)
{
    // Platform and Display are later used by StartFailureLine to name what was tried, so they have
    // to agree with Qt's own choice. Given :4 and then :7, a failure must speak of :7.
    TCommandLine CommandLine =
        Read({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-display"),
              QStringLiteral(":4"), QStringLiteral("-display"), QStringLiteral(":7")});
    EXPECT_EQ(CommandLine.Action, TAction::OpenWindow);
    EXPECT_EQ(CommandLine.Platform, QStringLiteral("xcb"));
    EXPECT_EQ(CommandLine.Display, QStringLiteral(":7")) << "Qt keeps the last";

    // The value "offscreen" is passed over with its option and the parser goes on behind it, so a
    // --version after Qt's options is still answered.
    CommandLine = Read(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")});
    EXPECT_EQ(CommandLine.Action, TAction::ShowVersion);
}

TEST(TCommandLine, PoolNamesTheSavedPoolToStartWith)
{
    struct TCase
    {
        QStringList Arguments;
        // Unset means that --pool was not given. main looks only at whether there is a value, and
        // reads the file of saved pools just in that case.
        std::optional<QString> Pool;
    };
    // A single dash works as well as two, and of two --pool options the last one counts, so Dodge
    // followed by Spell gives Spell. In the last case the word after --pool is its value even
    // though it looks like one of Qt's options: -style becomes the pool's name and is not looked
    // at as an option.
    const std::vector<TCase> Cases{
        {{}, std::nullopt},
        {{QStringLiteral("--pool"), QStringLiteral("Sword")}, QStringLiteral("Sword")},
        {{QStringLiteral("--pool=Sword arm")}, QStringLiteral("Sword arm")},
        {{QStringLiteral("-pool"), QStringLiteral("\u00c9p\u00e9e")},
         QStringLiteral("\u00c9p\u00e9e")},
        {{QStringLiteral("--pool"), QStringLiteral("Dodge"), QStringLiteral("--pool"),
          QStringLiteral("Spell")},
         QStringLiteral("Spell")},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--pool"),
          QStringLiteral("-style")},
         QStringLiteral("-style")},
    };
    for (const TCase& Case : Cases)
    {
        const TCommandLine CommandLine = Read(Case.Arguments);
        EXPECT_EQ(CommandLine.Action, TAction::OpenWindow) << Case.Arguments.join(u' ');
        EXPECT_EQ(CommandLine.PoolName, Case.Pool) << Case.Arguments.join(u' ');
    }
    // With no word left to take as the name, the option is refused rather than treated as if it
    // were absent, which would open the window without the pool the user asked for.
    const TCommandLine Bare = Read({QStringLiteral("--pool")});
    EXPECT_EQ(Bare.Action, TAction::Refuse);
    EXPECT_TRUE(Bare.Text.contains(QStringLiteral("pool"))) << Bare.Text;
}

TEST(FindStartPool, FindsTheNameInAnyCaseOrSaysWhichNamesThereAre)
{
    TPoolsRead Three;
    // The five numbers are dice, hard dice, wiggle dice, width and difficulty. Only the names
    // matter to the search; the order of the pools matters too, as the list of saved names in the
    // "unknown" case follows it.
    Three.Pools = {{QStringLiteral("Sword"), {6, 1, 0, 2, 4}},
                   {QStringLiteral("Dodge"), {4, 0, 0, 2, 6}},
                   {QStringLiteral("\u00c9p\u00e9e"), {5, 0, 1, 3, 7}}};
    const TPoolsRead None;
    // Holds the same pools as Three, plus a problem from reading the file. A pool can thus be
    // found and there is still something to tell, which is why main prints the text before it
    // looks at whether a pool came back.
    TPoolsRead Damaged = Three;
    Damaged.Problem = QStringLiteral("Pools left out of the file of saved pools \"/d/pools.json\", "
                                     "as they could not be read: 1.");
    const QString Path = QStringLiteral("/d/pools.json");
    struct TCase
    {
        const char* Name;
        QString Given;
        // A reference, so the cases share the three results instead of copying them. Three, None
        // and Damaged must therefore be declared before the cases and outlive them; a temporary
        // put here would be gone by the time the loop runs.
        const TPoolsRead& Read;
        std::optional<QString> Found;
        QString Text;
        std::optional<QString> Path = std::nullopt; // of the file, when not Path
    };
    // The same text is expected for the three refused names, and it does not repeat the name.
    // Repeating it would send the escape sequence or the mark that turns text round to the
    // terminal, or print 100,000 accents.
    const QString Refused = QStringLiteral(
        "VorlaneText: The name given after --pool cannot be a saved pool's name: a name has 1 to "
        "80 characters, at least one of them visible, and no line breaks, control characters or "
        "marks that set the direction of text.\n");
    // The names that are found show what the comparison overlooks: case, blanks around the name,
    // an invisible character within it, and whether an accent is one character or two. E followed
    // by U+0301 has to match the é saved as U+00E9, for example. A plain find leaves the text
    // empty, so nothing is printed.
    const std::vector<TCase> Cases{
        {"exact", QStringLiteral("Sword"), Three, QStringLiteral("Sword"), {}},
        {"other case, blanks around",
         QStringLiteral("  dODGE "),
         Three,
         QStringLiteral("Dodge"),
         {}},
        {"accent typed apart",
         QStringLiteral("E\u0301PE\u0301E"),
         Three,
         QStringLiteral("\u00c9p\u00e9e"),
         {}},
        {"unknown", QStringLiteral("Swrod"), Three, std::nullopt,
         QStringLiteral("VorlaneText: No saved pool is named 'Swrod'.\n"
                        "The saved pools: 'Sword', 'Dodge', '\u00c9p\u00e9e'.\n")},
        {"none saved", QStringLiteral("Sword"), None, std::nullopt,
         QStringLiteral("VorlaneText: No saved pool is named 'Sword'.\n"
                        "There are no saved pools in \"/d/pools.json\"; Ctrl+D in the window keeps "
                        "one.\n")},
        {"found in a damaged file", QStringLiteral("sword"), Damaged, QStringLiteral("Sword"),
         QStringLiteral("VorlaneText: ") + Damaged.Problem + u'\n'},
        {"with an invisible character in it",
         QStringLiteral("Sw\u200Bord"),
         Three,
         QStringLiteral("Sword"),
         {}},
        {"a name the rules refuse: a terminal's command", QStringLiteral("\x1b[2JSword"), Three,
         std::nullopt, Refused},
        {"a name the rules refuse: turned round", QStringLiteral("\u202Edrows"), Three,
         std::nullopt, Refused},
        {"a name the rules refuse: 100,000 accents", u'a' + QString(100'000, QChar(0x0301)), Three,
         std::nullopt, Refused},
        {"no folder for the data", QStringLiteral("Sword"), None, std::nullopt,
         QStringLiteral("VorlaneText: No saved pool is named 'Sword'.\n") + NoDataFolderText() +
             u'\n',
         QString()},
    };
    for (const TCase& Case : Cases)
    {
        // Most cases leave Path unset and get the shared one. The last case sets it to a null
        // QString, which still counts as a value, so value_or passes the empty path on and the
        // text about the data folder is expected in place of the one naming the file.
        const TStartPool Start = FindStartPool(Case.Given, Case.Read, Case.Path.value_or(Path),
                                               QStringLiteral("VorlaneText"));
        // Turns the result into the saved pool's name or nothing, so one comparison covers both
        // outcomes. The name is the stored spelling: "  dODGE " has to give Dodge.
        EXPECT_EQ(Start.Pool ? std::optional<QString>(Start.Pool->Name) : std::nullopt, Case.Found)
            << Case.Name;
        EXPECT_EQ(Start.Text, Case.Text) << Case.Name;
    }
}

TEST(TCommandLine, ProgramNameIsTheNameItWasStartedUnder)
{
    // Only the part after the last slash is kept.
    EXPECT_EQ(ProgramName({QStringLiteral("build/ui/VorlaneText")}), QStringLiteral("VorlaneText"));
    EXPECT_EQ(ProgramName({QStringLiteral("vorlane-dice-roller")}),
              QStringLiteral("vorlane-dice-roller"));
    // A program can be started with an empty argument list, without even its own name, so there
    // has to be a name to fall back on.
    EXPECT_EQ(ProgramName({}), QStringLiteral("VorlaneText"));
}

TEST(TStartFailureLine, NamesTheDisplayTriedAndHowToGetOne)
{
    struct TCase
    {
        const char* Name;
        TCommandLine CommandLine;
        // The cases fill this by position: DISPLAY, the Wayland display, QT_QPA_PLATFORM and the
        // kind of session. Moving a field would shift the values in the cases below, so change
        // both together.
        TDisplayEnvironment Environment;
        QStringList Expected;
        QStringList NotExpected;
    };
    // Sets the two fields by hand instead of parsing arguments, so that a failure in this test
    // points to the wording of the line and not to the parser.
    const auto WithQt = [](const char* Platform, const char* Display)
    {
        TCommandLine CommandLine;
        CommandLine.Platform = QString::fromLatin1(Platform);
        CommandLine.Display = QString::fromLatin1(Display);
        return CommandLine;
    };
    const QString Hint = QStringLiteral("Run it from a desktop session, or under xvfb-run");
    // The cases fix an order of precedence: -display goes before DISPLAY, and -platform before
    // QT_QPA_PLATFORM. A Wayland session with no display named is taken to try "wayland-0" first
    // and then DISPLAY, so the line names both. Where the platform is set to Wayland alone,
    // DISPLAY plays no part and must not be mentioned; the hint is then to try -platform xcb.
    const std::vector<TCase> Cases{
        {"DISPLAY unset", {}, {}, {QStringLiteral("DISPLAY is not set"), Hint}, {}},
        {"DISPLAY of a dead server",
         {},
         {QStringLiteral(":99"), {}, {}, {}},
         {QStringLiteral("cannot open the display \":99\""), Hint},
         {QStringLiteral("Wayland")}},
        {"QT_QPA_PLATFORM=xcb",
         {},
         {QStringLiteral("localhost:12.0"), {}, QStringLiteral("xcb"), {}},
         {QStringLiteral("\"localhost:12.0\""), Hint},
         {}},
        {"-display before DISPLAY",
         WithQt("", ":7"),
         {QStringLiteral(":99"), {}, {}, {}},
         {QStringLiteral("\":7\"")},
         {QStringLiteral(":99")}},
        {"-platform before QT_QPA_PLATFORM",
         WithQt("xcb", ""),
         {{}, {}, QStringLiteral("offscreen"), {}},
         {QStringLiteral("DISPLAY is not set")},
         {QStringLiteral("offscreen")}},
        {"a Wayland session tries Wayland first",
         {},
         {QStringLiteral(":99"), {}, {}, QStringLiteral("wayland")},
         {QStringLiteral("the Wayland display \"wayland-0\" or the display \":99\"")},
         {}},
        {"Wayland only",
         {},
         {{}, QStringLiteral("wayland-1"), QStringLiteral("wayland"), {}},
         {QStringLiteral("\"wayland-1\""), QStringLiteral("-platform xcb")},
         {QStringLiteral("DISPLAY")}},
        {"a platform without a display",
         WithQt("offscreen", ""),
         {},
         {QStringLiteral("Qt's platform \"offscreen\" could not start")},
         {QStringLiteral("DISPLAY")}},
    };
    for (const TCase& Case : Cases)
    {
        const QString Line =
            StartFailureLine(QStringLiteral("VorlaneText"), Case.CommandLine, Case.Environment);
        EXPECT_TRUE(Line.startsWith(QStringLiteral("VorlaneText: "))) << Case.Name << ": " << Line;
        // StartFailureReport puts the newlines between and after its lines itself, so this one has
        // to come without any.
        EXPECT_FALSE(Line.contains(u'\n')) << Case.Name << ": " << Line;
        for (const QString& Part : Case.Expected)
            EXPECT_TRUE(Line.contains(Part)) << Case.Name << ": " << Line << "\nlacks " << Part;
        for (const QString& Part : Case.NotExpected)
            EXPECT_FALSE(Line.contains(Part)) << Case.Name << ": " << Line << "\nhas " << Part;
    }
}

// What a start that Qt gave up on says: one line where no display answered,
// Qt's own words and the way to help otherwise.
// Everything the entry prints, read in the tests' pseudo-language: what is
// left outside its marks was never translated. Qt lines up the options and
// writes their names; the program's name and the environment's variables are
// no words of a language.
TEST(TEntryWords, EverythingTheEntryPrintsGoesThroughTheCatalogue)
{
    const TTranslations Words{QString::fromUtf8(VORLANE_PSEUDO_CATALOGUE)};
    // Without the catalogue each text would come out untranslated and fail below for the wrong
    // reason. Stopping here shows the path that was tried instead.
    ASSERT_FALSE(Words.Language().isEmpty()) << VORLANE_PSEUDO_CATALOGUE;
    const QString Program = QStringLiteral("vorlane-dice-roller");
    // Hides the file's own Read within this test: this one passes the pseudo-language on and
    // returns just the text.
    const auto Read = [&](const QStringList& Arguments)
    { return ReadCommandLine(QStringList{Program} + Arguments, Words).Text; };
    TPoolsRead Two;
    Two.Pools = {{QStringLiteral("Sword"), {6, 1, 0, 2, 4}},
                 {QStringLiteral("Dodge"), {4, 0, 0, 2, 6}}};
    // Already stands between the pseudo-language's marks, because FindStartPool passes the store's
    // sentence on as it is. Without the marks it would be reported as untranslated.
    Two.Problem = QStringLiteral("\u27e6a problem the store tells in its own words\u27e7");
    TCommandLine Offscreen;
    Offscreen.Platform = QStringLiteral("offscreen");
    const std::vector<std::pair<const char*, QString>> Printed{
        {"--help", Read({QStringLiteral("--help")})},
        {"an unknown option", Read({QStringLiteral("--frobnicate")})},
        {"unknown options", Read({QStringLiteral("--frobnicate"), QStringLiteral("--zap")})},
        {"a missing value", Read({QStringLiteral("--pool")})},
        {"a stray argument", Read({QStringLiteral("stray")})},
        {"no display", StartFailureLine(Program, {}, {}, Words)},
        {"a dead display",
         StartFailureLine(Program, {}, {QStringLiteral(":99"), {}, {}, {}}, Words)},
        {"Wayland or X11",
         StartFailureLine(Program, {}, {QStringLiteral(":99"), {}, {}, QStringLiteral("wayland")},
                          Words)},
        {"Wayland alone",
         StartFailureLine(Program, {}, {{}, {}, QStringLiteral("wayland"), {}}, Words)},
        {"a platform without a display", StartFailureLine(Program, Offscreen, {}, Words)},
        {"Qt's own failure", QtFailureLine(Program, Words)},
        {"an unknown pool",
         FindStartPool(QStringLiteral("Axe"), Two, QStringLiteral("/d/p.json"), Program, Words)
             .Text},
        {"no pools",
         FindStartPool(QStringLiteral("Axe"), {}, QStringLiteral("/d/p.json"), Program, Words)
             .Text},
        {"a name the rules refuse", FindStartPool(QStringLiteral("\u202EAxe"), Two,
                                                  QStringLiteral("/d/p.json"), Program, Words)
                                        .Text},
    };
    // Lists what may stand outside the marks. The look-behind lets an option match only at its
    // first dash and not inside a hyphenated word, so "-known" in "well-known" is not excused. The
    // word boundaries do the same for DISPLAY: it does not match within WAYLAND_DISPLAY, since the
    // underscore counts as part of a word.
    const QRegularExpression Names(QStringLiteral(
        "vorlane-dice-roller|(?<![\\w-])--?[a-z][a-z-]*|\\bQT_[A-Z_]+|\\bDISPLAY\\b|xvfb-run"));
    for (const auto& [Case, Text] : Printed)
    {
        // An empty text has nothing untranslated in it and would pass the next check, so it is
        // ruled out first.
        EXPECT_FALSE(Text.isEmpty()) << Case;
        EXPECT_TRUE(uitest::Untranslated(Text, Names).isEmpty())
            << Case << ": \"" << Text << "\" has \"" << uitest::Untranslated(Text, Names)
            << "\" outside the catalogue";
    }
}

TEST(StartFailureReport, TellsARefusedDisplayFromAnyOtherCause)
{
    const QString Display = QStringLiteral("VorlaneText: cannot open the display \":9\".");
    const QString Qt = QStringLiteral("VorlaneText: Qt could not start, as it says above.");
    const QString Fatal = QStringLiteral("This application failed to start because no Qt platform "
                                         "plugin could be initialized.");
    const TStartMessage Refused{QtWarningMsg, QStringLiteral("could not connect to display :9")};
    const TStartMessage NotLoaded{QtWarningMsg,
                                  QStringLiteral("Could not load the Qt platform plugin \"xcb\"")};
    // The third member, set here and in Loaded, makes a message subject to a choice by its
    // content. Reason says why a library cannot load and appears in the report of each case that
    // holds it; Loaded reports a success and is left out, even where Qt's account is asked for and
    // Chatter, a debug message without the mark, is shown.
    const TStartMessage Reason{QtDebugMsg,
                               QStringLiteral("\"libqxcb.so\" cannot load: (libxcb-keysyms.so.1: "
                                              "file too short)"),
                               true};
    const TStartMessage Loaded{QtDebugMsg, QStringLiteral("loaded library libqxcb.so"), true};
    const TStartMessage Chatter{QtDebugMsg, QStringLiteral("looking at libqxcb.so")};
    struct TCase
    {
        const char* Name;
        std::vector<TStartMessage> Held;
        bool ShowQtsAccount;
        QStringList Said;
    };
    // NotLoaded comes with both kinds of failure, so it cannot decide between them. The warning
    // about the connection does: with Refused, or its Wayland counterpart, the report ends in
    // Display, and without one it ends in Qt. A refused display needs no more than that one line,
    // so Fatal and the held messages are added only on request; for a plugin that cannot load they
    // are the explanation, so the reasons, the warnings and Fatal are always told.
    const TCase Cases[] = {
        {"no display", {Chatter, Refused, NotLoaded}, false, {Display}},
        {"no Wayland display",
         {{QtWarningMsg, QStringLiteral("Failed to create wl_display (No such file)")}},
         false,
         {Display}},
        {"no display, Qt's account asked for",
         {Chatter, Refused, Reason},
         true,
         {Chatter.Text, Refused.Text, Reason.Text, Fatal, Display}},
        {"a plugin that cannot load",
         {Chatter, Loaded, Reason, NotLoaded},
         false,
         {Reason.Text, NotLoaded.Text, Fatal, Qt}},
        {"a plugin that cannot load, Qt's account asked for",
         {Chatter, Loaded, Reason, NotLoaded},
         true,
         {Chatter.Text, Reason.Text, NotLoaded.Text, Fatal, Qt}},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(StartFailureReport(Case.Held, Fatal, Display, Qt, Case.ShowQtsAccount),
                  Case.Said.join(u'\n') + u'\n')
            << Case.Name;
}

// What reached the handler that was in place before the guard.
struct TSeen
{
    QtMsgType Type;
    // A copy, because the context holds a bare pointer and the entry is read long after the
    // handler has returned.
    std::string Category;
    QString Text;
};
// Global because Qt takes a plain function as its message handler, which leaves no way to hand it
// an object. It outlives the single test, so SetUp has to empty it.
std::vector<TSeen> GSeen;

void Record(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    // The category in a message's context may be null, and making a std::string from a null
    // pointer is undefined.
    GSeen.push_back({Type, Context.category ? Context.category : "", Text});
}

Q_LOGGING_CATEGORY(lcStartTest, "vorlane.starttest")
// Qt's library loader's category, where it says why a library does not load.
Q_LOGGING_CATEGORY(lcLoader, "qt.core.library")

class TPlatformStartGuardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GSeen.clear();
        // Has to be in place before a test makes its guard: the guard hands messages on to the
        // handler it finds, and that must be Record.
        FPrevious = qInstallMessageHandler(Record);
    }
    void TearDown() override { qInstallMessageHandler(FPrevious); }

private:
    // Installing a null handler brings Qt's default one back, so TearDown does no harm with this
    // starting value.
    QtMessageHandler FPrevious = nullptr;
};

TEST_F(TPlatformStartGuardTest, HoldsQtsMessagesAndHandsThemOnInOrderOnceStarted)
{
    // The two lines are meant for the report of a failed start, which this test never reaches.
    TPlatformStartGuard Guard(QStringLiteral("unused"), QStringLiteral("unused"));
    // Three severities, one of them in a category of its own, so that the checks below can tell
    // whether type, category and order survive the holding.
    qWarning("could not connect to display");
    qCInfo(lcStartTest) << "plugin loaded";
    qCritical("late");
    EXPECT_TRUE(GSeen.empty()) << "held back while the application is made";

    Guard.Succeeded();
    ASSERT_EQ(GSeen.size(), 3u);
    EXPECT_EQ(GSeen[0].Type, QtWarningMsg);
    EXPECT_EQ(GSeen[0].Text, QStringLiteral("could not connect to display"));
    EXPECT_EQ(GSeen[1].Type, QtInfoMsg);
    EXPECT_EQ(GSeen[1].Category, "vorlane.starttest");
    EXPECT_EQ(GSeen[1].Text, QStringLiteral("plugin loaded"));
    EXPECT_EQ(GSeen[2].Type, QtCriticalMsg);

    // Reaches Record at once, with no second call to Succeeded, which shows that the guard no
    // longer stands in between.
    qWarning("after");
    ASSERT_EQ(GSeen.size(), 4u) << "the earlier handler is back in place";
    EXPECT_EQ(GSeen[3].Text, QStringLiteral("after"));
    // The guard's destructor still runs after this, so handing on has to leave nothing behind to
    // be handed on again.
    Guard.Succeeded();
    EXPECT_EQ(GSeen.size(), 4u) << "nothing is handed on twice";
}

TEST_F(TPlatformStartGuardTest, HandsTheMessagesOnWhenTheMakingThrows)
{
    {
        // The block ends without Succeeded, which is what the guard sees when QApplication's
        // constructor throws in RunWindow: its destructor runs during the unwinding. No real
        // exception is needed to try that.
        TPlatformStartGuard Guard(QStringLiteral("unused"), QStringLiteral("unused"));
        qWarning("before the throw");
    }
    ASSERT_EQ(GSeen.size(), 1u);
    EXPECT_EQ(GSeen[0].Text, QStringLiteral("before the throw"));
    // Counted as a second entry straight away, so the destructor has also put the earlier handler
    // back.
    qWarning("after");
    EXPECT_EQ(GSeen.size(), 2u);
}

// The loader's reasons are asked for while the guard stands, for a failure's
// report, and neither handed on nor left asked for once the start succeeded.
TEST_F(TPlatformStartGuardTest, AsksForTheLoadersReasonsOnlyWhileItStands)
{
    // Qt keeps the debug output of its own qt.* categories off by default. If a logging rule in
    // the environment has turned this one on, the checks below would prove nothing about the
    // guard, so the test stops here.
    ASSERT_FALSE(lcLoader().isDebugEnabled());
    {
        TPlatformStartGuard Guard(QStringLiteral("unused"), QStringLiteral("unused"));
        EXPECT_TRUE(lcLoader().isDebugEnabled());
        qCDebug(lcLoader) << "cannot load: file too short";
        qWarning("kept");
        Guard.Succeeded();
    }
    // Of the two messages only the warning arrives. The loader's line was held for a failure's
    // report and is dropped on success, so a user whose program starts does not see output that
    // nobody asked for.
    ASSERT_EQ(GSeen.size(), 1u);
    EXPECT_EQ(GSeen[0].Text, QStringLiteral("kept"));
    EXPECT_FALSE(lcLoader().isDebugEnabled());
}

} // namespace
} // namespace vorlane
