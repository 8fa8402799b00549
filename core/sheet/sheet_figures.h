// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"
#include "equivalence_rule.h"
#include "inflation.h"
#include "inputs.h"
#include "marking_rule.h"
#include "wheel_fit.h"

#include <array>
#include <chrono>
#include <optional>

namespace tyrecompare {

// What a comparison sheet is made from: all a person gives for it, and
// the figures worked out of that, before any word of the sheet is
// written (comparison_sheet.h writes them).

// The speeds a speedometer shows that the sheet looks at, in km/h.
inline constexpr std::array<int, 6> speedometerReadings = {30, 50, 80, 90, 110, 130};
// The distance on the odometer the sheet looks at, km.
inline constexpr int odometerReading = 10000;

// A speedometer set for the original (left-hand) tyre, with the other one
// fitted: at a reading, the car actually goes at trueSpeed().
struct SpeedReading
{
    int shown = 0; // km/h on the speedometer
    float actual = 0; // km/h
};

// One tyre of a sheet: the tyre as typed, and the wheel it goes on, when
// given. A tyre read by readSheetTyre is one without its wheel.
struct SheetTyre : MarkedTyre
{
    std::optional<Wheel> wheel{};

    friend bool operator==(const SheetTyre &, const SheetTyre &) = default;
};

// All a person gives for a comparison sheet, as every front end reads it
// and the document and the page take it: a new input is one field here.
struct SheetInputs
{
    std::array<SheetTyre, columnCount> tyres{}; // the original, the replacement
    // The rule asked for; a replacement marked M+S or 3PMSF takes the winter
    // one whatever this says.
    Season season = Season::Summer;
    double spacer = 0; // mm, under each replacement wheel, with both wheels
    std::optional<PlacardPressures> placard{};
    HandoutFields handout{};
    // The day the sheet is made, from which the tyres' ages are reckoned;
    // not ok() when unknown.
    std::chrono::year_month_day day{};

    friend bool operator==(const SheetInputs &, const SheetInputs &) = default;
};

// Both wheels with their tyres, when both wheels are given.
struct WheelFigures
{
    std::array<Wheel, columnCount> wheels;
    std::array<RimRange, columnCount> ranges; // what each tyre is approved on
    std::array<double, columnCount> sectionWidths; // mm, each tyre on its wheel
    EdgeMoves moves;
    double spacer = 0; // mm, under the replacement wheel
    // Each wheel and tyre across the axle, for the front view.
    std::array<WheelSection, columnCount> sections;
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
    // Reading low by more than the diameter the TNPF rule admits (criterion
    // b): a change the rule does not take as equivalent, which the driver
    // is asked to have the speedometer checked for.
    bool speedometerToCheck = false;
    // The TNPF rule: criteria b) to d) from the sizes, a) and e) from the
    // markings, and whether it applies at all.
    EquivalenceVerdict verdict;
    std::array<TyreMarking, columnCount> markings;
    LoadCriterion load;
    SpeedCriterion speed;
    bool ruleApplies = true; // passenger tyres on both sides
    // The winter rule applies because the replacement's marking says M+S or
    // 3PMSF, whatever was asked.
    bool winterFromMarking = false;
    std::optional<WheelFigures> wheels;
    // Per 10 000 km on the odometer, set for the original tyre, the
    // distance really driven on the replacement, km.
    float odometerDistance = 0;
    // With the placard's pressures: what the replacement needs, per axle.
    std::array<PressureAdvice, columnCount> pressures; // front, rear
    // What the figures were made from: the day, the placard, the handout.
    SheetInputs inputs;

    // Not applicable to a light truck's tyre; else not equivalent as soon as
    // one criterion is not met.
    Verdict overall() const;
};

SheetFigures sheetFigures(const SheetInputs &inputs);
// Two sizes alone, on no given day.
SheetFigures sheetFigures(const TyreSize &left, const TyreSize &right, Season season);

} // namespace tyrecompare
