// SPDX-License-Identifier: MIT
#pragma once
// The line above the roll history: how many rolls were made and how many of
// them succeeded, e.g.
//
//     12 rolls: 7 successes (58.3%)
//
// in the numbers of the estimate label (ui/common/LabelNumbers.h): the locale's
// separators, ASCII digits, an ASCII "%". The share has one decimal, left
// out when it is 0, so whole shares read "50%" and "100%"; a share that
// would round to 0% or 100% while some but not all rolls succeeded reads
// "<0.1%" or ">99.9%". Singular where it is one: "1 roll: 1 success (100%)";
// the words are the user's language's, their forms for each count from the
// catalogues (English's too, which holds its singulars).
// No rolls read "No rolls yet." When the list holds fewer rolls than were
// made, a second line says so: "The latest 10,000 of the 12,345 rolls are
// listed."

#include <cstdint>

#include <QLocale>
#include <QString>

namespace vorlane
{

// Rolls and Successes since the history began, Listed the rows it holds.
QString HistorySummaryText(std::int64_t Rolls, std::int64_t Successes, std::int64_t Listed,
                           const QLocale& Locale);

} // namespace vorlane
