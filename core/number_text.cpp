// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include "seven_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tyrecompare {

void DisplayText::append(char c)
{
    if (m_size < capacity)
        m_data[m_size++] = c;
}

void DisplayText::append(std::string_view s)
{
    // Texts are a few characters long: a plain loop beats a call to memcpy.
    const std::size_t count = std::min(s.size(), capacity - m_size);
    for (std::size_t i = 0; i < count; ++i)
        m_data[m_size + i] = s[i];
    m_size += count;
}

void DisplayText::appendRepeated(char c, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        append(c);
}

namespace {

void appendNumber(DisplayText &text, std::uint64_t number)
{
    std::array<char, 20> buffer;
    std::size_t start = buffer.size();
    do {
        buffer[--start] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    text.append(std::string_view(buffer.data() + start, buffer.size() - start));
}

// Non-finite values cannot come from the size tables; write them plainly
// rather than misread them.
bool appendNonFinite(DisplayText &text, float value)
{
    if (std::isfinite(value))
        return false;
    text.append(std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity"));
    return true;
}

// Writes the seven-digit form scaled by 10^scale, rounded to one decimal
// place with halves away from zero.
DisplayText oneDecimal(float value, int scale, std::string_view decimalSeparator)
{
    DisplayText text;
    if (appendNonFinite(text, value))
        return text;
    const SevenDigits form = toSevenDigits(value);

    // Digits kept: those before the point plus one after it.
    const int kept = form.digits == 0 ? 0 : form.exponent + scale + 2;
    std::uint64_t tenths = 0; // the result in tenths, when it fits
    int trailingZeros = 0; // tenths x 10^trailingZeros for huge values
    if (kept >= significantDigits) {
        tenths = form.digits;
        trailingZeros = kept - significantDigits;
        if (trailingZeros <= 12) {
            tenths *= powersOfTen[static_cast<std::size_t>(trailingZeros)];
            trailingZeros = 0;
        }
    } else if (kept >= 0) {
        const auto divisor
            = static_cast<std::uint32_t>(powersOfTen[static_cast<std::size_t>(significantDigits - kept)]);
        tenths = form.digits / divisor;
        if ((form.digits % divisor) * 2 >= divisor)
            ++tenths;
    }

    // A value that rounds to zero carries no sign.
    if (form.negative && tenths != 0)
        text.append('-');
    if (trailingZeros > 0) {
        appendNumber(text, tenths);
        text.appendRepeated('0', static_cast<std::size_t>(trailingZeros - 1));
        text.append(decimalSeparator);
        text.append('0');
        return text;
    }
    appendNumber(text, tenths / 10);
    text.append(decimalSeparator);
    text.append(static_cast<char>('0' + tenths % 10));
    return text;
}

} // namespace

DisplayText formatGeneral(float value, std::string_view decimalSeparator)
{
    DisplayText text;
    if (appendNonFinite(text, value))
        return text;
    const SevenDigits form = toSevenDigits(value);
    if (form.digits == 0) {
        text.append('0');
        return text;
    }
    std::array<char, significantDigits> buffer{};
    std::to_chars(buffer.data(), buffer.data() + buffer.size(), form.digits);
    int significant = significantDigits;
    while (buffer[static_cast<std::size_t>(significant - 1)] == '0')
        --significant;
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(significant));

    if (form.negative)
        text.append('-');
    const int beforePoint = form.exponent + 1;
    if (beforePoint <= 0) {
        text.append('0');
        text.append(decimalSeparator);
        text.appendRepeated('0', static_cast<std::size_t>(-beforePoint));
        text.append(digits);
    } else if (beforePoint >= significant) {
        text.append(digits);
        text.appendRepeated('0', static_cast<std::size_t>(beforePoint - significant));
    } else {
        text.append(digits.substr(0, static_cast<std::size_t>(beforePoint)));
        text.append(decimalSeparator);
        text.append(digits.substr(static_cast<std::size_t>(beforePoint)));
    }
    return text;
}

DisplayText formatOneDecimal(float value, std::string_view decimalSeparator)
{
    return oneDecimal(value, 0, decimalSeparator);
}

DisplayText formatPercent(float fraction, std::string_view decimalSeparator)
{
    // Multiplying the decimal form by 100 is exact: it only moves the point.
    DisplayText text = oneDecimal(fraction, 2, decimalSeparator);
    text.append('%');
    return text;
}

DisplayText formatTwoDigits(int value)
{
    DisplayText text;
    if (value < 0)
        text.append('-');
    // Unsigned negation keeps the most negative int defined.
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    if (magnitude < 10)
        text.append('0');
    appendNumber(text, magnitude);
    return text;
}

} // namespace tyrecompare
