// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet_document.h"
#include "sheet_figures.h"

#include <array>
#include <bitset>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tyrecompare {

// What every sheet writes of a tyre the same way: its figures, its
// pressures and its wheel, row by row; the handout fields at the head;
// and the small print under those rows.

// The handout fields given, one line each, "Atelier : Garage Martin", as
// the head of every sheet handed over prints them; nothing when none is.
std::optional<SheetSection> handoutSection(const HandoutFields &handout);

// A row of one tyre's figures: what it is, and the tyre's figure.
struct FigureLine
{
    std::string label;
    std::string text;
};

// How many figures a tyre's size gives (TyreFigureRows::size).
inline constexpr std::size_t sizeFigureCount = 5;

// What a sidewall may say beyond its size, one row each, in the order
// every table lists them.
enum class FigureRow : std::size_t { Load, Speed, TopSpeedLoad, Made, Age, MountainLaw };
inline constexpr std::size_t figureRowCount = static_cast<std::size_t>(FigureRow::MountainLaw) + 1;

// One tyre's figures as every sheet shows them, "Diamètre", "631,9 mm",
// for the comparison's columns and the one-tyre sheet's lines alike. The
// size's figures are always shown; what the sidewall says beyond its size
// reads "non indiqué" where the marking does not say it, each sheet
// deciding when to show it.
struct TyreFigureRows
{
    // The width, the sidewall's height, the diameter, the circumference and
    // the wheel's turns per kilometre, in that order.
    std::array<FigureLine, sizeFigureCount> size;
    // By FigureRow; the age's both empty when the day is not known.
    std::array<FigureLine, figureRowCount> beyondSize;

    FigureLine &operator[](FigureRow row) { return beyondSize[static_cast<std::size_t>(row)]; }
    const FigureLine &operator[](FigureRow row) const { return beyondSize[static_cast<std::size_t>(row)]; }
};
// From the tyre as a sheet holds it, so that what a sheet learns of a tyre
// reaches every sheet's rows through this one call.
TyreFigureRows tyreFigureRows(
    const SheetTyre &tyre, std::chrono::year_month_day day, std::string_view decimalSeparator);

// Which of the rows beyond the size a sheet shows, the one-tyre sheet's and
// the comparisons' alike: those a tyre's marking gives, the age on a known
// day, the mountain law where a tyre or the rule is for winter. A tyre
// alone shows its load at its top speed whenever its marking gives it;
// side by side, the row comes only when a load falls with the speed, as
// the rule's note then explains.
class ShownRows
{
public:
    bool operator[](FigureRow row) const { return m_rows[static_cast<std::size_t>(row)]; }
    void show(FigureRow row, bool shown) { m_rows.set(static_cast<std::size_t>(row), shown); }
    ShownRows &operator|=(const ShownRows &other);

    // The rows shown, in FigureRow's order: the one walk every table makes.
    std::vector<FigureRow> inOrder() const;

private:
    std::bitset<figureRowCount> m_rows;
};
ShownRows shownRows(
    std::span<const TyreMarking> markings, std::chrono::year_month_day day, Season season = Season::Summer);

// One tyre's pressures by axle with the placard's: the placard's and what
// the original carries at it, "2,2 bar (555 kg)"; what the replacement
// needs for the same load, or why not.
std::vector<FigureLine> pressureFigureRows(const SheetFigures &sheet, SizeColumn column, std::string_view separator);

// One tyre on its wheel: the rim, the widths approved, the measuring rim,
// whether the rim is approved for it, and its width on it.
inline constexpr std::size_t wheelFigureCount = 5;
std::array<FigureLine, wheelFigureCount> wheelFigureRows(
    const WheelFigures &wheels, SizeColumn column, std::string_view separator);

// The small print under a tyre's age (the makers' advice) and under the
// mountain law (what it asks, since when), for every sheet that shows them;
// the mountain law's heading; and how a load row with two indexes reads.
std::string tyreAgeAdviceText();
std::string mountainLawRuleText();
std::string mountainLawHeading();
std::string dualLoadText();

// A day as French writes it: "1er janvier 2027", "16 décembre 2026".
std::string dayText(std::chrono::year_month_day day);

// How the rows write their figures, which the sheets' sentences write the
// same way: "oui" or "non"; "631,9 mm"; "5,5" and "5,5 pouces" for 11 half
// inches; "Pression avant et arrière", one figure or a note for both axles.
std::string yesNo(bool yes);
std::string mmText(float value, std::string_view separator);
std::string halfInches(int halfInches, std::string_view separator);
std::string halfInchesText(int halfInches, std::string_view separator);
std::string bothAxles(const char *pressure);

} // namespace tyrecompare
