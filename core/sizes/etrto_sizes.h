// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "size_tables.h"

#include <span>

namespace tyrecompare {

// A size the ETRTO standardises, as its tables name it: 205/55 R16.
struct EtrtoSize
{
    int width = 0; // mm
    int ratio = 0; // percent
    int rimInches = 0;
};

// The metric passenger-car sizes of series 80 to 30 the ETRTO standardises,
// from etrto_sizes.csv beside this file (its source in its header), in the
// file's order. The tables form many sizes nobody makes (a 190/60 R16): the
// equivalent sizes are taken among these by default.
std::span<const EtrtoSize> etrtoSizes();

// Whether the ETRTO standardises the size.
bool etrtoStandardises(const TyreSize &size);

} // namespace tyrecompare
