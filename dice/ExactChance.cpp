// SPDX-License-Identifier: MIT
#include "dice/ExactChance.h"

#include <array>

#include "dice/Binomials.h"
#include "dice/PoolRoll.h"
#include "dice/PowerOfTen.h"

namespace vorlane
{
namespace
{

// Whether Count rolled dice showing Value, with no other rolled die, make
// the roll a success; the test itself adds the hard dice to the 10s.
bool SucceedsAlone(std::int32_t Value, std::int32_t Count, const TPoolParameters& Parameters)
{
    TLaneCounts Counts;
    Counts.Add(Value, Count);
    return Counts.Succeeds(Parameters);
}

} // namespace

// The success test judges each value's count on its own and succeeds when
// any does, so a roll fails exactly when every value's count fails alone
// (when the hard dice alone succeed, every count does, and so every roll).
// The failing rolls are then the face counts c1..c10 with each ci failing,
// each weighted by its Dice! / (c1! ... c10!) sequences. Summing those value
// by value, Ways[n] holds the sequences of n dice over the values taken so
// far, which keeps the sum exact at a few hundred multiplications instead of
// visiting all 92,378 sets of counts of ten dice.
TExactChance ExactChance(const TPoolParameters& Parameters)
{
    detail::RequireRollable(Parameters);

    const std::int32_t Dice = Parameters.Dice;
    std::array<std::uint64_t, kMaxPoolSize + 1> Ways{};
    Ways[0] = 1;
    for (std::int32_t Value = 1; Value <= kHighestFace; ++Value)
    {
        std::array<std::uint64_t, kMaxPoolSize + 1> Next{};
        for (std::int32_t Count = 0; Count <= Dice; ++Count)
        {
            if (SucceedsAlone(Value, Count, Parameters))
                continue;
            for (std::int32_t Total = Count; Total <= Dice; ++Total)
                Next[Total] += kBinomials[Total][Count] * Ways[Total - Count];
        }
        Ways = Next;
    }

    const std::uint64_t Outcomes = PowerOfTen(Dice); // a die has ten faces
    return {Outcomes - Ways[Dice], Outcomes};
}

} // namespace vorlane
