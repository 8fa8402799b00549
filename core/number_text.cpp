#include "number_text.h"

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
    for (char c : s)
        append(c);
}

void DisplayText::appendRepeated(char c, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        append(c);
}

namespace {

constexpr int significantDigits = 7;

// A value rounded to seven significant digits: digits d0.d1...d6 x 10^exponent.
struct SevenDigits
{
    bool negative = false;
    std::array<char, significantDigits> digits{};
    int exponent = 0;
};

SevenDigits toSevenDigits(float value)
{
    // to_chars rounds the exact binary value correctly, which is what the
    // seven-digit decimal form asks for; its output is "[-]d.dddddde[+-]dd".
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, significantDigits - 1);
    const char *p = buffer.data();
    SevenDigits form;
    if (*p == '-') {
        form.negative = true;
        ++p;
    }
    form.digits[0] = *p++;
    ++p; // the point
    for (int i = 1; i < significantDigits; ++i)
        form.digits[static_cast<std::size_t>(i)] = *p++;
    ++p; // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, result.ptr, form.exponent);
    return form;
}

bool isZero(const SevenDigits &form)
{
    for (char d : form.digits) {
        if (d != '0')
            return false;
    }
    return true;
}

// Non-finite values cannot come from the size tables; write them plainly
// rather than misparse them.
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
    const int kept = form.exponent + scale + 2;
    std::array<char, DisplayText::capacity> digits{};
    std::size_t count = 0;
    if (kept >= significantDigits) {
        for (char d : form.digits)
            digits[count++] = d;
        for (int i = significantDigits; i < kept && count < digits.size(); ++i)
            digits[count++] = '0';
    } else if (kept >= 0) {
        std::uint32_t number = 0;
        for (int i = 0; i < kept; ++i)
            number = number * 10 + static_cast<std::uint32_t>(form.digits[static_cast<std::size_t>(i)] - '0');
        if (form.digits[static_cast<std::size_t>(kept)] >= '5')
            ++number;
        std::array<char, 16> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
        for (const char *p = buffer.data(); p != result.ptr; ++p)
            digits[count++] = *p;
    } else {
        digits[count++] = '0';
    }

    // A value that rounds to zero carries no sign.
    const bool allZero = count == 1 && digits[0] == '0';
    if (form.negative && !allZero)
        text.append('-');
    if (count == 1) {
        text.append('0');
    } else {
        for (std::size_t i = 0; i + 1 < count; ++i)
            text.append(digits[i]);
    }
    text.append(decimalSeparator);
    text.append(digits[count - 1]);
    return text;
}

} // namespace

DisplayText formatGeneral(float value, std::string_view decimalSeparator)
{
    DisplayText text;
    if (appendNonFinite(text, value))
        return text;
    const SevenDigits form = toSevenDigits(value);
    if (isZero(form)) {
        text.append('0');
        return text;
    }
    int significant = significantDigits;
    while (form.digits[static_cast<std::size_t>(significant - 1)] == '0')
        --significant;
    const std::string_view digits(form.digits.data(), static_cast<std::size_t>(significant));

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
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    text.append(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
    return text;
}

} // namespace tyrecompare
