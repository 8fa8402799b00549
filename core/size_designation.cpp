// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_designation.h"

#include "number_text.h"

#include <cmath>

namespace tyrecompare {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

void skipSpaces(std::string_view &text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
}

// Up to four digits; nothing when there is none.
std::optional<int> readNumber(std::string_view &text)
{
    int value = 0;
    int digits = 0;
    while (!text.empty() && isDigit(text.front()) && digits < 4) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

bool take(std::string_view &text, char a, char b = '\0')
{
    if (text.empty() || (text.front() != a && (b == '\0' || text.front() != b)))
        return false;
    text.remove_prefix(1);
    return true;
}

template <typename Table, typename Value> Position positionOf(const Table &table, Value value)
{
    for (Position p = table.lowerBound(); p <= table.upperBound(); ++p) {
        if (table(p) == value)
            return p;
    }
    return 0;
}

} // namespace

std::optional<SizeDesignation> readDesignation(std::string_view text)
{
    SizeDesignation designation;
    skipSpaces(text);
    const std::optional<int> width = readNumber(text);
    if (!width || !take(text, '/'))
        return std::nullopt;
    const std::optional<int> ratio = readNumber(text);
    skipSpaces(text);
    if (!ratio || !take(text, 'R', 'r'))
        return std::nullopt;
    skipSpaces(text);
    const std::optional<int> wheel = readNumber(text);
    if (!wheel)
        return std::nullopt;
    int tenths = *wheel * 10;
    if (take(text, '.', ',')) {
        // One decimal: rims come in whole and half inches.
        if (text.empty() || !isDigit(text.front()))
            return std::nullopt;
        tenths += text.front() - '0';
        text.remove_prefix(1);
    }
    skipSpaces(text);
    if (!text.empty())
        return std::nullopt;
    designation.width = *width;
    designation.ratio = *ratio;
    designation.wheelSizeTenths = tenths;
    return designation;
}

std::string notInTablesText(std::string_view written, const SizeTables &tables)
{
    std::string widths, wheels;
    for (Position p = tables.WidthTable.lowerBound(); p <= tables.WidthTable.upperBound(); ++p)
        widths += (widths.empty() ? "" : ", ") + std::to_string(tables.WidthTable(p));
    for (Position p = tables.WheelSizeTable.lowerBound(); p <= tables.WheelSizeTable.upperBound(); ++p)
        wheels += (wheels.empty() ? "" : ", ") + std::string(formatGeneral(tables.WheelSizeTable(p), "."));
    return "« " + std::string(written) + " » n’est pas dans les tables, qui connaissent les largeurs " + widths
        + " mm, les séries " + std::to_string(tables.RatioTable(tables.RatioTable.lowerBound())) + " à "
        + std::to_string(tables.RatioTable(tables.RatioTable.upperBound())) + " de 5 en 5 et les jantes " + wheels
        + " pouces.";
}

SizeDesignation designationOf(const TyreSize &size)
{
    return {static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.ratio)),
        static_cast<int>(std::lround(size.wheelSize * 10.0f))};
}

std::optional<TyreSize> sizeFor(const SizeDesignation &designation, const SizeTables &tables)
{
    const Position width = positionOf(tables.WidthTable, designation.width);
    const Position ratio = positionOf(tables.RatioTable, designation.ratio);
    Position wheelSize = 0;
    for (Position p = tables.WheelSizeTable.lowerBound(); p <= tables.WheelSizeTable.upperBound(); ++p) {
        if (std::lround(tables.WheelSizeTable(p) * 10.0f) == designation.wheelSizeTenths)
            wheelSize = p;
    }
    if (width == 0 || ratio == 0 || wheelSize == 0)
        return std::nullopt;
    return tables.lookUpSize(width, ratio, wheelSize);
}

} // namespace tyrecompare
