// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tyrecompare {

// Places a top-level window so that its outer frame is centred on its screen.
void centreOnScreen(QWidget *window);

// Places a top-level window beside another one, the anchor, without
// covering it, wholly inside the screen's available area, frames counted:
// right of it or left of it, on the side away from `other` (a window
// already beside the anchor) while that one is shown. Where the side lacks
// room, the anchor moves aside within the area, pushing `other` along if
// it must, as a user would move them; only then is the window narrowed,
// down to its minimum. Where even that cannot hold them, the anchor stays uncovered and
// the window goes over `other`, as little as it can; with no other window,
// over the anchor, as little as it can.
void placeBeside(QWidget *window, QWidget *anchor, QWidget *other = nullptr);

// Widens a window that stands beside the anchor to the given client width,
// where the screen's available area has room: away from the anchor first,
// then towards it up to its frame, never over it. A window already over the
// anchor (a screen too small for both) widens within the area alone.
void widenBeside(QWidget *window, const QWidget *anchor, int width);

} // namespace tyrecompare
