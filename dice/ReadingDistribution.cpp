// SPDX-License-Identifier: MIT
#include "dice/ReadingDistribution.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "dice/Binomials.h"
#include "dice/PoolRoll.h"
#include "dice/PowerOfTen.h"

namespace vorlane
{
namespace
{

// Ways[n][s]: face sequences of n rolled dice over the faces taken so far
// that hold s sets among those faces.
using TWays = std::array<std::array<std::uint64_t, kMostSets + 1>, kMaxPoolSize + 1>;

} // namespace

// A roll's best set sits on one face, shown by a number of dice; the reading
// depends on the other faces only through how many dice each shows, and on
// each only through a bound set by that best face. So for every face and
// count that can be the best set, the rolls whose best set it is are counted
// one face at a time, the others within their bounds, as ExactChance counts
// failures: about 70 us at ten dice, where reading the 92,378 sets of face
// counts one by one, as the tests do, takes some 15 ms.
//
// The bounds, for a best face B shown by C dice (hard dice included), which
// the wiggle dice join: a roll succeeds at face F when F >= Difficulty and F
// shows at least Width - Wiggle dice. If B succeeds, every other face that
// succeeds must show fewer dice than C, or C and be lower; a face that does
// not succeed is free, and a face below Difficulty never does. If B does not
// succeed, no face may, and every other face must show fewer dice than C, or
// C and be lower.
TReadingDistribution ReadingDistribution(const TPoolParameters& Pool)
{
    detail::RequireRollable(Pool);

    const std::int32_t Dice = Pool.Dice;
    const std::int64_t Needed = std::int64_t{Pool.Width} - Pool.Wiggle;
    const std::int32_t Lowest = std::max(Pool.Difficulty, 1);
    const auto HardAt = [&](std::int32_t Face) { return Face == kHighestFace ? Pool.Hard : 0; };

    TReadingDistribution Result;
    Result.Outcomes = PowerOfTen(Dice);
    for (std::int32_t Best = 1; Best <= kHighestFace; ++Best)
        for (std::int32_t RolledAtBest = 0; RolledAtBest <= Dice; ++RolledAtBest)
        {
            const std::int32_t Shown = RolledAtBest + HardAt(Best);
            const bool Success = Best >= Lowest && Shown >= Needed;
            const std::int32_t BestWidth = Shown + Pool.Wiggle;

            TWays Ways{};
            Ways[static_cast<std::size_t>(RolledAtBest)][BestWidth >= 2 ? 1 : 0] = 1;
            bool Possible = true;
            for (std::int32_t Face = 1; Face <= kHighestFace; ++Face)
            {
                if (Face == Best)
                    continue;
                std::int64_t Most = Shown - 1 + (Face < Best ? 1 : 0);
                if (Success && Face < Lowest)
                    Most = kMaxPoolSize; // never succeeds, so never competes
                if (!Success && Face >= Lowest)
                    Most = std::min(Most, Needed - 1);
                const std::int64_t MostRolled = Most - HardAt(Face);
                if (MostRolled < 0)
                {
                    Possible = false; // its hard dice alone are too many
                    break;
                }

                TWays Next{};
                for (std::int32_t Taken = 0; Taken <= Dice; ++Taken)
                {
                    const auto TakenIndex = static_cast<std::size_t>(Taken);
                    const std::int32_t Room =
                        static_cast<std::int32_t>(std::min<std::int64_t>(MostRolled, Dice - Taken));
                    for (std::size_t Sets = 0; Sets <= kMostSets; ++Sets)
                    {
                        const std::uint64_t Before = Ways[TakenIndex][Sets];
                        if (Before == 0)
                            continue;
                        for (std::int32_t Rolled = 0; Rolled <= Room; ++Rolled)
                        {
                            const auto Total = static_cast<std::size_t>(Taken + Rolled);
                            const std::size_t After = Sets + (Rolled + HardAt(Face) >= 2 ? 1 : 0);
                            assert(After <= kMostSets); // ten dice make at most five sets
                            Next[Total][After] +=
                                kBinomials[Total][static_cast<std::size_t>(Rolled)] * Before;
                        }
                    }
                }
                Ways = Next;
            }
            if (!Possible)
                continue;

            std::uint64_t Rolls = 0;
            for (std::size_t Sets = 0; Sets <= kMostSets; ++Sets)
            {
                const std::uint64_t Count = Ways[static_cast<std::size_t>(Dice)][Sets];
                Result.BySetCount[Sets] += Count;
                Rolls += Count;
            }
            Result.ByBestWidth[BestWidth >= 2 ? static_cast<std::size_t>(BestWidth) : 0] += Rolls;
            if (Success)
                Result.SuccessesByHeight[static_cast<std::size_t>(Best)] += Rolls;
        }
    return Result;
}

} // namespace vorlane
