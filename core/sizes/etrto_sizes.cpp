// SPDX-License-Identifier: GPL-3.0-or-later
#include "etrto_sizes.h"

#include <algorithm>

namespace tyrecompare {

bool etrtoStandardises(const TyreSize &size)
{
    // The list has no half-inch rims: a 17.5 is never in it.
    const float wholeRim = static_cast<float>(static_cast<int>(size.wheelSize));
    if (wholeRim != size.wheelSize)
        return false;
    const std::span<const EtrtoSize> sizes = etrtoSizes();
    return std::any_of(sizes.begin(), sizes.end(), [&size, wholeRim](const EtrtoSize &known) {
        return static_cast<float>(known.width) == size.width && static_cast<float>(known.ratio) == size.ratio
            && static_cast<float>(known.rimInches) == wholeRim;
    });
}

} // namespace tyrecompare
