// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tyrecompare {

// Places a top-level window so that its outer frame is centred on its screen.
void centreOnScreen(QWidget *window);

// Places a top-level window beside another one, on the side where the
// screen has room for it.
void placeBeside(QWidget *window, const QWidget *anchor);

} // namespace tyrecompare
