// SPDX-License-Identifier: GPL-3.0-or-later
#include "rim_size.h"

#include "number_text.h"

#include <cmath>

namespace tyrecompare {

RimSize RimSize::ofInches(float inches)
{
    return {static_cast<int>(std::llround(static_cast<double>(inches) * 10.0))};
}

std::string rimSizeFigure(RimSize size, std::string_view separator)
{
    return std::string(formatGeneral(size.inches(), separator));
}

std::string inchesText(double value, std::string_view separator, bool withSign)
{
    std::string number = generalText(value, separator);
    if (withSign && value > 0)
        number.insert(number.begin(), '+');
    return number + (std::fabs(value) < 2 ? " pouce" : " pouces");
}

std::string inchesText(RimSize size, std::string_view separator, std::string_view space)
{
    return rimSizeFigure(size, separator) + std::string(space) + (std::abs(size.tenths) < 20 ? "pouce" : "pouces");
}

} // namespace tyrecompare
