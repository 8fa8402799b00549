#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tyrecompare {

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The outer size: the frame is only known once a window manager has
    // decorated the window; before that it equals the client size.
    const QSize outer = window->frameGeometry().size();
    const QRect area = screen->geometry();
    window->move(
        area.left() + area.width() / 2 - outer.width() / 2, area.top() + area.height() / 2 - outer.height() / 2);
}

} // namespace tyrecompare
