#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tyrecompare {

inline constexpr int significantDigits = 7;
inline constexpr std::uint32_t smallestSevenDigit = 1'000'000;
inline constexpr std::uint32_t beyondSevenDigit = 10'000'000;

inline constexpr std::array<std::uint64_t, 20> powersOfTen = {1ull, 10ull, 100ull, 1'000ull, 10'000ull, 100'000ull,
    1'000'000ull, 10'000'000ull, 100'000'000ull, 1'000'000'000ull, 10'000'000'000ull, 100'000'000'000ull,
    1'000'000'000'000ull, 10'000'000'000'000ull, 100'000'000'000'000ull, 1'000'000'000'000'000ull,
    10'000'000'000'000'000ull, 100'000'000'000'000'000ull, 1'000'000'000'000'000'000ull, 10'000'000'000'000'000'000ull};

// A finite value rounded to seven significant digits:
// digits x 10^(exponent - 6), with digits in [10^6, 10^7), or zero.
struct SevenDigits
{
    bool negative = false;
    std::uint32_t digits = 0;
    int exponent = 0;

    friend bool operator==(const SevenDigits &, const SevenDigits &) = default;
};

// The standard library's general conversion, which rounds the exact binary
// value correctly.
SevenDigits sevenDigitsReference(float value);

// The same rounding done exactly in integers for the magnitudes a refresh
// meets, several times faster than the general conversion. A float is
// m x 2^e with m < 2^24; scaled by 10^s (s <= 12) it stays below 2^64, and
// the bits shifted out decide the rounding: ties go to even, as in to_chars.
// Every display text starts from this form. Inline: returning the struct
// through a call costs more than the conversion itself.
inline SevenDigits toSevenDigits(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const float magnitude = std::fabs(value);
    if (magnitude == 0.0f)
        return {(bits >> 31) != 0, 0, 0};
    if (!(magnitude >= 1e-5f && magnitude < 1e7f))
        return sevenDigitsReference(value);

    const std::uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
    const int shift = 150 - static_cast<int>((bits >> 23) & 0xFFu); // value = mantissa / 2^shift
    // floor(log10(2^k)) estimated as k * 1233 / 4096; the loop corrects it.
    const int binaryExponent = 23 - shift;
    int scale = 6 - ((binaryExponent * 1233) >> 12);
    std::uint64_t scaled = 0;
    std::uint64_t truncated = 0;
    for (;;) {
        scaled = mantissa * powersOfTen[static_cast<std::size_t>(scale)];
        truncated = scaled >> shift;
        if (truncated >= beyondSevenDigit)
            --scale;
        else if (truncated < smallestSevenDigit)
            ++scale;
        else
            break;
    }
    if (shift > 0) {
        const std::uint64_t remainder = scaled - (truncated << shift);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (remainder > half || (remainder == half && (truncated & 1u)))
            ++truncated;
    }
    SevenDigits form{(bits >> 31) != 0, static_cast<std::uint32_t>(truncated), 6 - scale};
    if (form.digits == beyondSevenDigit) {
        form.digits = smallestSevenDigit;
        ++form.exponent;
    }
    return form;
}

} // namespace tyrecompare
