// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"
#include "equivalence_rule.h"
#include "marking_rule.h"
#include "wheel_fit.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tyrecompare {

// The speeds a speedometer shows that the sheet looks at, in km/h.
inline constexpr std::array<int, 6> speedometerReadings = {30, 50, 80, 90, 110, 130};

// A speedometer set for the original (left-hand) tyre, with the other one
// fitted: at a reading, the car actually goes at trueSpeed().
struct SpeedReading
{
    int shown = 0; // km/h on the speedometer
    float actual = 0; // km/h
};

// One tyre of a sheet: its size in the tables, all its sidewall says (the
// size at least), and the wheel it goes on, when given.
struct SheetTyre
{
    TyreSize size;
    TyreMarking marking;
    std::optional<Wheel> wheel;
};
// A tyre known by its size alone.
SheetTyre sheetTyre(const TyreSize &size);

// Both wheels with their tyres, when both wheels are given.
struct WheelFigures
{
    std::array<Wheel, columnCount> wheels;
    std::array<RimRange, columnCount> ranges; // what each tyre is approved on
    std::array<double, columnCount> sectionWidths; // mm, each tyre on its wheel
    EdgeMoves moves;
    double spacer = 0; // mm, under the replacement wheel
};

// Equivalent only once every criterion is met; with b) to d) met and a) or
// e) left to check on the sidewalls (sizes given without their load index
// or speed symbol), equivalent on that condition.
enum class Verdict { Equivalent, Conditional, NotEquivalent, NotApplicable };

// Everything a comparison sheet says of the left-hand (original) tyre and
// the right-hand (candidate) one.
struct SheetFigures
{
    ComparisonFigures comparison;
    float diameterChange = 0; // mm, right minus left
    float widthChange = 0; // mm
    float sidewallChange = 0; // mm
    float circumferenceChange = 0; // mm
    // How much higher the car stands: half the change of diameter, mm.
    float clearanceChange = 0;
    std::array<SpeedReading, speedometerReadings.size()> speeds{};
    // The speedometer would show less than the true speed, which an approved
    // speedometer never does (UN Regulation No. 39); or more. Both to the
    // tenth of a km/h the speeds are shown with.
    bool readsBelowActual = false;
    bool readsAboveActual = false;
    // The TNPF rule: criteria b) to d) from the sizes, a) and e) from the
    // markings, and whether it applies at all.
    EquivalenceVerdict verdict;
    std::array<TyreMarking, columnCount> markings;
    LoadCriterion load;
    SpeedCriterion speed;
    RuleScope scope;
    std::optional<WheelFigures> wheels;

    // Not applicable to a light truck's tyre; else not equivalent as soon as
    // one criterion is not met.
    Verdict overall() const;
};

SheetFigures sheetFigures(const SheetTyre &left, const SheetTyre &right, Season season, double spacer = 0);
SheetFigures sheetFigures(const TyreSize &left, const TyreSize &right, Season season);

// The sheet in words, in French, with the user's decimal separator: what the
// window shows, the page prints and the command line writes.
struct SheetRow
{
    std::string label;
    std::string left;
    std::string right;
    std::string change; // empty where a change says nothing
};

struct SheetText
{
    std::string title; // "Fiche de comparaison"
    std::string leftHeading, rightHeading, changeHeading;
    std::string leftSize, rightSize; // "205/55 R16"
    std::string leftMarking, rightMarking; // "205/55 R16 91V", or the size alone
    std::vector<SheetRow> rows;
    std::string changeNote; // what the changes are reckoned against
    std::string clearance; // the change of ground clearance, in a sentence

    std::string speedTitle;
    std::string shownLabel, actualLabel;
    std::vector<std::string> shownSpeeds, actualSpeeds;
    std::string speedRemark;

    std::string ruleTitle; // "Règle d'équivalence TNPF, pneus été"
    std::string verdict; // "Équivalence TNPF : oui"
    std::vector<std::string> criteria; // a) to e)
    std::string ruleNote; // why the rule does not apply, or empty
    std::vector<std::string> reminders; // what is left to check, or to do
    std::string legalNote; // where criteria a) and e) come from

    // The wheels, when both are given.
    std::string wheelTitle; // "Jantes"
    std::vector<SheetRow> wheelRows;
    std::vector<std::string> moves; // how far each edge moves, and the track
    std::string wheelNote; // the approved widths are an approximation

    // Every line in reading order, for screen readers and plain text.
    std::vector<std::string> lines() const;
};

SheetText sheetText(const SheetFigures &figures, std::string_view decimalSeparator);

} // namespace tyrecompare
