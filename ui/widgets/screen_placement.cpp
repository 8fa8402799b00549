// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <vector>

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

// The outer geometry from the client area and the margins the platform
// reports now: a window manager may frame a window after Qt last heard of
// its frame.
QRect outerGeometry(const QWidget *window)
{
    return window->geometry().marginsAdded(frameMarginsOf(window));
}

// Where a window goes, frame counted, and how far the anchor and the other
// window move first.
struct Placement
{
    int x = 0;
    int width = 0;
    int anchorShift = 0;
    int takenShift = 0;
    // The other window's new place and width, when it must make room.
    std::optional<std::pair<int, int>> taken;
};

// The horizontal part of placing a window beside an anchor, in outer
// (framed) pixels.
class Across
{
public:
    Across(const QRect &area, const QRect &anchor, std::optional<QRect> taken, int takenLeast, int wanted, int least,
        int gap)
        : m_area(area)
        , m_anchor(anchor)
        , m_taken(taken)
        , m_takenLeast(takenLeast)
        , m_wanted(wanted)
        , m_least(least)
        , m_gap(gap)
    { }

    // Beside the anchor on a free side: as it stands, with a gap, then
    // without; then with the anchor moved aside; then narrowed.
    std::optional<Placement> besideFreeSide() const
    {
        for (const bool moving : {false, true}) {
            for (const int gap : {m_gap, 0}) {
                for (const bool right : freeSides()) {
                    if (m_wanted + gap <= room(right) + (moving ? slack(right) : 0))
                        return beside(right, m_wanted, std::max(0, m_wanted + gap - room(right)), gap);
                }
            }
        }
        std::optional<Placement> widest;
        for (const bool right : freeSides()) {
            const int available = room(right) + slack(right);
            if (available >= m_least && (!widest || available > widest->width))
                widest = beside(right, available, slack(right), 0);
        }
        return widest;
    }

    // The anchor stays uncovered first: the window goes over the other one,
    // on its side, once the anchor has moved as far from it as it can; both
    // narrow as far as they may, the other against the anchor and the
    // window at the area's edge, so that they cover each other as little
    // as they can.
    std::optional<Placement> overTaken() const
    {
        if (!m_taken)
            return std::nullopt;
        const bool right = takenRight();
        const int shift = right ? m_anchor.left() - m_area.left() : m_area.right() - m_anchor.right();
        const int left = right ? m_anchor.right() + 1 - shift : m_area.left();
        const int end = right ? m_area.right() : m_anchor.left() - 1 + shift;
        const int region = end - left + 1;
        if (region < m_least)
            return std::nullopt;
        const int width = std::clamp(region - m_takenLeast, m_least, std::min(m_wanted, region));
        const int takenWidth = std::clamp(region - width, std::min(m_takenLeast, m_taken->width()), m_taken->width());
        Placement placement{right ? end + 1 - width : left, width, right ? -shift : shift, 0, std::nullopt};
        placement.taken = std::pair(right ? left : end + 1 - takenWidth, takenWidth);
        return placement;
    }

    // The screen cannot hold both side by side: the window stays on it, as
    // narrow as it can be, at the edge of the roomier side, where it covers
    // the least of the anchor.
    Placement overAnchor() const
    {
        const bool right = room(true) > room(false);
        return {std::max(m_area.left(), right ? m_area.right() + 1 - m_least : m_area.left()), m_least, 0, 0, {}};
    }

private:
    bool takenRight() const { return m_taken && m_taken->center().x() > m_anchor.center().x(); }
    bool takenLeft() const { return m_taken && !takenRight(); }

    // Right first; the other window keeps its side.
    std::vector<bool> freeSides() const
    {
        std::vector<bool> sides;
        if (!takenRight())
            sides.push_back(true);
        if (!takenLeft())
            sides.push_back(false);
        return sides;
    }

    int room(bool right) const { return right ? m_area.right() - m_anchor.right() : m_anchor.left() - m_area.left(); }

    // How far the anchor may move away from a side: to the area's edge, or
    // to the other window, which may in its turn move to the area's edge.
    int slack(bool right) const { return between(right) + takenSlack(right); }
    // The free room between the anchor and what lies on the far side.
    int between(bool right) const
    {
        if (right)
            return std::max(0, m_anchor.left() - (takenLeft() ? m_taken->right() + 1 : m_area.left()));
        return std::max(0, (takenRight() ? m_taken->left() - 1 : m_area.right()) - m_anchor.right());
    }
    int takenSlack(bool right) const
    {
        if (right && takenLeft())
            return std::max(0, m_taken->left() - m_area.left());
        if (!right && takenRight())
            return std::max(0, m_area.right() - m_taken->right());
        return 0;
    }

