// SPDX-License-Identifier: GPL-3.0-or-later
#include "bundled_fonts.h"
#include "command_line.h"
#include "frm_main.h"
#include "startup.h"
#include "window_coordinator.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const bool commandLine = tyrecompare::isCommandLineRun(argc, argv);
    if (commandLine)
        tyrecompare::prepareCommandLineRun();
    else
        tyrecompare::holdToolkitMessages();
    QApplication application(argc, argv);
    tyrecompare::registerBundledFonts();
    if (commandLine || tyrecompare::hasArgumentsLeft())
        return tyrecompare::runCommandLine();
    tyrecompare::releaseToolkitMessages();
    // Lets desktops match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tyrecompare.TyreCompare"));
    tyrecompare::frmMain window;
    tyrecompare::loadMainWindow(window);
    tyrecompare::WindowCoordinator coordinator(window);
    window.show();
    return QApplication::exec();
}
