// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalent_sizes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tyrecompare {

namespace {

// Every other size the predicate accepts, with the figures of the pair, the
// closest first, then by rim, width and ratio.
template <typename Accept>
std::vector<EquivalentSize> collect(const SizeTables &tables, const TyreSize &reference, Accept &&accept)
{
    const TyreFigures referenceFigures = figuresOf(reference);
    std::vector<EquivalentSize> found;
    tables.forEachSize([&](const TyreSize &candidate) {
        if (candidate == reference || !accept(referenceFigures, candidate))
            return;
        // The candidate stands in the right-hand column, as the refresh
        // would compute it there.
        const ComparisonFigures pair = compare(referenceFigures, figuresOf(candidate));
        found.push_back({pair.tyres[RightColumn], pair.change, pair.trueSpeedAtHundred});
    });
    const auto order = [](const EquivalentSize &row) {
        const TyreSize &size = row.tyre.size;
        return std::tuple(std::fabs(row.change), size.wheelSizePosition, size.widthPosition, size.ratioPosition);
    };
    std::sort(found.begin(), found.end(),
        [&order](const EquivalentSize &a, const EquivalentSize &b) { return order(a) < order(b); });
    return found;
}

} // namespace

std::vector<EquivalentSize> findEquivalentSizes(const SizeTables &tables, const TyreSize &reference, float tolerance)
{
    return collect(tables, reference, [tolerance](const TyreFigures &referenceFigures, const TyreSize &candidate) {
        // The diameter alone decides, as the change the list shows.
        return std::fabs(diameterChange(referenceFigures.diameter, overallDiameter(candidate))) <= tolerance;
    });
}

std::vector<EquivalentSize> findRuleEquivalents(const SizeTables &tables, const TyreSize &reference, Season season)
{
    return collect(tables, reference, [season](const TyreFigures &referenceFigures, const TyreSize &candidate) {
        return equivalenceVerdict(referenceFigures.size, candidate, season).equivalent();
    });
}

std::vector<EquivalentSize> findEquivalents(
    const SizeTables &tables, const TyreSize &reference, const EquivalenceCriterion &criterion)
{
    if (const auto *season = std::get_if<Season>(&criterion))
        return findRuleEquivalents(tables, reference, *season);
    return findEquivalentSizes(tables, reference, static_cast<float>(std::get<Tolerance>(criterion).percent) / 100.0f);
}

namespace {

// Designations are written the same way on every tyre, whatever the
// reader's locale.
constexpr std::string_view designationPoint = ".";

} // namespace

std::string sizeText(const TyreSize &size)
{
    return formatGeneral(size.width, designationPoint) + '/' + formatGeneral(size.ratio, designationPoint) + ' '
        + wheelSizeText(size.wheelSize);
}

std::string wheelSizeText(float wheelSize)
{
    return 'R' + formatGeneral(wheelSize, designationPoint);
}

} // namespace tyrecompare
