// SPDX-License-Identifier: GPL-3.0-or-later
#include "light_truck.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tyrecompare {

namespace {

std::int64_t tenthsOfInch(float wheelSize)
{
    return std::llround(static_cast<double>(wheelSize) * 10.0);
}

} // namespace

bool isLightTruckWheelSize(float wheelSize)
{
    return std::any_of(lightTruckWheelSizes.begin(), lightTruckWheelSizes.end(),
        [wheelSize](float lightTruck) { return tenthsOfInch(lightTruck) == tenthsOfInch(wheelSize); });
}

LightTruckSign lightTruckSign(int wheelSizeTenths, bool markedC, bool markedLT)
{
    if (markedC)
        return LightTruckSign::MarkedC;
    if (markedLT)
        return LightTruckSign::MarkedLT;
    if (isLightTruckWheelSize(static_cast<float>(wheelSizeTenths) / 10.0f))
        return LightTruckSign::LightTruckRim;
    return LightTruckSign::None;
}

bool isPassengerSize(const TyreSize &size)
{
    // Sizes in the tables carry no C: only their rims can tell.
    return lightTruckSign(static_cast<int>(tenthsOfInch(size.wheelSize)), false) == LightTruckSign::None;
}

std::string inchesText(double value, std::string_view separator, bool withSign)
{
    std::string number = generalText(value, separator);
    if (withSign && value > 0)
        number.insert(number.begin(), '+');
    return number + (std::fabs(value) < 2 ? " pouce" : " pouces");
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
        text += generalText(lightTruckWheelSizes[i], separator);
    }
    return text + " pouces";
}

} // namespace tyrecompare
