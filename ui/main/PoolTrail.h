// SPDX-License-Identifier: MIT
#pragma once
// TPoolTrail, the pool the main window holds and the one it held before the
// last change: "the pool held a moment ago" that the Compare Pools window
// can set beside the current one. The main window keeps it, from its first
// pool on, so that it is there whenever that window is first opened.
//
// A change is what the player does in one step: a number typed or stepped,
// the dice lowered to the pool's limit with it, or a pool set from a second
// window or a saved pool, which writes its fields one by one (TOneChange).
// A step that leaves the pool as it was is no change.

#include <optional>

#include "dice/PoolParameters.h"

namespace vorlane
{

class TPoolTrail
{
public:
    // Takes Pool as the pool held now; the first call only starts the trail.
    // Whether the pool changed.
    bool Follow(const TPoolParameters& Pool);

    // Nothing until the first Follow.
    const std::optional<TPoolParameters>& Now() const { return FNow; }
    // Nothing until the pool has changed once.
    const std::optional<TPoolParameters>& Before() const { return FBefore; }

    // While one lives, every Follow is one change with the others: Before
    // stays the pool held when it began, or what it was where the pool ends
    // where it began.
    class TOneChange
    {
    public:
        explicit TOneChange(TPoolTrail& Trail);
        ~TOneChange();
        TOneChange(const TOneChange&) = delete;
        TOneChange& operator=(const TOneChange&) = delete;

    private:
        TPoolTrail& FTrail;
        bool FOutermost;
    };

private:
    std::optional<TPoolParameters> FNow;
    std::optional<TPoolParameters> FBefore;
    // Within a TOneChange: the pools held and held before when it began.
    struct TStart
    {
        std::optional<TPoolParameters> Now;
        std::optional<TPoolParameters> Before;
    };
    std::optional<TStart> FStart;
};

} // namespace vorlane
