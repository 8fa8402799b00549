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

// The text with its leading spaces removed; with its trailing ones; with
// both.
std::string_view withoutLeadingSpaces(std::string_view text);
std::string_view withoutTrailingSpaces(std::string_view text);
std::string_view trimmedSpaces(std::string_view text);

// The characters of a text, as the readers' limits count them: a UTF-8
// sequence is one, and so is each byte that begins none.
std::size_t characterCount(std::string_view text);

// The run of non-space bytes that covers offset `at` of `text` (the next
// one when `at` is on a space; empty at the end).
std::string_view tokenAt(std::string_view text, std::size_t at);

// "« 91Ü »": the text without its spaces at either end between French
// quotation marks, as valid UTF-8 (a
// byte that is not, or a control character, becomes U+FFFD) and cut after
// a few dozen characters with "…", so that any input gives a short, valid
// sentence.
std::string quoted(std::string_view text);

inline bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Offsets move forwards over the text with these.
inline void skipSpaces(std::string_view text, std::size_t &at)
{
    while (at < text.size()) {
        const std::size_t length = spaceLength(text.substr(at));
        if (length == 0)
            return;
        at += length;
    }
}

// Whether `at` is at the end of the text or on a space.
inline bool atTokenEnd(std::string_view text, std::size_t at)
{
    return at >= text.size() || spaceLength(text.substr(at)) != 0;
}

// The digits from `at`: their value, kept for up to four of them so that a
// long run reads as too long rather than as an overflowed number.
struct DigitRun
{
    int value = 0;
    std::size_t digits = 0;
};
inline DigitRun digitsAt(std::string_view text, std::size_t &at)
{
    DigitRun run;
    while (at < text.size() && isAsciiDigit(text[at])) {
        if (run.digits < 4)
            run.value = run.value * 10 + (text[at] - '0');
        ++run.digits;
        ++at;
    }
    return run;
}

inline char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// ASCII letters compared without case; any other byte only to itself.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// A reader's sentence after what it is about and a colon, "Proposition 2 :
// la largeur…": its first letter lowered, unless it starts a word in
// capitals ("DOT"). Lowers A to Z and the accented capitals of French.
std::string afterColon(std::string_view sentence);

} // namespace tyrecompare
