// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tyrecompare {

// For a run from the command line, which opens no window: call before the
// application object is made. Where windows need a display server, the
// run asks for Qt's off-screen platform (unless the user chose one), so it
// works without a display and shows nothing.
void prepareHeadlessPlatform();

// Lets standard output and standard error reach the console the program
// was started from, in UTF-8: a Windows program with windows is given none
// of its own.
void connectConsole();

} // namespace tyrecompare
