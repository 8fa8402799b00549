// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tyrecompare {

class frmMain;

// Gives the main window a French context menu, by right click or the Menu
// key, everywhere in it (the scroll bars' own English menu gives way to it).
// Its entry opens "Dimensions équivalentes", also by its shortcut.
void addEquivalentsMenu(frmMain &window);

} // namespace tyrecompare
