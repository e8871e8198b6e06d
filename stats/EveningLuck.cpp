// SPDX-License-Identifier: MIT
#include "stats/EveningLuck.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace vorlane
{
namespace
{

void RequireChance(double Chance)
{
    if (!(Chance >= 0 && Chance <= 1))
        throw std::invalid_argument("a chance lies between 0 and 1");
}

// One step of the programme: the distribution of the count once a roll of
// Chance joins, written into Out. Every figure is a sum of two products of
// figures and chances that are never negative, so rounding stays relative.
void AddRoll(const std::vector<double>& Counts, double Chance, std::vector<double>& Out)
{
    const double Miss = 1 - Chance;
    const std::size_t Size = Counts.size();
    Out.resize(Size + 1);
    Out[0] = Counts[0] * Miss;
    for (std::size_t Count = 1; Count < Size; ++Count)
        Out[Count] = Counts[Count] * Miss + Counts[Count - 1] * Chance;
    Out[Size] = Counts[Size - 1] * Chance;
}

void AddRollInPlace(std::vector<double>& Counts, double Chance, std::vector<double>& Scratch)
{
    AddRoll(Counts, Chance, Scratch);
    Counts.swap(Scratch);
}

// The masses below, at and above Successes of the sum of two independent
// counts, with distributions Older and Newer.
TEveningLuck Combined(const std::vector<double>& Older, const std::vector<double>& Newer,
                      std::int64_t Successes)
{
    // Newer's mass below each count and above it, each summed from its own end.
    std::vector<double> NewerBelow(Newer.size() + 1, 0.0);
    for (std::size_t Count = 0; Count < Newer.size(); ++Count)
        NewerBelow[Count + 1] = NewerBelow[Count] + Newer[Count];
    std::vector<double> NewerAbove(Newer.size() + 1, 0.0);
    for (std::size_t Count = Newer.size(); Count-- > 0;)
        NewerAbove[Count] = NewerAbove[Count + 1] + Newer[Count];
    const auto NewerHighest = static_cast<std::int64_t>(Newer.size()) - 1;

    TEveningLuck Luck;
    Luck.Successes = Successes;
    Luck.At = 0;
    for (std::size_t Count = 0; Count < Older.size(); ++Count)
    {
        // The newer run's count that makes the total Successes.
        const std::int64_t Rest = Successes - static_cast<std::int64_t>(Count);
        if (Rest < 0)
            Luck.Above += Older[Count];
        else if (Rest > NewerHighest)
            Luck.Below += Older[Count];
        else
        {
            const auto Index = static_cast<std::size_t>(Rest);
            Luck.Below += Older[Count] * NewerBelow[Index];
            Luck.At += Older[Count] * Newer[Index];
            Luck.Above += Older[Count] * NewerAbove[Index + 1];
        }
    }
    return Luck;
}

} // namespace

double TEveningLuck::PValue() const noexcept
{
    const double Lower = Below + At / 2;
    const double Upper = Above + At / 2;
    return std::min(1.0, 2 * std::min(Lower, Upper));
}

std::vector<double> SuccessCountDistribution(std::span<const double> Chances)
{
    std::vector<double> Counts{1.0};
    std::vector<double> Scratch;
    Counts.reserve(Chances.size() + 1);
    Scratch.reserve(Chances.size() + 1);
    for (const double Chance : Chances)
    {
        RequireChance(Chance);
        AddRollInPlace(Counts, Chance, Scratch);
    }
    return Counts;
}

TEveningLuck EveningLuckOf(std::span<const TLuckRoll> Rolls)
{
    std::vector<double> Chances;
    Chances.reserve(Rolls.size());
    std::int64_t Successes = 0;
    double Expected = 0;
    for (const TLuckRoll& Roll : Rolls)
    {
        Chances.push_back(Roll.Chance);
        Successes += Roll.Success;
        Expected += Roll.Chance;
    }
    TEveningLuck Luck = Combined(SuccessCountDistribution(Chances), {1.0}, Successes);
    Luck.Rolls = Rolls.size();
    Luck.Expected = Expected;
    return Luck;
}

TAboutOutOf AboutOutOf(double Share)
{
    constexpr std::int64_t kFinest = 1'000'000;
    std::int64_t Of = 10;
    for (;; Of *= 10)
    {
        const std::int64_t Count = std::llround(Share * static_cast<double>(Of));
        if ((Count > 0 && Count < Of) || Of == kFinest)
            return {std::clamp<std::int64_t>(Count, 1, Of - 1), Of};
    }
}

void TLuckTally::Add(TLuckRoll Roll)
{
    RequireChance(Roll.Chance);
    if (Size() >= kLuckMaximumRolls)
        throw std::length_error("the luck is taken over 10,000 rolls at most");
    FNew.push_back(Roll);
    AddRollInPlace(FNewCounts, Roll.Chance, FScratch);
    FSuccesses += Roll.Success;
    FExpected += Roll.Chance;
}

void TLuckTally::DropOldest()
{
    if (Size() == 0)
        throw std::out_of_range("no roll to drop");
    if (FOldFront == FOld.size())
        HandOver();
    const TLuckRoll& Oldest = FOld[FOldFront++];
    FSuccesses -= Oldest.Success;
    FExpected -= Oldest.Chance;
    TakeOldestRunOn();
}

void TLuckTally::Clear()
{
    *this = TLuckTally();
}

// The newer run becomes the older, and its checkpoints are made walking from
// its newest roll back: the distribution of each suffix from the next one.
void TLuckTally::HandOver()
{
    FOld.swap(FNew);
    FNew.clear();
    FNewCounts.assign(1, 1.0);
    FOldFront = 0;
    FSpacing = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(FOld.size())))));
    FCheckpoints.assign((FOld.size() + FSpacing - 1) / FSpacing, {});
    std::vector<double> Suffix{1.0};
    for (std::size_t Index = FOld.size(); Index-- > 0;)
    {
        AddRollInPlace(Suffix, FOld[Index].Chance, FScratch);
        if (Index % FSpacing == 0)
            FCheckpoints[Index / FSpacing] = Suffix;
    }
    // What the drops add up and take off, summed afresh so that it never drifts.
    FExpected = 0;
    for (const TLuckRoll& Roll : FOld)
        FExpected += Roll.Chance;
}

// The older run's distribution from FOldFront on: from the first checkpoint
// at or after it (or the empty end), one step per roll in between.
void TLuckTally::TakeOldestRunOn()
{
    const std::size_t Next = (FOldFront + FSpacing - 1) / FSpacing;
    // Checkpoints before the front are passed for good.
    for (std::size_t Passed = 0; Passed < std::min(Next, FCheckpoints.size()); ++Passed)
        std::vector<double>().swap(FCheckpoints[Passed]);
    const std::size_t From = std::min(Next * FSpacing, FOld.size());
    if (From == FOldFront && From < FOld.size())
        FOldCounts = std::move(FCheckpoints[Next]); // needed no more after this drop
    else if (From < FOld.size())
        FOldCounts = FCheckpoints[Next];
    else
        FOldCounts.assign(1, 1.0);
    for (std::size_t Index = From; Index-- > FOldFront;)
        AddRollInPlace(FOldCounts, FOld[Index].Chance, FScratch);
}

TEveningLuck TLuckTally::Luck() const
{
    TEveningLuck Luck = Combined(FOldCounts, FNewCounts, FSuccesses);
    Luck.Rolls = Size();
    Luck.Expected = FExpected;
    return Luck;
}

} // namespace vorlane
