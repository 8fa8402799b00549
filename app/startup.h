// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frm_about.h"

#include <chrono>
#include <functional>

namespace tyrecompare {

class frmMain;

struct WelcomeOptions
{
    std::chrono::milliseconds readingTime = frmAbout::defaultReadingTime;
    // Lets tests watch the box; called once it is prepared, just before it
    // is shown.
    std::function<void(frmAbout &)> aboutToShow;
};

// The exit status of a window that cannot open: a usage error, as the
// command line's refusals.
inline constexpr int noDisplayStatus = 2;

// Whether the window asked for by these arguments has a display to open
// on; if not, says so on standard error in one French sentence, with the
// command that needs none. Called before the application object is made,
// which would otherwise end the program with the toolkit's own message.
bool windowCanOpen(int argc, const char *const argv[]);

// The main window's start-up: the welcome box first, modally, and only once
// it has gone the window's own preparation. The caller shows the window.
void loadMainWindow(frmMain &window, const WelcomeOptions &options = {});

} // namespace tyrecompare
