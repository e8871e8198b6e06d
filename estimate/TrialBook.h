// SPDX-License-Identifier: MIT
#pragma once
// What the estimator keeps under its lock, and the one step that brings it up
// to date after each roll: take up a set posted since the roll began (the roll
// is then dropped), or count the roll; rebuild the estimate text when its
// figure has moved; hand out the set to roll next. The worker's loop runs the
// step, and so does the trial benchmark, so that both measure and run the
// same code.
//
// Every call is made with the owner's lock held; the book itself takes none.
//
// A set above ten dice cannot be rolled. It is recognised as it is taken up:
// in that same step the text empties and the counts stand at 1 trial and 0
// hits, so a reader never sees a figure next to such a set, and the caller is
// told not to roll it.

#include <cstdint>
#include <string>
#include <utility>

#include "dice/PoolParameters.h"
#include "estimate/EstimateTally.h"
#include "estimate/EstimateText.h"
#include "estimate/ParameterMailbox.h"

namespace vorlane
{

class TTrialBook
{
public:
    // DecimalSeparator is the one of the estimate text, fixed for good.
    TTrialBook(const TPoolParameters& First, std::string DecimalSeparator)
        : FParameters(First), FDecimalSeparator(std::move(DecimalSeparator))
    {
    }

    // Before the first roll: takes up the set posted last and counts from 0
    // trials. Writes the set to roll into Rolling; false when it cannot be
    // rolled.
    bool Begin(TParameterMailbox& Mailbox, TPoolParameters& Rolling)
    {
        Mailbox.TakeNew(FParameters);
        return TakeUp(0, Rolling);
    }

    // A roll of the set handed out last ended with Success. Writes the set to
    // roll next into Rolling; false when it cannot be rolled.
    bool Record(bool Success, TParameterMailbox& Mailbox, TPoolParameters& Rolling)
    {
        if (Mailbox.TakeNew(FParameters))
            return TakeUp(1, Rolling); // the roll was of the old set: dropped
        FTally.Count(Success);
        UpdateEstimate();
        Rolling = FParameters;
        return true;
    }

    // Without a roll, as after a rest: takes up a set posted since the last
    // step, if any. Writes the set to roll into Rolling; false when it cannot
    // be rolled.
    bool TakeUpPosted(TParameterMailbox& Mailbox, TPoolParameters& Rolling)
    {
        if (Mailbox.TakeNew(FParameters))
            return TakeUp(1, Rolling);
        Rolling = FParameters;
        return PoolSize(FParameters) <= kMaxPoolSize;
    }

    const std::string& Text() const noexcept { return FText; }
    std::int64_t Trials() const noexcept { return FTally.Trials(); }
    std::int64_t Hits() const noexcept { return FTally.Hits(); }
    // The set that the counts and the text belong to.
    const TPoolParameters& Parameters() const noexcept { return FParameters; }

private:
    // The counts start over at Trials (0 before the first roll, 1 after a
    // change, the dropped roll) and no hits.
    bool TakeUp(std::int64_t Trials, TPoolParameters& Rolling)
    {
        FTally.Reset(0, Trials, FParameters.Dice);
        Rolling = FParameters;
        if (PoolSize(FParameters) > kMaxPoolSize)
        {
            FText.clear();
            FShownUnits = kNothingShown;
            return false;
        }
        if (Trials > 0)
            UpdateEstimate();
        return true;
    }

    // Rebuilds the text only when the rounded figure or the number of
    // decimals has moved since the last rebuild.
    void UpdateEstimate()
    {
        if (FTally.Units() == FShownUnits && FTally.Decimals() == FShownDecimals)
            return;
        FShownUnits = FTally.Units();
        FShownDecimals = FTally.Decimals();
        detail::RenderEstimateText(FShownUnits, FShownDecimals, FDecimalSeparator, FText);
    }

    static constexpr std::uint64_t kNothingShown = ~std::uint64_t{0};

    TEstimateTally FTally;
    TPoolParameters FParameters;
    std::string FText; // empty until the first counted trial
    std::uint64_t FShownUnits = kNothingShown;
    std::int32_t FShownDecimals = 0;
    const std::string FDecimalSeparator;
};

} // namespace vorlane
