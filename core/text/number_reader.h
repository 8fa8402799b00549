// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tyrecompare {

// What a number typed by a person stands for, and the range it must lie
// in: the one place where a figure's limits are stated, which the command
// line, the window's fields, the help and the manual all follow.
struct NumberRule
{
    std::string_view what; // "l’épaisseur d’une cale", as the sentence names it
    std::string_view unit; // "mm", or empty
    double lowest = 0;
    double highest = 0;
    int decimals = 1; // at most this many digits after the separator
};

struct NumberReading
{
    std::optional<double> value;
    std::string error; // French, naming the text and what is accepted

    explicit operator bool() const { return value.has_value(); }
};

// Reads "10", "10,5", "10.5", " +10 ", "10 mm" as people type them: the
// comma and the point both taken as the decimal separator, the rule's unit
// after the number or not. NaN, infinities, exponents,
// thousands separators, hexadecimal and anything beyond the rule's decimals
// or range are refused with one French sentence. Any bytes are safe.
NumberReading readNumber(std::string_view text, const NumberRule &rule);

// "de 0 à 50 mm", with the rule's own figures and the given separator.
std::string rangeText(const NumberRule &rule, std::string_view decimalSeparator);

// What readNumber takes, as its refusals and the help say it: "l’épaisseur
// d’une cale s’écrit en chiffres, de 0 à 50 mm, avec une virgule ou un
// point pour les décimales".
std::string numberFormsText(const NumberRule &rule);

} // namespace tyrecompare
