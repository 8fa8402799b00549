// SPDX-License-Identifier: GPL-3.0-or-later
#include "approved_rims.h"

#include "number_text.h"
#include "units.h"

namespace tyrecompare {

namespace {

// A half inch in hundredths of a millimetre, to divide percent x width by.
constexpr int halfInchHundredths = static_cast<int>(millimetresPerInch * 50);
static_assert(halfInchHundredths == millimetresPerInch * 50, "a half inch is a whole number of hundredths of a mm");

// percent x width / 100, in half inches, halves up; in whole numbers, so
// that no width falls on the wrong side of a half inch.
int nearestHalfInches(int percent, int sectionWidth)
{
    return (percent * sectionWidth + halfInchHundredths / 2) / halfInchHundredths;
}

std::string fraction(int percent, std::string_view separator)
{
    return generalText(percent / 100.0, separator);
}

} // namespace

std::optional<EtrtoRimRule> etrtoRimRule(const TyreMarking &tyre)
{
    if (lightTruckSignOf(tyre) != LightTruckSign::None || tyre.passengerPrefix || tyre.size.ratio % 5 != 0)
        return std::nullopt;
    for (const EtrtoRimRule &rule : etrtoRimRules)
        if (tyre.size.ratio >= rule.lowestSeries && tyre.size.ratio <= rule.highestSeries)
            return rule;
    return std::nullopt;
}

RimRange approvedRims(const TyreMarking &tyre)
{
    RimRange range = rimRangeFor(tyre.size.width, tyre.size.ratio);
    if (const std::optional<EtrtoRimRule> rule = etrtoRimRule(tyre)) {
        range.lowestHalfInches = nearestHalfInches(rule->narrowestPercent, tyre.size.width);
        range.highestHalfInches = nearestHalfInches(rule->widestPercent, tyre.size.width);
        range.source = RimSource::Etrto;
    }
    return range;
}

std::string etrtoRimRuleText(const EtrtoRimRule &rule, std::string_view separator)
{
    const std::string series = rule.lowestSeries == rule.highestSeries
        ? "série " + std::to_string(rule.lowestSeries)
        : "séries " + std::to_string(rule.lowestSeries) + " à " + std::to_string(rule.highestSeries);
    return "de " + fraction(rule.narrowestPercent, separator) + " à " + fraction(rule.widestPercent, separator)
        + " fois la largeur du pneu (" + series + ")";
}

} // namespace tyrecompare
