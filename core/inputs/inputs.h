// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "number_reader.h"
#include "size_tables.h"
#include "tyre_marking.h"
#include "wheel_fit.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tyrecompare {

// What a person types for a comparison, turned into what the program uses:
// the command line and every window read through these alone, so that each
// input is read, and refused, the same way everywhere. A refusal is one
// French sentence; where the front end says which field or option it came
// from, it puts that before the sentence.

// A tyre as typed: its size in the tables and its whole marking.
struct MarkedTyre
{
    TyreSize size;
    TyreMarking marking;

    friend bool operator==(const MarkedTyre &, const MarkedTyre &) = default;
};
// A tyre known by its size alone.
MarkedTyre markedTyre(const TyreSize &size);

struct TyreReading
{
    std::optional<MarkedTyre> tyre;
    std::string error;
    // Refused as a size in inches, which a sheet reads: each front end
    // names its own way to one (withWayOut).
    bool inInches = false;

    explicit operator bool() const { return tyre.has_value(); }
};

// A whole marking, "185/65 R15 88H", whose size the tables must know: what
// the main window and the list of equivalents read. A flotation size
// ("31x10.50 R15") is refused, inInches set.
TyreReading readTyre(std::string_view text, const SizeTables &tables);

// A refusal, "… hors des tables des dimensions.", followed by the way out a
// front end offers: "… hors des tables des dimensions : <wayOut>."
std::string withWayOut(std::string_view refusal, std::string_view wayOut);

// Any tyre a sheet shows: the tables' sizes and the flotation sizes, whose
// TyreSize is flotationTyreSize's.
TyreReading readSheetTyre(std::string_view text, const SizeTables &tables);

// Several tyres in one text, as a fitter lists the tyres he proposes:
// "225/45 R17 94W XL ; 215/50 R17 95W", each read as readSheetTyre reads
// it. Blank parts, as after a last semicolon, are left out. The first part
// that cannot be read is refused with its own sentence, and its place
// among the parts read, counted from 0, so that a front end may name it.
struct TyresReading
{
    std::vector<MarkedTyre> tyres;
    std::string error;
    std::size_t refused = 0; // the refused part's place, with an error

    explicit operator bool() const { return error.empty(); }
};
TyresReading readSheetTyres(std::string_view text, const SizeTables &tables);
// How such a list is written: its separator, spaced as French spaces it.
inline constexpr std::string_view tyresSeparator = " ; ";

// A flotation size's figures from its inches: the width W and the overall
// diameter D times 25.4 mm, and the series that makes the sheet's diameter
// D (50 x (D - rim) / W). Outside the tables: its positions are none.
TyreSize flotationTyreSize(const TyreMarking &marking);

// A wheel for a tyre of that size: read, then of the tyre's diameter (its
// refusal written with the given decimal separator).
WheelReading readWheelFor(std::string_view text, const SizeDesignation &tyre, std::string_view decimalSeparator);

// A spacer's thickness under each replacement wheel, in mm.
NumberReading readSpacer(std::string_view text);

// The placard's pressures, bar: the front axle's, and the rear's when it
// differs.
struct PlacardPressures
{
    double front = 0;
    std::optional<double> rear;

    friend bool operator==(const PlacardPressures &, const PlacardPressures &) = default;
};

struct PlacardReading
{
    // Nothing when nothing is typed.
    std::optional<PlacardPressures> placard;
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

// One axle's pressure, "2,2" or "2.2 bar".
NumberReading readPressure(std::string_view text);

// The placard in one text, "2.2" for both axles or "2.2/2.5" for the front
// then the rear; `name` is what the sentences call the input and begin with
// ("--pressure"). Of two pressures, a refusal names the axle.
PlacardReading readPlacard(std::string_view text, std::string_view name);
// The forms readPlacard takes, for a sentence that says them: "une
// pression pour les deux essieux, ou …, comme --pressure 2.2/2.5".
std::string placardFormsText(std::string_view name);

// The placard in two fields: the front axle's (or both axles'), and the
// rear's, which may be left empty; both empty, no placard. A refusal
// begins with the axle it is about ("Pression avant : ").
PlacardReading readPlacardFields(std::string_view front, std::string_view rear);

// What a sheet handed over says of who it is for, under its title: the
// shop, the customer and the vehicle (its model and plate), each optional.
enum HandoutField { ShopField, CustomerField, VehicleField };
inline constexpr std::size_t handoutFieldCount = 3;

struct HandoutTerms
{
    std::string_view label; // "Atelier", before its text on the sheet
    std::string_view example;
};
inline constexpr std::array<HandoutTerms, handoutFieldCount> handoutTerms = {{
    {"Atelier", "Garage Martin, Lyon"},
    {"Client", "M. Dupont"},
    {"Véhicule", "Peugeot 308, AB-123-CD"},
}};

// The most characters a handout field holds: with its label, one line of
// the page's head in its widest letters.
inline constexpr std::size_t handoutFieldLimit = 60;

struct HandoutFields
{
    std::array<std::string, handoutFieldCount> text; // empty when not given

    friend bool operator==(const HandoutFields &, const HandoutFields &) = default;
};

struct HandoutReading
{
    std::optional<std::string> text;
    std::string error;

    explicit operator bool() const { return text.has_value(); }
};

// A handout field's text, without its spaces at either end: refused when
// empty, longer than handoutFieldLimit characters or broken over lines;
// `name` is what the sentences call the input and begin with ("--atelier").
HandoutReading readHandoutField(std::string_view text, HandoutField field, std::string_view name);

// Whether nothing but spaces is typed: the field is left empty.
bool blank(std::string_view text);

} // namespace tyrecompare
