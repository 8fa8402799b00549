// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tyrecompare {

// Places a top-level window so that its outer frame is centred on its screen.
void centreOnScreen(QWidget *window);

} // namespace tyrecompare
