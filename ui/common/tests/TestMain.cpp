// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/common/NoSettings.h"

// GoogleTest with the one QApplication that widgets need. Test discovery runs
// this binary without the tests' environment, so the offscreen platform is
// the default here as well.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests compare with English words and C numbers, the C library's
    // messages among them, whatever the desktop's language: a test that
    // needs another locale names it in VORLANE_TEST_LOCALE. The application
    // below reads the locale from here, and the program's catalogues follow
    // LANGUAGE first.
    const QByteArray Locale = qEnvironmentVariableIsEmpty("VORLANE_TEST_LOCALE")
                                  ? QByteArray("C.UTF-8")
                                  : qgetenv("VORLANE_TEST_LOCALE");
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", Locale);
    // The faces measured are those the suite installs, whatever the desktop
    // brings besides (fonts.conf).
    qputenv("FONTCONFIG_FILE", VORLANE_TEST_FONTS);
    testing::InitGoogleTest(&argc, argv);
    // No test reads or writes the user's own data, settings or cache (the
    // saved pools among them): the desktop's folders for them are empty ones
    // of the run's own, which go with it.
    const QTemporaryDir Home;
    for (const char* Folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(Folder, QFile::encodeName(Home.filePath(QString::fromLatin1(Folder))));
    vorlane::KeepNoSettings(); // as the program does
    QApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
