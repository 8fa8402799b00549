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

void DisplayText::append(std::uint64_t number)
{
    std::array<char, 20> digits; // 2^64 has twenty
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    append(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

namespace {

// Non-finite values cannot come from the size tables; write them plainly
// rather than misread them.
bool appendNonFinite(DisplayText &text, float value)
{
    if (std::isfinite(value))
        return false;
    text.append(std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity"));
    return true;
}

// The seven-digit form scaled by 10^scale and rounded to one decimal place,
// halves away from zero: tenths x 10^trailingZeros.
struct Tenths
{
    bool negative = false;
    std::uint64_t tenths = 0;
    int trailingZeros = 0; // only for values too large for 64 bits of tenths
};

Tenths roundToTenths(const SevenDigits &form, int scale)
{
    // Digits kept: those before the point plus one after it.
    const int kept = form.digits == 0 ? 0 : form.exponent + scale + 2;
    Tenths result;
    result.negative = form.negative;
    if (kept >= significantDigits) {
        result.tenths = form.digits;
        result.trailingZeros = kept - significantDigits;
        if (result.trailingZeros <= 12) {
            result.tenths *= powersOfTen[static_cast<std::size_t>(result.trailingZeros)];
            result.trailingZeros = 0;
        }
    } else if (kept >= 0) {
        const auto divisor
            = static_cast<std::uint32_t>(powersOfTen[static_cast<std::size_t>(significantDigits - kept)]);
        result.tenths = form.digits / divisor;
        if ((form.digits % divisor) * 2 >= divisor)
            ++result.tenths;
    }
    return result;
}

// Writes the seven-digit form scaled by 10^scale with one decimal.
DisplayText oneDecimal(float value, int scale, std::string_view decimalSeparator)
{
    DisplayText text;
    if (appendNonFinite(text, value))
        return text;
    const Tenths rounded = roundToTenths(toSevenDigits(value), scale);

    // A value that rounds to zero carries no sign.
    if (rounded.negative && rounded.tenths != 0)
        text.append('-');
    if (rounded.trailingZeros > 0) {
        text.append(rounded.tenths);
        text.appendRepeated('0', static_cast<std::size_t>(rounded.trailingZeros - 1));
        text.append(decimalSeparator);
        text.append('0');
        return text;
    }
    text.append(rounded.tenths / 10);
    text.append(decimalSeparator);
    text.append(static_cast<char>('0' + rounded.tenths % 10));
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

std::int64_t tenthsShown(float value)
{
    if (!std::isfinite(value))
        return 0;
    const Tenths rounded = roundToTenths(toSevenDigits(value), 0);
    const auto tenths = static_cast<std::int64_t>(rounded.tenths);
    return rounded.negative ? -tenths : tenths;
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
    text.append(std::uint64_t{magnitude});
    return text;
}

std::string generalText(double value, std::string_view decimalSeparator)
{
    return std::string(formatGeneral(static_cast<float>(value), decimalSeparator));
}

} // namespace tyrecompare
