// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tyrecompare {

// A short display text held by value, so formatting never allocates.
class DisplayText
{
public:
    static constexpr std::size_t capacity = 96;

    std::string_view view() const { return {m_data.data(), m_size}; }
    operator std::string_view() const { return view(); }

    void append(char c);
    void append(std::string_view s);
    void appendRepeated(char c, std::size_t count);
    // The number in decimal digits, as std::to_chars writes it.
    void append(std::uint64_t number);

private:
    // Left uninitialised: only the first m_size characters are ever read.
    std::array<char, capacity> m_data;
    std::size_t m_size = 0;
};

// The decimal separator (UTF-8) comes from the user's locale; it is never
// hard-wired here and no thousands grouping is ever written.

// Plain form: seven significant digits, trailing zeros dropped ("205", "16.5").
DisplayText formatGeneral(float value, std::string_view decimalSeparator);

// "0.0": one decimal, halves away from zero ("606.5", "-4.6").
DisplayText formatOneDecimal(float value, std::string_view decimalSeparator);

// "0.0%": the fraction times 100, one decimal, then '%' ("4.4%").
DisplayText formatPercent(float fraction, std::string_view decimalSeparator);

// A value as "0.0" shows it, counted in tenths (606.5 gives 6065), so that
// sums and gaps of shown values can be worked out exactly. For finite values
// below 10^17 in size.
std::int64_t tenthsShown(float value);

// The plain form as a string, for sentences: "205", "16,5".
std::string generalText(double value, std::string_view decimalSeparator);

// "00": at least two digits, never truncated ("07", "123").
DisplayText formatTwoDigits(int value);

} // namespace tyrecompare
