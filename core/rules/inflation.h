// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"
#include "number_reader.h"
#include "terms.h"
#include "tyre_marking.h"
#include "units.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tyrecompare {

// How a passenger tyre's load capacity follows its inflation pressure: the
// load its index gives at a reference pressure, 2.5 bar for a standard tyre
// and 2.9 bar for a reinforced (XL) one, times (pressure / reference) to
// the power 0.8; above the reference the load grows no more.
//   The exponent: ETRTO, "Passenger Car Tyres — Tyres with Metric
//     Designation" (transcribed at fr.doczz.net/doc/812046): "For LI marked
//     with a *, the pressure exponent is 0.65 instead of 0.80"; and every
//     one of the 213 figures of the table "Wheel load capacity in kg with
//     tyre pressure measured in bars" (LI 69 to 88, 1.5 to 2.5 bar) in
//     Automotive Engineering: Powertrain, Chassis System and Vehicle Body,
//     p. 290, is this law rounded to 5 kg.
//   The reference pressures: Ford's owner's manuals (fordmanuals.org,
//     "Glossary of tire terminology": "37 psi (2.5 bar) for Metric tires",
//     "43 psi (2.9 bar) for Metric tires" extra load), Tire Rack ("What are
//     North American load/pressure markings": Euro-metric 36 / 42 psi) and
//     Continental ("Reinforced tires": "0.4 bar higher inflation pressure
//     required compared to standard tires at full (100%) load").
// C (commercial) and LT tyres, and those of the light trucks' rims, have
// references of their own that change with the size, and the American P
// series follows the TRA's tables (Tire Rack: 35 and 41 psi); the program
// does not reckon with them.
inline constexpr double loadPressureExponent = 0.8;
// The exponent of the load indices those tables mark with a star, which a
// marking does not show: the sheet says so rather than work with it.
inline constexpr double starredLoadPressureExponent = 0.65;
inline constexpr double standardReferenceBar = 2.5;
inline constexpr double reinforcedReferenceBar = 2.9;

// The load tables hold up to 160 km/h: "the tyre pressures given in the
// table apply up to 160 km/h" for R to V tyres, then rise with the speed
// (Automotive Engineering: Powertrain, Chassis System and Vehicle Body,
// p. 291); car makers give their own figures above it (Saab 9-5: +0.5 bar
// above 160 km/h). Named, not worked: no rule read covers W and Y whole.
inline constexpr int loadTableKmh = 160;

// A pressure typed by a person: a placard's, in bar.
inline constexpr NumberRule pressureRule{
    .what = "une pression de gonflage", .unit = "bar", .lowest = 1.5, .highest = 6, .decimals = 2};

// The reference pressure of the tyre's construction; nothing for a light
// truck's tyre or a P tyre.
std::optional<double> referencePressure(const TyreMarking &tyre);

// The load in kg the tyre carries at that pressure; nothing without its load
// index, or for a C or LT tyre.
std::optional<double> loadAtPressure(const TyreMarking &tyre, double bar);

// The load as the European load–pressure tables print it: the law's, to the
// nearest 5 kg. The tables give it at each tenth of a bar.
inline constexpr double tableLoadStep = 5;
std::optional<double> tableLoad(const TyreMarking &tyre, double bar);

// The pressure a fitter reads off the tables: the lowest tenth of a bar at
// which the replacement's table load is at least the original's at the
// placard's pressure, never below the placard's; the placard as typed when
// the replacement carries that load there already. When even its reference
// pressure is not enough, it cannot carry that load. The loads are the
// tables' (tableLoad).
struct PressureAdvice
{
    enum class Outcome { Pressure, TooWeak, Unknown };
    Outcome outcome = Outcome::Unknown;
    double placard = 0; // bar, as given
    double originalLoad = 0; // kg, the original at the placard's pressure
    double pressure = 0; // bar, for the replacement
    double replacementLoad = 0; // kg, the replacement at that pressure (at its reference when too weak)
    // When nothing can be reckoned: which tyre stops it, and why.
    enum class Unknown { None, LightTruck, American, NoLoadIndex };
    Unknown unknown = Unknown::None;
    bool unknownIsOriginal = false;
};
PressureAdvice pressureFor(const TyreMarking &original, const TyreMarking &replacement, double placardBar);

// Why nothing could be reckoned, in French: "le pneu … est un pneu
// d’utilitaire (…)", naming the tyre; empty when the advice was reckoned.
std::string pressureUnknownText(const PressureAdvice &advice, std::string_view decimalSeparator,
    const TyreNames &replacementNames = tyreNames(RightColumn));

// "2,0 bar", "2,3 bar", "2,25 bar": at least `decimals` decimals, two where
// the hundredth is not nothing; the pressures of a line take the decimals
// of the one that needs most (barDecimals); `space` before the unit
// (units.h).
std::string barText(
    double bar, std::string_view decimalSeparator, int decimals = 1, std::string_view space = unitSpace);
int barDecimals(std::initializer_list<double> bars);

} // namespace tyrecompare
