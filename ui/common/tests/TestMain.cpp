// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/common/NoSettings.h"
#include "ui/common/tests/TestLocale.h"

// GoogleTest with the one QApplication that widgets need. Test discovery runs
// this binary without the tests' environment, so the offscreen platform is
// the default here as well.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vorlane::uitest::PinTestLocale();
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
