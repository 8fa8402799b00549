// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader_text.h"

#include <algorithm>
#include <cstdint>

namespace tyrecompare {

namespace {

constexpr std::size_t maxQuotedCharacters = 40;
constexpr std::string_view replacement = "\xEF\xBF\xBD"; // U+FFFD

unsigned char byteAt(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

// The length of the well-formed UTF-8 sequence at the start of the text
// (no overlong forms, no surrogates, nothing past U+10FFFF), 0 if there is
// none.
std::size_t sequenceLength(std::string_view text)
{
    const unsigned char lead = byteAt(text, 0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byteAt(text, i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (c < min || c > max)
            return 0;
    }
    return length;
}

} // namespace

std::size_t spaceLength(std::string_view text)
{
    if (text.empty())
        return 0;
    if (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))
        return 1;
    for (const std::string_view space : {std::string_view("\u00A0"), std::string_view("\u202F")}) {
        if (text.starts_with(space))
            return space.size();
    }
    return 0;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

std::string_view withoutLeadingSpaces(std::string_view text)
{
    while (const std::size_t length = spaceLength(text))
        text.remove_prefix(length);
    return text;
}

std::string_view withoutTrailingSpaces(std::string_view text)
{
    // Spaces are found walking forwards: the last byte of a no-break space
    // is no space by itself.
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t space = spaceLength(text.substr(at));
        if (space == 0)
            end = ++at;
        else
            at += space;
    }
    return text.substr(0, end);
}

std::string_view trimmedSpaces(std::string_view text)
{
    return withoutTrailingSpaces(withoutLeadingSpaces(text));
}

std::size_t characterCount(std::string_view text)
{
    std::size_t characters = 0;
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        text.remove_prefix(length == 0 ? 1 : length);
        ++characters;
    }
    return characters;
}

std::string_view tokenAt(std::string_view text, std::size_t at)
{
    // Spaces are found walking forwards only: a byte inside a multi-byte
    // space must not be taken for the end of a token.
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t space = spaceLength(text.substr(i));
        if (space == 0) {
            ++i;
            continue;
        }
        if (i > at && i > start)
            return text.substr(start, i - start);
        i += space;
        start = i;
    }
    return text.substr(start < text.size() ? start : text.size());
}

std::string quoted(std::string_view text)
{
    text = trimmedSpaces(text);
    std::string result = "« ";
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == maxQuotedCharacters) {
            result += "…";
            break;
        }
        const std::size_t length = sequenceLength(text);
        const unsigned char c = byteAt(text, 0);
        if (length == 0 || c < 0x20 || c == 0x7F) {
            result += replacement;
            text.remove_prefix(1);
        } else {
            result += text.substr(0, length);
            text.remove_prefix(length);
        }
        ++characters;
    }
    result += " »";
    return result;
}

std::string afterColon(std::string_view sentence)
{
    std::string text(sentence);
    if (text.empty())
        return text;
    const unsigned char c = byteAt(text, 0);
    // U+00C0 to U+00DE but U+00D7 (×), "É" C3 89 to "é" C3 A9: an accented
    // capital is never a symbol, "À" alone is the word "à".
    if (c == 0xC3 && text.size() > 1 && byteAt(text, 1) >= 0x80 && byteAt(text, 1) <= 0x9E && byteAt(text, 1) != 0x97) {
        text[1] = static_cast<char>(byteAt(text, 1) + 0x20);
        return text;
    }
    // A letter alone ("V", a speed symbol) or before a capital ("DOT") stays.
    const unsigned char after = text.size() > 1 ? byteAt(text, 1) : 0;
    if (c >= 'A' && c <= 'Z' && ((after >= 'a' && after <= 'z') || after >= 0x80))
        text[0] = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace tyrecompare
