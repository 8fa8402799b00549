// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "console.h"
#include "frm_main.h"
#include "welcome_text.h"

#include <cstdio>
#include <string>

namespace tyrecompare {

bool windowCanOpen(int argc, const char *const argv[])
{
    if (displayReachable(argc, argv))
        return true;
    const std::string name = programNameFromPath(argc > 0 ? argv[0] : "tyrecompare");
    const std::string sentence = name + " : la fenêtre demande un écran, et aucun n’est disponible ; sans écran, « "
        + name + " --compare 205/55R16 225/45R17 » écrit la fiche en texte.\n";
    std::fputs(sentence.c_str(), stderr);
    return false;
}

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
