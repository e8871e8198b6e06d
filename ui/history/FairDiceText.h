// SPDX-License-Identifier: MIT
#pragma once
// What the chart of faces says in words: whether this run's dice look fair,
// from the chi-square test of their faces (stats/FairnessTest.h), with the
// test's figures in the estimate label's numbers, e.g.
//
//     No sign of unfair dice (chi-square 7.9 with 9 degrees of freedom, p = 0.55)
//
// Some sign below p = 0.05 and a strong one below p = 0.001, each with how
// seldom fair dice come out that uneven. Below kFairnessMinimumDice rolled
// dice the test is not made; the line says how many more it needs. The p-value
// is written to two significant digits, "p < 0.001" below that.

#include <QLocale>
#include <QString>

#include "dice/FaceTally.h"

namespace vorlane
{

QString FairnessVerdictText(const TFaceTally& Faces, const QLocale& Locale);

// The chart's text to screen readers: how many dice, how often each face
// came up, how often fair dice would show each, then the verdict.
QString FaceChartSummaryText(const TFaceTally& Faces, const QLocale& Locale);

} // namespace vorlane
