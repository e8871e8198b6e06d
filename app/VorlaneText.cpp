// SPDX-License-Identifier: MIT
#include <cstdio>
#include <optional>

#include <QApplication>
#include <QByteArray>

#include "app/CommandLine.h"
#include "app/SessionBus.h"
#include "app/StartFailure.h"
#include "app/StartPool.h"
#include "ui/common/Guarded.h"
#include "ui/common/Identity.h"
#include "ui/common/NoSettings.h"
#include "ui/common/Translations.h"
#include "ui/main/unitVorlaneText.h"

namespace
{

void Print(std::FILE* Stream, const QString& Text)
{
    const QByteArray Bytes = Text.toLocal8Bit();
    std::fwrite(Bytes.constData(), 1, Bytes.size(), Stream);
    std::fflush(Stream);
}

// Makes the application (Qt takes its own options out of the arguments) and
// the window, and runs until the window closes. Started turns true once the
// window is on the screen. StartPool, when there is one, is set in the
// window before it is shown.
int RunWindow(int& ArgumentCount, char* Arguments[], const vorlane::TTranslations& Translations,
              const QString& DisplayLine, const QString& QtLine,
              const std::optional<vorlane::TPoolParameters>& StartPool, bool& Started)
{
    vorlane::KeepNoSettings();
    vorlane::StartNoSessionBus(); // before the application, which may reach for one
    vorlane::TPlatformStartGuard PlatformStart(DisplayLine, QtLine);
    QApplication Application(ArgumentCount, Arguments);
    PlatformStart.Succeeded();
    Translations.Install();
    const QString Title = QString::fromUtf8(vorlane::kApplicationTitle);
    QApplication::setApplicationName(Title);
    QApplication::setApplicationDisplayName(Title);
    // Ties the window to its menu entry, and so to its icon, where the desktop
    // goes by the entry's name (the app id on Wayland).
    QGuiApplication::setDesktopFileName(QString::fromUtf8(vorlane::kApplicationId));

    vorlane::TfrmVorlaneText frmVorlaneText;
    if (StartPool)
        frmVorlaneText.UsePool(*StartPool);
    frmVorlaneText.show();
    Started = true;
    QApplication::exec();
    return 0;
}

} // namespace

int main(int ArgumentCount, char* Arguments[])
{
    // In the user's language from the first word on, the command line's too.
    const vorlane::TTranslations Translations;
    const QStringList ArgumentList = vorlane::ArgumentList(ArgumentCount, Arguments);
    const QString Program = vorlane::ProgramName(ArgumentList);
    const vorlane::TCommandLine CommandLine = vorlane::ReadCommandLine(ArgumentList, Translations);
    switch (CommandLine.Action)
    {
    case vorlane::TCommandLine::TAction::ShowHelp:
    case vorlane::TCommandLine::TAction::ShowVersion:
        Print(stdout, CommandLine.Text);
        return 0;
    case vorlane::TCommandLine::TAction::Refuse:
        Print(stderr, CommandLine.Text);
        return vorlane::kExitUsage;
    case vorlane::TCommandLine::TAction::OpenWindow:
        break;
    }

    // The file of saved pools lies in a folder named after the application.
    QCoreApplication::setApplicationName(QString::fromUtf8(vorlane::kApplicationTitle));
    std::optional<vorlane::TPoolParameters> StartPool;
    if (CommandLine.PoolName)
    {
        const vorlane::TPoolStore Store(vorlane::TPoolStore::DefaultPath());
        const vorlane::TStartPool Found = vorlane::FindStartPool(
            *CommandLine.PoolName, Store.Read(), Store.Path(), Program, Translations);
        Print(stderr, Found.Text);
        if (!Found.Pool)
            return vorlane::kExitUsage;
        StartPool = Found.Pool->Pool;
    }

    // The window's actions catch their own errors (Guarded); this catches
    // what escapes the making of the application and the window, such as
    // running out of memory, so that it is told rather than left to
    // std::terminate.
    bool Started = false;
    const auto Report = [&](const QString& What)
    {
        QString Said;
        if (Started)
            //: %1 is what went wrong, e.g. "std::bad_alloc".
            Said = Translations.translate("StartFailure", "stopped: %1");
        else
            //: %1 is what went wrong, e.g. "std::bad_alloc".
            Said = Translations.translate("StartFailure", "cannot start: %1");
        Print(stderr, vorlane::ProgramLine(Program, Said.arg(What), Translations) + u'\n');
    };
    try
    {
        return RunWindow(ArgumentCount, Arguments, Translations,
                         vorlane::StartFailureLine(Program, CommandLine,
                                                   vorlane::ReadDisplayEnvironment(), Translations),
                         vorlane::QtFailureLine(Program, Translations), StartPool, Started);
    }
    catch (...)
    {
        Report(vorlane::CurrentErrorMessage(Translations));
    }
    return vorlane::kExitStartFailed;
}
