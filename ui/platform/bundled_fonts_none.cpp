// SPDX-License-Identifier: GPL-3.0-or-later
#include "bundled_fonts.h"

namespace tyrecompare {

// The interface face comes from the system here (the Debian package depends
// on fonts-freefont-ttf), so nothing is carried along.
void registerBundledFonts() { }

// FreeSans first: its digits and line height fit the designed labels. The
// design face, where a system has it, comes next.
QStringList preferredInterfaceFamilies()
{
    return {QStringLiteral("FreeSans"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif")};
}

} // namespace tyrecompare
