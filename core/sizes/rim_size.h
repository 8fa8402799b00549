// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tyrecompare {

// A rim diameter, or a rim width, counted in tenths of an inch: every one a
// table, a marking or a wheel carries is whole or half inches, so the count
// is exact. The tables keep single-precision inches for the main window's
// figures; markings and wheels keep tenths; both convert here, and only
// here.
struct RimSize
{
    int tenths = 0;

    static RimSize ofInches(float inches);
    static constexpr RimSize ofHalfInches(int halfInches) { return {halfInches * 5}; }

    // The tables' single precision.
    float inches() const { return static_cast<float>(tenths) / 10.0f; }
    bool wholeInches() const { return tenths % 10 == 0; }

    friend bool operator==(const RimSize &, const RimSize &) = default;
};

// "16.5" or "16,5": the figure alone.
std::string rimSizeFigure(RimSize size, std::string_view decimalSeparator);

// "0,5 pouce", "1 pouce", "2 pouces": below two, the singular. Every text
// that writes inches after a figure writes them here, with the space asked
// for between them (units.h).
std::string inchesText(double value, std::string_view decimalSeparator, bool withSign = false);
std::string inchesText(RimSize size, std::string_view decimalSeparator, std::string_view space = unitSpace);

} // namespace tyrecompare
