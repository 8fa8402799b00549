// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tyrecompare {

// Places a top-level window so that its outer frame is centred on its screen.
void centreOnScreen(QWidget *window);

// Places a top-level window beside another one without covering it: right
// of it or left of it, where the screen's available area has room for the
// window with its frame, narrowed down to its minimum size if need be, and
// wholly inside that area. Only where the screen cannot hold both side by
// side does the window cover the anchor, as little as it can.
void placeBeside(QWidget *window, const QWidget *anchor);

} // namespace tyrecompare
