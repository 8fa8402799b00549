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
        const Value now = value();
        if (now != m_lastValue) {
            m_lastValue = now;
            emit changed();
        }
    });
}

VerticalScrollBar::Value VerticalScrollBar::value() const
{
    const int offset = QScrollBar::value();
    return static_cast<Value>(m_min <= m_max ? m_min + offset : m_min - offset);
}

int VerticalScrollBar::toSlider(Value value) const
{
    const Value low = std::min(m_min, m_max);
    const Value high = std::max(m_min, m_max);
    const int clamped = std::clamp<int>(value, low, high);
    return m_min <= m_max ? clamped - m_min : m_min - clamped;
}

void VerticalScrollBar::applyRange(Value keptValue)
{
    {
        // The slider offset may move although Value does not; only a real
        // change of Value is reported, below.
        const QSignalBlocker blocker(this);
        setRange(0, std::abs(m_max - m_min));
        QScrollBar::setValue(toSlider(keptValue));
        setSliderPosition(QScrollBar::value());
    }
    const Value now = value();
    if (now != m_lastValue) {
        m_lastValue = now;
        emit changed();
    }
}

void VerticalScrollBar::setMin(Value min)
{
    const Value kept = value();
    m_min = min;
    applyRange(kept);
}

void VerticalScrollBar::setMax(Value max)
{
    const Value kept = value();
    m_max = max;
    applyRange(kept);
}

void VerticalScrollBar::setValue(Value value)
{
    applyRange(value);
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

double VerticalScrollBar::presentedNumber(Value value) const
{
    return m_presentation.number ? m_presentation.number(value) : value;
}

QString VerticalScrollBar::presentedText(Value value) const
{
    return m_presentation.text ? m_presentation.text(value) : QString::number(value);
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
