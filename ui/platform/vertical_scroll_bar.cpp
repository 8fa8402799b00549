#include "vertical_scroll_bar.h"

#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>

namespace tyrecompare {

// Qt's slider runs from 0 at the top to |Max - Min| at the bottom; this class
// maps that onto Min..Max in either direction.

VerticalScrollBar::VerticalScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    // Scroll bars here are the program's only input, so they take focus.
    setFocusPolicy(Qt::StrongFocus);
    // No tracking: a drag reports its position once, on release.
    setTracking(false);
    setPageStep(1);
    setSingleStep(1);
    applyRange(0);
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        const Position now = position();
        if (now != m_lastPosition) {
            m_lastPosition = now;
            emit changed();
        }
    });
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
    const Position now = position();
    if (now != m_lastPosition) {
        m_lastPosition = now;
        emit changed();
    }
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

void VerticalScrollBar::stepUp()
{
    // The top end stands for Min; with Min above Max that is the larger end.
    triggerAction(m_min >= m_max ? SliderSingleStepSub : SliderSingleStepAdd);
}

void VerticalScrollBar::stepDown()
{
    triggerAction(m_min >= m_max ? SliderSingleStepAdd : SliderSingleStepSub);
}

} // namespace tyrecompare
