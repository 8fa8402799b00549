// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_designation.h"

#include "number_text.h"

#include <cmath>

namespace tyrecompare {

namespace {

template <typename Table, typename Value> Position positionOf(const Table &table, Value value)
{
    for (Position p = table.lowerBound(); p <= table.upperBound(); ++p) {
        if (table(p) == value)
            return p;
    }
    return 0;
}

} // namespace

std::string notInTablesText(std::string_view written, const SizeTables &tables)
{
    std::string widths, wheels;
    for (Position p = tables.widths.lowerBound(); p <= tables.widths.upperBound(); ++p)
        widths += (widths.empty() ? "" : ", ") + std::to_string(tables.widths(p));
    for (Position p = tables.wheelSizes.lowerBound(); p <= tables.wheelSizes.upperBound(); ++p)
        wheels += (wheels.empty() ? "" : ", ")
            + (p == tables.wheelSizes.upperBound() ? inchesText(RimSize::ofInches(tables.wheelSizes(p)), ".")
                                                   : rimSizeFigure(RimSize::ofInches(tables.wheelSizes(p)), "."));
    return "« " + std::string(written) + " » n’est pas dans les tables, qui connaissent les largeurs " + widths
        + " mm, les séries " + std::to_string(tables.ratios(tables.ratios.lowerBound())) + " à "
        + std::to_string(tables.ratios(tables.ratios.upperBound())) + " de " + std::to_string(ratioStep) + " en "
        + std::to_string(ratioStep) + " et les jantes " + wheels + ".";
}

SizeDesignation designationOf(const TyreSize &size)
{
    return {static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.ratio)),
        RimSize::ofInches(size.wheelSize).tenths};
}

std::optional<TyreSize> sizeFor(const SizeDesignation &designation, const SizeTables &tables)
{
    const Position width = positionOf(tables.widths, designation.width);
    const Position ratio = positionOf(tables.ratios, designation.ratio);
    Position wheelSize = 0;
    for (Position p = tables.wheelSizes.lowerBound(); p <= tables.wheelSizes.upperBound(); ++p) {
        if (RimSize::ofInches(tables.wheelSizes(p)).tenths == designation.wheelSizeTenths)
            wheelSize = p;
    }
    if (width == 0 || ratio == 0 || wheelSize == 0)
        return std::nullopt;
    return tables.lookUpSize(width, ratio, wheelSize);
}

} // namespace tyrecompare
