// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalence_rule.h"

#include "number_text.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tyrecompare {

namespace {

// Every table entry is a whole number of millimetres, percent or tenths of
// an inch, so these are exact.
std::int64_t wholeMillimetres(float value)
{
    return std::llround(value);
}

std::int64_t tenthsOfInch(float wheelSize)
{
    return RimSize::ofInches(wheelSize).tenths;
}

constexpr double unitsPerMillimetre = 10000.0;
// A tenth of an inch is a whole number of those units.
constexpr std::int64_t unitsPerTenthOfInch = static_cast<std::int64_t>(millimetresPerInch * unitsPerMillimetre / 10.0);
static_assert(unitsPerTenthOfInch * 10 == static_cast<std::int64_t>(millimetresPerInch * unitsPerMillimetre));

// The overall diameter and the section height in ten-thousandths of a mm:
// width x ratio / 50 mm plus the rim, and width x ratio / 100 mm.
std::int64_t diameterUnits(const TyreSize &size)
{
    return wholeMillimetres(size.width) * wholeMillimetres(size.ratio) * 200
        + tenthsOfInch(size.wheelSize) * unitsPerTenthOfInch;
}

std::int64_t sectionHeightUnits(const TyreSize &size)
{
    return wholeMillimetres(size.width) * wholeMillimetres(size.ratio) * 100;
}

RuleCheck check(std::int64_t value, std::int64_t low, std::int64_t high, double unit)
{
    return {static_cast<double>(value) / unit, static_cast<double>(low) / unit, static_cast<double>(high) / unit,
        value >= low && value <= high};
}

// "jusqu’à 50 mm plus large", "égale": how far a limit reaches from the
// original, in words.
std::string widthWords(int change)
{
    return "jusqu’à " + std::to_string(std::abs(change)) + " mm " + (change < 0 ? "plus étroite" : "plus large");
}

std::string wheelSizeWords(int change)
{
    return "jusqu’à " + inchesText(std::abs(change), ".") + (change < 0 ? " plus petite" : " plus grande");
}

} // namespace

EquivalenceVerdict equivalenceVerdict(const TyreSize &original, const TyreSize &candidate, Season season)
{
    const RuleLimits limits = ruleLimits(season);
    EquivalenceVerdict verdict;
    verdict.season = season;
    verdict.lightTruck = !isPassengerSize(original) || !isPassengerSize(candidate);

    const std::int64_t diameter = diameterUnits(original);
    // The tolerance on each sidewall, twice: 2 x 3 % of H.
    const std::int64_t tolerance = sectionHeightUnits(original) * 2 * sidewallTolerancePercent / 100;
    verdict.diameter = check(diameterUnits(candidate), diameter - tolerance, diameter + tolerance, unitsPerMillimetre);

    const std::int64_t widthChange = wholeMillimetres(candidate.width) - wholeMillimetres(original.width);
    verdict.width = check(widthChange, limits.widthChangeLow, limits.widthChangeHigh, 1.0);

    const std::int64_t rimChange = tenthsOfInch(candidate.wheelSize) - tenthsOfInch(original.wheelSize);
    verdict.wheelSize = check(rimChange, limits.wheelSizeChangeLow * 10, limits.wheelSizeChangeHigh * 10, 10.0);
    return verdict;
}

std::string winterAllowance()
{
    const RuleLimits winter = ruleLimits(Season::Winter);
    return "une largeur " + widthWords(winter.widthChangeLow) + " et une jante "
        + wheelSizeWords(winter.wheelSizeChangeLow);
}

std::string ruleSummary()
{
    const RuleLimits summer = ruleLimits(Season::Summer);
    // "égale ou jusqu’à 50 mm plus large", or both ends in words.
    const auto range = [](int low, int high, std::string (*words)(int)) {
        return (low == 0 ? std::string("égale") : words(low)) + " ou " + words(high);
    };
    return "Règle TNPF : diamètre à " + wholePercentText(sidewallTolerancePercent)
        + " de la hauteur de flanc près, de chaque côté ; largeur "
        + range(summer.widthChangeLow, summer.widthChangeHigh, widthWords) + " ; jante "
        + range(summer.wheelSizeChangeLow, summer.wheelSizeChangeHigh, wheelSizeWords) + ". En "
        + std::string(seasonWord(Season::Winter)) + ", aussi " + winterAllowance() + ".";
}

} // namespace tyrecompare
