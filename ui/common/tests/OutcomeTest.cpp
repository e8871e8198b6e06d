// SPDX-License-Identifier: MIT
// The outcome as every window says, copies and exports it.

#include <gtest/gtest.h>

#include "ui/common/Outcome.h"
#include "ui/common/tests/QtPrinters.h"

namespace vorlane
{
namespace
{

TEST(TSpokenRoll, IsTheLineWithoutItsTrailingBlankACommaAndTheOutcome)
{
    struct TCase
    {
        // Ends in a blank, which the spoken form must drop so that the comma follows the last die
        // directly: "3 / 9 " becomes "3 / 9, Failure".
        const char* Line;
        // Passed in, not worked out from Line, so a row fixes the wording alone and says nothing
        // about which rolls succeed.
        bool Success;
        const char* Spoken;
    };
    const TCase Cases[] = {
        {"3 / 9 ", false, "3 / 9, Failure"},
        {"3 / 3 / 7 / 10 / W ", true, "3 / 3 / 7 / 10 / W, Success"},
        {"10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 ", true,
         "10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10, Success"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(SpokenRoll(QString::fromLatin1(Case.Line), Case.Success),
                  QString::fromLatin1(Case.Spoken));
}

} // namespace
} // namespace vorlane
