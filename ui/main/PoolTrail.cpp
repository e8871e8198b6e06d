// SPDX-License-Identifier: MIT
#include "ui/main/PoolTrail.h"

namespace vorlane
{

bool TPoolTrail::Follow(const TPoolParameters& Pool)
{
    if (FNow == Pool)
        return false;
    const std::optional<TPoolParameters> Held = FNow;
    FNow = Pool;
    if (!Held)
        return true;
    // In a step begun at B with A before it, going to C and then D keeps B as Before; returning to
    // B restores A.
    if (!FStart)
        FBefore = Held;
    else if (FStart->Now && *FStart->Now != Pool)
        FBefore = FStart->Now;
    else
        FBefore = FStart->Before;
    return true;
}

// A nested change records nothing, so its end leaves the outer step's start in place.
TPoolTrail::TOneChange::TOneChange(TPoolTrail& Trail) : FTrail(Trail), FOutermost(!Trail.FStart)
{
    if (FOutermost)
        FTrail.FStart = TStart{FTrail.FNow, FTrail.FBefore};
}

TPoolTrail::TOneChange::~TOneChange()
{
    if (FOutermost)
        FTrail.FStart.reset();
}

} // namespace vorlane
