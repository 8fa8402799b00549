// SPDX-License-Identifier: GPL-3.0-or-later
#include "seven_digits.h"

#include <charconv>

namespace tyrecompare {

// to_chars writes "[-]d.dddddde[+-]dd".
SevenDigits toSevenDigits(float value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, significantDigits - 1);
    const char *p = buffer.data();
    SevenDigits form;
    if (*p == '-') {
        form.negative = true;
        ++p;
    }
    for (int i = 0; i < significantDigits; ++i) {
        form.digits = form.digits * 10 + static_cast<std::uint32_t>(*p++ - '0');
        if (i == 0)
            ++p; // the point
    }
    ++p; // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, result.ptr, form.exponent);
    if (form.digits == 0)
        form.exponent = 0;
    return form;
}

} // namespace tyrecompare
