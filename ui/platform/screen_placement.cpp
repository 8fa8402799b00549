// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tyrecompare {

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The outer size: the platform knows the frame once the native window
    // exists (on X11 only after a window manager has decorated it, so there
    // an undecorated size is all there is before the first show).
    window->winId();
    const QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QSize outer = window->size().grownBy(frame);
    const QRect area = screen->geometry();
    window->move(
        area.left() + area.width() / 2 - outer.width() / 2, area.top() + area.height() / 2 - outer.height() / 2);
}

} // namespace tyrecompare
