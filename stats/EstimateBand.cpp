// SPDX-License-Identifier: MIT
#include "stats/EstimateBand.h"

#include <algorithm>
#include <cmath>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/normal.hpp>

namespace vorlane
{

TEstimateBand EstimateBand(double Chance, std::int64_t Trials)
{
    if (Chance <= 0 || Chance >= 1 || Trials <= 0)
        return {Chance, Chance};
    const double Rolls = static_cast<double>(Trials);
    const double Tail = (1 - kBandLevel) / 2;
    if (Rolls * Chance * (1 - Chance) >= kNormalSpread)
    {
        static const double Z =
            boost::math::quantile(boost::math::complement(boost::math::normal(), Tail));
        const double Half = Z * std::sqrt(Chance * (1 - Chance) / Rolls);
        return {std::max(0.0, Chance - Half), std::min(1.0, Chance + Half)};
    }
    // Rounded up at both ends: the fewest hits that leave at most 2.5% below
    // them, the fewest that leave at most 2.5% above.
    using TRoundedUp = boost::math::policies::policy<
        boost::math::policies::discrete_quantile<boost::math::policies::integer_round_up>>;
    const boost::math::binomial_distribution<double, TRoundedUp> Hits(Rolls, Chance);
    return {boost::math::quantile(Hits, Tail) / Rolls,
            boost::math::quantile(boost::math::complement(Hits, Tail)) / Rolls};
}

} // namespace vorlane
