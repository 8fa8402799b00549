// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "frm_main.h"

namespace tyrecompare {

void loadMainWindow(frmMain &window, const WelcomeOptions &options)
{
    window.Load([&window, &options] {
        // No owner: the main window is not on screen yet. The box borrows
        // the main window's icon as it is now, before start-up clears it.
        frmAbout about(window.windowIcon().pixmap(QSize(32, 32)), options.readingTime);
        if (options.aboutToShow)
            options.aboutToShow(about);
        about.exec();
    });
}

} // namespace tyrecompare
