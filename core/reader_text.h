// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tyrecompare {

// What the marking and wheel readers share: how they split what people
// type and how they quote it back in a French sentence.

// Spaces as people type them, French ones included: the ASCII blanks, the
// no-break space (U+00A0) and the narrow no-break space (U+202F). Gives the
// number of bytes of the space at the start of the text, 0 if none.
std::size_t spaceLength(std::string_view text);

// The text with its leading spaces removed.
std::string_view withoutLeadingSpaces(std::string_view text);

// The run of non-space bytes that covers offset `at` of `text` (the next
// one when `at` is on a space; empty at the end).
std::string_view tokenAt(std::string_view text, std::size_t at);

// "« 91Ü »": the text between French quotation marks, as valid UTF-8 (a
// byte that is not, or a control character, becomes U+FFFD) and cut after
// a few dozen characters with "…", so that any input gives a short, valid
// sentence.
std::string quoted(std::string_view text);

bool isAsciiDigit(char c);

// Offsets move forwards over the text with these.
void skipSpaces(std::string_view text, std::size_t &at);
// Whether `at` is at the end of the text or on a space.
bool atTokenEnd(std::string_view text, std::size_t at);

// The digits from `at`: their value, kept for up to four of them so that a
// long run reads as too long rather than as an overflowed number.
struct DigitRun
{
    int value = 0;
    std::size_t digits = 0;
};
DigitRun digitsAt(std::string_view text, std::size_t &at);

// ASCII letters compared without case; any other byte only to itself.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
char asciiUpper(char c);

} // namespace tyrecompare
