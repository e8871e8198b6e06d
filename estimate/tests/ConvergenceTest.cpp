// SPDX-License-Identifier: MIT
// The real worker, left to run, must approach the pool's true chance.

#include <chrono>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "dice/ExactChance.h"
#include "estimate/RollerThread.h"

namespace vorlane
{
namespace
{

// Runs the threaded estimator on five pools, one worker each, and compares its hit ratio with the
// computed chance. The test polls the counts until enough trials are in or a minute has passed,
// then stops and joins the worker before judging the last figures read.
TEST(RollerThread, EstimateConvergesToTheExactChance)
{
    const TPoolParameters Pools[] = {
        {2, 0, 0, 2, 1}, {5, 0, 0, 3, 6}, {3, 1, 1, 3, 5}, {10, 0, 0, 4, 8}, {6, 2, 1, 4, 7}};
    for (const TPoolParameters& Pool : Pools)
    {
        TRollerThread::TLock Lock;
        TRollerThread Worker(Lock, Pool);
        Worker.Start();
        constexpr std::int64_t kWanted = 400'000;
        std::int64_t Hits = 0, Trials = 0;
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Trials < kWanted && std::chrono::steady_clock::now() < Deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // One hold covers both reads, so the hits belong to those trials; it ends with each
            // pass, leaving the worker free to count during the sleep.
            std::unique_lock Held(Lock);
            Hits = Worker.Hits(Held);
            Trials = Worker.Trials(Held);
        }
        Worker.RequestStop();
        Worker.WaitUntilEnded();
        ASSERT_GE(Trials, kWanted) << "the worker did not get through its trials";

        const double Exact = ExactChance(Pool).Value();
        const double Estimate = double(Hits) / double(Trials);
        const double StandardError = std::sqrt(Exact * (1 - Exact) / double(Trials));
        // At a chance of 0.5 and 400,000 trials the margin is about 0.004. The tiny addend keeps
        // it above zero when the chance is exactly 0 or 1.
        EXPECT_NEAR(Estimate, Exact, 5 * StandardError + 1e-12)
            << Pool.Dice << " " << Pool.Hard << " " << Pool.Wiggle << " " << Pool.Width << " "
            << Pool.Difficulty;
    }
}

} // namespace
} // namespace vorlane
