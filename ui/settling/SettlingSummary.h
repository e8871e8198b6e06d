// SPDX-License-Identifier: MIT
#pragma once
// The line under the settling plot, which is also the plot's text to screen
// readers: how many rolls the estimate stands on, the estimate, the exact
// chance and how far 95% of estimates stray at this count, e.g.
//
//     After 1,234,567 rolls the estimate is 24.57%, the exact chance 24.63%;
//     at this count 95% of estimates lie within 0.08 points of it.
//
// In the numbers of the estimate label (ui/common/LabelNumbers.h): the
// locale's separators, ASCII digits and "%". The stray is given to one
// significant digit and the estimate to as many decimals; the exact chance is
// written as the estimate's tooltip writes it.

#include <QLocale>
#include <QString>

#include "stats/SettlingCurve.h"

namespace vorlane
{

QString SettlingSummaryText(const TSettlingCurve& Curve, const QLocale& Locale);

} // namespace vorlane
