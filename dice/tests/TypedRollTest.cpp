// SPDX-License-Identifier: MIT
#include "dice/TypedRoll.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "dice/SuccessRule.h"

namespace vorlane
{
namespace
{

// Draws the given faces in order, as a generator behind a program roll that
// came out with those faces would.
struct TDrawnFaces
{
    const TFaceList& Faces;
    std::size_t Taken = 0;

    std::int32_t RandomBelow(std::int32_t Bound)
    {
        EXPECT_EQ(Bound, 10);
        EXPECT_LT(Taken, Faces.size());
        return Faces[Taken++] - 1;
    }
};

// The text as the test output shows it: UTF-8.
std::string Printed(std::u16string_view Text)
{
    std::string Out;
    for (std::size_t Index = 0; Index < Text.size(); ++Index)
    {
        char32_t Point = Text[Index];
        if (Point >= 0xD800 && Point < 0xDC00 && Index + 1 < Text.size())
            Point = 0x10000 + ((Point - 0xD800) << 10) + (Text[++Index] - 0xDC00);
        if (Point < 0x80)
            Out += static_cast<char>(Point);
        else if (Point < 0x800)
        {
            Out += static_cast<char>(0xC0 | (Point >> 6));
            Out += static_cast<char>(0x80 | (Point & 0x3F));
        }
        else if (Point < 0x10000)
        {
            Out += static_cast<char>(0xE0 | (Point >> 12));
            Out += static_cast<char>(0x80 | ((Point >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (Point & 0x3F));
        }
        else
        {
            Out += static_cast<char>(0xF0 | (Point >> 18));
            Out += static_cast<char>(0x80 | ((Point >> 12) & 0x3F));
            Out += static_cast<char>(0x80 | ((Point >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (Point & 0x3F));
        }
    }
    return "\"" + Out + "\"";
}

std::vector<std::int32_t> Listed(const TFaceList& Faces)
{
    return {Faces.begin(), Faces.end()};
}

TEST(ReadTypedFaces, ReadsFacesSeparatedBySpacesOrCommasWithZeroForTen)
{
    struct TCase
    {
        std::u16string_view Text;
        std::size_t Dice;
        std::vector<std::int32_t> Faces;
    };
    const TCase Cases[] = {
        {u"3 7 10", 3, {3, 7, 10}},
        {u"3,7,0", 3, {3, 7, 10}},                    // 0 for 10, as the die shows it
        {u"  3, 7 ,10 ,", 3, {3, 7, 10}},             // separators lead, trail and run together
        {u"10,,10", 2, {10, 10}},                     // a doubled comma is one separator
        {u"1\t2\n3", 3, {1, 2, 3}},                   // tabs and line breaks, as pasted
        {u"07 010 00", 3, {7, 10, 10}},               // leading zeros; any 0 is 10
        {u"\uFF15 \uFF10", 2, {5, 10}},               // fullwidth digits: ５ ０
        {u"5\uFF0C6\u30017", 3, {5, 6, 7}},           // the fullwidth and the ideographic comma
        {u"5\u30006\u00A07\u202F8", 4, {5, 6, 7, 8}}, // ideographic, no-break, narrow spaces
        {u"1 2 3 4 5 6 7 8 9 0", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Printed(Case.Text));
        const auto Read = ReadTypedFaces(Case.Text, Case.Dice);
        ASSERT_TRUE(std::holds_alternative<TFaceList>(Read))
            << "refused as kind " << std::get<TTypedRollError>(Read).Kind;
        EXPECT_EQ(Listed(std::get<TFaceList>(Read)), Case.Faces);
    }
}

// Each refusal says what is wrong and where, in the line edit's own units:
// UTF-16 code units, so that a face after a character beyond 16 bits is
// found where the QString has it.
TEST(ReadTypedFaces, SaysExactlyWhatIsWrongAndWhere)
{
    using E = TTypedRollError;
    constexpr std::int64_t kHeld = std::numeric_limits<std::int64_t>::max();
    struct TCase
    {
        std::u16string_view Text;
        std::size_t Dice;
        TTypedRollError Error; // Kind, Typed, Expected, Part, Position, Length, Value
    };
    const TCase Cases[] = {
        {u"", 3, {E::kEmpty, 0, 3, 0, 0, 0, 0}},
        {u" , ,\t", 3, {E::kEmpty, 0, 3, 0, 0, 0, 0}},
        {u"3 x 7", 3, {E::kNotANumber, 0, 3, 1, 2, 1, 0}},
        {u"3 7.5 1", 3, {E::kNotANumber, 0, 3, 1, 2, 3, 0}},
        {u"3;7 1", 2, {E::kNotANumber, 0, 2, 0, 0, 3, 0}},         // not a separator
        {u"+3 1", 2, {E::kNotANumber, 0, 2, 0, 0, 2, 0}},          // a plus is no sign here
        {u"- 3", 1, {E::kNotANumber, 0, 1, 0, 0, 1, 0}},           // a minus alone
        {u"\u0663 \u0664", 2, {E::kNotANumber, 0, 2, 0, 0, 1, 0}}, // Arabic-Indic ٣ ٤
        {u"4 \u096A", 2, {E::kNotANumber, 0, 2, 1, 2, 1, 0}},      // Devanagari ४
        {u"\U0001D7D1 2", 2, {E::kNotANumber, 0, 2, 0, 0, 2, 0}},  // mathematical bold 3
        {u"\U0001F3B2 x", 2, {E::kNotANumber, 0, 2, 0, 0, 2, 0}},  // a die, two units
        {u"3 11", 2, {E::kNotAFace, 0, 2, 1, 2, 2, 11}},
        {u"3\u00A011", 2, {E::kNotAFace, 0, 2, 1, 2, 2, 11}},
        {u"-2 3", 2, {E::kNotAFace, 0, 2, 0, 0, 2, -2}},
        {u"\u22120 3", 2, {E::kNotAFace, 0, 2, 0, 0, 2, 0}}, // minus zero is no 10
        {u"3 99999999999999999999999", 2, {E::kNotAFace, 0, 2, 1, 2, 23, kHeld}},
        {u"5 \uFF11\uFF11", 2, {E::kNotAFace, 0, 2, 1, 2, 2, 11}}, // fullwidth 11
        {u"3 7 12", 2, {E::kNotAFace, 0, 2, 2, 4, 2, 12}},         // a wrong face before the count
        {u"3 7", 3, {E::kWrongCount, 2, 3, 0, 3, 0, 0}},           // too few: the end of the text
        {u"3 7 ", 3, {E::kWrongCount, 2, 3, 0, 4, 0, 0}},
        {u"3 7 1, 2 ", 2, {E::kWrongCount, 4, 2, 0, 4, 4, 0}}, // too many: "1, 2"
        {u"1 2 3 4 5 6 7 8 9 10 1", 10, {E::kWrongCount, 11, 10, 0, 21, 1, 0}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Printed(Case.Text));
        const auto Read = ReadTypedFaces(Case.Text, Case.Dice);
        ASSERT_TRUE(std::holds_alternative<TTypedRollError>(Read));
        const TTypedRollError& Error = std::get<TTypedRollError>(Read);
        EXPECT_EQ(Error.Kind, Case.Error.Kind);
        EXPECT_EQ(Error.Typed, Case.Error.Typed);
        EXPECT_EQ(Error.Expected, Case.Error.Expected);
        EXPECT_EQ(Error.Part, Case.Error.Part);
        EXPECT_EQ(Error.Position, Case.Error.Position);
        EXPECT_EQ(Error.Length, Case.Error.Length);
        EXPECT_EQ(Error.Value, Case.Error.Value);
    }
}

// A typed roll is the roll RollPool makes when its generator draws those
// faces: the same faces in the same layout and the same verdict, whichever
// hard and wiggle dice join the pool.
TEST(ReadTypedRoll, JudgesAsRollPoolDoesOnTheSameFaces)
{
    struct TCase
    {
        TPoolParameters Parameters; // Dice, Hard, Wiggle, Width, Difficulty
        std::u16string_view Text;
        TFaceList Faces;
        bool Success;
    };
    const TCase Cases[] = {
        {{3, 1, 1, 3, 5}, u"7 3 7", {7, 3, 7, 10, 11}, true},  // two 7s and the wiggle die
        {{3, 1, 1, 3, 8}, u"7 3 7", {7, 3, 7, 10, 11}, false}, // at 10 only hard and wiggle
        {{2, 0, 0, 2, 1}, u"4,4", {4, 4}, true},
        {{2, 0, 0, 2, 5}, u"4,4", {4, 4}, false},         // 4 is below the difficulty
        {{2, 2, 0, 2, 10}, u"1 5", {1, 5, 10, 10}, true}, // the two hard dice
        {{2, 0, 2, 2, 10}, u"1 2", {1, 2, 11, 11}, true}, // the wiggle dice alone
        {{2, 0, 0, 2, 10}, u"0 10", {10, 10}, true},      // 0 and 10 are one face
        {{3, 0, 0, 2, 10}, u"9 9 0", {9, 9, 10}, false},
        {{4, 1, 0, 2, 10}, u"0 3 4 5", {10, 3, 4, 5, 10}, true}, // a typed 0 beside a hard die
        {{4, 1, 0, 3, 10}, u"0 3 4 5", {10, 3, 4, 5, 10}, false},
        {{5, 2, 1, 4, 6}, u"6 6 2 0 3", {6, 6, 2, 10, 3, 10, 10, 11}, true}, // 10 + 2 hard + wiggle
        {{5, 0, 1, 4, 6}, u"6 6 2 0 3", {6, 6, 2, 10, 3, 11}, false},
        {{6, 2, 2, 10, 1}, u"1 2 3 4 5 6", {1, 2, 3, 4, 5, 6, 10, 10, 11, 11}, false},
        {{6, 2, 2, 4, 1}, u"0 2 3 4 5 6", {10, 2, 3, 4, 5, 6, 10, 10, 11, 11}, true},
        {{8, 0, 2, 3, 9}, u"1 2 3 4 5 6 7 9", {1, 2, 3, 4, 5, 6, 7, 9, 11, 11}, true},
        {{8, 0, 2, 3, 10}, u"1 2 3 4 5 6 7 9", {1, 2, 3, 4, 5, 6, 7, 9, 11, 11}, false},
        {{2, 0, 5, 5, 10}, u"1 2", {1, 2, 11, 11, 11, 11, 11}, true}, // wiggle reaches the width
        {{2, 5, 0, 5, 1}, u"1 2", {1, 2, 10, 10, 10, 10, 10}, true},  // hard reaches the width
        {{2, 0, 0, 3, 1}, u"5 5", {5, 5}, false},                     // width above the pool
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Printed(Case.Text));
        const auto Read = ReadTypedRoll(Case.Text, Case.Parameters);
        ASSERT_TRUE(std::holds_alternative<TPoolRoll>(Read));
        const TPoolRoll& Typed = std::get<TPoolRoll>(Read);
        EXPECT_EQ(Typed.Faces, Case.Faces);
        EXPECT_EQ(Typed.Success, Case.Success);

        TDrawnFaces Drawn{Case.Faces};
        const TPoolRoll Rolled = RollPool(Case.Parameters, Drawn);
        EXPECT_EQ(Typed.Faces, Rolled.Faces);
        EXPECT_EQ(Typed.Success, Rolled.Success);
    }
}

// Every sequence of three faces, typed with 0 for each 10, against the plain
// form of the rule, for pools with and without hard and wiggle dice.
TEST(ReadTypedRoll, AgreesWithThePlainRuleOnEveryRollOfThreeDice)
{
    const TPoolParameters Pools[] = {{3, 0, 0, 2, 1}, {3, 0, 0, 3, 6}, {3, 1, 0, 2, 10},
                                     {3, 0, 1, 2, 7}, {3, 2, 1, 4, 9}, {3, 3, 4, 8, 5}};
    for (const TPoolParameters& Pool : Pools)
        for (std::int32_t Code = 0; Code < 1000; ++Code)
        {
            const std::int32_t Faces[] = {1 + Code / 100, 1 + Code / 10 % 10, 1 + Code % 10};
            std::u16string Text;
            TFaceCounts Counts;
            for (const std::int32_t Face : Faces)
            {
                Text += static_cast<char16_t>(u'0' + Face % 10);
                Text += u' ';
                Counts.Add(Face);
            }
            const auto Read = ReadTypedRoll(Text, Pool);
            ASSERT_TRUE(std::holds_alternative<TPoolRoll>(Read)) << Printed(Text);
            EXPECT_EQ(std::get<TPoolRoll>(Read).Success, Counts.Succeeds(Pool)) << Printed(Text);
        }
}

// A typing error is reported as one whatever the pool; only a text that
// reads whole meets RollPool's refusal of a pool above ten dice.
TEST(ReadTypedRoll, ReportsTheTypingErrorBeforeThePoolIsRolled)
{
    const TPoolParameters Oversize{2, 8, 1, 2, 1};
    const auto Read = ReadTypedRoll(u"3", Oversize);
    ASSERT_TRUE(std::holds_alternative<TTypedRollError>(Read));
    EXPECT_EQ(std::get<TTypedRollError>(Read).Kind, TTypedRollError::kWrongCount);
    EXPECT_THROW((void)ReadTypedRoll(u"3 4", Oversize), ERangeError);
}

TEST(TypedPoolRoll, RefusesFacesThatCannotBeTheRolledDice)
{
    const TPoolParameters Pool{2, 1, 0, 2, 1};
    EXPECT_THROW((void)TypedPoolRoll(Pool, {3}), std::invalid_argument);
    EXPECT_THROW((void)TypedPoolRoll(Pool, {3, 4, 5}), std::invalid_argument);
    EXPECT_THROW((void)TypedPoolRoll(Pool, {3, 0}), std::invalid_argument);
    EXPECT_THROW((void)TypedPoolRoll(Pool, {11, 3}), std::invalid_argument);
    EXPECT_EQ(TypedPoolRoll(Pool, {3, 10}).Faces, (TFaceList{3, 10, 10}));
}

} // namespace
} // namespace vorlane
