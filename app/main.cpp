// SPDX-License-Identifier: GPL-3.0-or-later
#include "build_info.h"
#include "bundled_fonts.h"
#include "command_line.h"
#include "frm_main.h"
#include "startup.h"
#include "window_coordinator.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!tyrecompare::asksForWindow(argc, argv))
        return tyrecompare::runCommandLine(argc, argv);
    if (!tyrecompare::windowCanOpen(argc, argv))
        return tyrecompare::noDisplayStatus;
    QApplication application(argc, argv);
    tyrecompare::registerBundledFonts();
    // Lets desktops match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(tyrecompare::buildinfo::applicationId));
    tyrecompare::frmMain window;
    tyrecompare::loadMainWindow(window);
    // Owned by the window, with the windows it opens.
    new tyrecompare::WindowCoordinator(&window);
    window.show();
    return QApplication::exec();
}
