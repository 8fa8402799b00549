// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalence_rule.h"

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
    return std::llround(static_cast<double>(wheelSize) * 10.0);
}

// The overall diameter and the section height in ten-thousandths of a mm:
// width x ratio / 50 mm plus the rim at 25.4 mm per inch, and width x ratio / 100 mm.
std::int64_t diameterUnits(const TyreSize &size)
{
    return wholeMillimetres(size.width) * wholeMillimetres(size.ratio) * 200 + tenthsOfInch(size.wheelSize) * 25400;
}

std::int64_t sectionHeightUnits(const TyreSize &size)
{
    return wholeMillimetres(size.width) * wholeMillimetres(size.ratio) * 100;
}

constexpr double unitsPerMillimetre = 10000.0;

RuleCheck check(std::int64_t value, std::int64_t low, std::int64_t high, double unit)
{
    return {static_cast<double>(value) / unit, static_cast<double>(low) / unit, static_cast<double>(high) / unit,
        value >= low && value <= high};
}

} // namespace

bool isLightTruckRim(float wheelSize)
{
    return tenthsOfInch(wheelSize) % 10 == 5;
}

EquivalenceVerdict equivalenceVerdict(const TyreSize &original, const TyreSize &candidate, Season season)
{
    const bool winter = season == Season::Winter;
    EquivalenceVerdict verdict;
    verdict.season = season;
    verdict.lightTruck = isLightTruckRim(original.wheelSize) || isLightTruckRim(candidate.wheelSize);

    const std::int64_t diameter = diameterUnits(original);
    // 3 % of the section height on each side: 0.03 x 2 x H = 6 H / 100.
    const std::int64_t tolerance = sectionHeightUnits(original) * 6 / 100;
    verdict.diameter = check(diameterUnits(candidate), diameter - tolerance, diameter + tolerance, unitsPerMillimetre);

    const std::int64_t widthChange = wholeMillimetres(candidate.width) - wholeMillimetres(original.width);
    verdict.width = check(widthChange, winter ? -20 : 0, 50, 1.0);

    const std::int64_t rimChange = tenthsOfInch(candidate.wheelSize) - tenthsOfInch(original.wheelSize);
    verdict.wheelSize = check(rimChange, winter ? -10 : 0, 30, 10.0);
    return verdict;
}

} // namespace tyrecompare
