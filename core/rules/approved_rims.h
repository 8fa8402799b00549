// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tyre_marking.h"
#include "wheel_fit.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tyrecompare {

// The rims the ETRTO approves for a metric passenger tyre, by series: the
// narrowest and the widest rim, each the section width times a fraction,
// to the nearest half inch; the same at every rim diameter, as the ETRTO's
// tables give them.
struct EtrtoRimRule
{
    int lowestSeries = 0;
    int highestSeries = 0;
    int narrowestPercent = 0; // of the section width
    int widestPercent = 0;
};

// Fitted, in steps of 0.05, to the ETRTO's approved rims as the wheel maker
// MAK S.p.A. tabulates them (stefanoserafin.github.io/mak-etrto-canali) and
// Marshal's (Kumho's) data book, whose ends agree with them (343 sizes with
// both ends, 115 to 345 mm, half the section widths of each series). The
// half-inch widths from an inch below each published range to an inch above
// it judged as published, fitted and with each width left out in turn:
//   30       93.6 % and 93.6 % (the 225/30, listed on 8J alone, and two ends)
//   35, 40   99.3 %, 98.6 % and the same
//   45       100 %
//   50 to 65 99.4 % (the 145/50, on 4.5J alone), 100 %, 100 %, 100 %
//   70 to 80 100 %, 99.1 %, 100 %
// 2763 of 2785 (99.2 %) both ways; the estimate before it judged 90.5 %.
inline constexpr std::array<EtrtoRimRule, 5> etrtoRimRules = {{
    {.lowestSeries = 30, .highestSeries = 30, .narrowestPercent = 85, .widestPercent = 95},
    {.lowestSeries = 35, .highestSeries = 40, .narrowestPercent = 85, .widestPercent = 100},
    {.lowestSeries = 45, .highestSeries = 45, .narrowestPercent = 80, .widestPercent = 95},
    {.lowestSeries = 50, .highestSeries = 65, .narrowestPercent = 70, .widestPercent = 90},
    {.lowestSeries = 70, .highestSeries = 80, .narrowestPercent = 65, .widestPercent = 85},
}};

// The rule of the tyre's series; nothing outside the fitted series (25 and
// 20, those not in steps of 5), for C and LT tyres and those of the light
// trucks' rims, and for the American P series, measured on other rims.
std::optional<EtrtoRimRule> etrtoRimRule(const TyreMarking &tyre);

// The rims the tyre is approved on: by the ETRTO's rule where it has one,
// else the estimate of rimRangeFor; the measuring rim is the estimate's.
RimRange approvedRims(const TyreMarking &tyre);

// "de 0,7 à 0,9 fois la largeur du pneu (séries 50 à 65)".
std::string etrtoRimRuleText(const EtrtoRimRule &rule, std::string_view decimalSeparator);

} // namespace tyrecompare
