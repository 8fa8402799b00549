// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tyrecompare {

// Rims and wheels are sized in inches, tyres and everything worked from
// them in millimetres.
inline constexpr double millimetresPerInch = 25.4;

} // namespace tyrecompare
