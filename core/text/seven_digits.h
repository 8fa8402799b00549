// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace tyrecompare {

inline constexpr int significantDigits = 7;

// 10^0 to 10^12: a seven-digit form scaled to one decimal stays below 2^64.
inline constexpr auto powersOfTen = [] {
    std::array<std::uint64_t, 13> powers{};
    std::uint64_t power = 1;
    for (auto &entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// A finite value rounded to seven significant digits:
// digits x 10^(exponent - 6), with digits in [10^6, 10^7), or zero.
struct SevenDigits
{
    bool negative = false;
    std::uint32_t digits = 0;
    int exponent = 0;
};

// Every display text starts from this form. The standard library's
// conversion rounds the exact binary value correctly, ties to even.
SevenDigits toSevenDigits(float value);

} // namespace tyrecompare
