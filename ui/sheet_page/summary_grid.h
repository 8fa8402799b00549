// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet_document.h"
#include "text_layout.h"

#include <QColor>
#include <QFont>
#include <QRectF>

#include <functional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace tyrecompare {

// A summary laid out as a grid at a width: each column as wide as its words
// ask for, shared out where the page is too narrow to hold every cell on
// one line; each cell wraps inside its column, and each row is as tall as
// its tallest cell, so that no text runs into another. In the device's
// units, as the page measures.
class SummaryGrid
{
public:
    struct Style
    {
        QFont plain, bold; // the cells, and the heading and verdicts
        QColor ink, rule;
        std::function<QColor(Verdict)> verdictColour;
        qreal gap = 0; // between columns
        qreal padding = 0; // above and below each row's text
        qreal ruleWidth = 0;
        qreal slack = 0; // added to each measure, as the page does
    };

    SummaryGrid(const SummarySection &section, const Style &style, const QPaintDevice &device, qreal width);

    qreal height() const { return m_height; }

    // With the grid's top-left corner at the rectangle's.
    void paint(QPainter &painter, const QRectF &rect) const;

    // Where each cell's text stands, its lines' own extent, from the grid's
    // top-left corner: the heading's row first, then a row per summary row.
    std::vector<std::vector<QRectF>> textBoxes() const;

private:
    struct Cell
    {
        TextLines text;
        qreal textHeight = 0;
        QRectF box{}; // the room the cell has, from the grid's corner
    };

    qreal m_height = 0;
    qreal m_lineWidth = 0;
    QColor m_rule;
    std::vector<std::vector<Cell>> m_rows; // the heading first
    std::vector<qreal> m_rulesBelow; // under the heading and between rows
};

} // namespace tyrecompare
