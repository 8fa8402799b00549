// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace tyrecompare {

// A selector position: the value of a scroll bar, used as a 1-based table index.
using Position = std::int16_t;

// A fixed list addressed by 1-based positions, as the scroll bars deliver them.
template <typename T, std::size_t N> class SizeTable
{
public:
    using value_type = T;

    constexpr SizeTable() = default;
    constexpr SizeTable(const std::array<T, N> &entries, Position defaultPosition)
        : m_entries(entries)
        , m_defaultPosition(defaultPosition)
    { }

    static constexpr Position lowerBound() { return 1; }
    static constexpr Position upperBound() { return static_cast<Position>(N); }

    constexpr Position defaultPosition() const { return m_defaultPosition; }

    constexpr T operator()(Position position) const
    {
        assert(position >= lowerBound() && position <= upperBound());
        return m_entries[static_cast<std::size_t>(position - 1)];
    }

private:
    std::array<T, N> m_entries{};
    Position m_defaultPosition = lowerBound();
};

using WidthTableType = SizeTable<std::int16_t, 26>;
using RatioTableType = SizeTable<std::int16_t, 13>;
using WheelSizeTableType = SizeTable<float, 14>;

// Section widths in mm; 5 mm steps around 190 and 220-230, 10 mm elsewhere.
constexpr WidthTableType makeWidthTable()
{
    return {{125, 135, 145, 155, 165, 175, 185, 190, 195, 205, 215, 220, 225, 230, 235, 245, 255, 265, 275, 285, 295,
                305, 315, 325, 335, 345},
        10};
}

// Aspect ratios in percent of the section width.
constexpr RatioTableType makeRatioTable()
{
    return {{25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85}, 7};
}

// Rim diameters in inches; no 11-inch rim, and two half-inch sizes.
constexpr WheelSizeTableType makeWheelSizeTable()
{
    return {{10.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 16.5f, 17.0f, 17.5f, 18.0f, 19.0f, 20.0f, 21.0f, 22.0f}, 5};
}

// The three lists one comparison reads; empty until filled.
struct SizeTables
{
    WidthTableType WidthTable;
    RatioTableType RatioTable;
    WheelSizeTableType WheelSizeTable;

    constexpr void fill()
    {
        WidthTable = makeWidthTable();
        RatioTable = makeRatioTable();
        WheelSizeTable = makeWheelSizeTable();
    }

    static constexpr SizeTables filled()
    {
        SizeTables tables;
        tables.fill();
        return tables;
    }
};

} // namespace tyrecompare
