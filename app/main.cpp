// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_main.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Lets desktops match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tyrecompare.TyreCompare"));
    tyrecompare::frmMain window;
    tyrecompare::loadMainWindow(window);
    window.show();
    return QApplication::exec();
}
