// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tyrecompare {

// What the marking and wheel readers share: how they split what people
// type and how they quote it back in a French sentence.

// The readers call these for every byte: inline, they make reading a
// marking about twice as fast (bench_core's readSizeAsMarking and
// readFullMarking).

// Spaces as people type them, French ones included: the ASCII blanks, the
// no-break space (U+00A0) and the narrow no-break space (U+202F). Gives the
// number of bytes of the space at the start of the text, 0 if none.
inline std::size_t spaceLength(std::string_view text)
{
    // Byte by byte rather than through substr(), which GCC will not inline.
    if (text.empty())
        return 0;
    const char c = text[0];
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    if (c == '\xC2')
        return text.size() >= 2 && text[1] == '\xA0' ? 2 : 0;
    if (c == '\xE2')
        return text.size() >= 3 && text[1] == '\x80' && text[2] == '\xAF' ? 3 : 0;
    return 0;
}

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
// Inline: the marking reader asks it of every word it meets.
inline bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiUpper(a[i]) != asciiUpper(b[i]))
            return false;
    }
    return true;
}

} // namespace tyrecompare
