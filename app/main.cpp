#include "frm_main.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    tyrecompare::frmMain window;
    tyrecompare::loadMainWindow(window);
    window.show();
    return QApplication::exec();
}
