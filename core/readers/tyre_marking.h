// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "light_truck.h"
#include "size_designation.h"

#include <optional>
#include <string>
#include <string_view>

namespace tyrecompare {

// The load a tyre carries at a load index, in kilograms; nothing for an
// index outside 0 to 150.
std::optional<double> loadKilograms(int loadIndex);
inline constexpr int maxLoadIndex = 150;

// The speed a speed symbol stands for, in km/h (J 100 to Y 300, case
// ignored); nothing for any other character.
std::optional<int> speedSymbolKmh(char symbol);

// How much of its load a V, W or Y tyre may carry at a speed above the one
// its load index holds for (the table in tyre_marking.cpp), in percent,
// straight lines between the 10 km/h steps; 100 at or below that speed. Nothing for
// another symbol above its own speed, or for any tyre above its symbol's.
std::optional<double> loadPercentAtSpeed(char symbol, int kmh);

// The load at that speed in kilograms, from the two above.
std::optional<double> loadAtSpeed(int loadIndex, char symbol, int kmh);

// "Un pneu V porte moins que son indice de charge au-dessus de 210 km/h,
// jusqu’à 91 % à 240 km/h ; W au-dessus de 240 km/h…", from the table the
// program reckons with.
std::string loadReductionSummary();

// The symbols of that table, in its order ("VWY"), and as a sentence names
// them: "V, W et Y".
std::string loadReductionSymbols();
std::string loadReductionSymbolsText();

// What a tyre carries at the top speed of its symbol: less than its load
// index says for the symbols of the table above.
struct TopSpeedLoad
{
    double kilograms = 0;
    int kmh = 0;
    bool reduced = false; // below the load index's figure
};

// The speed a marking vouches for: its symbol's, or, with ZR and no
// service description, more than 240 km/h, and with "(Y)" or "(94Y)" more
// than 300 km/h; there the tyre maker alone knows how much more.
struct SpeedCapacity
{
    int kmh = 0;
    bool above = false; // more than kmh, by an amount the marking does not say

    friend bool operator==(const SpeedCapacity &, const SpeedCapacity &) = default;
};

// When a tyre was made, from the last digits of its DOT code: "2522" is
// week 25 of 2022. Before 2000 the code had three digits, the year's last
// digit alone ("031": week 3 of 1981 or 1991).
struct ManufactureDate
{
    int week = 0; // 1 to 53
    int year = 0; // four digits; for a three-digit code, the last digit alone
    bool beforeTwoThousand = false; // a three-digit code

    friend bool operator==(const ManufactureDate &, const ManufactureDate &) = default;
};

// A flotation size, "31x10.50 R15": the overall diameter and the section
// width in inches, as the sidewall gives them; the rim is the designation's.
// Light-truck sizes, outside the main window's tables.
struct FlotationSize
{
    int diameterTenths = 0; // tenths of an inch: 310 for 31
    int widthHundredths = 0; // hundredths of an inch: 1050 for 10.50
    bool lightTruck = false; // "33x12.50R17LT"

    friend bool operator==(const FlotationSize &, const FlotationSize &) = default;
};

// Everything a sidewall marking says that the program reads: the size, and
// what may follow it.
struct TyreMarking
{
    // For a flotation size, its width and series in whole millimetres and
    // percent, as near as they come (flotationTyreSize has the exact ones).
    SizeDesignation size;
    std::optional<FlotationSize> flotation;
    bool passengerPrefix = false; // "P205/55R16", the American passenger series
    bool lightTruckPrefix = false; // "LT265/75R16", the American light-truck series
    bool zr = false; // "225/45 ZR17"
    bool commercial = false; // "C": light truck or van
    std::optional<int> loadIndex; // the single-wheel figure
    std::optional<int> dualLoadIndex; // "104/102": the figure for twin wheels
    std::optional<char> speedSymbol; // upper case
    bool bracketed = false; // "(Y)", "(94Y)": above 300 km/h
    bool extraLoad = false; // XL, RF, REINF, EXTRA LOAD
    bool mudAndSnow = false; // "M+S", "M.S" or "M&S"
    bool alpine = false; // "3PMSF", the three-peak mountain snowflake
    std::optional<ManufactureDate> made; // from the DOT code

    std::optional<SpeedCapacity> speedCapacity() const;
    // A winter tyre's marking: M+S or the alpine symbol.
    bool winter() const { return mudAndSnow || alpine; }
    // Nothing when the marking lacks its load index or speed symbol, or says
    // only "more than" a speed (ZR alone, "(Y)").
    std::optional<TopSpeedLoad> topSpeedLoad() const;

