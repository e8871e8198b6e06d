// SPDX-License-Identifier: MIT
#include "dice/RollReading.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "dice/PoolRoll.h"
#include "dice/RollText.h"
#include "dice/tests/PoolDescription.h"

namespace vorlane
{

// Checks ReadRoll in two ways: against hand-made rolls with written-out readings, and against a
// brute-force search that tries the wiggle dice on all faces. Chosen faces pass through RollPool
// by way of TFaceDraws, which yields the dice layout and a verdict; ReadRoll then reads that
// layout, and its verdict must agree with RollPool's. Describe supplies the pool and roll shown
// when a comparison fails. PrintTo stands outside the unnamed namespace, beside TDiceSet, because
// GoogleTest finds it by argument-dependent lookup and otherwise could not print sets this way.
void PrintTo(const TDiceSet& Set, std::ostream* Out)
{
    *Out << Set.Width << "x" << Set.Height << " (hard " << Set.Hard << ", wiggle " << Set.Wiggle
         << ")";
}

namespace
{

std::string Describe(const TPoolParameters& Parameters, std::span<const std::int32_t> Faces)
{
    return DescribePool(Parameters) + ": " + FormatRollText(Faces);
}

// Draws the rolled faces given, one by one.
struct TFaceDraws
{
    // A view only: the list behind it must outlive the draws.
    std::span<const std::int32_t> Faces;
    std::size_t Taken = 0;

