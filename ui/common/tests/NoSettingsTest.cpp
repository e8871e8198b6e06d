// SPDX-License-Identifier: MIT
#include "ui/common/NoSettings.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace vorlane
{
namespace
{

// The test program keeps no settings, as the program does (TestMain). Qt's
// file dialog, which saves its state into the user's settings as it closes,
// then leaves no file behind, here or in the user's folders, and a settings
// file of any scope or format can be neither read nor written, while its
// values last for the run.
TEST(KeepNoSettings, QtsFileDialogLeavesNoFileBehind)
{
    {
        QFileDialog Dialog(nullptr, QStringLiteral("Save"), QDir::tempPath());
        Dialog.setOption(QFileDialog::DontUseNativeDialog);
        Dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
        Dialog.reject();
    }
    for (const QSettings::Format Format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope Scope : {QSettings::UserScope, QSettings::SystemScope})
        {
            QSettings Settings(Format, Scope, QStringLiteral("QtProject"));
            SCOPED_TRACE(Settings.fileName().toStdString());
            EXPECT_FALSE(QFileInfo::exists(Settings.fileName()));
            Settings.setValue(QStringLiteral("probe"), 1);
            Settings.sync();
            EXPECT_EQ(Settings.status(), QSettings::AccessError) << "nothing is written";
            EXPECT_FALSE(QFileInfo::exists(Settings.fileName()));
            EXPECT_EQ(Settings.value(QStringLiteral("probe")).toInt(), 1) << "kept for the run";
        }
    // Nor anything else in the user's folders for data, settings and cache
    // (the run's own, TestMain): a recently used list, a thumbnail, a cache.
    // The saved pools go there only once one is kept
    // (ui/main/tests/SavedPoolsInTheWindowTest.cpp).
    for (const char* Folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty(Folder)) << Folder << ": the run's own";
        QDirIterator Written(qEnvironmentVariable(Folder),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        EXPECT_FALSE(Written.hasNext()) << Folder << ": " << Written.next().toStdString();
    }
}

} // namespace
} // namespace vorlane
