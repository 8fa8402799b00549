// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary_grid.h"

#include "core_text.h"
#include "tyre_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace tyrecompare {

namespace {

// What a cell says, in which face and colour.
struct CellText
{
    QString text;
    const QFont *font;
    QColor colour;
};

// The least width a text takes, its longest run between spaces, and the
// width it takes on one line. A no-break space holds its words together,
// as the layout does. Measures are rounded on the device: a little room
// keeps a text measured on one line from wrapping.
struct Room
{
    qreal least = 0;
    qreal whole = 0;
};

Room roomOf(const CellText &cell, const QPaintDevice &device, qreal slack)
{
    const QFontMetricsF metrics(*cell.font, &device);
    Room room{0, metrics.horizontalAdvance(cell.text) + slack};
    for (const QString &word : cell.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        room.least = std::max(room.least, metrics.horizontalAdvance(word) + slack);
    return room;
}

// Each column from its least width up, the spare room shared alike among
// those that still lack some: the short cells get their one line first, and
// the long ones wrap in what is left. Headings wrap: they ask only for their
// longest word. Too narrow a width for even the least: every column shrinks
// alike, its words broken.
std::vector<qreal> columnWidths(const std::vector<Room> &rooms, qreal available)
{
    std::vector<qreal> widths;
    for (const Room &room : rooms)
        widths.push_back(room.least);
    if (widths.empty())
        return widths;
    const qreal least = std::accumulate(widths.begin(), widths.end(), qreal(0));
    if (least >= available) {
        for (qreal &width : widths)
            width *= available / least;
        return widths;
    }
    const auto lack = [&](std::size_t c) { return std::max<qreal>(0, rooms[c].whole - widths[c]); };
    qreal spare = available - least;
    for (;;) {
        std::vector<std::size_t> lacking;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (lack(c) > 0)
                lacking.push_back(c);
        }
        // What is left after a round is the rounding of the shares.
        if (lacking.empty() || spare <= 1e-6)
            break;
        const qreal share = spare / static_cast<qreal>(lacking.size());
        for (const std::size_t c : lacking) {
            const qreal more = std::min(share, lack(c));
            widths[c] += more;
            spare -= more;
        }
    }
    for (qreal &width : widths)
        width += spare / static_cast<qreal>(widths.size());
    return widths;
}

} // namespace

SummaryGrid::SummaryGrid(const SummarySection &section, const Style &style, const QPaintDevice &device, qreal width)
    : m_lineWidth(style.ruleWidth)
    , m_rule(style.rule)
{
    const qreal gap = style.gap;
    const qreal padding = style.padding;
    const qreal slack = style.slack;
    std::size_t columns = section.heading.size();
    for (const SummaryRow &row : section.rows)
        columns = std::max(columns, row.cells.size());
    if (columns == 0)
        return;

    std::vector<std::vector<CellText>> texts;
    std::vector<CellText> head;
    for (std::size_t c = 0; c < columns; ++c)
        head.push_back({c < section.heading.size() ? fromUtf8(section.heading[c]) : QString(), &style.bold, style.ink});
    texts.push_back(std::move(head));
    for (const SummaryRow &row : section.rows) {
        std::vector<CellText> cells;
        for (std::size_t c = 0; c < columns; ++c) {
            const bool verdict = section.verdictColumn == c;
            cells.push_back(
                {c < row.cells.size() ? fromUtf8(row.cells[c]) : QString(), verdict ? &style.bold : &style.plain,
                    verdict && style.verdictColour ? style.verdictColour(row.verdict) : style.ink});
        }
        texts.push_back(std::move(cells));
    }

    std::vector<Room> rooms(columns);
    for (std::size_t r = 0; r < texts.size(); ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            const Room room = roomOf(texts[r][c], device, slack);
            rooms[c].least = std::max(rooms[c].least, room.least);
            if (r > 0)
                rooms[c].whole = std::max(rooms[c].whole, room.whole);
        }
    }
    const std::vector<qreal> widths = columnWidths(rooms, width - gap * static_cast<qreal>(columns - 1));

    qreal y = 0;
    for (std::size_t r = 0; r < texts.size(); ++r) {
        std::vector<Cell> row;
        qreal rowHeight = 0;
        qreal left = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const CellText &text = texts[r][c];
            Cell cell;
            cell.colour = text.colour;
            cell.layout = std::make_shared<QTextLayout>(text.text, *text.font, &device);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            cell.layout->setTextOption(option);
            cell.layout->setCacheEnabled(true);
            const qreal lineHeight = QFontMetricsF(*text.font, &device).height();
            cell.layout->beginLayout();
            int lines = 0;
            for (QTextLine line = cell.layout->createLine(); line.isValid(); line = cell.layout->createLine()) {
                line.setLineWidth(widths[c]);
                line.setPosition(QPointF(0, lineHeight * lines++));
                cell.textWidth = std::max(cell.textWidth, line.naturalTextWidth());
            }
            cell.layout->endLayout();
            cell.textHeight = text.text.isEmpty() ? 0 : lineHeight * lines;
            cell.box = QRectF(left, y + padding, widths[c], cell.textHeight);
            rowHeight = std::max(rowHeight, cell.textHeight);
            row.push_back(std::move(cell));
            left += widths[c] + gap;
        }
        for (Cell &cell : row)
            cell.box.setHeight(rowHeight);
        m_rows.push_back(std::move(row));
        y += padding + rowHeight + padding;
        m_rulesBelow.push_back(y);
    }
    m_height = y;
}

void SummaryGrid::paint(QPainter &painter, const QRectF &rect) const
{
    for (const std::vector<Cell> &row : m_rows) {
        for (const Cell &cell : row) {
            painter.setPen(cell.colour);
            cell.layout->draw(&painter, rect.topLeft() + cell.box.topLeft());
        }
    }
    for (const qreal y : m_rulesBelow)
        drawHorizontalLine(painter, rect.left(), rect.right(), rect.top() + y, m_lineWidth, m_rule);
}

std::vector<std::vector<QRectF>> SummaryGrid::textBoxes() const
{
    std::vector<std::vector<QRectF>> boxes;
    for (const std::vector<Cell> &row : m_rows) {
        std::vector<QRectF> cells;
        for (const Cell &cell : row)
            cells.emplace_back(cell.box.topLeft(), QSizeF(cell.textWidth, cell.textHeight));
        boxes.push_back(std::move(cells));
    }
    return boxes;
}

} // namespace tyrecompare
