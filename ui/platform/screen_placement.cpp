// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

void placeBeside(QWidget *window, const QWidget *anchor)
{
    const QRect screen = anchor->screen()->availableGeometry();
    const QRect beside = anchor->frameGeometry();
    const int gap = window->fontMetrics().height();
    int x = beside.right() + gap;
    if (x + window->width() > screen.right())
        x = beside.left() - gap - window->width();
    // Fitting on neither side, it covers the anchor's left-hand part rather
    // than running off the screen.
    if (x < screen.left())
        x = screen.left();
    const int y = std::clamp(beside.top(), screen.top(), std::max(screen.top(), screen.bottom() - window->height()));
    window->move(x, y);
}

} // namespace tyrecompare
