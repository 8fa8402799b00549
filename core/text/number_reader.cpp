// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_reader.h"

#include "number_text.h"
#include "reader_text.h"
#include "units.h"

#include <cmath>

namespace tyrecompare {

namespace {

constexpr std::size_t longestNumber = 24;

std::string withUnit(const NumberRule &rule, std::string text)
{
    return rule.unit.empty() ? text : text + std::string(unitSpace) + std::string(rule.unit);
}

NumberReading refuse(std::string_view text, const std::string &why)
{
    return {std::nullopt, quoted(text) + " " + why};
}

// The number without the spaces around it and the rule's own unit, which
// may follow it as people write it: "2,2 bar", "10\u00A0mm".
std::string_view numberPart(std::string_view text, const NumberRule &rule)
{
    text = trimmedSpaces(text);
    if (!rule.unit.empty() && text.size() > rule.unit.size()
        && equalsIgnoringCase(text.substr(text.size() - rule.unit.size()), rule.unit))
        text = withoutTrailingSpaces(text.substr(0, text.size() - rule.unit.size()));
    return text;
}

struct Figures
{
    double value = 0;
    std::size_t decimals = 0;
};

// A sign, digits, then at most one separator and its decimals: never an
// exponent, a NaN, an infinity or a grouping, whatever a C library would
// take. Nothing when the text is anything else.
std::optional<Figures> figuresOf(std::string_view text)
{
    std::size_t at = 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    } else if (text.substr(at, 3) == "\xE2\x88\x92") { // U+2212, the minus sign
        negative = true;
        at += 3;
    }
    Figures figures;
    std::size_t wholeDigits = 0;
    while (at < text.size() && isAsciiDigit(text[at])) {
        figures.value = figures.value * 10 + (text[at] - '0');
        ++wholeDigits;
        ++at;
    }
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        ++at;
        double scale = 1;
        while (at < text.size() && isAsciiDigit(text[at])) {
            scale /= 10;
            figures.value += (text[at] - '0') * scale;
            ++figures.decimals;
            ++at;
        }
    }
    if (at != text.size() || wholeDigits + figures.decimals == 0)
        return std::nullopt;
    if (negative)
        figures.value = -figures.value;
    return figures;
}

} // namespace

std::string rangeText(const NumberRule &rule, std::string_view separator)
{
    return withUnit(rule, "de " + generalText(rule.lowest, separator) + " à " + generalText(rule.highest, separator));
}

std::string numberFormsText(const NumberRule &rule)
{
    std::string text = std::string(rule.what) + " s’écrit en chiffres, " + rangeText(rule, ",");
    if (rule.decimals > 0)
        text += ", avec une virgule ou un point pour les décimales";
    return text;
}

NumberReading readNumber(std::string_view text, const NumberRule &rule)
{
    text = numberPart(text, rule);
    if (characterCount(text) > longestNumber)
        return refuse(text, "est trop long pour un nombre ; " + numberFormsText(rule) + ".");
    if (text.empty())
        return {std::nullopt, "aucun nombre n’est écrit ; " + numberFormsText(rule) + "."};
    const std::optional<Figures> figures = figuresOf(text);
    if (!figures)
        return refuse(text, "n’est pas un nombre ; " + numberFormsText(rule) + ".");
    if (figures->decimals > static_cast<std::size_t>(rule.decimals))
        return refuse(text,
            rule.decimals == 0 ? "n’est pas un nombre entier ; " + numberFormsText(rule) + "."
                               : "a trop de décimales ; " + numberFormsText(rule) + ".");
    const double value = figures->value;
    if (!(value >= rule.lowest && value <= rule.highest))
        return refuse(text, "est hors de la plage : " + std::string(rule.what) + " va " + rangeText(rule, ",") + ".");
    // "-0" is 0.
    return {value == 0 ? 0.0 : value, {}};
}

} // namespace tyrecompare
