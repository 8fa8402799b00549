// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison.h"

#include "number_text.h"

#include <array>

namespace tyrecompare {

float overallDiameter(const TyreSize &size)
{
    // Twice the sidewall height plus the rim at 25.4 mm per inch, in double,
    // rounded once on storing.
    const double sidewalls = static_cast<double>(size.width) * static_cast<double>(size.ratio) / 50.0;
    return static_cast<float>(sidewalls + static_cast<double>(size.wheelSize) * 25.4);
}

float circumference(float diameter)
{
    return static_cast<float>(static_cast<double>(diameter) * 3.1416);
}

float diameterDifference(float leftDiameter, float rightDiameter)
{
    const double right = rightDiameter;
    return static_cast<float>((right - static_cast<double>(leftDiameter)) / right);
}

float sidewallHeight(const TyreSize &size)
{
    return static_cast<float>(static_cast<double>(size.width) * static_cast<double>(size.ratio) / 100.0);
}

float revolutionsPerKilometre(float circumference)
{
    return static_cast<float>(1'000'000.0 / static_cast<double>(circumference));
}

float speedometerAtHundred(float leftDiameter, float rightDiameter)
{
    return static_cast<float>(100.0 * static_cast<double>(leftDiameter) / static_cast<double>(rightDiameter));
}

TyreSize lookUpSize(const SizeTables &tables, Position width, Position ratio, Position wheelSize)
{
    return {static_cast<float>(tables.WidthTable(width)), static_cast<float>(tables.RatioTable(ratio)),
        tables.WheelSizeTable(wheelSize)};
}

TyreSize lookUpSize(const SizeTables &tables, const ComparisonView &view, SizeColumn column)
{
    return lookUpSize(tables, view.widthPosition(column), view.ratioPosition(column), view.wheelSizePosition(column));
}

namespace {

template <typename Table> std::vector<std::string> entryTexts(const Table &table, std::string_view separator)
{
    std::vector<std::string> texts;
    for (Position p = table.lowerBound(); p <= table.upperBound(); ++p)
        texts.emplace_back(formatGeneral(static_cast<float>(table(p)), separator));
    return texts;
}

} // namespace

LongestTexts longestTexts(const SizeTables &tables, std::string_view separator)
{
    const float smallest = overallDiameter(lookUpSize(
        tables, tables.WidthTable.lowerBound(), tables.RatioTable.lowerBound(), tables.WheelSizeTable.lowerBound()));
    const float largest = overallDiameter(lookUpSize(
        tables, tables.WidthTable.upperBound(), tables.RatioTable.upperBound(), tables.WheelSizeTable.upperBound()));
    const auto oneDecimal = [separator](float value) { return std::string(formatOneDecimal(value, separator)); };
    const auto percent = [separator](float value) { return std::string(formatPercent(value, separator)); };
    return {entryTexts(tables.WidthTable, separator), entryTexts(tables.RatioTable, separator),
        entryTexts(tables.WheelSizeTable, separator), {oneDecimal(smallest), oneDecimal(largest)},
        {oneDecimal(circumference(smallest)), oneDecimal(circumference(largest))},
        {percent(diameterDifference(smallest, largest)), percent(diameterDifference(largest, smallest))}};
}

void Comparison::UpdateControls(ComparisonView &view) const
{
    if (Initialising)
        return;

    const std::string_view separator = view.decimalSeparator();
    std::array<float, columnCount> Diameters{};
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const TyreSize size = lookUpSize(tables, view, c);
        view.setRatioText(c, formatGeneral(size.ratio, separator));
        view.setWheelSizeText(c, formatGeneral(size.wheelSize, separator));
        view.setWidthText(c, formatGeneral(size.width, separator));

        Diameters[c] = overallDiameter(size);
        view.setDiameterText(c, formatOneDecimal(Diameters[c], separator));
        view.setPerimeterText(c, formatOneDecimal(circumference(Diameters[c]), separator));
    }
    view.setPctErrorText(formatPercent(diameterDifference(Diameters[LeftColumn], Diameters[RightColumn]), separator));
}

void Comparison::UpdateDetails(const ComparisonView &view, DetailsView &details) const
{
    if (Initialising)
        return;

    std::array<float, columnCount> diameters{};
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const TyreSize size = lookUpSize(tables, view, c);
        diameters[c] = overallDiameter(size);
        details.setSidewallHeight(c, sidewallHeight(size));
        details.setRevolutionsPerKilometre(c, revolutionsPerKilometre(circumference(diameters[c])));
    }
    details.setSpeedometerAtHundred(speedometerAtHundred(diameters[LeftColumn], diameters[RightColumn]));
}

} // namespace tyrecompare
