// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tyrecompare {

// Makes the faces the program carries itself known to Qt, for systems that
// may lack every interface face. Call once, after the application object.
void registerBundledFonts();

// The faces this system should try first for the interface, best first.
QStringList preferredInterfaceFamilies();

} // namespace tyrecompare