    // Ignores the bound and returns the face less one, since RollPool turns a draw from 0 into a
    // face from 1: a wanted 10 is drawn as 9. The list must hold a face for each draw, as the
    // index is not checked.
    std::int32_t RandomBelow(std::int32_t) { return Faces[Taken++] - 1; }
};

// The roll RollPool makes of these rolled faces: its layout and its verdict.
TPoolRoll RollOf(const TPoolParameters& Parameters, std::span<const std::int32_t> Rolled)
{
    TFaceDraws Draws{Rolled};
    return RollPool(Parameters, Draws);
}

// Copies the sets in their order into a vector, so that a comparison with the expected list also
// checks the order.
std::vector<TDiceSet> SetsOf(const TRollReading& Reading)
{
    return {Reading.Sets.begin(), Reading.Sets.end()};
}

std::vector<std::int32_t> LooseOf(const TRollReading& Reading)
{
    return {Reading.Loose.begin(), Reading.Loose.end()};
}

// Puts each row through RollPool and ReadRoll, so a row tests both the reading and the agreement
// of the two verdicts.
TEST(ReadRoll, NamedRolls)
{
    using enum TFailureKind;
    struct TCase
    {
        const char* Name;
        // In the order rolled dice, hard dice, wiggle dice, required width, difficulty.
        TPoolParameters Parameters;
        std::vector<std::int32_t> Rolled;
        // Widest first, then highest. A set reads width, height, hard dice, wiggle dice, and its
        // width already includes the last two: {4, 10, 1, 1} is two rolled 10s, a hard one and a
        // wiggle die.
        std::vector<TDiceSet> Sets;
        // In ascending order.
        std::vector<std::int32_t> Loose;
        // Not always the first of Sets: a narrower set that meets both requirements beats a wider
        // one below the difficulty.
        std::optional<TDiceSet> Best;
        TFailureKind Failure;
        // Stays empty for a success and for NoSet. It can differ from Best, as TooNarrow names a
        // set that reaches the difficulty even where the widest set does not.
        TDiceSet FailureSet;
    };
    // The wiggle dice are the subtle part. With 2, 2, 2, 7, 8, one wiggle die, width 2 and
    // difficulty 5, the three 2s are too low, while the die can pair either the 7 or the 8. The
    // higher pair wins, so the die goes to the 8 and the 7 stays loose. With 2, 2, 2, 7 at width 4
    // nothing succeeds, so the die widens the 2s to four instead.
    const TCase Cases[] = {
        {"no set", {4, 0, 0, 2, 1}, {7, 1, 5, 3}, {}, {1, 3, 5, 7}, std::nullopt, NoSet, {}},
        {"ten of a kind",
         {10, 0, 0, 10, 10},
         {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
         {{10, 10, 0, 0}},
         {},
         TDiceSet{10, 10, 0, 0},
         None,
         {}},
        {"ten of a kind below the difficulty",
         {10, 0, 0, 10, 4},
         {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         {{10, 3, 0, 0}},
         {},
         TDiceSet{10, 3, 0, 0},
         TooLow,
         {10, 3, 0, 0}},
        {"a hard die pairs with a rolled 10",
         {3, 1, 0, 2, 10},
         {4, 10, 6},
         {{2, 10, 1, 0}},
         {4, 6},
         TDiceSet{2, 10, 1, 0},
         None,
         {}},
        {"hard dice alone",
         {2, 3, 0, 3, 10},
         {5, 5},
         {{3, 10, 3, 0}, {2, 5, 0, 0}},
         {},
         TDiceSet{3, 10, 3, 0},
         None,
         {}},
        {"wiggle dice alone make 10s",
         {2, 0, 2, 2, 10},
         {1, 2},
         {{2, 10, 0, 2}},
         {1, 2},
         TDiceSet{2, 10, 0, 2},
         None,
         {}},
        {"a wiggle die makes a set of a loose die",
         {3, 0, 1, 2, 5},
         {2, 7, 2},
         {{2, 7, 0, 1}, {2, 2, 0, 0}},
         {},
         TDiceSet{2, 7, 0, 1},
         None,
         {}},
        {"the wiggle die joins the highest of the succeeding faces, not the widest set",
         {5, 0, 1, 2, 5},
         {2, 8, 2, 7, 2},
         {{3, 2, 0, 0}, {2, 8, 0, 1}},
         {7},
         TDiceSet{2, 8, 0, 1},
         None,
         {}},
        {"a set too low",
         {3, 0, 0, 2, 5},
         {4, 9, 4},
         {{2, 4, 0, 0}},
         {9},
         TDiceSet{2, 4, 0, 0},
         TooLow,
         {2, 4, 0, 0}},
        {"a set too narrow",
         {3, 0, 0, 3, 5},
         {7, 2, 7},
         {{2, 7, 0, 0}},
         {2},
         TDiceSet{2, 7, 0, 0},
         TooNarrow,
         {2, 7, 0, 0}},
        {"too low is told before too narrow",
         {6, 0, 0, 3, 5},
         {2, 7, 2, 2, 7, 2},
         {{4, 2, 0, 0}, {2, 7, 0, 0}},
         {},
         TDiceSet{4, 2, 0, 0},
         TooLow,
         {4, 2, 0, 0}},
        {"too narrow names the widest set that reaches the difficulty",
         {6, 0, 0, 4, 5},
         {2, 7, 2, 9, 7, 2},
         {{3, 2, 0, 0}, {2, 7, 0, 0}},
         {9},
         TDiceSet{3, 2, 0, 0},
         TooNarrow,
         {2, 7, 0, 0}},
        {"every set too low and too narrow",
         {4, 0, 0, 3, 5},
         {3, 2, 2, 3},
         {{2, 3, 0, 0}, {2, 2, 0, 0}},
         {},
         TDiceSet{2, 3, 0, 0},
         TooLowAndNarrow,
         {2, 3, 0, 0}},
        {"a failing roll's wiggle die joins its widest set",
         {4, 0, 1, 4, 5},
         {7, 2, 2, 2},
         {{4, 2, 0, 1}},
         {7},
         TDiceSet{4, 2, 0, 1},
         TooLow,
         {4, 2, 0, 1}},
        {"width above the pool",
         {2, 0, 0, 3, 1},
         {5, 5},
         {{2, 5, 0, 0}},
         {},
         TDiceSet{2, 5, 0, 0},
         TooNarrow,
         {2, 5, 0, 0}},
        {"two winning sets: the widest wins",
         {9, 0, 1, 3, 6},
         {9, 1, 10, 4, 9, 6, 8, 9, 10},
         {{4, 9, 0, 1}, {2, 10, 0, 0}},
         {1, 4, 6, 8},
         TDiceSet{4, 9, 0, 1},
         None,
         {}},
        {"two winning sets of one width: the highest wins",
         {6, 1, 1, 3, 6},
         {4, 9, 10, 6, 4, 10},
         {{4, 10, 1, 1}, {2, 4, 0, 0}},
         {6, 9},
         TDiceSet{4, 10, 1, 1},
         None,
         {}},
    };
    for (const TCase& Case : Cases)
    {
        const TPoolRoll Roll = RollOf(Case.Parameters, Case.Rolled);
        SCOPED_TRACE(std::string(Case.Name) + ", " + Describe(Case.Parameters, Roll.Faces));
        const TRollReading Reading = ReadRoll(Case.Parameters, Roll.Faces);
        EXPECT_EQ(Reading.Success, Roll.Success);
        // The failure column doubles as the expected verdict: None means success.
        EXPECT_EQ(Reading.Success, Case.Failure == None);
        EXPECT_EQ(SetsOf(Reading), Case.Sets);
        EXPECT_EQ(LooseOf(Reading), Case.Loose);
        EXPECT_EQ(Reading.Best, Case.Best);
        // All wiggle dice take the height of the best set. The height is 0 when the pool has none
        // or when there is no set for them to join.
        EXPECT_EQ(Reading.WiggleHeight,
                  Case.Parameters.Wiggle > 0 && Case.Best ? Case.Best->Height : 0);
        EXPECT_EQ(Reading.Failure.Kind, Case.Failure);
        EXPECT_EQ(Reading.Failure.Set, Case.FailureSet);
        // The requirements are recorded in the reason only for a failed roll.
        if (Case.Failure != None)
        {
            EXPECT_EQ(Reading.Failure.RequiredWidth, Case.Parameters.Width);
            EXPECT_EQ(Reading.Failure.Difficulty, Case.Parameters.Difficulty);
        }
    }
}

// Which die is which along the line: the window marks the best set and the
// hard dice by position.
TEST(ReadRoll, LineSaysWhichDieIsWhich)
{
    using enum TDieKind;
    using enum TDieRole;
    // Six rolled dice, a hard one and a wiggle die, at width 3 and difficulty 6.
    const TPoolParameters Parameters{6, 1, 1, 3, 6};
    const TPoolRoll Roll = RollOf(Parameters, std::vector<std::int32_t>{10, 4, 9, 6, 4, 10});
    // Fixes the order of the dice before their roles are checked, as the expected list below
    // relies on these positions.
    ASSERT_EQ(FormatRollText(Roll.Faces), "4 / 4 / 6 / 9 / 10 / 10 / 10 / W ");
    const TRollReading Reading = ReadRoll(Parameters, Roll.Faces);
    // Of the three 10s the last is the hard one, and the wiggle die keeps its marker instead of
    // showing the 10 it counts as. The best set is four wide, so the pair of 4s is merely in a
    // set.
    const std::vector<TReadDie> Expected{
        {4, Rolled, InSet},      {4, Rolled, InSet},
        {6, Rolled, Loose},      {9, Rolled, Loose},
        {10, Rolled, InBestSet}, {10, Rolled, InBestSet},
        {10, Hard, InBestSet},   {kWiggleMarker, Wiggle, InBestSet},
    };
    EXPECT_EQ(std::vector<TReadDie>(Reading.Line.begin(), Reading.Line.end()), Expected);
}

// Two kinds of refusal: ERangeError for a pool outside the limits, std::invalid_argument for faces
// that do not fit a valid pool.
TEST(ReadRoll, RefusesWhatNoRollOfThePoolGives)
{
    // 4 + 3 + 4 makes eleven dice, one above the limit. The faces have the matching count but no
    // wiggle markers, and the pool's own error is still the one expected.
    EXPECT_THROW(ReadRoll({4, 3, 4, 2, 1}, std::vector<std::int32_t>(11, 10)), ERangeError);
    // A valid list for this pool has five entries: three rolled faces, a 10 for the hard die, then
    // the marker 11 for the wiggle die.
    const TPoolParameters Pool{3, 1, 1, 2, 1};
    const std::vector<std::vector<std::int32_t>> Refused{
        {1, 2, 3, 10},         // a die short
        {1, 2, 3, 10, 11, 11}, // a die too many
        {1, 2, 3, 11, 10},     // the wiggle marker before the hard ten
        {0, 2, 3, 10, 11},     // no face 0
        {1, 2, 11, 10, 11},    // a marker among the rolled dice
        {1, 2, 3, 9, 11},      // a hard die shows 10
    };
    for (const std::vector<std::int32_t>& Faces : Refused)
        EXPECT_THROW(ReadRoll(Pool, Faces), std::invalid_argument)
            << ::testing::PrintToString(Faces);
    // The well-formed list is accepted, which shows that the lists above are refused for their one
    // deviation and not because of the pool.
    EXPECT_NO_THROW(ReadRoll(Pool, std::vector<std::int32_t>{1, 2, 3, 10, 11}));
}

// What any spread of the wiggle dice over the faces can give, found by trying
// every one: for each face the most dice it can show, and a spread that
// shows it.
struct TWiggleSpreads
{
    // Indexed by face, so entry 0 is unused.
    std::array<std::int32_t, kHighestFace + 1> MostShown{};
    // For each face, the complete count of dice on all faces under the spread that shows it most,
    // from which the other sets and loose dice can be read too.
    std::array<std::array<std::int32_t, kHighestFace + 1>, kHighestFace + 1> SpreadShowing{};

    // Shown counts the rolled and hard dice by face. The search walks 10 to the power of Wiggle
    // spreads, so three wiggle dice cost 1,000 passes.
    TWiggleSpreads(const std::array<std::int32_t, kHighestFace + 1>& Shown, std::int32_t Wiggle)
    {
        // Starting below zero lets the first spread record even a face that no die shows.
        MostShown.fill(-1);
        // Starts with all wiggle dice on face 1. Without wiggle dice the list is empty, and the
        // loop still runs once, recording the plain counts.
        std::vector<std::int32_t> Spread(static_cast<std::size_t>(Wiggle), 1);
        while (true)
        {
            std::array<std::int32_t, kHighestFace + 1> Counts = Shown;
            for (const std::int32_t Face : Spread)
                ++Counts[static_cast<std::size_t>(Face)];
            // A strict comparison keeps the first spread that reaches the maximum. With wiggle
            // dice that spread is unique: it puts them all on this face.
            for (std::size_t Face = 1; Face <= kHighestFace; ++Face)
                if (Counts[Face] > MostShown[Face])
                {
                    MostShown[Face] = Counts[Face];
                    SpreadShowing[Face] = Counts;
                }
            // The next spread, as an odometer over the faces 1 to 10.
            std::size_t Die = 0;
            // Dice at 10 go back to 1 and carry to the next one: {10, 10, 4} becomes {1, 1, 5}.
            while (Die < Spread.size() && Spread[Die] == kHighestFace)
                Spread[Die++] = 1;
            // The carry ran past the last die, so all spreads have been tried.
            if (Die == Spread.size())
                break;
            ++Spread[Die];
        }
    }
};

struct TBruteBest
{
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// The widest, then highest, face that Admits among what the spreads can show.
template <typename TAdmits>
std::optional<TBruteBest> BruteBest(const TWiggleSpreads& Spreads, TAdmits Admits)
{
    std::optional<TBruteBest> Best;
    // Rising faces together with >= settle ties upwards: with 7 and 8 both two wide, the 8
    // replaces the 7.
    for (std::int32_t Face = 1; Face <= kHighestFace; ++Face)
    {
        const std::int32_t Width = Spreads.MostShown[static_cast<std::size_t>(Face)];
        if (Admits(Face, Width) && (!Best || Width >= Best->Width))
            Best = TBruteBest{Width, Face};
    }
    return Best;
}

// Every multiset of up to six rolled faces, with 0 to 3 hard and 0 to 3
// wiggle dice (at least two and at most ten dice in all), every width and
// every difficulty, held against every spread of the wiggle dice over the
// faces.
TEST(ReadRoll, MatchesEverySpreadOfTheWiggleDice)
{
    // Guards against loops that silently skip pools: 111,098 combinations of faces, hard and
    // wiggle dice fit the limits, each read at 90 settings.
    std::size_t Readings = 0;
    // Shared by all levels of the recursion; each level must remove the face it added before
    // trying the next.
    std::vector<std::int32_t> Rolled;
    // Walks the multisets as non-decreasing face lists.
    const auto Visit = [&](const auto& Self, std::int32_t From, std::size_t Left) -> void
    {
        // Checks the current faces before adding more, so the shorter lists, the empty one
        // included, are tested on the way down.
        for (std::int32_t Hard = 0; Hard <= 3; ++Hard)
            for (std::int32_t Wiggle = 0; Wiggle <= 3; ++Wiggle)
            {
                const auto Dice = static_cast<std::int32_t>(Rolled.size());
                const std::int32_t Size = Dice + Hard + Wiggle;
                // Six rolled dice leave room for four more, which drops 3+3, 3+2 and 2+3 and keeps
                // 13 of the 16 combinations.
                if (Size < 2 || Size > kMaxPoolSize)
                    continue;
                std::array<std::int32_t, kHighestFace + 1> Shown{};
                for (const std::int32_t Face : Rolled)
                    ++Shown[static_cast<std::size_t>(Face)];
                // Hard dice always show 10, so they count as that face before any wiggle die is
                // placed.
                Shown[kHighestFace] += Hard;
                // Width and difficulty do not affect what the spreads can show, so one search
                // serves all 90 settings.
                const TWiggleSpreads Spreads(Shown, Wiggle);
                const TPoolRoll Faces = RollOf({Dice, Hard, Wiggle, 2, 1}, Rolled);
                const std::string Text = FormatRollText(Faces.Faces);
                // Reading the text back gives the order of the dice independently of ReadRoll, to
                // hold its line against.
                const std::optional<TFaceList> LineFaces = FacesOfRollText(std::string_view(Text));
                // A fatal assertion leaves only this call of the lambda, which is why it returns
                // void; the calling level goes on with its next face.
                ASSERT_TRUE(LineFaces.has_value()) << Text;
                for (std::int32_t Width = kWidthRange.Lowest; Width <= kWidthRange.Highest; ++Width)
                    for (std::int32_t Difficulty = kDifficultyRange.Lowest;
                         Difficulty <= kDifficultyRange.Highest; ++Difficulty)
                    {
                        const TPoolParameters Parameters{Dice, Hard, Wiggle, Width, Difficulty};
                        const TPoolRoll Roll = RollOf(Parameters, Rolled);
                        const TRollReading Reading = ReadRoll(Parameters, Roll.Faces);
                        ++Readings;
                        // Built only when an assertion fails, which spares millions of passing
                        // readings the text.
                        const auto Context = [&] { return Describe(Parameters, Roll.Faces); };

                        ASSERT_EQ(Reading.Success, Roll.Success) << Context();
                        // A success considers only faces that meet both requirements; a failure
                        // takes the widest set of at least two, whatever its height. With 2, 2, 2,
                        // 7, 7 at width 2 and difficulty 5 the best is the pair of 7s, but at
                        // width 4 it is the three 2s.
                        const std::optional<TBruteBest> Best =
                            Roll.Success
                                ? BruteBest(Spreads, [&](std::int32_t Face, std::int32_t Shows)
                                            { return Face >= Difficulty && Shows >= Width; })
                                : BruteBest(Spreads, [](std::int32_t, std::int32_t Shows)
                                            { return Shows >= 2; });
                        // Must come before the comparisons below, which dereference both.
                        ASSERT_EQ(Reading.Best.has_value(), Best.has_value()) << Context();

                        // The sets and loose dice of the spread that gives the best set.
                        std::vector<TDiceSet> Sets;
                        std::vector<std::int32_t> Loose;
                        if (Best)
                        {
                            ASSERT_EQ(Reading.Best->Width, Best->Width) << Context();
                            ASSERT_EQ(Reading.Best->Height, Best->Height) << Context();
                            ASSERT_EQ(Reading.WiggleHeight, Wiggle > 0 ? Best->Height : 0)
                                << Context();
                            // In this spread all wiggle dice lie on the best face, so the
                            // remaining sets come from rolled and hard dice alone.
                            const auto& Counts =
                                Spreads.SpreadShowing[static_cast<std::size_t>(Best->Height)];
                            // Falling width, then falling face, rebuilds the order in which
                            // ReadRoll lists its sets. Hard dice are credited to the 10s and
                            // wiggle dice to the best set.
                            for (std::int32_t Width2 = kMaxPoolSize; Width2 >= 2; --Width2)
                                for (std::int32_t Face = kHighestFace; Face >= 1; --Face)
                                    if (Counts[static_cast<std::size_t>(Face)] == Width2)
                                        Sets.push_back({Width2, Face,
                                                        Face == kHighestFace ? Hard : 0,
                                                        Face == Best->Height ? Wiggle : 0});
                            for (std::int32_t Face = 1; Face <= kHighestFace; ++Face)
                                if (Counts[static_cast<std::size_t>(Face)] == 1)
                                    Loose.push_back(Face);
                        }
                        else
                        {
                            // A pool has at least two dice, and a wiggle die can pair with any
                            // other, so having no set implies having no wiggle dice.
                            ASSERT_EQ(Wiggle, 0) << Context();
                            // The rolled faces are already ascending and 10 is the highest, so
                            // appending the hard dice keeps the order.
                            Loose.assign(Rolled.begin(), Rolled.end());
                            Loose.insert(Loose.end(), static_cast<std::size_t>(Hard), 10);
                        }
                        ASSERT_EQ(SetsOf(Reading), Sets) << Context();
                        ASSERT_EQ(LooseOf(Reading), Loose) << Context();
                        // Loose dice plus the widths of all sets must give the pool size, so no
                        // die is lost or counted twice.
                        std::int32_t Dealt = static_cast<std::int32_t>(Reading.Loose.size());
                        for (const TDiceSet& Set : Reading.Sets)
                            Dealt += Set.Width;
                        ASSERT_EQ(Dealt, Size) << Context();

                        // The line: the text's faces, in its order, each die told.
                        ASSERT_EQ(Reading.Line.size(), LineFaces->size()) << Context();
                        // Indexed by the kind's numeric value, which must therefore stay within 0
                        // to 2.
                        std::array<std::int32_t, 3> Kinds{};
                        std::int32_t InBest = 0;
                        std::int32_t InSets = 0;
                        for (std::size_t Index = 0; Index < Reading.Line.size(); ++Index)
                        {
                            const TReadDie& Die = Reading.Line[Index];
                            // A wiggle die is compared as its marker, since that is what a W in
                            // the text reads back as.
                            ASSERT_EQ(Die.Face, (*LineFaces)[Index]) << Context();
                            ++Kinds[static_cast<std::size_t>(Die.Kind)];
                            InBest += Die.Role == TDieRole::InBestSet ? 1 : 0;
                            // Counts the best set's dice as well, unlike the counter before it.
                            InSets += Die.Role != TDieRole::Loose ? 1 : 0;
                            if (Die.Kind == TDieKind::Hard)
                            {
                                // A rolled 10 and a hard 10 look alike in the text, so only this
                                // rule settles which of them is which.
                                ASSERT_TRUE(Index + 1 == Reading.Line.size() ||
                                            Reading.Line[Index + 1].Kind != TDieKind::Rolled)
                                    << "the hard 10s follow the rolled ones: " << Context();
                            }
                        }
                        ASSERT_EQ(Kinds[static_cast<std::size_t>(TDieKind::Rolled)], Dice);
                        ASSERT_EQ(Kinds[static_cast<std::size_t>(TDieKind::Hard)], Hard);
                        ASSERT_EQ(Kinds[static_cast<std::size_t>(TDieKind::Wiggle)], Wiggle);
                        ASSERT_EQ(InBest, Best ? Best->Width : 0) << Context();
                        ASSERT_EQ(InSets, Size - static_cast<std::int32_t>(Loose.size()))
                            << Context();

                        // The failure's reason is true of the set it names.
                        const TFailureReason& Failure = Reading.Failure;
                        // A success must carry an untouched reason, with its requirements also
                        // left at their defaults.
                        if (Roll.Success)
                        {
                            ASSERT_EQ(Failure, TFailureReason{}) << Context();
                            continue;
                        }
                        ASSERT_EQ(Failure.RequiredWidth, Width);
                        ASSERT_EQ(Failure.Difficulty, Difficulty);
                        // Separates the two narrow failures: some set high enough means TooNarrow,
                        // none means TooLowAndNarrow.
                        const bool AnyReaches = std::any_of(Sets.begin(), Sets.end(),
                                                            [&](const TDiceSet& Set)
                                                            { return Set.Height >= Difficulty; });
                        switch (Failure.Kind)
                        {
                        case TFailureKind::NoSet:
                            ASSERT_FALSE(Best) << Context();
                            break;
                        // The widest set is wide enough, so only its height can have failed it.
                        // This holds even when a narrower set reaches the difficulty, as TooLow
                        // takes precedence.
                        case TFailureKind::TooLow:
                            ASSERT_TRUE(Best && Best->Width >= Width) << Context();
                            ASSERT_EQ(Failure.Set, *Reading.Best) << Context();
                            ASSERT_LT(Failure.Set.Height, Difficulty) << Context();
                            break;
                        // Sets is ordered widest, then highest, so the first one that reaches the
                        // difficulty is the one to be named. The inner break ends only that
                        // search.
                        case TFailureKind::TooNarrow:
                            ASSERT_TRUE(Best && Best->Width < Width && AnyReaches) << Context();
                            ASSERT_GE(Failure.Set.Height, Difficulty) << Context();
                            for (const TDiceSet& Set : Sets)
                                if (Set.Height >= Difficulty)
                                {
                                    ASSERT_EQ(Failure.Set, Set) << "the widest, then highest, "
                                                                << "that reaches: " << Context();
                                    break;
                                }
                            break;
                        // No set reaches the difficulty and the widest is still too narrow, so the
                        // best set is named.
                        case TFailureKind::TooLowAndNarrow:
                            ASSERT_TRUE(Best && Best->Width < Width && !AnyReaches) << Context();
                            ASSERT_EQ(Failure.Set, *Reading.Best) << Context();
                            break;
                        case TFailureKind::None:
                            FAIL() << "a failure without a reason: " << Context();
                        }
                    }
            }
        if (Left == 0)
            return;
        // Starting at the last face added keeps the list non-decreasing, so each multiset appears
        // once: 2, 5 is visited, 5, 2 is not.
        for (std::int32_t Face = From; Face <= kHighestFace; ++Face)
        {
            Rolled.push_back(Face);
            Self(Self, Face, Left - 1);
            Rolled.pop_back();
        }
    };
    Visit(Visit, 1, 6);
    // 8,008 multisets of up to six faces, each with its hard and wiggle dice,
    // at 9 widths and 10 difficulties.
    EXPECT_EQ(Readings, std::size_t{9'998'820});
}

} // namespace
} // namespace vorlane
