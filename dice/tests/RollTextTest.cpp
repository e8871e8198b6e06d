// SPDX-License-Identifier: MIT
#include "dice/RollText.h"

#include <vector>

#include <gtest/gtest.h>

#include "dice/FaceList.h"

namespace vorlane
{
namespace
{

TEST(FormatRollText, SortsAndJoinsTheFaces)
{
    struct TCase
    {
        TFaceList Faces;
        const char* Text;
    };
    const TCase Cases[] = {
        {{3, 7, 3, 10, 11}, "3 / 3 / 7 / 10 / W "},
        {{5, 1}, "1 / 5 "},
        {{10, 9, 11, 11}, "9 / 10 / W / W "},
        {{2, 2, 10, 10}, "2 / 2 / 10 / 10 "},
        {{7}, "7 "},
        {{}, ""},
        {{11, 1}, "1 / W "},
        // The longest line a pool can give: 48 characters.
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
         "10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 "},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(FormatRollText(Case.Faces), Case.Text);
}

TEST(FormatRollText, LeavesTheCallersFacesAlone)
{
    const std::vector<std::int32_t> Faces{9, 1, 11, 4};
    const std::vector<std::int32_t> Copy = Faces;
    FormatRollText(Faces);
    EXPECT_EQ(Faces, Copy);
}

} // namespace
} // namespace vorlane
