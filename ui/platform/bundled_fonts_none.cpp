// SPDX-License-Identifier: GPL-3.0-or-later
#include "bundled_fonts.h"

namespace tyrecompare {

// The interface face comes from the system here (the Debian package depends
// on fonts-freefont-ttf), so nothing is carried along.
void registerBundledFonts() { }

} // namespace tyrecompare