    friend bool operator==(const TyreMarking &, const TyreMarking &) = default;
};

// What in the marking takes the tyre out of the passenger rule's reach.
inline LightTruckSign lightTruckSignOf(const TyreMarking &marking)
{
    if (marking.flotation && !marking.commercial)
        return LightTruckSign::Flotation;
    return lightTruckSign(marking.size.wheelSizeTenths, marking.commercial, marking.lightTruckPrefix);
}

inline constexpr std::size_t maxMarkingLength = 100; // characters

// The sizes read: section widths from 100 to 400 mm, series 20 to 95, rims
// 10 to 30 inches (the wheels read take the same rims).
inline constexpr int lowestSectionWidth = 100;
inline constexpr int highestSectionWidth = 400;
inline constexpr int lowestRatio = 20;
inline constexpr int highestRatio = 95;
inline constexpr int lowestRimInches = 10;
inline constexpr int highestRimInches = 30;

// Either the marking or, when the text is not one, a French sentence that
// names the part not understood and says what is accepted.
struct MarkingReading
{
    std::optional<TyreMarking> marking;
    std::string error;

    explicit operator bool() const { return marking.has_value(); }
};

// The series a size written without one is read with: "195R15" is
// 195/80 R15. The older "normal" section sizes are series 80 when no series
// is written (oponeo.co.uk/tyres/205-55-r16: "full profile, which do not
// have the proper profile markings as the profile is 80"); a maker's manual
// gives their true ratio as 0.80 to 0.82 (toyotaman.ru, Toyota Duet manual,
// "If this designation is absent, the ratio is 0.80...0.82"). The tables
// have 80 and no 82: 80 is read, and the manual says that the tyre may
// stand up to 2 % of its width higher.
inline constexpr int unwrittenRatio = 80;

// The flotation sizes read: 20 to 45 inches high, 6 to 20 inches wide.
inline constexpr int lowestFlotationInches = 20;
inline constexpr int highestFlotationInches = 45;
inline constexpr int lowestFlotationWidthInches = 6;
inline constexpr int highestFlotationWidthInches = 20;

// Reads a marking as people write it, letters in either case, spaces
// anywhere between its parts: "205/55 R16 91V", "205/55 r16 91 v",
// "205-55-16", "205 55 16", "205/55/16", "205 55 R16", "195R15" (series
// 80, above), "31x10.50 R15 109S", "33x12.50R17LT",
// "225/45 ZR17 94W XL", "P205/55R16", "205/55 R16 C 104/102T",
// "215/75 R17,5 C 110/108R", "245/35 ZR20 (95Y)", "LT265/75R16 123/120R",
// "205/55 R16 91H M+S 3PMSF TL", "225/45 R17 94W XL RF DOT 4B 3J 8DH 2522".
// Any bytes are safe.
MarkingReading readMarking(std::string_view text);

// The marking written the usual way, whatever way it was typed:
// "225/45 ZR17 94W XL", "P205/55 R16", "215/75 R17.5 C 110/108R",
// "205/55 R16 91H M+S 3PMSF". Its sizes keep their point, as on the tyre;
// the DOT code is not part of it.
std::string markingText(const TyreMarking &marking);

// The size as the tyre marks it, without what it carries: "P205/55 R16",
// "225/45 ZR17", "215/65 R16 C", "33x12.50 R17LT".
std::string markedSizeText(const TyreMarking &marking);

// A whole marking to copy for a tyre already known, in its own size: its
// load index and speed symbol are an illustration, which the user puts
// right from the sidewall. "205/55 R15 91V", "215/65 R16 C 104/102T",
// "31x10.50 R15 109S". Refusals of a text not read keep a fixed example.
std::string exampleMarkingText(const TyreMarking &marking);

// The size alone as on the tyre, "205/55 ZR16", "31x10.50 R15",
// "33x12.50 R17LT", without the P or LT before it.
std::string sizeDesignationText(const TyreMarking &marking);
// A flotation size's width, "10.50" or "10,50".
std::string flotationWidthText(const FlotationSize &flotation, std::string_view separator);

// What a word beside the size says of the tyre.
enum class MarkingWordMeaning { Commercial, ExtraLoad, MudAndSnow, Alpine, Tubeless };
struct MarkingWord
{
    std::string_view text;
    MarkingWordMeaning meaning;
};
// Every word the reader takes beside the size, the service and the DOT code,
// in any case; the first of each meaning is its usual form. The help and the
// manuals name them all.
inline constexpr std::array<MarkingWord, 12> markingWords = {{
    {"C", MarkingWordMeaning::Commercial},
    {"XL", MarkingWordMeaning::ExtraLoad},
    {"RF", MarkingWordMeaning::ExtraLoad},
    {"REINF", MarkingWordMeaning::ExtraLoad},
    {"REINFORCED", MarkingWordMeaning::ExtraLoad},
    {"EXTRA LOAD", MarkingWordMeaning::ExtraLoad},
    {"M+S", MarkingWordMeaning::MudAndSnow},
    {"M.S", MarkingWordMeaning::MudAndSnow},
    {"M&S", MarkingWordMeaning::MudAndSnow},
    {"3PMSF", MarkingWordMeaning::Alpine},
    {"TL", MarkingWordMeaning::Tubeless},
    {"TUBELESS", MarkingWordMeaning::Tubeless},
}};

// "C, XL (ou RF, REINF, REINFORCED, EXTRA LOAD), M+S (ou M.S, M&S), 3PMSF,
// TL (ou TUBELESS)".
std::string markingWordsText();

// A marking of the size alone.
TyreMarking sizeMarking(const SizeDesignation &size);

} // namespace tyrecompare
