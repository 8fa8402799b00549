// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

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

namespace {

QMargins frameMarginsOf(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

} // namespace

void placeBeside(QWidget *window, const QWidget *anchor)
{
    const QScreen *screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The anchor's frame from its client area and the margins the platform
    // reports now: a window manager may frame a window after Qt last heard
    // of its frame.
    const QRect beside = anchor->geometry().marginsAdded(frameMarginsOf(anchor));
    // The window manager frames the window as it framed the anchor until the
    // window has a frame of its own (on X11, once it has been shown).
    window->winId();
    QMargins frame = frameMarginsOf(window);
    if (frame.isNull())
        frame = frameMarginsOf(anchor);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());

    // Never larger, frame counted, than the area; never smaller than the
    // window can be.
    QSize size = window->size().boundedTo(area.size() - frameSize).expandedTo(smallest);
    const auto outerWidth = [&size, &frameSize] { return size.width() + frameSize.width(); };

    // Right of the anchor, else left of it, where the window fits with a
    // gap, else touching it, else narrowed to the roomier side.
    const int roomRight = area.right() - beside.right();
    const int roomLeft = beside.left() - area.left();
    const int preferredGap = window->fontMetrics().height();
    std::optional<int> x;
    for (const int gap : {preferredGap, 0}) {
        if (outerWidth() + gap <= roomRight)
            x = beside.right() + 1 + gap;
        else if (outerWidth() + gap <= roomLeft)
            x = beside.left() - gap - outerWidth();
        if (x)
            break;
    }
    // On a tie, the left: the anchor's right-hand part stays in view (for the
    // main window, the column a chosen size goes into).
    const bool rightIsRoomier = roomRight > roomLeft;
    if (!x && std::max(roomRight, roomLeft) - frameSize.width() >= smallest.width()) {
        size.setWidth(std::max(roomRight, roomLeft) - frameSize.width());
        x = rightIsRoomier ? beside.right() + 1 : beside.left() - outerWidth();
    }
    // The screen cannot hold both side by side: the window stays on it, as
    // narrow as it can be, at the edge of the roomier side, where it covers
    // the least of the anchor.
    if (!x) {
        size.setWidth(smallest.width());
        x = std::max(area.left(), rightIsRoomier ? area.right() + 1 - outerWidth() : area.left());
    }

    // A layout whose texts wrap needs more height as the window narrows.
    if (const QLayout *layout = window->layout(); layout && layout->hasHeightForWidth())
        size.setHeight(std::max(size.height(), layout->totalMinimumHeightForWidth(size.width())));
    const int outerHeight = size.height() + frameSize.height();
    const int y = std::clamp(beside.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outerHeight));
    // Placed by its client area: the window manager then frames it where
    // the frame was worked out, even before the window has a frame of its own.
    window->setGeometry(QRect(QPoint(*x + frame.left(), y + frame.top()), size));
}

} // namespace tyrecompare
