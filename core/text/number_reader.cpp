// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_reader.h"

#include "number_text.h"
#include "reader_text.h"

#include <cmath>

namespace tyrecompare {

namespace {

constexpr std::size_t longestNumber = 24;

std::string withUnit(const NumberRule &rule, std::string text)
{
    return rule.unit.empty() ? text : text + " " + std::string(rule.unit);
}

std::string accepted(const NumberRule &rule)
{
    std::string text = std::string(rule.what) + " s’écrit en chiffres, " + rangeText(rule, ",");
    if (rule.decimals > 0)
        text += ", avec une virgule ou un point pour les décimales";
    return text;
}

NumberReading refuse(std::string_view text, const std::string &why)
{
    return {std::nullopt, quoted(text) + " " + why};
}

} // namespace

std::string rangeText(const NumberRule &rule, std::string_view separator)
{
    return withUnit(rule, "de " + generalText(rule.lowest, separator) + " à " + generalText(rule.highest, separator));
}

NumberReading readNumber(std::string_view text, const NumberRule &rule)
{
    // Spaces are found walking forwards: a byte inside a no-break space
    // must not be taken for the end of the number.
    text = withoutLeadingSpaces(text);
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t space = spaceLength(text.substr(at));
        if (space == 0)
            end = ++at;
        else
            at += space;
    }
    text = text.substr(0, end);
    // The rule's own unit may follow, as people write it: "2,2 bar".
    if (!rule.unit.empty() && text.size() > rule.unit.size()
        && equalsIgnoringCase(text.substr(text.size() - rule.unit.size()), rule.unit)) {
        text.remove_suffix(rule.unit.size());
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
    }
    if (text.size() > longestNumber)
        return refuse(text, "est trop long pour un nombre ; " + accepted(rule) + ".");
    if (text.empty())
        return {std::nullopt, "aucun nombre n’est écrit ; " + accepted(rule) + "."};

    std::size_t at = 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    } else if (text.substr(at, 3) == "\xE2\x88\x92") { // U+2212, the minus sign
        negative = true;
        at += 3;
    }
    // Digits, then at most one separator and its decimals: never an
    // exponent, a NaN, an infinity or a grouping, whatever a C library
    // would take.
    double value = 0;
    std::size_t wholeDigits = 0;
    while (at < text.size() && isAsciiDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        ++wholeDigits;
        ++at;
    }
    std::size_t decimals = 0;
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        ++at;
        double scale = 1;
        while (at < text.size() && isAsciiDigit(text[at])) {
            scale /= 10;
            value += (text[at] - '0') * scale;
            ++decimals;
            ++at;
        }
    }
    if (at != text.size() || wholeDigits + decimals == 0)
        return refuse(text, "n’est pas un nombre ; " + accepted(rule) + ".");
    if (decimals > static_cast<std::size_t>(rule.decimals))
        return refuse(text,
            rule.decimals == 0 ? "n’est pas un nombre entier ; " + accepted(rule) + "."
                               : "a trop de décimales ; " + accepted(rule) + ".");
    if (negative)
        value = -value;
    if (!(value >= rule.lowest && value <= rule.highest))
        return refuse(text, "est hors de la plage : " + std::string(rule.what) + " va " + rangeText(rule, ",") + ".");
    // "-0" is 0.
    return {value == 0 ? 0.0 : value, {}};
}

} // namespace tyrecompare
