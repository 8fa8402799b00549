// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "number_text.h"
#include "size_tables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tyrecompare {

// 0 is the left-hand tyre, 1 the right-hand one.
enum SizeColumn : int { LeftColumn = 0, RightColumn = 1 };
inline constexpr int columnCount = 2;

// Overall diameter in mm, rounded to single precision as it is stored.
float overallDiameter(const TyreSize &size);

// From the stored single-precision diameter, with the factor 3.1416.
float circumference(float diameter);

// How much the right-hand diameter differs from the left-hand one,
// relative to the right-hand diameter (0.044 is 4.4 %): the main window's
// "% Erreur".
float diameterDifference(float leftDiameter, float rightDiameter);

// How much a replacement's diameter differs from the original's, relative
// to the original (0.106 is 10.6 % larger): what the sheet, the list of
// equivalent sizes and every speedometer figure reckon with.
float diameterChange(float originalDiameter, float replacementDiameter);

// Height of one sidewall in mm: width x ratio / 100.
float sidewallHeight(const TyreSize &size);

// Wheel turns over one kilometre, from the circumference in mm.
float revolutionsPerKilometre(float circumference);

// The true speed, in km/h, when a speedometer set for the original tyre
// reads the given speed on the replacement.
float trueSpeed(float reading, float originalDiameter, float replacementDiameter);

// The reading, km/h, at which the main window and the list of equivalent
// sizes give the true speed in one figure.
inline constexpr int trueSpeedReadingKmh = 100;

// Everything worked out for one tyre, once; every text and detail shown of
// it comes from here.
struct TyreFigures
{
    TyreSize size;
    float diameter = 0; // mm, as stored in single precision
    float circumference = 0; // mm
    float sidewallHeight = 0; // mm
    float revolutionsPerKilometre = 0;
};
TyreFigures figuresOf(const TyreSize &size);

// Both tyres and how they differ; the left-hand one is the reference.
struct ComparisonFigures
{
    std::array<TyreFigures, columnCount> tyres;
    float difference = 0; // relative to the right-hand diameter, "% Erreur"
    float change = 0; // relative to the left-hand (original) diameter
    float trueSpeedAtHundred = 0; // km/h with trueSpeedReadingKmh on the left-hand tyre's speedometer
};
ComparisonFigures compare(const TyreFigures &left, const TyreFigures &right);

// The five texts of one column, as the refresh writes them.
struct TyreTexts
{
    std::string width, ratio, wheelSize, diameter, circumference;
};
TyreTexts tyreTexts(const TyreFigures &tyre, std::string_view decimalSeparator);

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
    virtual void setCircumferenceText(SizeColumn column, std::string_view text) = 0;
    virtual void setDifferenceText(std::string_view text) = 0;
};

// The texts that decide how wide each kind of label must be: every entry of
// the three tables, and the results of the two extreme tyres. A diameter
// grows with the width, the ratio and the rim, so the smallest and the
// largest tyre give the shortest and longest diameters and circumferences,
// and, either way round, the differences furthest from zero.
struct LongestTexts
{
    std::vector<std::string> width, ratio, wheelSize, diameter, circumference, difference;
};
LongestTexts longestTexts(const SizeTables &tables, std::string_view decimalSeparator);

// The tables and the guard that a window's refresh goes through.
struct Comparison
{
    SizeTables tables;
    // True while the bars are being configured: their positions are not yet
    // positions of any table, so a refresh must not read them.
    bool initialising = false;

    // The size the view's three bars of a column select.
    TyreSize sizeIn(const ComparisonView &view, SizeColumn column) const;

    // Recomputes both columns and the difference and writes all eleven
    // texts. Gives the figures they were written from, for the details;
    // nothing at all while initialising.
    std::optional<ComparisonFigures> refresh(ComparisonView &view) const;
};

} // namespace tyrecompare
