// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rim_size.h"
#include "size_tables.h"

#include <optional>
#include <string>
#include <string_view>

namespace tyrecompare {

// A size as written on a tyre: width "/" ratio "R" rim ("205/55 R16",
// "215/75 R17.5"); readMarking reads it as people type it.
struct SizeDesignation
{
    int width = 0; // mm
    int ratio = 0; // percent
    int wheelSizeTenths = 0; // tenths of an inch

    friend bool operator==(const SizeDesignation &, const SizeDesignation &) = default;
};

// Why a size is refused, in French, naming the first of its values the
// tables lack and the entries around it: "La largeur « 200 » n’est pas
// dans les tables, qui passent de 195 à 205 mm, comme « 205/55 R16 »."
// Rims keep the point of a designation. Only for a size sizeFor refuses.
std::string notInTablesText(const SizeDesignation &size, const SizeTables &tables);

// The designation of a size the tables form.
SizeDesignation designationOf(const TyreSize &size);

// The size the tables form for a designation, or nothing when one of its
// three values is not in its table.
std::optional<TyreSize> sizeFor(const SizeDesignation &designation, const SizeTables &tables);

} // namespace tyrecompare
