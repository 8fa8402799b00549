// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"
#include "number_text.h"

#include <string_view>
#include <vector>

namespace tyrecompare {

// The three selector positions of one column.
struct SizePositions
{
    Position width = 0;
    Position ratio = 0;
    Position wheelSize = 0;

    friend bool operator==(const SizePositions &, const SizePositions &) = default;
};

SizePositions positionsOf(const ComparisonView &view, SizeColumn column);
TyreSize lookUpSize(const SizeTables &tables, SizePositions positions);

// A size that could replace the reference, with what the window would show
// if it were put in the right-hand column against the reference on the left.
struct EquivalentSize
{
    SizePositions positions;
    TyreSize size;
    float diameter = 0; // mm
    float circumference = 0; // mm
    float difference = 0; // as lblPctError: relative to this size's diameter
    float speedometer = 0; // km/h shown at a real 100 km/h
};

// Every other size the tables can form whose difference from the reference
// lies within +/- tolerance (0.03 is 3 %), the closest first, then by rim,
// width and ratio. The filter reads the single-precision difference itself,
// so a 3 % list never shows a text beyond "3.0%".
std::vector<EquivalentSize> findEquivalentSizes(const SizeTables &tables, SizePositions reference, float tolerance);

// The size as it is written on a tyre: "205/55 R16", "205/55 R16.5".
DisplayText sizeText(const TyreSize &size, std::string_view decimalSeparator);

} // namespace tyrecompare
