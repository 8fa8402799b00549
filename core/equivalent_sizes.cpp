// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalent_sizes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tyrecompare {

SizePositions positionsOf(const ComparisonView &view, SizeColumn column)
{
    return {view.widthPosition(column), view.ratioPosition(column), view.wheelSizePosition(column)};
}

TyreSize lookUpSize(const SizeTables &tables, SizePositions positions)
{
    return lookUpSize(tables, positions.width, positions.ratio, positions.wheelSize);
}

std::vector<EquivalentSize> findEquivalentSizes(const SizeTables &tables, SizePositions reference, float tolerance)
{
    const float referenceDiameter = overallDiameter(lookUpSize(tables, reference));
    std::vector<EquivalentSize> found;
    for (Position s = tables.WheelSizeTable.lowerBound(); s <= tables.WheelSizeTable.upperBound(); ++s) {
        for (Position w = tables.WidthTable.lowerBound(); w <= tables.WidthTable.upperBound(); ++w) {
            for (Position r = tables.RatioTable.lowerBound(); r <= tables.RatioTable.upperBound(); ++r) {
                const SizePositions candidate{w, r, s};
                if (candidate == reference)
                    continue;
                // The candidate stands in the right-hand column, as the
                // refresh would compute it there.
                const TyreSize size = lookUpSize(tables, candidate);
                const float diameter = overallDiameter(size);
                const float difference = diameterDifference(referenceDiameter, diameter);
                if (!(std::fabs(difference) <= tolerance))
                    continue;
                found.push_back({candidate, size, diameter, circumference(diameter), difference,
                    speedometerAtHundred(referenceDiameter, diameter)});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const EquivalentSize &a, const EquivalentSize &b) {
        return std::tuple(std::fabs(a.difference), a.positions.wheelSize, a.positions.width, a.positions.ratio)
            < std::tuple(std::fabs(b.difference), b.positions.wheelSize, b.positions.width, b.positions.ratio);
    });
    return found;
}

DisplayText sizeText(const TyreSize &size, std::string_view decimalSeparator)
{
    DisplayText text;
    text.append(formatGeneral(size.width, decimalSeparator));
    text.append('/');
    text.append(formatGeneral(size.ratio, decimalSeparator));
    text.append(" R");
    text.append(formatGeneral(size.wheelSize, decimalSeparator));
    return text;
}

} // namespace tyrecompare
