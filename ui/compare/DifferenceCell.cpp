// SPDX-License-Identifier: MIT
#include "ui/compare/DifferenceCell.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QRgb>

#include "ui/chances/ChanceCell.h"

namespace vorlane
{

namespace
{

// PuOr in eleven classes, orange to purple, as ColorBrewer publishes it.
constexpr std::array<QRgb, 11> kPuOr{
    0x7f3b08, 0xb35806, 0xe08214, 0xfdb863, 0xfee0b6, 0xf7f7f7,
    0xd8daeb, 0xb2abd2, 0x8073ac, 0x542788, 0x2d004b,
};

QColor Between(QRgb From, QRgb To, double Share)
{
    // Channels are signed ints so that B - A may be negative: halfway from 0xf7 to 0xd8 is 247 -
    // 15.5, rounded to 232.
    const auto Channel = [Share](int A, int B)
    { return static_cast<int>(std::lround(A + (B - A) * Share)); };
    return QColor(Channel(qRed(From), qRed(To)), Channel(qGreen(From), qGreen(To)),
                  Channel(qBlue(From), qBlue(To)));
}

} // namespace

TChanceDifference ChanceDifference(const TExactChance& This, const TExactChance& Other)
{
    // Over the larger number of outcomes, both powers of ten: each count
    // times at most 10^10 stays within 64 bits.
    const std::uint64_t Outcomes = std::max(This.Outcomes, Other.Outcomes);
    // Outcomes must be above zero and the larger a multiple of the smaller: 1/100 against 1/1000
    // becomes 10 and 1 over 1000.
    const std::uint64_t Mine = This.Successes * (Outcomes / This.Outcomes);
    const std::uint64_t Theirs = Other.Successes * (Outcomes / Other.Outcomes);
    if (Mine == Theirs)
        return {{0, Outcomes}, 0};
    // The counts are unsigned, so the smaller is taken from the larger and the direction is kept
    // in Sign.
    return Mine > Theirs ? TChanceDifference{{Mine - Theirs, Outcomes}, 1}
                         : TChanceDifference{{Theirs - Mine, Outcomes}, -1};
}

QString DifferenceCellText(const TChanceDifference& Difference, const QLocale& Locale)
{
    const QString Size = ChanceCellText(Difference.Size, Locale);
    if (Difference.Sign == 0)
        return Size;
    return (Difference.Sign > 0 ? Locale.positiveSign() : Locale.negativeSign()) + Size;
}

QColor DifferenceColour(double Value)
{
    // NaN would pass through std::clamp, and its conversion to an index below is undefined.
    const double Clamped = std::isnan(Value) ? 0.0 : std::clamp(Value, -1.0, 1.0);
    // The root is taken of the size and the sign put back: 0.05 gives 0.224, Place 6.12, so 12% of
    // the way from entry 6 to 7.
    const double Spread = std::copysign(std::sqrt(std::abs(Clamped)), Clamped);
    const double Place = (Spread + 1) / 2 * static_cast<double>(kPuOr.size() - 1);
    const auto Below = static_cast<std::size_t>(std::floor(Place));
    // A Value of 1 gives Place 10, the last entry, which has no next one to blend with.
    if (Below + 1 >= kPuOr.size())
        return QColor(kPuOr.back());
    return Between(kPuOr[Below], kPuOr[Below + 1], Place - static_cast<double>(Below));
}

} // namespace vorlane
