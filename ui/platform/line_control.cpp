// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_control.h"

#include <QPainter>

namespace tyrecompare {

LineControl::LineControl(QPoint from, QPoint to, QWidget *parent)
    : QWidget(parent)
    , m_from(from)
    , m_to(to)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(from, to).normalized());
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(m_from - pos(), m_to - pos());
}

} // namespace tyrecompare
