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

// The main window's start-up: the welcome box first, modally, and only once
// it has gone the window's own preparation. The caller shows the window.
void loadMainWindow(frmMain &window, const WelcomeOptions &options = {});

} // namespace tyrecompare
