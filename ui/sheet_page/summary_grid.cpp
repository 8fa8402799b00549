// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary_grid.h"

#include "core_text.h"
#include "tyre_drawing.h"

#include <QPainter>

#include <algorithm>

namespace tyrecompare {

namespace {

// What a cell says, in which face and colour.
struct CellText
{
    QString text;
    const PageFace *face;
    QColor colour;
};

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
    const PageFace plain(style.plain, device);
    const PageFace bold(style.bold, device);

    std::vector<std::vector<CellText>> texts;
    std::vector<CellText> head;
    for (std::size_t c = 0; c < columns; ++c)
        head.push_back({c < section.heading.size() ? fromUtf8(section.heading[c]) : QString(), &bold, style.ink});
    texts.push_back(std::move(head));
    for (const SummaryRow &row : section.rows) {
        std::vector<CellText> cells;
        for (std::size_t c = 0; c < columns; ++c) {
            const bool verdict = section.verdictColumn == c;
            cells.push_back({c < row.cells.size() ? fromUtf8(row.cells[c]) : QString(), verdict ? &bold : &plain,
                verdict && style.verdictColour ? style.verdictColour(row.verdict) : style.ink});
        }
        texts.push_back(std::move(cells));
    }

    // Every column wraps; a heading asks only for its widest word.
    std::vector<ColumnRoom> rooms(columns, ColumnRoom{.wraps = true});
    for (std::size_t r = 0; r < texts.size(); ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            const CellText &text = texts[r][c];
            rooms[c].least = std::max(rooms[c].least, widestWord(text.text, *text.face, slack));
            if (r > 0)
                rooms[c].wanted = std::max(rooms[c].wanted, naturalWidth(text.text, *text.face, slack));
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
            Cell cell{TextLines(text.text, *text.face, text.colour, widths[c])};
            // An empty cell takes no room, though its layout holds a line.
            cell.textHeight = text.text.isEmpty() ? 0 : cell.text.height();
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
        for (const Cell &cell : row)
            cell.text.draw(painter, cell.box.translated(rect.topLeft()));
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
            cells.emplace_back(cell.box.topLeft(), QSizeF(cell.text.widest(), cell.textHeight));
        boxes.push_back(std::move(cells));
    }
    return boxes;
}

} // namespace tyrecompare
