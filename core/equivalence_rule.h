// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "size_tables.h"

namespace tyrecompare {

// The French rule for replacing a passenger tyre by another size (the TNPF
// tables of equivalences, which the technical inspection applies). A size is
// equivalent to the original when
//   a) its load index is at least the original's (not in our tables: the
//      user must check it),
//   b) its diameter lies within the original's tolerance, 3 % of the section
//      height on each side: D +/- 0.03 x 2 x H,
//   c) its width is 0 to +50 mm from the original's (winter: -20 to +50),
//   d) its rim is 0 to +3 inches from the original's (winter: -1 to +3).
// It is not made for light-truck tyres; in our tables those are the ones on
// 16.5 and 17.5 inch rims.
enum class Season { Summer, Winter };

// One criterion: the candidate's figure and the interval it must lie in,
// both ends included.
struct RuleCheck
{
    double value = 0;
    double low = 0;
    double high = 0;
    bool met = false;
};

struct EquivalenceVerdict
{
    Season season = Season::Summer;
    // A light-truck size on either side: the rule does not apply, so the
    // sizes are not equivalent under it.
    bool lightTruck = false;
    RuleCheck diameter; // the candidate's overall diameter, mm
    RuleCheck width; // the change of width, mm
    RuleCheck wheelSize; // the change of rim, inches

    // Criteria b) to d) met, for passenger sizes. Criterion a) is left to
    // the user.
    bool equivalent() const { return !lightTruck && diameter.met && width.met && wheelSize.met; }
};

bool isLightTruckRim(float wheelSize);

// Whether the candidate may replace the original, criterion by criterion.
// Worked in whole ten-thousandths of a millimetre, so that a size on the
// very edge of an interval is judged exactly.
EquivalenceVerdict equivalenceVerdict(const TyreSize &original, const TyreSize &candidate, Season season);

} // namespace tyrecompare
