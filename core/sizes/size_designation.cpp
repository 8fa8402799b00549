// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_designation.h"

#include "number_text.h"
#include "reader_text.h"
#include "terms.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

std::string notInTablesText(const SizeDesignation &size, const SizeTables &tables)
{
    // The first of the three values the tables lack, in the marking's
    // order, with the entries it falls between: a fitter who typed 200
    // learns of 195 and 205 rather than reading the whole list.
    const auto around = [](const std::vector<int> &entries, int value, const auto &text) {
        const auto above = std::upper_bound(entries.begin(), entries.end(), value);
        if (above == entries.begin() || above == entries.end())
            return "qui vont de " + text(entries.front()) + " à " + text(entries.back());
        return "qui passent de " + text(*(above - 1)) + " à " + text(*above);
    };
    const auto entriesOf = [](const auto &table, const auto &entry) {
        std::vector<int> entries;
        for (Position p = table.lowerBound(); p <= table.upperBound(); ++p)
            entries.push_back(entry(table(p)));
        return entries;
    };
    const auto same = [](int value) { return value; };
    const auto whole = [](int value) { return std::to_string(value); };
    const auto rim = [](int tenths) { return rimSizeFigure(RimSize{tenths}, "."); };
    const std::string example = ", comme " + quoted(exampleSize) + ".";
    const std::vector<int> widths = entriesOf(tables.widths, same);
    if (!std::binary_search(widths.begin(), widths.end(), size.width))
        return "La largeur " + quoted(whole(size.width)) + " n’est pas dans les tables, "
            + around(widths, size.width, whole) + " mm" + example;
    const std::vector<int> ratios = entriesOf(tables.ratios, same);
    if (!std::binary_search(ratios.begin(), ratios.end(), size.ratio))
        return "La série " + quoted(whole(size.ratio)) + " n’est pas dans les tables, qui vont de "
            + whole(ratios.front()) + " à " + whole(ratios.back()) + " de " + whole(ratioStep) + " en "
            + whole(ratioStep) + example;
    const std::vector<int> rims
        = entriesOf(tables.wheelSizes, [](float inches) { return RimSize::ofInches(inches).tenths; });
    return "La jante " + quoted(rim(size.wheelSizeTenths)) + " n’est pas dans les tables, "
        + around(rims, size.wheelSizeTenths, rim) + " pouces" + example;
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
