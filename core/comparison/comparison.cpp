// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison.h"

#include "units.h"

namespace tyrecompare {

float overallDiameter(const TyreSize &size)
{
    // Twice the sidewall height plus the rim, in double, rounded once on
    // storing.
    const double sidewalls = static_cast<double>(size.width) * static_cast<double>(size.ratio) / 50.0;
    return static_cast<float>(sidewalls + static_cast<double>(size.wheelSize) * millimetresPerInch);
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

float diameterChange(float originalDiameter, float replacementDiameter)
{
    const double original = originalDiameter;
    return static_cast<float>((static_cast<double>(replacementDiameter) - original) / original);
}

float sidewallHeight(const TyreSize &size)
{
    return static_cast<float>(static_cast<double>(size.width) * static_cast<double>(size.ratio) / 100.0);
}

float revolutionsPerKilometre(float circumference)
{
    return static_cast<float>(1'000'000.0 / static_cast<double>(circumference));
}

float trueSpeed(float reading, float originalDiameter, float replacementDiameter)
{
    // The wheel turns as often per counted kilometre, and covers more ground
    // per turn in proportion to its diameter.
    return static_cast<float>(static_cast<double>(reading) * static_cast<double>(replacementDiameter)
        / static_cast<double>(originalDiameter));
}

TyreFigures figuresOf(const TyreSize &size)
{
    TyreFigures figures;
    figures.size = size;
    figures.diameter = overallDiameter(size);
    figures.circumference = circumference(figures.diameter);
    figures.sidewallHeight = sidewallHeight(size);
    figures.revolutionsPerKilometre = revolutionsPerKilometre(figures.circumference);
    return figures;
}

ComparisonFigures compare(const TyreFigures &left, const TyreFigures &right)
{
    return {{left, right}, diameterDifference(left.diameter, right.diameter),
        diameterChange(left.diameter, right.diameter),
        trueSpeed(static_cast<float>(trueSpeedReadingKmh), left.diameter, right.diameter)};
}

TyreTexts tyreTexts(const TyreFigures &tyre, std::string_view separator)
{
    return {formatGeneral(tyre.size.width, separator), formatGeneral(tyre.size.ratio, separator),
        formatGeneral(tyre.size.wheelSize, separator), formatOneDecimal(tyre.diameter, separator),
        formatOneDecimal(tyre.circumference, separator)};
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
    const float smallest = overallDiameter(
        tables.lookUpSize(tables.widths.lowerBound(), tables.ratios.lowerBound(), tables.wheelSizes.lowerBound()));
    const float largest = overallDiameter(
        tables.lookUpSize(tables.widths.upperBound(), tables.ratios.upperBound(), tables.wheelSizes.upperBound()));
    const auto oneDecimal = [separator](float value) { return std::string(formatOneDecimal(value, separator)); };
    const auto percent = [separator](float value) { return std::string(formatPercent(value, separator)); };
    return {entryTexts(tables.widths, separator), entryTexts(tables.ratios, separator),
        entryTexts(tables.wheelSizes, separator), {oneDecimal(smallest), oneDecimal(largest)},
        {oneDecimal(circumference(smallest)), oneDecimal(circumference(largest))},
        {percent(diameterDifference(smallest, largest)), percent(diameterDifference(largest, smallest))}};
}

TyreSize Comparison::sizeIn(const ComparisonView &view, SizeColumn column) const
{
    return tables.lookUpSize(view.widthPosition(column), view.ratioPosition(column), view.wheelSizePosition(column));
}

std::optional<ComparisonFigures> Comparison::refresh(ComparisonView &view) const
{
    if (initialising)
        return std::nullopt;

    const std::string_view separator = view.decimalSeparator();
    std::array<TyreFigures, columnCount> tyres;
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        tyres[c] = figuresOf(sizeIn(view, c));
        const TyreTexts texts = tyreTexts(tyres[c], separator);
        view.setRatioText(c, texts.ratio);
        view.setWheelSizeText(c, texts.wheelSize);
        view.setWidthText(c, texts.width);
        view.setDiameterText(c, texts.diameter);
        view.setCircumferenceText(c, texts.circumference);
    }
    const ComparisonFigures figures = compare(tyres[LeftColumn], tyres[RightColumn]);
    view.setDifferenceText(formatPercent(figures.difference, separator));
    return figures;
}

} // namespace tyrecompare
