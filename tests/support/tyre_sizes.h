// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "size_tables.h"

#include <QMetaType>

// A tyre size as people write it, for test tables: 205/55 R15 is {205, 55, 15}.
struct Size
{
    int width;
    int ratio;
    float rim;
};
Q_DECLARE_METATYPE(Size)

namespace testsupport {

// The 1-based position of a value in a table; 0 when it is not there.
template <typename Table> tyrecompare::Position positionOf(const Table &table, typename Table::value_type value)
{
    for (tyrecompare::Position p = table.lowerBound(); p <= table.upperBound(); ++p) {
        if (table(p) == value)
            return p;
    }
    return 0;
}

// The size the tables form for a written one; positions 0 if they cannot.
inline tyrecompare::TyreSize sizeOf(Size size)
{
    const tyrecompare::SizeTables tables = tyrecompare::SizeTables::filled();
    const tyrecompare::Position width = positionOf(tables.widths, static_cast<std::int16_t>(size.width));
    const tyrecompare::Position ratio = positionOf(tables.ratios, static_cast<std::int16_t>(size.ratio));
    const tyrecompare::Position rim = positionOf(tables.wheelSizes, size.rim);
    if (width == 0 || ratio == 0 || rim == 0)
        return {};
    return tables.lookUpSize(width, ratio, rim);
}

} // namespace testsupport
