// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the marking, wheel and number readers and to the
// readers of every input and, when a
// reading succeeds, to everything computed from what was read; what is
// written back reads back the same. Built and run by scripts/fuzz.sh,
// outside CI.
#include "comparison.h"
#include "inflation.h"
#include "inputs.h"
#include "marking_rule.h"
#include "number_reader.h"
#include "reader_text.h"
#include "tyre_marking.h"
#include "wheel_fit.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tyrecompare;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A refusal is one sentence a terminal or a window shows as it is: valid
// UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF), no
// control byte, ending with a full stop.
void checkRefusal(std::string_view sentence)
{
    check(!sentence.empty() && sentence.back() == '.');
    for (std::size_t i = 0; i < sentence.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(sentence[at]); };
        const unsigned char lead = byte(i);
        check(lead >= 0x20 && lead != 0x7F);
        const std::size_t length = lead < 0x80 ? 1
            : lead < 0xC2                      ? 0
            : lead < 0xE0                      ? 2
            : lead < 0xF0                      ? 3
            : lead < 0xF5                      ? 4
                                               : 0;
        check(length != 0 && i + length <= sentence.size());
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            check((byte(i + k) & 0xC0) == 0x80);
            code = code << 6 | (byte(i + k) & 0x3F);
        }
        constexpr std::uint32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
        check(code >= lowest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF));
        i += length;
    }
}

// A refusal is one valid sentence; a success says nothing.
template <typename Reading> void checkSentence(const Reading &reading)
{
    check(reading.error.empty() == static_cast<bool>(reading));
    if (!reading)
        checkRefusal(reading.error);
}

void useMarking(const TyreMarking &marking)
{
    if (marking.loadIndex)
        check(loadKilograms(*marking.loadIndex).has_value());
    if (marking.speedSymbol) {
        const std::optional<int> kmh = speedSymbolKmh(*marking.speedSymbol);
        check(kmh.has_value());
        for (int speed = 0; speed <= *kmh; speed += 5) {
            const std::optional<double> percent = loadPercentAtSpeed(*marking.speedSymbol, speed);
            check(percent && *percent > 0 && *percent <= 100);
            if (marking.loadIndex)
                check(loadAtSpeed(*marking.loadIndex, *marking.speedSymbol, speed).has_value());
        }
    }
    for (Season season : {Season::Summer, Season::Winter}) {
        const SpeedCriterion speed = speedCriterion(marking, marking, season);
        // A tyre meets its own speed, unless its marking says only "more
        // than" one (then the winter exception still lets it through).
        const bool closed = speed.original && !speed.original->capacity.above;
        const bool met = closed || (speed.original && season == Season::Winter);
        check(speed.outcome == (met ? Outcome::Met : Outcome::Unknown));
        check(!speedCriterionText(speed).empty());
        speedReminderText(speed);
    }
    const LoadCriterion load = loadCriterion(marking, marking);
    check(load.outcome == (marking.loadIndex ? Outcome::Met : Outcome::Unknown));
    check(!loadCriterionText(load, ",").empty());
    passengerRuleScope(marking, marking, ".");
    check(passengerRuleApplies(marking, marking) == passengerRuleScope(marking, marking, ".").applies);
    check(!topSpeedLoadText(marking, ",").empty());
    check(!mountainLawText(marking).empty());
    if (marking.made) {
        check(marking.made->week >= 1 && marking.made->week <= 53);
        check(!manufactureText(*marking.made).empty());
        using namespace std::chrono;
        check(!ageText(*marking.made, year{2026} / December / 16).empty());
    }
    // Written the usual way, the marking reads back the same, but for the
    // DOT code, which the usual way leaves out.
    const MarkingReading again = readMarking(markingText(marking));
    check(static_cast<bool>(again));
    TyreMarking undated = marking;
    undated.made.reset();
    check(again.marking->size.width == undated.size.width && again.marking->size.ratio == undated.size.ratio
        && again.marking->size.wheelSizeTenths == undated.size.wheelSizeTenths);
    check(again.marking->loadIndex == undated.loadIndex && again.marking->dualLoadIndex == undated.dualLoadIndex
        && again.marking->speedSymbol == undated.speedSymbol && again.marking->winter() == undated.winter()
        && again.marking->extraLoad == undated.extraLoad);
    const RimRange range = rimRangeFor(marking.size.width, marking.size.ratio);
    check(range.lowestHalfInches <= range.measuringHalfInches && range.measuringHalfInches <= range.highestHalfInches);
    sectionWidthOnRim(marking.size.width, marking.size.ratio, range.lowestHalfInches);
}

