// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "approved_rims.h"
#include "comparison.h"
#include "equivalence_rule.h"
#include "marking_rule.h"
#include "number_reader.h"
#include "number_text.h"
#include "units.h"

#include <string_view>
#include <variant>
#include <vector>

namespace tyrecompare {

// A size that could replace the reference (the original), with its figures
// and how it compares with the reference.
struct EquivalentSize
{
    TyreFigures tyre;
    float change = 0; // of diameter, relative to the reference's
    float trueSpeed = 0; // km/h with trueSpeedReadingKmh on the reference's speedometer
};

// Where the candidates are taken from: the sizes the ETRTO standardises
// among those the tables form (etrto_sizes.h), or every size of the tables,
// most of which nobody makes.
enum class SizeSet { Etrto, Tables };

// Every other size the tables can form whose change of diameter from the
// reference lies within +/- tolerance (0.03 is 3 %), the closest first, then
// by rim, width and ratio. The filter reads the single-precision change
// itself, so a 3 % list never shows a text beyond "3,0 %".
std::vector<EquivalentSize> findEquivalentSizes(
    const SizeTables &tables, const TyreSize &reference, float tolerance, SizeSet sizes = SizeSet::Tables);

// Every size that may replace the reference under the TNPF rule (criteria b
// to d), in the same order.
std::vector<EquivalentSize> findRuleEquivalents(
    const SizeTables &tables, const TyreSize &reference, Season season, SizeSet sizes = SizeSet::Tables);

// What makes a size equivalent: the TNPF rule of a season, or a change of
// diameter within a tolerance.
struct Tolerance
{
    int percent = 3;
    friend constexpr bool operator==(Tolerance, Tolerance) = default;
};
using EquivalenceCriterion = std::variant<Season, Tolerance>;

// The tolerances a person may ask for, in whole percent: the window offers
// some of them, the command line reads any.
inline constexpr NumberRule toleranceRule{
    .what = "la tolérance d’écart de diamètre", .unit = "%", .lowest = 1, .highest = 5, .decimals = 0};

std::vector<EquivalentSize> findEquivalents(
    const SizeTables &tables, const TyreSize &reference, const EquivalenceCriterion &criterion, SizeSet sizes);

// What a replacement's sidewall must carry to replace the original
// (criteria a) and e), marking_rule.h), and the rims it is admitted on.
struct SidewallNeeds
{
    // At least the original's; nothing when its marking does not say.
    std::optional<int> loadIndex;
    // At least this speed: the original's, or in winter Q where the
    // original's is higher (the snow-tyre exception); nothing when the
    // original's marking does not say, in summer.
    std::optional<SpeedFigure> speed;
    // The snow-tyre exception lowered it: a label must remind the driver.
    bool winterException = false;
    RimRange rims;
};
// Under the summer rule for a list drawn up by a tolerance.
SidewallNeeds sidewallNeeds(const TyreMarking &original, const TyreSize &candidate, Season season);

// What the sidewall must carry, without the rims: "au moins 91 (615 kg), au
// moins V"; for an original that gives one figure, "au moins l’indice
// d’origine (non indiqué), au moins V"; empty for a size alone; `space`
// before the kilograms (units.h).
std::string sidewallMarksText(
    const SidewallNeeds &needs, std::string_view decimalSeparator, std::string_view space = unitSpace);
// What the sidewall must carry and the rims admitted, in whole sentences,
// for a tooltip or a note; a load index the original's marking lacks is
// asked for with an example in its size.
std::string sidewallSentences(
    const SidewallNeeds &needs, const TyreMarking &original, std::string_view decimalSeparator);

// The size as it is written on a tyre: "205/55 R16", "215/75 R17.5". A
// designation, not a measurement: its point stays a point in every locale.
std::string sizeText(const TyreSize &size);

// The rim part of a designation: "R17", "R17.5".
std::string wheelSizeText(float wheelSize);

} // namespace tyrecompare
