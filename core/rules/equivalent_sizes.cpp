// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalent_sizes.h"

#include "etrto_sizes.h"
#include "terms.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tyrecompare {

namespace {

// Every other size the predicate accepts, with the figures of the pair, the
// closest first, then by rim, width and ratio.
template <typename Accept>
std::vector<EquivalentSize> collect(const SizeTables &tables, const TyreSize &reference, SizeSet sizes, Accept &&accept)
{
    const TyreFigures referenceFigures = figuresOf(reference);
    std::vector<EquivalentSize> found;
    tables.forEachSize([&](const TyreSize &candidate) {
        if (candidate == reference || (sizes == SizeSet::Etrto && !etrtoStandardises(candidate))
            || !accept(referenceFigures, candidate))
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

std::vector<EquivalentSize> findEquivalentSizes(
    const SizeTables &tables, const TyreSize &reference, float tolerance, SizeSet sizes)
{
    return collect(
        tables, reference, sizes, [tolerance](const TyreFigures &referenceFigures, const TyreSize &candidate) {
            // The diameter alone decides, as the change the list shows.
            return std::fabs(diameterChange(referenceFigures.diameter, overallDiameter(candidate))) <= tolerance;
        });
}

std::vector<EquivalentSize> findRuleEquivalents(
    const SizeTables &tables, const TyreSize &reference, Season season, SizeSet sizes)
{
    return collect(tables, reference, sizes, [season](const TyreFigures &referenceFigures, const TyreSize &candidate) {
        return equivalenceVerdict(referenceFigures.size, candidate, season).equivalent();
    });
}

std::vector<EquivalentSize> findEquivalents(
    const SizeTables &tables, const TyreSize &reference, const EquivalenceCriterion &criterion, SizeSet sizes)
{
    if (const auto *season = std::get_if<Season>(&criterion))
        return findRuleEquivalents(tables, reference, *season, sizes);
    return findEquivalentSizes(
        tables, reference, static_cast<float>(std::get<Tolerance>(criterion).percent) / 100.0f, sizes);
}

SidewallNeeds sidewallNeeds(const TyreMarking &original, const TyreSize &candidate, Season season)
{
    SidewallNeeds needs;
    needs.loadIndex = original.loadIndex;
    needs.speed = speedFigure(original);
    if (season == Season::Winter) {
        // Down to Q, never below the original's own.
        const SpeedFigure lowest{{speedSymbolKmh(lowestWinterSymbol).value_or(0), false}, lowestWinterSymbol, false};
        if (!needs.speed || needs.speed->capacity.above || needs.speed->capacity.kmh > lowest.capacity.kmh) {
            needs.speed = lowest;
            needs.winterException = true;
        }
    }
    needs.rims = approvedRims(sizeMarking(designationOf(candidate)));
    return needs;
}

namespace {

std::string speedNeeded(const SpeedFigure &speed)
{
    if (!speed.symbol)
        return "ZR";
    const std::string symbol(1, *speed.symbol);
    return speed.bracketed ? "(" + symbol + ")" : symbol;
}

std::string rimsText(const RimRange &rims, std::string_view separator)
{
    return rimSizeFigure(RimSize::ofHalfInches(rims.lowestHalfInches), separator) + " à "
        + inchesText(RimSize::ofHalfInches(rims.highestHalfInches), separator);
}

} // namespace

std::string sidewallMarksText(const SidewallNeeds &needs, std::string_view separator, std::string_view space)
{
    // Neither figure given: the list's closing note says what the sidewall
    // must carry, which every row would otherwise repeat.
    if (!needs.loadIndex && !needs.speed)
        return {};
    const std::string original(tyreRole(LeftColumn));
    std::string text = needs.loadIndex ? "au moins " + loadFigureText(needs.loadIndex, separator, {}, space)
                                       : "au moins l’indice " + original + " (" + std::string(notGivenText) + ")";
    return text
        + (needs.speed ? ", au moins " + speedNeeded(*needs.speed)
                       : ", au moins la vitesse " + original + " (" + std::string(notGivenText) + "e)");
}

std::string sidewallSentences(const SidewallNeeds &needs, const TyreMarking &marking, std::string_view separator)
{
    const std::string original = ofTheTyre(LeftColumn);
    std::string text = needs.loadIndex
        ? "Indice de charge d’au moins " + loadFigureText(needs.loadIndex, separator) + ", celui " + original + "."
        : "Indice de charge d’au moins celui " + original
            + ", qui n’est pas indiqué : tapez son marquage entier, comme " + exampleMarkingText(marking) + ".";
    if (!needs.speed)
        text += " Symbole de vitesse d’au moins celui " + original + ", qui n’est pas indiqué.";
    else if (needs.winterException)
        text += " Symbole de vitesse d’au moins " + speedFigureText(needs.speed) + " pour des "
            + seasonTyres(Season::Winter) + " (M+S), s’il est plus bas que celui " + std::string(tyreRole(LeftColumn))
            + " : une étiquette en vue du conducteur rappelle alors leur vitesse maximale.";
    else
        text += " Symbole de vitesse d’au moins " + speedFigureText(needs.speed) + ", celui " + original + ".";
    return text + " Jantes admises : de " + rimsText(needs.rims, separator)
        + (needs.rims.source == RimSource::Etrto ? " (ETRTO)." : " (estimé).");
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
