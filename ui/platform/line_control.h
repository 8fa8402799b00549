// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace tyrecompare {

// A straight line in the default line colour and width (1 px, black).
// The widget spans the line's bounding box; only vertical and horizontal
// lines are needed.
class LineControl : public QWidget
{
    Q_OBJECT

public:
    LineControl(QPoint from, QPoint to, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
};

} // namespace tyrecompare
