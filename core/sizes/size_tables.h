// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace tyrecompare {

// A selector position: the value of a scroll bar, used as a 1-based table index.
using Position = std::int16_t;

// The entries of the three lists. They exist once; every table refers to them.

// Section widths in mm; 5 mm steps around 190 and 220-230, 10 mm elsewhere.
inline constexpr std::array<std::int16_t, 26> widthEntries = {125, 135, 145, 155, 165, 175, 185, 190, 195, 205, 215,
    220, 225, 230, 235, 245, 255, 265, 275, 285, 295, 305, 315, 325, 335, 345};

// Aspect ratios in percent of the section width, in even steps.
inline constexpr std::array<std::int16_t, 13> ratioEntries = {25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85};
inline constexpr int ratioStep = ratioEntries[1] - ratioEntries[0];
static_assert(
    [] {
        for (std::size_t i = 1; i < ratioEntries.size(); ++i) {
            if (ratioEntries[i] - ratioEntries[i - 1] != ratioStep)
                return false;
        }
        return true;
    }(),
    "the texts say the series go in one step");

// Rim diameters in inches; no 11-inch rim, and two half-inch sizes.
inline constexpr std::array<float, 14> wheelSizeEntries
    = {10.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 16.5f, 17.0f, 17.5f, 18.0f, 19.0f, 20.0f, 21.0f, 22.0f};

// A fixed list addressed by 1-based positions, as the scroll bars deliver
// them. Empty (every entry reads 0) until it is filled.
template <typename T, std::size_t N> class SizeTable
{
public:
    using value_type = T;

    constexpr SizeTable() = default;
    constexpr SizeTable(const std::array<T, N> &entries, Position defaultPosition)
        : m_entries(&entries)
        , m_defaultPosition(defaultPosition)
    { }

    static constexpr Position lowerBound() { return 1; }
    static constexpr Position upperBound() { return static_cast<Position>(N); }

    constexpr Position defaultPosition() const { return m_defaultPosition; }

    constexpr T operator()(Position position) const
    {
        assert(position >= lowerBound() && position <= upperBound());
        return m_entries ? (*m_entries)[static_cast<std::size_t>(position - 1)] : T{};
    }

private:
    const std::array<T, N> *m_entries = nullptr;
    Position m_defaultPosition = lowerBound();
};

using Widths = SizeTable<std::int16_t, 26>;
using Ratios = SizeTable<std::int16_t, 13>;
using WheelSizes = SizeTable<float, 14>;

// A tyre size as the tables form it: the three positions that select it and
// the values they stand for. Only the tables make one (lookUpSize), so the
// values always follow from the positions.
struct TyreSize
{
    Position widthPosition = 0;
    Position ratioPosition = 0;
    Position wheelSizePosition = 0;
    float width = 0; // mm
    float ratio = 0; // percent
    float wheelSize = 0; // inches

    friend constexpr bool operator==(const TyreSize &a, const TyreSize &b)
    {
        return a.widthPosition == b.widthPosition && a.ratioPosition == b.ratioPosition
            && a.wheelSizePosition == b.wheelSizePosition;
    }
};

// The three lists one comparison reads; empty until filled.
struct SizeTables
{
    Widths widths;
    Ratios ratios;
    WheelSizes wheelSizes;

    constexpr void fill()
    {
        widths = {widthEntries, 10};
        ratios = {ratioEntries, 7};
        wheelSizes = {wheelSizeEntries, 5};
    }

    static constexpr SizeTables filled()
    {
        SizeTables tables;
        tables.fill();
        return tables;
    }

    // The size three positions select; widths and ratios are widened to
    // single precision here, once.
    constexpr TyreSize lookUpSize(Position width, Position ratio, Position wheelSize) const
    {
        return {width, ratio, wheelSize, static_cast<float>(widths(width)), static_cast<float>(ratios(ratio)),
            wheelSizes(wheelSize)};
    }

    constexpr TyreSize defaultSize() const
    {
        return lookUpSize(widths.defaultPosition(), ratios.defaultPosition(), wheelSizes.defaultPosition());
    }

    // Calls f for every size the tables can form, rim by rim, then width by
    // width, then ratio by ratio.
    template <typename F> constexpr void forEachSize(F &&f) const
    {
        for (Position s = wheelSizes.lowerBound(); s <= wheelSizes.upperBound(); ++s)
            for (Position w = widths.lowerBound(); w <= widths.upperBound(); ++w)
                for (Position r = ratios.lowerBound(); r <= ratios.upperBound(); ++r)
                    f(lookUpSize(w, r, s));
    }
    static constexpr int sizeCount() { return Widths::upperBound() * Ratios::upperBound() * WheelSizes::upperBound(); }
};

} // namespace tyrecompare
