// SPDX-License-Identifier: MIT
#include <QApplication>

#include <gtest/gtest.h>

#include "ui/common/NoSettings.h"

// GoogleTest with the one QApplication that widgets need. Test discovery runs
// this binary without the tests' environment, so the offscreen platform is
// the default here as well.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    vorlane::KeepNoSettings(); // as the program does
    QApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
