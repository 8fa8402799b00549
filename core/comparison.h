// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "size_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace tyrecompare {

// 0 is the left-hand tyre, 1 the right-hand one.
enum SizeColumn : int { LeftColumn = 0, RightColumn = 1 };
inline constexpr int columnCount = 2;

// What the refresh reads (six positions) and writes (eleven texts).
class ComparisonView
{
public:
    virtual ~ComparisonView() = default;

    virtual Position widthPosition(SizeColumn column) const = 0;
    virtual Position ratioPosition(SizeColumn column) const = 0;
    virtual Position wheelSizePosition(SizeColumn column) const = 0;

    // The user's decimal separator, in UTF-8.
    virtual std::string_view decimalSeparator() const = 0;

    virtual void setWidthText(SizeColumn column, std::string_view text) = 0;
    virtual void setRatioText(SizeColumn column, std::string_view text) = 0;
    virtual void setWheelSizeText(SizeColumn column, std::string_view text) = 0;
    virtual void setDiameterText(SizeColumn column, std::string_view text) = 0;
    virtual void setPerimeterText(SizeColumn column, std::string_view text) = 0;
    virtual void setPctErrorText(std::string_view text) = 0;
};

// Details for the curious, shown as tooltips: the sidewall height of each
// tyre, its revolutions per kilometre, and what a speedometer calibrated for
// the left-hand tyre shows at a real 100 km/h on the right-hand one. The core
// gives the numbers; the window words them. Kept apart from the eleven texts
// so that the main refresh stays lean.
class DetailsView
{
public:
    virtual ~DetailsView() = default;

    virtual void setSidewallHeight(SizeColumn column, float millimetres) = 0;
    virtual void setRevolutionsPerKilometre(SizeColumn column, float revolutions) = 0;
    virtual void setSpeedometerAtHundred(float kilometresPerHour) = 0;
};

struct TyreSize
{
    float width = 0; // mm
    float ratio = 0; // percent
    float wheelSize = 0; // inches
};

// Overall diameter in mm, rounded to single precision as it is stored.
float overallDiameter(const TyreSize &size);

// From the stored single-precision diameter, with the factor 3.1416.
float circumference(float diameter);

// How much the right-hand diameter differs from the left-hand one,
// relative to the right-hand diameter (0.044 is 4.4 %).
float diameterDifference(float leftDiameter, float rightDiameter);

// Height of one sidewall in mm: width x ratio / 100.
float sidewallHeight(const TyreSize &size);

// Wheel turns over one kilometre, from the circumference in mm.
float revolutionsPerKilometre(float circumference);

// What a speedometer calibrated for the left-hand tyre shows at a real
// 100 km/h when the right-hand tyre is fitted.
float speedometerAtHundred(float leftDiameter, float rightDiameter);

TyreSize lookUpSize(const SizeTables &tables, Position width, Position ratio, Position wheelSize);
// The size the view's three bars of a column select.
TyreSize lookUpSize(const SizeTables &tables, const ComparisonView &view, SizeColumn column);

// The texts that decide how wide each kind of label must be: every entry of
// the three tables, and the results of the two extreme tyres. A diameter
// grows with the width, the ratio and the rim, so the smallest and the
// largest tyre give the shortest and longest diameters and circumferences,
// and, either way round, the differences furthest from zero.
struct LongestTexts
{
    std::vector<std::string> width, ratio, wheelSize, diameter, perimeter, pctError;
};
LongestTexts longestTexts(const SizeTables &tables, std::string_view decimalSeparator);

// The tables and the guard that a window's refresh goes through.
struct Comparison
{
    SizeTables tables;
    // True while the bars are being configured: their positions are not yet
    // positions of any table, so a refresh must not read them.
    bool Initialising = false;

    // Recomputes both columns and the difference and writes all eleven texts.
    void UpdateControls(ComparisonView &view) const;

    // Gives the details for the positions the view holds now.
    void UpdateDetails(const ComparisonView &positions, DetailsView &details) const;
};

} // namespace tyrecompare
