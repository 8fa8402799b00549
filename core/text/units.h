// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tyrecompare {

// Rims and wheels are sized in inches, tyres and everything worked from
// them in millimetres.
inline constexpr double millimetresPerInch = 25.4;

// The space between a figure and its unit, "615 kg": the ordinary one in
// sentences, and a no-break one where a narrow cell must not put the unit
// on a line of its own.
inline constexpr std::string_view unitSpace = " ";
inline constexpr std::string_view heldUnitSpace = "\u00A0";

} // namespace tyrecompare
