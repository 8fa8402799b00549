// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"
#include "equivalence_rule.h"
#include "number_text.h"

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
    float trueSpeed = 0; // km/h with 100 km/h on the reference's speedometer
};

// Every other size the tables can form whose change of diameter from the
// reference lies within +/- tolerance (0.03 is 3 %), the closest first, then
// by rim, width and ratio. The filter reads the single-precision change
// itself, so a 3 % list never shows a text beyond "3.0%".
std::vector<EquivalentSize> findEquivalentSizes(const SizeTables &tables, const TyreSize &reference, float tolerance);

// Every size that may replace the reference under the TNPF rule (criteria b
// to d), in the same order.
std::vector<EquivalentSize> findRuleEquivalents(const SizeTables &tables, const TyreSize &reference, Season season);

// What makes a size equivalent: the TNPF rule of a season, or a change of
// diameter within a tolerance.
struct Tolerance
{
    int percent = 3;
    friend constexpr bool operator==(Tolerance, Tolerance) = default;
};
using EquivalenceCriterion = std::variant<Season, Tolerance>;

std::vector<EquivalentSize> findEquivalents(
    const SizeTables &tables, const TyreSize &reference, const EquivalenceCriterion &criterion);

// The size as it is written on a tyre: "205/55 R16", "215/75 R17.5". A
// designation, not a measurement: its point stays a point in every locale.
std::string sizeText(const TyreSize &size);

// The rim part of a designation: "R17", "R17.5".
std::string wheelSizeText(float wheelSize);

} // namespace tyrecompare
