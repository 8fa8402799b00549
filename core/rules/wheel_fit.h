// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "number_reader.h"
#include "size_designation.h"
#include "units.h"

#include <optional>
#include <string>
#include <string_view>

namespace tyrecompare {

// Where the wheel's studs stand: their number and the diameter of their
// circle, "5x112", "5x114.3".
struct BoltPattern
{
    int studs = 0;
    int circleTenths = 0; // tenths of a millimetre

    friend bool operator==(const BoltPattern &, const BoltPattern &) = default;
};

// A wheel as stamped on it, "7.5Jx17 ET45": the rim's width between the
// flanges, in half inches; the flange letters; the rim diameter in tenths
// of an inch (16.5 and 17.5 inch rims too); and the offset ET, from the
// rim's centre plane to the face that bears on the hub, in mm, positive
// when that face lies outwards of the centre plane.
struct Wheel
{
    int widthHalfInches = 0;
    std::string flange; // "J", "JJ", "JK", "K", "B" or "P"; empty when not written
    int diameterTenths = 0;
    int offsetMillimetres = 0;
    std::optional<BoltPattern> bolts;

    friend bool operator==(const Wheel &, const Wheel &) = default;

    double widthInches() const { return widthHalfInches / 2.0; }
    double widthMillimetres() const { return widthHalfInches * millimetresPerInch / 2.0; }
};

inline constexpr std::size_t maxWheelLength = 80; // characters

struct WheelReading
{
    std::optional<Wheel> wheel;
    std::string error; // French, naming the part not understood

    explicit operator bool() const { return wheel.has_value(); }
};

// Reads "7Jx17 ET45", "7J x 17 ET45", "7x17 ET45", "7,5Jx17ET45",
// "6.5Jx16 H2 ET46", "8Jx18 ET-10", the diameter first as ISO writes it and
// many wheels are stamped ("17x7.5J ET45", "17 x 7.5 ET45"), half inches as
// fractions ("7½J", "7 1/2J"), and the bolt pattern after the offset
// ("7.5Jx17 ET45 5x112"); letters in either case, spaces anywhere between
// the parts. Any bytes are safe.
WheelReading readWheel(std::string_view text);
// The forms readWheel takes, as its refusals and the help say them: "une
// jante s’écrit largeur J x diamètre ET déport, comme « 7Jx17 ET45 », …".
std::string wheelFormsText();

// The wheel written the usual way, "7.5Jx17 ET45 5x112", with the point of a
// designation in every locale; its bolt pattern alone, "5x114.3".
std::string wheelText(const Wheel &wheel);
std::string boltText(const BoltPattern &bolts);

// The rims a tyre size is made for, in half inches: the measuring rim,
// on which its section width is defined, and the range it is approved on.
// An estimate, not a maker's table: the measuring rim is the section width
// times a coefficient of its series, to the nearest half inch; the approved
// range runs from half an inch below it to one inch above it, as the
// published tables mostly do (the ranges in
// tests/core/data/published_rim_ranges.csv, with their sources).
inline constexpr int approvedHalfInchesBelow = 1;
inline constexpr int approvedHalfInchesAbove = 2;
// Where a range comes from: the ETRTO's rule (approved_rims.h) or this estimate.
enum class RimSource { Estimate, Etrto };
struct RimRange
{
    int measuringHalfInches = 0;
    int lowestHalfInches = 0;
    int highestHalfInches = 0;
    RimSource source = RimSource::Estimate;

    bool contains(int widthHalfInches) const
    {
        return widthHalfInches >= lowestHalfInches && widthHalfInches <= highestHalfInches;
    }
};
RimRange rimRangeFor(int sectionWidth, int ratio);

// The section width of a tyre on a rim other than its measuring rim, mm:
// S = S_measuring + 0.4 x (A - A_measuring), the rim widths A in mm.
double sectionWidthOnRim(int sectionWidth, int ratio, int rimHalfInches);

// Whether the wheel's diameter is the tyre's: a 16-inch rim takes only a
// 16-inch tyre.
bool sameDiameter(const Wheel &wheel, const SizeDesignation &tyre);

// What the caller says when it is not, in French.
std::string diameterMismatchText(const Wheel &wheel, const SizeDesignation &tyre, std::string_view decimalSeparator);

// A wheel with its tyre.
struct WheelAndTyre
{
    Wheel wheel;
    SizeDesignation tyre;
};

// A spacer under a wheel: its thickness, as the command line and the sheet
// window take it.
inline constexpr NumberRule spacerRule{
    .what = "l’épaisseur d’une cale", .unit = "mm", .lowest = 0, .highest = 50, .decimals = 1};

// One wheel with its tyre cut across the axle, in mm. Positions are taken
// along the axle from the hub face, outwards positive: the face the wheel
// bears on lies at the spacer's thickness, the rim's centre plane ET inside
// it, the rim's edges half its width either side of that plane, and the
// tyre's edges half its section width (on that rim). Radii are from the
// axle: the rim's seat and the tyre's tread.
struct WheelSection
{
    double mountingFace = 0;
    double rimInner = 0, rimOuter = 0, rimRadius = 0;
    double tyreInner = 0, tyreOuter = 0, tyreRadius = 0;
};
WheelSection wheelSection(const WheelAndTyre &wheel, double spacerMillimetres = 0, double tyreDiameter = 0);

// How far the edges move when the replacement wheel takes the original's
// place, in mm; a spacer moves the whole replacement wheel outwards by its
// thickness.
struct EdgeMoves
{
    double rimOuter = 0; // + outwards, towards the wing
    double rimInner = 0; // + inwards, towards the suspension
    double tyreOuter = 0; // + outwards
    double tyreInner = 0; // + inwards
    // The change of track over the axle: both wheels' centre planes move,
    // so twice the move of one, + wider.
    double track = 0;
};

// How far the replacement wheel's centre plane may move from the
// original's, spacer and offset together, before the sheet cautions: the
// program's own estimate, not a published limit. A centimetre per wheel
// already leaves a centimetre less under the wing and changes the lever the
// wheel bearings and the steering work against; the track is part of the
// car's approval (its certificate of conformity).
inline constexpr double usualWheelMoveMillimetres = 10;
EdgeMoves edgeMoves(const WheelAndTyre &original, const WheelAndTyre &replacement, double spacerMillimetres = 0);

} // namespace tyrecompare
