// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rim_size.h"
#include "size_tables.h"

#include <array>
#include <string>
#include <string_view>

namespace tyrecompare {

// Which sizes are light-truck sizes, outside the passenger rules: in our
// tables those are the ones on the half-inch rims.
inline constexpr std::array<float, 2> lightTruckWheelSizes = {16.5f, 17.5f};

bool isLightTruckWheelSize(float wheelSize);

// What takes a tyre out of the rule's reach: a C (commercial) or LT (light
// truck) marking, or a rim made for light trucks. Every rule and reader asks
// here.
// A flotation size ("31x10.50 R15", in inches) is a light truck's too.
enum class LightTruckSign { None, MarkedC, MarkedLT, LightTruckRim, Flotation };
LightTruckSign lightTruckSign(int wheelSizeTenths, bool markedC, bool markedLT = false);
// A size of the tables, which carries no marking: only its rim can tell.
bool isPassengerSize(const TyreSize &size);

// The light-truck rims, "16,5 et 17,5 pouces" (or "16,5 ou 17,5 pouces").
std::string lightTruckWheelSizesText(std::string_view decimalSeparator, std::string_view conjunction = "et");

} // namespace tyrecompare