    Placement beside(bool right, int width, int shift, int gap) const
    {
        const int anchorShift = right ? -shift : shift;
        // The other window moves only by what the room between them lacks.
        const int pushed = std::max(0, shift - between(right));
        const QRect moved = m_anchor.translated(anchorShift, 0);
        return {right ? moved.right() + 1 + gap : moved.left() - gap - width, width, anchorShift,
            right ? -pushed : pushed, {}};
    }

    QRect m_area;
    QRect m_anchor;
    std::optional<QRect> m_taken;
    int m_takenLeast;
    int m_wanted;
    int m_least;
    int m_gap;
};

} // namespace

void placeBeside(QWidget *window, QWidget *anchor, QWidget *other)
{
    const QScreen *screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect beside = outerGeometry(anchor);
    const std::optional<QRect> taken
        = other && other != window && other->isVisible() ? std::optional(outerGeometry(other)) : std::nullopt;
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
    const int takenLeast = taken
        ? other->minimumSize().expandedTo(other->minimumSizeHint()).width() + taken->width() - other->width()
        : 0;
    const Across across(area, beside, taken, takenLeast, size.width() + frameSize.width(),
        smallest.width() + frameSize.width(), window->fontMetrics().height());
    std::optional<Placement> placement = across.besideFreeSide();
    if (!placement)
        placement = across.overTaken();
    if (!placement)
        placement = across.overAnchor();
    // Moved aside as a user would move them, by their frames.
    if (placement->anchorShift != 0)
        anchor->move(anchor->pos() + QPoint(placement->anchorShift, 0));
    if (placement->takenShift != 0)
        other->move(other->pos() + QPoint(placement->takenShift, 0));
    if (placement->taken) {
        const auto [takenX, takenWidth] = *placement->taken;
        const int takenFrame = taken->width() - other->width();
        other->setGeometry(QRect(QPoint(takenX + (other->geometry().left() - taken->left()), other->geometry().top()),
            QSize(takenWidth - takenFrame, other->height())));
    }
    size.setWidth(placement->width - frameSize.width());

    // A layout whose texts wrap needs more height as the window narrows.
    if (const QLayout *layout = window->layout(); layout && layout->hasHeightForWidth())
        size.setHeight(std::max(size.height(), layout->totalMinimumHeightForWidth(size.width())));
    const int outerHeight = size.height() + frameSize.height();
    const int y = std::clamp(beside.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outerHeight));
    // Placed by its client area: the window manager then frames it where
    // the frame was worked out, even before the window has a frame of its own.
    window->setGeometry(QRect(QPoint(placement->x + frame.left(), y + frame.top()), size));
}

void widenBeside(QWidget *window, const QWidget *anchor, int width)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int needed = std::min(width, window->maximumWidth()) - window->width();
    if (!screen || needed <= 0)
        return;
    const QRect area = screen->availableGeometry();
    const QRect outer = outerGeometry(window);
    const std::optional<QRect> beside
        = anchor && anchor->isVisible() ? std::optional(outerGeometry(anchor)) : std::nullopt;
    const bool overAnchor = beside && outer.intersects(*beside);
    // How far each edge may go out: to the area's edge, or to the anchor's.
    int rightLimit = area.right();
    int leftLimit = area.left();
    if (beside && !overAnchor) {
        if (beside->center().x() > outer.center().x())
            rightLimit = std::min(rightLimit, beside->left() - 1);
        else
            leftLimit = std::max(leftLimit, beside->right() + 1);
    }
    const bool awayIsRight = !beside || beside->center().x() < outer.center().x();
    const int roomRight = std::max(0, rightLimit - outer.right());
    const int roomLeft = std::max(0, outer.left() - leftLimit);
    const int first = std::min(needed, awayIsRight ? roomRight : roomLeft);
    const int second = std::min(needed - first, awayIsRight ? roomLeft : roomRight);
    const int toLeft = awayIsRight ? second : first;
    const int grown = first + second;
    if (grown <= 0)
        return;
    QRect geometry = window->geometry();
    geometry.setLeft(geometry.left() - toLeft);
    geometry.setWidth(window->width() + grown);
    window->setGeometry(geometry);
}

} // namespace tyrecompare
