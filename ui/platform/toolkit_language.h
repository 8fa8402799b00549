// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tyrecompare {

// Puts the toolkit's own words (the file and print dialogs, standard
// buttons, text fields' menus) into French, like the rest of the program,
// whatever the system's language. The translation travels inside the
// program file. Call after the application object, before the first window
// that shows such words (the main window shows none, so it costs nothing
// at start-up); false if the translation could not be read.
bool speakFrenchInToolkitDialogs();

} // namespace tyrecompare
