// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"
#include "equivalence_rule.h"
#include "number_text.h"

#include <string_view>
#include <vector>

namespace tyrecompare {

// A size that could replace the reference: the figures of the comparison
// with the reference on the left and this size on the right, as the main
// window would show them.
struct EquivalentSize
{
    TyreFigures tyre;
    float difference = 0; // as lblPctError: relative to this size's diameter
    float speedometer = 0; // km/h shown at a real 100 km/h
};

// Every other size the tables can form whose difference from the reference
// lies within +/- tolerance (0.03 is 3 %), the closest first, then by rim,
// width and ratio. The filter reads the single-precision difference itself,
// so a 3 % list never shows a text beyond "3.0%".
std::vector<EquivalentSize> findEquivalentSizes(const SizeTables &tables, const TyreSize &reference, float tolerance);

// Every size that may replace the reference under the TNPF rule (criteria b
// to d), in the same order.
std::vector<EquivalentSize> findRuleEquivalents(const SizeTables &tables, const TyreSize &reference, Season season);

// The size as it is written on a tyre: "205/55 R16", "215/75 R17.5". A
// designation, not a measurement: its point stays a point in every locale.
DisplayText sizeText(const TyreSize &size);

// The rim part of a designation: "R17", "R17.5".
DisplayText rimText(float wheelSize);

} // namespace tyrecompare
