// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include "seven_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace tyrecompare {

namespace {

void appendNumber(std::string &text, std::uint64_t number)
{
    std::array<char, 20> digits; // 2^64 has twenty
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    text.append(digits.data(), end);
}

// Non-finite values cannot come from the size tables; write them plainly
// rather than misread them.
bool appendNonFinite(std::string &text, float value)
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
std::string oneDecimal(float value, int scale, std::string_view decimalSeparator)
{
    std::string text;
    if (appendNonFinite(text, value))
        return text;
    const Tenths rounded = roundToTenths(toSevenDigits(value), scale);

    // A value that rounds to zero carries no sign.
    if (rounded.negative && rounded.tenths != 0)
        text += '-';
    if (rounded.trailingZeros > 0) {
        appendNumber(text, rounded.tenths);
        text.append(static_cast<std::size_t>(rounded.trailingZeros - 1), '0');
        text.append(decimalSeparator);
        text += '0';
        return text;
    }
    appendNumber(text, rounded.tenths / 10);
    text.append(decimalSeparator);
    text += static_cast<char>('0' + rounded.tenths % 10);
    return text;
}

} // namespace

std::string formatGeneral(float value, std::string_view decimalSeparator)
{
    std::string text;
    if (appendNonFinite(text, value))
        return text;
    const SevenDigits form = toSevenDigits(value);
    if (form.digits == 0) {
        text += '0';
        return text;
    }
    std::array<char, significantDigits> buffer{};
    std::to_chars(buffer.data(), buffer.data() + buffer.size(), form.digits);
    int significant = significantDigits;
    while (buffer[static_cast<std::size_t>(significant - 1)] == '0')
        --significant;
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(significant));

    if (form.negative)
        text += '-';
    const int beforePoint = form.exponent + 1;
    if (beforePoint <= 0) {
        text += '0';
        text.append(decimalSeparator);
        text.append(static_cast<std::size_t>(-beforePoint), '0');
        text.append(digits);
    } else if (beforePoint >= significant) {
        text.append(digits);
        text.append(static_cast<std::size_t>(beforePoint - significant), '0');
    } else {
        text.append(digits.substr(0, static_cast<std::size_t>(beforePoint)));
        text.append(decimalSeparator);
        text.append(digits.substr(static_cast<std::size_t>(beforePoint)));
    }
    return text;
}

std::string formatOneDecimal(float value, std::string_view decimalSeparator)
{
    return oneDecimal(value, 0, decimalSeparator);
}

std::string formatPercent(float fraction, std::string_view decimalSeparator)
{
    return percentText(fraction, decimalSeparator, {});
}

std::string percentText(float fraction, std::string_view decimalSeparator, std::string_view space)
{
    // Multiplying the decimal form by 100 is exact: it only moves the point.
    std::string text = oneDecimal(fraction, 2, decimalSeparator);
    text.append(space);
    text += '%';
    return text;
}

std::string wholePercentText(int percent, std::string_view space)
{
    std::string text = std::to_string(percent);
    text.append(space);
    text += '%';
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

std::string formatTwoDigits(int value)
{
    std::string text;
    if (value < 0)
        text += '-';
    // Unsigned negation keeps the most negative int defined.
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    if (magnitude < 10)
        text += '0';
    appendNumber(text, magnitude);
    return text;
}

std::string generalText(double value, std::string_view decimalSeparator)
{
    return formatGeneral(static_cast<float>(value), decimalSeparator);
}

std::string signedOneDecimal(float value, std::string_view decimalSeparator)
{
    std::string text = formatOneDecimal(value, decimalSeparator);
    if (text.front() != '-' && tenthsShown(value) != 0)
        text.insert(text.begin(), '+');
    return text;
}

std::string signedPercentText(float fraction, std::string_view decimalSeparator, std::string_view space)
{
    std::string text = percentText(fraction, decimalSeparator, space);
    if (text.front() != '-' && tenthsShown(fraction * 100.0f) != 0)
        text.insert(text.begin(), '+');
    return text;
}

std::string signedGeneral(double value, std::string_view decimalSeparator)
{
    std::string text = generalText(value, decimalSeparator);
    if (value > 0)
        text.insert(text.begin(), '+');
    return text;
}

std::string thousands(int value)
{
    // Through an unsigned magnitude: the lowest int has no positive twin.
    const unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    std::string digits = std::to_string(magnitude);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, "\u00A0");
    return value < 0 ? "-" + digits : digits;
}

} // namespace tyrecompare
