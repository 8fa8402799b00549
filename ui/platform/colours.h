// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace tyrecompare {

// Colours more than one window or page uses, each chosen here once.

// What is wrong: a refused field, a warning line, a verdict of "non".
inline constexpr QColor errorRed(0xb7, 0x1c, 0x1c);

// The light grey face of the original window design, behind its controls
// and under the icon.
inline constexpr QColor faceGrey(240, 240, 240);

} // namespace tyrecompare