void useWheel(const Wheel &wheel)
{
    const WheelReading again = readWheel(wheelText(wheel));
    check(static_cast<bool>(again) && again.wheel->widthHalfInches == wheel.widthHalfInches
        && again.wheel->diameterTenths == wheel.diameterTenths
        && again.wheel->offsetMillimetres == wheel.offsetMillimetres && again.wheel->bolts == wheel.bolts);
    const SizeDesignation tyre{205, 55, wheel.diameterTenths};
    check(sameDiameter(wheel, tyre));
    diameterMismatchText(wheel, {205, 55, wheel.diameterTenths + 10}, ",");
    const WheelAndTyre fitted{wheel, tyre};
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    const EdgeMoves none = edgeMoves(fitted, fitted);
    check(near(none.rimOuter, 0) && near(none.rimInner, 0) && near(none.tyreOuter, 0) && near(none.track, 0));
    const EdgeMoves spaced = edgeMoves(fitted, fitted, 10);
    // A spacer moves every edge outwards by its thickness.
    check(near(spaced.rimOuter, 10) && near(spaced.rimInner, -10) && near(spaced.tyreInner, -10)
        && near(spaced.track, 20));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const MarkingReading marking = readMarking(text);
    checkSentence(marking);
    if (marking)
        useMarking(*marking.marking);
    const WheelReading wheel = readWheel(text);
    checkSentence(wheel);
    if (wheel)
        useWheel(*wheel.wheel);
    const NumberReading number = readNumber(text, spacerRule);
    checkSentence(number);
    if (number)
        check(*number.value >= spacerRule.lowest && *number.value <= spacerRule.highest);
    const TyreReading tyre = readTyre(text, SizeTables::filled());
    checkSentence(tyre);
    check(static_cast<bool>(tyre) <= static_cast<bool>(marking));
    if (tyre)
        check(sizeFor(tyre.tyre->marking.size, SizeTables::filled()) == tyre.tyre->size);
    // A sheet reads what the main window reads, and flotation sizes, whose
    // figures come from their inches: a diameter above the rim.
    const TyreReading sheetTyre = readSheetTyre(text, SizeTables::filled());
    checkSentence(sheetTyre);
    check(static_cast<bool>(tyre) <= static_cast<bool>(sheetTyre));
    check(static_cast<bool>(sheetTyre) <= static_cast<bool>(marking));
    if (sheetTyre && sheetTyre.tyre->marking.flotation) {
        const TyreFigures figures = figuresOf(sheetTyre.tyre->size);
        check(std::isfinite(figures.diameter) && figures.diameter > sheetTyre.tyre->size.wheelSize * 25.4f);
    }
    const WheelReading fitted = readWheelFor(text, {205, 55, 160}, ",");
    checkSentence(fitted);
    if (fitted)
        check(fitted.wheel->diameterTenths == 160);
    checkSentence(readSpacer(text));
    checkSentence(readPressure(text));
    const HandoutReading handout = readHandoutField(text, CustomerField, "--client");
    checkSentence(handout);
    if (handout)
        check(!handout.text->empty() && characterCount(*handout.text) <= handoutFieldLimit);
    for (const PlacardReading &placard :
        {readPlacard(text, "--pressure"), readPlacardFields(text, text), readPlacardFields(text, {})}) {
        if (!placard.error.empty())
            checkRefusal(placard.error);
        if (placard.placard)
            check(placard.placard->front >= pressureRule.lowest && placard.placard->front <= pressureRule.highest);
    }
    return 0;
}
