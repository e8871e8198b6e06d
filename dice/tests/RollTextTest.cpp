// SPDX-License-Identifier: MIT
#include "dice/RollText.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "dice/FaceList.h"
#include "dice/PoolRoll.h"
#include "dice/RandomSource.h"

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

// Every line the engine writes reads back as the faces it was written from,
// sorted as the line lists them; in 8-bit and in 16-bit characters alike.
TEST(FacesOfRollText, ReadsBackEveryLineTheEngineWrites)
{
    TRandomSource Random(20261215);
    const TPoolParameters Pools[] = {
        {2, 0, 0, 2, 1}, {10, 0, 0, 2, 1}, {4, 2, 1, 3, 6}, {2, 8, 0, 2, 1}, {3, 0, 7, 2, 1}};
    for (const TPoolParameters& Pool : Pools)
        for (int Round = 0; Round < 200; ++Round)
        {
            const TPoolRoll Roll = RollPool(Pool, Random);
            std::vector<std::int32_t> Sorted(Roll.Faces.begin(), Roll.Faces.end());
            std::sort(Sorted.begin(), Sorted.end());
            const std::string Line = FormatRollText(Roll.Faces);
            const std::optional<TFaceList> Read = FacesOfRollText(std::string_view(Line));
            ASSERT_TRUE(Read.has_value()) << Line;
            EXPECT_EQ(std::vector<std::int32_t>(Read->begin(), Read->end()), Sorted) << Line;
            const std::u16string Wide(Line.begin(), Line.end());
            EXPECT_EQ(FacesOfRollText(std::u16string_view(Wide)), Read) << Line;
        }
}

TEST(FacesOfRollText, RefusesWhatNoRollGives)
{
    EXPECT_EQ(FacesOfRollText(std::string_view("")), TFaceList{}) << "no dice, no faces";
    EXPECT_EQ(FacesOfRollText(std::string_view("10 / W / 1 ")), (TFaceList{10, 11, 1}))
        << "read in the line's order";
    const char* const Refused[] = {
        "3 / 3",                                      // no closing blank
        "3 / 3  ",                                    // a blank too many
        "3 /3 ",                                      // no blank after the slash
        "3 - 3 ",                                     // another separator
        "0 / 3 ",                                     // no face 0
        "11 / 3 ",                                    // 11 is a marker, written "W"
        "100 ",                                       // three digits
        "w ",                                         // the marker is a capital
        " 3 ",                                        // a leading blank
        "3 / 3 / ",                                   // a slash with no face after it
        "1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 / 1 ", // eleven dice
    };
    for (const char* Line : Refused)
        EXPECT_EQ(FacesOfRollText(std::string_view(Line)), std::nullopt) << '"' << Line << '"';
}

} // namespace
} // namespace vorlane
