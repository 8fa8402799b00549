// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up and memory figures: the smallest Qt Widgets program
// that shows a window the size of tyrecompare's first window.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(179, 59);
    window.show();
    return QApplication::exec();
}
