// SPDX-License-Identifier: MIT
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "ui/common/tests/TestLocale.h"

// GoogleTest with the core application that QProcess and the application's
// name (which names the data folder) need; no display; English whatever the
// desktop's language, for the messages the tests compare.
int main(int argc, char* argv[])
{
    vorlane::uitest::PinTestLocale();
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
