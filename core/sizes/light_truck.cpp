// SPDX-License-Identifier: GPL-3.0-or-later
#include "light_truck.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tyrecompare {

bool isLightTruckWheelSize(float wheelSize)
{
    return std::any_of(lightTruckWheelSizes.begin(), lightTruckWheelSizes.end(),
        [wheelSize](float lightTruck) { return RimSize::ofInches(lightTruck) == RimSize::ofInches(wheelSize); });
}

LightTruckSign lightTruckSign(int wheelSizeTenths, bool markedC, bool markedLT)
{
    if (markedC)
        return LightTruckSign::MarkedC;
    if (markedLT)
        return LightTruckSign::MarkedLT;
    if (isLightTruckWheelSize(RimSize{wheelSizeTenths}.inches()))
        return LightTruckSign::LightTruckRim;
    return LightTruckSign::None;
}

bool isPassengerSize(const TyreSize &size)
{
    // Sizes in the tables carry no C: only their rims can tell.
    return lightTruckSign(RimSize::ofInches(size.wheelSize).tenths, false) == LightTruckSign::None;
}

std::string lightTruckWheelSizesText(std::string_view separator, std::string_view conjunction)
{
    std::string text;
    for (std::size_t i = 0; i < lightTruckWheelSizes.size(); ++i) {
        // Appended piece by piece: GCC 12 at -O3 takes " " + std::string for
        // an overlapping copy (-Wrestrict).
        if (i + 1 == lightTruckWheelSizes.size() && i > 0)
            text.append(" ").append(conjunction).append(" ");
        else if (i > 0)
            text.append(", ");
        text += i + 1 == lightTruckWheelSizes.size()
            ? inchesText(RimSize::ofInches(lightTruckWheelSizes[i]), separator)
            : rimSizeFigure(RimSize::ofInches(lightTruckWheelSizes[i]), separator);
    }
    return text;
}

} // namespace tyrecompare
