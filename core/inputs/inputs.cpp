// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputs.h"

#include "inflation.h"
#include "reader_text.h"
#include "size_designation.h"
#include "terms.h"
#include "units.h"

#include <algorithm>
#include <array>

namespace tyrecompare {

MarkedTyre markedTyre(const TyreSize &size)
{
    return {size, sizeMarking(designationOf(size))};
}

TyreSize flotationTyreSize(const TyreMarking &marking)
{
    TyreSize size;
    if (!marking.flotation)
        return size;
    const float rim = RimSize{marking.size.wheelSizeTenths}.inches();
    const float diameter = static_cast<float>(marking.flotation->diameterTenths) / 10.0f;
    const float width = static_cast<float>(marking.flotation->widthHundredths) / 100.0f;
    size.width = width * static_cast<float>(millimetresPerInch);
    size.ratio = 50.0f * (diameter - rim) / width;
    size.wheelSize = rim;
    return size;
}

TyreReading readSheetTyre(std::string_view text, const SizeTables &tables)
{
    MarkingReading reading = readMarking(text);
    if (reading && reading.marking->flotation)
        return {MarkedTyre{flotationTyreSize(*reading.marking), *reading.marking}, {}};
    return readTyre(text, tables);
}

TyresReading readSheetTyres(std::string_view text, const SizeTables &tables)
{
    TyresReading reading;
    // A semicolon is never part of a marking, nor a byte of another UTF-8
    // character.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        start = end + 1;
        if (blank(part))
            continue;
        TyreReading tyre = readSheetTyre(part, tables);
        if (!tyre)
            return {{}, std::move(tyre.error), reading.tyres.size()};
        reading.tyres.push_back(*tyre.tyre);
    }
    return reading;
}

TyreReading readTyre(std::string_view text, const SizeTables &tables)
{
    MarkingReading reading = readMarking(text);
    if (!reading)
        return {std::nullopt, std::move(reading.error)};
    if (reading.marking->flotation)
        return {std::nullopt,
            quoted(sizeDesignationText(*reading.marking))
                + " est une dimension en pouces, hors des tables des dimensions.",
            true};
    const std::optional<TyreSize> size = sizeFor(reading.marking->size, tables);
    if (!size)
        return {std::nullopt, notInTablesText(reading.marking->size, tables)};
    return {MarkedTyre{*size, *reading.marking}, {}};
}

std::string withWayOut(std::string_view refusal, std::string_view wayOut)
{
    if (refusal.ends_with('.'))
        refusal.remove_suffix(1);
    return std::string(refusal) + " : " + std::string(wayOut) + ".";
}

WheelReading readWheelFor(std::string_view text, const SizeDesignation &tyre, std::string_view decimalSeparator)
{
    WheelReading reading = readWheel(text);
    if (reading && !sameDiameter(*reading.wheel, tyre))
        return {std::nullopt, diameterMismatchText(*reading.wheel, tyre, decimalSeparator)};
    return reading;
}

NumberReading readSpacer(std::string_view text)
{
    return readNumber(text, spacerRule);
}

NumberReading readPressure(std::string_view text)
{
    return readNumber(text, pressureRule);
}

bool blank(std::string_view text)
{
    return withoutLeadingSpaces(text).empty();
}

std::string placardFormsText(std::string_view name)
{
    return "une pression pour les " + std::string(bothAxlesText) + ", ou celle de l’" + axleWord(0)
        + " puis celle de l’" + axleWord(1) + " séparées d’une barre, comme " + std::string(name) + " 2.2/2.5";
}

PlacardReading readPlacard(std::string_view text, std::string_view name)
{
    const std::size_t slash = text.find('/');
    const std::array<std::string_view, 2> axles
        = {text.substr(0, slash), slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1)};
    if (slash != std::string_view::npos && axles[1].find('/') != std::string_view::npos)
        return {std::nullopt, std::string(name) + " attend " + placardFormsText(name) + ", pas " + quoted(text) + "."};
    // Of two pressures, the refusal says which axle's it is: "2.2/" lacks
    // the rear's.
    std::array<double, 2> bars{};
    for (std::size_t i = 0; i < (slash == std::string_view::npos ? 1U : 2U); ++i) {
        const NumberReading reading = readPressure(axles[i]);
        if (!reading)
            return {std::nullopt,
                std::string(name)
                    + (slash == std::string_view::npos ? "" : ", pression " + axleWord(static_cast<int>(i))) + " : "
                    + reading.error};
        bars[i] = *reading.value;
    }
    return {PlacardPressures{bars[0], slash == std::string_view::npos ? std::nullopt : std::optional(bars[1])}, {}};
}

HandoutReading readHandoutField(std::string_view text, HandoutField field, std::string_view name)
{
    const std::string_view trimmed = trimmedSpaces(text);
    const std::string example = "par exemple « " + std::string(handoutTerms[field].example) + " »";
    const std::string limit = std::to_string(handoutFieldLimit) + " caractères";
    if (trimmed.empty())
        return {std::nullopt,
            std::string(name) + " attend un texte d’au plus " + limit + ", " + example + ", pas un texte vide."};
    // A line break or a tab would break the sheet's lines.
    for (const char c : trimmed) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return {std::nullopt,
                std::string(name) + " : " + quoted(trimmed)
                    + " passe à la ligne ou contient un caractère de commande ; donnez le texte sur une ligne, "
                    + example + "."};
    }
    if (const std::size_t count = characterCount(trimmed); count > handoutFieldLimit)
        return {std::nullopt,
            std::string(name) + " : " + quoted(trimmed) + " a " + std::to_string(count)
                + " caractères, la fiche en tient au plus " + std::to_string(handoutFieldLimit) + " ; abrégez-le, "
                + example + "."};
    return {std::string(trimmed), {}};
}

PlacardReading readPlacardFields(std::string_view front, std::string_view rear)
{
    // Each refusal names its axle, as the command line's does, whatever
    // the fields are called where they are typed.
    const auto axleName = [](std::size_t axle) { return "Pression " + axleWord(static_cast<int>(axle)) + " : "; };
    std::array<std::optional<double>, 2> bars;
    const std::array<std::string_view, 2> axles = {front, rear};
    for (std::size_t i = 0; i < axles.size(); ++i) {
        if (blank(axles[i]))
            continue;
        const NumberReading reading = readPressure(axles[i]);
        if (!reading)
            return {std::nullopt, axleName(i) + reading.error};
        bars[i] = reading.value;
    }
    if (!bars[0] && bars[1])
        return {std::nullopt,
            axleName(0) + "aucun nombre n’est écrit ; donnez-la avec celle de l’" + axleWord(1) + ", ou seule pour les "
                + std::string(bothAxlesText) + ", comme 2,2."};
    if (!bars[0])
        return {};
    return {PlacardPressures{*bars[0], bars[1]}, {}};
}

} // namespace tyrecompare
