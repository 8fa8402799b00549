// SPDX-License-Identifier: GPL-3.0-or-later
#include "vertical_scroll_bar.h"

#include "accessibility.h"

#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tyrecompare {

// Qt's slider runs from 0 at the top to |Max - Min| at the bottom; this class
// maps that onto Min..Max in either direction.

VerticalScrollBar::VerticalScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    // Without it assistive technology would get the toolkit's own slider
    // interface, which reports offsets instead of what the positions stand for.
    installAccessibility();
    // Scroll bars here are the program's only input, so they take focus.
    setFocusPolicy(Qt::StrongFocus);
    // No tracking: a drag reports its position once, on release.
    setTracking(false);
    setPageStep(1);
    setSingleStep(1);
    applyRange(0);
    connect(this, &QAbstractSlider::valueChanged, this, &VerticalScrollBar::reportMove);
}

void VerticalScrollBar::reportMove()
{
    const Position now = position();
    if (now == m_lastPosition)
        return;
    m_lastPosition = now;
    emit changed();
}

VerticalScrollBar::Position VerticalScrollBar::position() const
{
    const int offset = value();
    return static_cast<Position>(m_min <= m_max ? m_min + offset : m_min - offset);
}

int VerticalScrollBar::toSlider(Position position) const
{
    const Position low = std::min(m_min, m_max);
    const Position high = std::max(m_min, m_max);
    const int clamped = std::clamp<int>(position, low, high);
    return m_min <= m_max ? clamped - m_min : m_min - clamped;
}

void VerticalScrollBar::applyRange(Position kept)
{
    {
        // The slider offset may move although the position does not; only a
        // real change of the position is reported, below.
        const QSignalBlocker blocker(this);
        setRange(0, std::abs(m_max - m_min));
        setValue(toSlider(kept));
        setSliderPosition(value());
    }
    reportMove();
}

void VerticalScrollBar::setMin(Position min)
{
    const Position kept = position();
    m_min = min;
    applyRange(kept);
}

void VerticalScrollBar::setMax(Position max)
{
    const Position kept = position();
    m_max = max;
    applyRange(kept);
}

void VerticalScrollBar::setPosition(Position position)
{
    applyRange(position);
}

void VerticalScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    // The style draws no focus mark on scroll bars, yet the keys act on the
    // focused one: show which, as a frame in the highlight colour.
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void VerticalScrollBar::focusInEvent(QFocusEvent *event)
{
    QScrollBar::focusInEvent(event);
    update(); // the focus mark
}

void VerticalScrollBar::focusOutEvent(QFocusEvent *event)
{
    QScrollBar::focusOutEvent(event);
    update();
}

double VerticalScrollBar::presentedNumber(Position position) const
{
    return m_presentation.number ? m_presentation.number(position) : position;
}

QString VerticalScrollBar::presentedText(Position position) const
{
    return m_presentation.text ? m_presentation.text(position) : QString::number(position);
}

bool VerticalScrollBar::largerAtTop() const
{
    return presentedNumber(m_min) >= presentedNumber(m_max);
}

double VerticalScrollBar::smallestPresented() const
{
    return std::min(presentedNumber(m_min), presentedNumber(m_max));
}

double VerticalScrollBar::largestPresented() const
{
    return std::max(presentedNumber(m_min), presentedNumber(m_max));
}

VerticalScrollBar::Position VerticalScrollBar::positionPresenting(double number) const
{
    const Position low = std::min(m_min, m_max);
    const Position high = std::max(m_min, m_max);
    Position best = position();
    for (int p = low; p <= high; ++p) {
        const auto candidate = static_cast<Position>(p);
        if (std::abs(presentedNumber(candidate) - number) < std::abs(presentedNumber(best) - number))
            best = candidate;
    }
    return best;
}

// The slider's offset runs from the top end downwards, and the toolkit's Up
// key steps towards the top end like the up arrow.
void VerticalScrollBar::stepTowardsLarger()
{
    triggerAction(largerAtTop() ? SliderSingleStepSub : SliderSingleStepAdd);
}

void VerticalScrollBar::stepTowardsSmaller()
{
    triggerAction(largerAtTop() ? SliderSingleStepAdd : SliderSingleStepSub);
}

Qt::Key VerticalScrollBar::keyTowardsLarger() const
{
    return largerAtTop() ? Qt::Key_Up : Qt::Key_Down;
}

Qt::Key VerticalScrollBar::keyTowardsSmaller() const
{
    return largerAtTop() ? Qt::Key_Down : Qt::Key_Up;
}

} // namespace tyrecompare
