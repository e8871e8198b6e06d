// The real worker, left to run, must approach the pool's true chance.

#include <array>
#include <chrono>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "estimate/RollerThread.h"

namespace vorlane
{
namespace
{

// The chance that a pool succeeds, summed over every way the rolled dice can
// fall into the ten values, each weighted by its number of orderings.
double ChanceOf(const TPoolParameters& Parameters)
{
    std::array<int, 11> Counts{}; // index = face value
    std::uint64_t Successes = 0;  // face sequences that succeed
    auto Factorial = [](int N)
    {
        std::uint64_t Result = 1;
        for (int Factor = 2; Factor <= N; ++Factor)
            Result *= Factor;
        return Result;
    };
    auto Visit = [&](auto& Self, int Value, int Left) -> void
    {
        if (Value == 10)
        {
            Counts[10] = Left;
            bool Success = false;
            for (int Tested = Parameters.Difficulty; Tested <= 10; ++Tested)
            {
                const int Showing = Counts[Tested] + (Tested == 10 ? Parameters.Hard : 0);
                Success = Success || Showing + Parameters.Wiggle >= Parameters.Width;
            }
            if (!Success)
                return;
            std::uint64_t Ways = Factorial(Parameters.Dice);
            for (int Face = 1; Face <= 10; ++Face)
                Ways /= Factorial(Counts[Face]);
            Successes += Ways;
            return;
        }
        for (int Count = 0; Count <= Left; ++Count)
        {
            Counts[Value] = Count;
            Self(Self, Value + 1, Left - Count);
        }
    };
    Visit(Visit, 1, Parameters.Dice);
    return double(Successes) / std::pow(10.0, Parameters.Dice);
}

TEST(ChanceOf, MatchesHandCountedPools)
{
    EXPECT_DOUBLE_EQ(ChanceOf({2, 0, 0, 2, 1}), 0.1);
    EXPECT_DOUBLE_EQ(ChanceOf({2, 0, 0, 2, 6}), 0.05);
    EXPECT_DOUBLE_EQ(ChanceOf({2, 0, 0, 3, 1}), 0.0);
    EXPECT_DOUBLE_EQ(ChanceOf({2, 2, 0, 2, 10}), 1.0);
    EXPECT_NEAR(ChanceOf({10, 0, 0, 2, 1}), 1 - 3628800 / 1e10, 1e-16);
}

TEST(RollerThread, EstimateConvergesToTheExactChance)
{
    const TPoolParameters Pools[] = {
        {2, 0, 0, 2, 1}, {5, 0, 0, 3, 6}, {3, 1, 1, 3, 5}, {10, 0, 0, 4, 8}, {6, 2, 1, 4, 7}};
    for (const TPoolParameters& Pool : Pools)
    {
        std::mutex Lock;
        TRollerThread Worker(Lock, Pool);
        Worker.Start();
        constexpr std::int64_t kWanted = 400'000;
        std::int64_t Hits = 0, Trials = 0;
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Trials < kWanted && std::chrono::steady_clock::now() < Deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::unique_lock Held(Lock);
            Hits = Worker.Hits(Held);
            Trials = Worker.Trials(Held);
        }
        Worker.RequestStop();
        Worker.WaitUntilEnded();
        ASSERT_GE(Trials, kWanted) << "the worker did not get through its trials";

        const double Exact = ChanceOf(Pool);
        const double Estimate = double(Hits) / double(Trials);
        const double StandardError = std::sqrt(Exact * (1 - Exact) / double(Trials));
        EXPECT_NEAR(Estimate, Exact, 5 * StandardError + 1e-12)
            << Pool.Dice << " " << Pool.Hard << " " << Pool.Wiggle << " " << Pool.Width << " "
            << Pool.Difficulty;
    }
}

} // namespace
} // namespace vorlane
