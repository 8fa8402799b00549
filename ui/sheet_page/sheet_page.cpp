// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_page.h"

#include "build_info.h"
#include "comparison_sheet.h"
#include "core_text.h"
#include "front_view.h"
#include "metrics.h"
#include "page_breaks.h"
#include "page_style.h"
#include "sheet_rows.h"
#include "summary_grid.h"
#include "text_layout.h"
#include "tyre_drawing.h"

#include <QLocale>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <optional>

namespace tyrecompare {

namespace {

using namespace pagestyle;

QString q(const std::string &text)
{
    return fromUtf8(text);
}

// The carried face first, so that a PDF looks the same from every system.
QFont pageFont(qreal points, bool bold = false)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("FreeSans")} + interfaceFontFamilies());
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures: a PDF reader must find "flanc" in the text it copies.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The page's faces, made once for a layout, for the few sizes it uses.
class PageFaces
{
public:
    explicit PageFaces(const QPaintDevice &device)
        : m_device(device)
    { }

    const PageFace &at(qreal points, bool bold = false)
    {
        const auto key = std::make_pair(points, bold);
        auto found = m_faces.find(key);
        if (found == m_faces.end())
            found = m_faces.try_emplace(key, pageFont(points, bold), m_device).first;
        return found->second;
    }

private:
    const QPaintDevice &m_device;
    std::map<std::pair<qreal, bool>, PageFace> m_faces;
};

// One section measured at the page's width: how much room it takes, and
// how it paints itself there.
struct Piece : SectionHeights
{
    std::function<void(QPainter &, const QRectF &)> paint;
    // A list's table, which the page breaks between rows (its rows'
    // heights): how a run of its rows [first, end) paints, under its
    // heading.
    std::function<void(QPainter &, const QRectF &, std::size_t first, std::size_t end)> paintRows;
};

// A table's row: its cells' texts, column by column.
struct TableRow
{
    std::vector<std::string> cells;
    bool bold = false;
};

// Measures each kind of section for one device and width; the page's
// geometry is in the device's units, pt() points.
class Measurer
{
public:
    Measurer(PageFaces &faces, qreal unitsPerPoint, qreal width)
        : m_faces(faces)
        , m_pt(unitsPerPoint)
        , m_width(width)
    { }

    qreal pt(qreal points) const { return points * m_pt; }

    TextLines lines(const std::string &text, const TextStyle &style, qreal width) const
    {
        return TextLines(q(text), m_faces.at(style.points, style.bold), style.colour, width);
    }

    Piece operator()(const TitleSection &s) const { return paragraph(s.text, pageStyle.title); }

    Piece operator()(const HeadingSection &s) const { return paragraph(s.text, pageStyle.heading); }

    Piece operator()(const ParagraphSection &s) const { return paragraph(s.text, toneStyle(s.tone)); }

    Piece operator()(const VerdictSection &s) const
    {
        TextBlockStyle style = pageStyle.verdict;
        style.text.colour = verdictColour(s.verdict);
        return paragraph(s.text, style);
    }

    // The answer in the verdict's colour, what else was found under it, and
    // the caveat in small print, beside a bar of the same colour: one block,
    // never parted by a page.
    Piece operator()(const ConclusionSection &s) const
    {
        const ConclusionStyle &style = pageStyle.conclusion;
        const QColor colour = verdictColour(s.verdict);
        const qreal bar = pt(style.bar);
        const qreal indent = pt(style.indent);
        const qreal textWidth = m_width - indent;
        const qreal between = pt(style.between);
        std::vector<std::pair<qreal, TextLines>> texts;
        qreal y = 0;
        const auto place = [&](const std::string &text, const TextStyle &textStyle, qreal gap) {
            TextLines measured = lines(text, textStyle, textWidth);
            const qreal height = measured.height();
            texts.emplace_back(y, std::move(measured));
            y += height + gap;
        };
        TextStyle answer = style.answer;
        answer.colour = colour;
        place(s.answer, answer, pt(style.underAnswer));
        place(s.reason, toneStyle(TextTone::Body).text, between);
        for (const std::string &finding : s.findings)
            place(finding, toneStyle(TextTone::Body).text, between);
        y += s.findings.empty() ? 0 : pt(style.underFindings);
        place(s.caveat, toneStyle(TextTone::Fine).text, 0);
        Piece piece = spaced(style.spacing);
        piece.height = y;
        piece.paint = [texts, colour, bar, indent](QPainter &painter, const QRectF &rect) {
            painter.fillRect(QRectF(rect.left(), rect.top(), bar, rect.height()), colour);
            for (const auto &[top, text] : texts)
                text.draw(
                    painter, QRectF(rect.left() + indent, rect.top() + top, rect.width() - indent, text.height()));
        };
        return piece;
    }

    Piece operator()(const ColumnsSection &s) const
    {
        const TextBlockStyle &tone = toneStyle(s.tone);
        const qreal gap = pt(pageStyle.columns.gap);
        const auto count = static_cast<qreal>(std::max<std::size_t>(1, s.columns.size()));
        const qreal columnWidth = (m_width - gap * (count - 1)) / count;
        const qreal between = pt(pageStyle.columns.between);
        // Each column's items, and their tops.
        std::vector<std::vector<std::pair<qreal, TextLines>>> columns;
        qreal height = 0;
        for (const std::vector<std::string> &items : s.columns) {
            std::vector<std::pair<qreal, TextLines>> column;
            qreal y = 0;
            for (const std::string &item : items) {
                TextLines text = lines(item, tone.text, columnWidth);
                const qreal itemHeight = text.height();
                column.emplace_back(y, std::move(text));
                y += itemHeight + between;
            }
            height = std::max(height, y - (items.empty() ? 0 : between));
            columns.push_back(std::move(column));
        }
        Piece piece = spaced(tone.spacing);
        piece.height = height;
        piece.paint = [columns, columnWidth, gap](QPainter &painter, const QRectF &rect) {
            qreal left = rect.left();
            for (const auto &column : columns) {
                for (const auto &[top, text] : column)
                    text.draw(painter, QRectF(left, rect.top() + top, columnWidth, text.height()));
                left += columnWidth + gap;
            }
        };
        return piece;
    }

    Piece operator()(const TableSection &s) const
    {
        std::vector<TableRow> rows;
        for (const SheetRow &row : s.rows)
            rows.push_back({cellTexts(row)});
        if (s.listColumns) {
            return list(cellTexts(s.heading), rows,
                std::vector<ColumnContent>(s.listColumns->begin(), s.listColumns->end()), pageStyle.list);
        }
        // The sheet's tables stay whole, on the grid they all share.
        const GridStyle &style = pageStyle.table;
        Piece piece = table(cellTexts(s.heading), rows, {style.shares.begin(), style.shares.end()}, {}, style.table);
        piece.rows.reset();
        piece.paintRows = nullptr;
        return piece;
    }

    Piece operator()(const SpeedometerSection &s) const
    {
        const SpeedometerStyle &style = pageStyle.speedometer;
        std::vector<qreal> shares = {style.labelShare};
        std::vector<TableRow> rows = {{{s.shownLabel}}, {{s.actualLabel}, style.actualBold}};
        for (std::size_t i = 0; i < s.shown.size() && i < s.actual.size(); ++i) {
            shares.push_back(style.speedsShare / static_cast<qreal>(s.shown.size()));
            rows[0].cells.push_back(s.shown[i]);
            rows[1].cells.push_back(s.actual[i]);
        }
        Piece piece = table(std::nullopt, rows, shares, {}, style.table);
        piece.rows.reset();
        piece.paintRows = nullptr;
        return piece;
    }

    Piece operator()(const DrawingSection &s) const
    {
        const DrawingStyle &style = pageStyle.drawing;
        // Under the tyres, each tyre's colour and its marking, in its half
        // of the width; a long marking wraps within its half.
        const qreal swatch = pt(style.swatch);
        const qreal swatchGap = pt(style.swatchGap);
        const qreal halfWidth = m_width / 2;
        std::array<TextLines, columnCount> legend;
        qreal legendHeight = 0;
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            legend[c] = lines(s.legend[c], style.legend, halfWidth - pt(style.legendMargin) - swatch - swatchGap);
            legendHeight = std::max(legendHeight, legend[c].height());
        }
        const qreal legendGap = pt(style.legendGap);
        Piece piece = spaced(style.spacing);
        piece.height = pt(style.height) + legendGap + legendHeight;
        piece.minimumHeight = pt(style.readableHeight) + legendGap + legendHeight;
        const std::array<TyreFigures, columnCount> &tyres = s.tyres;
        const std::optional<WheelFigures> &wheels = s.wheels;
        const qreal pixel = pt(style.pixel);
        const qreal gap = pt(style.gap);
        const qreal margin = pt(wheels ? style.marginBesideWheels : style.margin);
        const QFont labels = m_faces.at(style.labelPoints).font;
        piece.paint = [legend, legendGap, legendHeight, tyres, wheels, pixel, gap, margin, labels, halfWidth, swatch,
                          swatchGap](QPainter &painter, const QRectF &rect) {
            const DrawingStyle &style = pageStyle.drawing;
            QPalette paper;
            paper.setColor(QPalette::Window, Qt::white);
            paper.setColor(QPalette::WindowText, ink);
            const TyreColours colours(paper);
            const qreal height = rect.height() - legendGap - legendHeight;
            if (wheels) {
                const QRectF side(rect.left(), rect.top(),
                    std::min(rect.width() * style.sideShare, height * style.widthPerHeight), height);
                drawTyres(painter, side, tyres, false, colours, margin, pixel);
                const QRectF front(side.right() + gap, rect.top(), rect.right() - side.right() - gap, height);
                drawFrontView(painter, front, *wheels, colours, labels, pixel);
            } else {
                const qreal width = std::min(rect.width(), height * style.widthPerHeight);
                drawTyres(painter, QRectF(rect.center().x() - width / 2, rect.top(), width, height), tyres, false,
                    colours, margin, pixel);
            }
            const qreal legendTop = rect.top() + height + legendGap;
            for (const SizeColumn c : {LeftColumn, RightColumn}) {
                const TextLines &text = legend[c];
                const qreal widest = text.widest();
                const qreal halfLeft = rect.left() + (c == LeftColumn ? 0 : halfWidth);
                const qreal left = halfLeft + (halfWidth - (swatch + swatchGap + widest)) / 2;
                painter.fillRect(
                    QRectF(left, legendTop + (text.lineHeight - swatch) / 2, swatch, swatch), colours.accent[c]);
                text.draw(painter, QRectF(left + swatch + swatchGap, legendTop, widest, text.height()));
            }
        };
        return piece;
    }

    Piece operator()(const SummarySection &s) const
    {
        const SummaryStyle &style = pageStyle.summary;
        const PageFace &plain = m_faces.at(style.points);
        const SummaryGrid grid(s,
            {.plain = plain.font,
                .bold = m_faces.at(style.points, true).font,
                .ink = style.colour,
                .rule = style.ruleColour,
                .verdictColour = verdictColour,
                .gap = pt(style.gap),
                .padding = pt(style.padding),
                .ruleWidth = pt(style.ruleWidth),
                .slack = pt(pageStyle.slack)},
            *plain.device, m_width);
        Piece piece = spaced(style.spacing);
        piece.height = grid.height();
        piece.paint = [grid](QPainter &painter, const QRectF &rect) { grid.paint(painter, rect); };
        return piece;
    }

private:
    // A piece with the room around it and what it stays with.
    Piece spaced(const Spacing &spacing) const
    {
        Piece piece;
        piece.spaceBefore = pt(spacing.before);
        piece.spaceAfter = pt(spacing.after);
        piece.keepWithNext = spacing.keepWithNext;
        piece.keepWithPrevious = spacing.keepWithPrevious;
        return piece;
    }

    Piece paragraph(const std::string &text, const TextBlockStyle &style) const
    {
        Piece piece = spaced(style.spacing);
        const TextLines measured = lines(text, style.text, m_width);
        piece.height = measured.height();
        piece.paint = [measured](QPainter &painter, const QRectF &rect) { measured.draw(painter, rect); };
        return piece;
    }

    // Figures line up on the right, labels and text on the left; without
    // alignments, the first column is the label and the others figures.
    static void drawRow(QPainter &painter, const std::vector<TextLines> &row, const std::vector<qreal> &shares,
        const std::vector<Qt::Alignment> &alignments, qreal left, qreal top, qreal width, qreal padding)
    {
        for (std::size_t c = 0; c < row.size(); ++c) {
            const qreal cellWidth = width * shares[c];
            const Qt::Alignment alignment
                = c < alignments.size() ? alignments[c] : (c == 0 ? Qt::AlignLeft : Qt::AlignRight);
            row[c].draw(painter, QRectF(left, top, cellWidth - padding, row[c].height()), alignment);
            left += cellWidth;
        }
    }

    static std::vector<std::string> cellTexts(const SheetRow &row)
    {
        return {row.label, row.left, row.right, row.change};
    }

    qreal naturalWidth(const std::string &text, const PageFace &face) const
    {
        return tyrecompare::naturalWidth(q(text), face, pt(pageStyle.slack));
    }

    qreal widestWord(const std::string &text, const PageFace &face) const
    {
        return tyrecompare::widestWord(q(text), face, pt(pageStyle.slack));
    }

    // A heading over a narrow column of figures in no more than its style's
    // lines: the narrowest width that holds it so.
    qreal headingWidth(const std::string &text, const PageFace &bold, const ListStyle &style) const
    {
        qreal narrow = widestWord(text, bold);
        qreal wide = naturalWidth(text, bold);
        const auto fits
            = [&](qreal width) { return TextLines(q(text), bold, ink, width).advances.size() <= style.headingLines; };
        if (fits(narrow))
            return narrow;
        for (int step = 0; step < 12; ++step) {
            const qreal middle = (narrow + wide) / 2;
            (fits(middle) ? wide : narrow) = middle;
        }
        return wide;
    }

    // What each of a list's columns needs: a label or figures on one line,
    // text and headings down to their widest word (a heading over figures
    // in no more than its style's lines).
    std::vector<ColumnRoom> columnRoom(const std::vector<std::string> &heading, const std::vector<TableRow> &rows,
        const std::vector<ColumnContent> &columns, const ListStyle &style) const
    {
        const PageFace &plain = m_faces.at(style.table.points);
        const PageFace &bold = m_faces.at(style.table.points, true);
        std::vector<ColumnRoom> room(columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string &name = heading[c];
            const bool text = columns[c] == ColumnContent::Text;
            room[c].wraps = text;
            room[c].least = text ? widestWord(name, bold) : headingWidth(name, bold, style);
            room[c].wanted = naturalWidth(name, bold);
            for (const TableRow &row : rows) {
                const std::string &cell = row.cells[c];
                const qreal whole = naturalWidth(cell, plain);
                room[c].least = std::max(room[c].least, text ? widestWord(cell, plain) : whole);
                room[c].wanted = std::max(room[c].wanted, whole);
            }
        }
        return room;
    }

    // A list's columns take the room their content needs: a label or figures
    // never wrap, text takes what is left, and a heading wraps between its
    // words where its column has no more room. The page breaks it between
    // rows.
    Piece list(const std::vector<std::string> &heading, const std::vector<TableRow> &rows,
        const std::vector<ColumnContent> &columns, const ListStyle &style) const
    {
        const qreal padding = pt(style.table.padding);
        const auto count = static_cast<qreal>(columns.size());
        const std::vector<qreal> widths
            = columnWidths(columnRoom(heading, rows, columns, style), m_width - padding * count);
        // The padding shrinks too only where the page is narrower than it.
        const qreal total = std::accumulate(widths.begin(), widths.end(), padding * count);
        std::vector<qreal> shares;
        std::vector<Qt::Alignment> alignments;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            shares.push_back((widths[c] + padding) / std::max(total, m_width));
            alignments.push_back(columns[c] == ColumnContent::Figures ? Qt::AlignRight : Qt::AlignLeft);
        }
        return table(heading, rows, shares, alignments, style.table);
    }

    // A table row's cells, each wrapped in its column.
    std::vector<TextLines> rowCells(const std::vector<std::string> &texts, bool bold, const std::vector<qreal> &shares,
        const TableStyle &style) const
    {
        std::vector<TextLines> cells;
        const PageFace &face = m_faces.at(style.points, bold);
        for (std::size_t c = 0; c < texts.size(); ++c)
            cells.emplace_back(q(texts[c]), face, style.colour, m_width * shares[c] - pt(style.padding));
        return cells;
    }

    static qreal rowHeight(const std::vector<TextLines> &cells)
    {
        qreal height = 0;
        for (const TextLines &cell : cells)
            height = std::max(height, cell.height());
        return height;
    }

    // Every table of the page: a heading in bold between rules over its
    // rows, or rows alone. Its rows' heights let the page break it.
    Piece table(const std::optional<std::vector<std::string>> &heading, const std::vector<TableRow> &rows,
        const std::vector<qreal> &shares, const std::vector<Qt::Alignment> &alignments, const TableStyle &style) const
    {
        std::optional<std::vector<TextLines>> head;
        if (heading)
            head = rowCells(*heading, true, shares, style);
        std::vector<std::vector<TextLines>> body;
        for (const TableRow &row : rows)
            body.push_back(rowCells(row.cells, row.bold, shares, style));

        const qreal after = pt(style.rowGap);
        const qreal ruleGap = pt(style.ruleGap);
        RowHeights measured;
        if (head)
            measured.head = rowHeight(*head) + after + ruleGap;
        for (const std::vector<TextLines> &row : body)
            measured.rows.push_back(rowHeight(row) + after);
        if (head)
            measured.foot = pt(style.foot);
        const qreal width = m_width;
        const qreal padding = pt(style.padding);
        const qreal line = pt(style.ruleWidth);
        const QColor ruleColour = style.ruleColour;
        const auto paintRows = [head, body, shares, alignments, after, ruleGap, width, padding, line, ruleColour](
                                   QPainter &painter, const QRectF &rect, std::size_t first, std::size_t end) {
            qreal y = rect.top();
            if (head) {
                drawRow(painter, *head, shares, alignments, rect.left(), y, width, padding);
                y += rowHeight(*head) + after;
                drawHorizontalLine(painter, rect.left(), rect.right(), y, line, ruleColour);
                y += ruleGap;
            }
            for (std::size_t r = first; r < end; ++r) {
                drawRow(painter, body[r], shares, alignments, rect.left(), y, width, padding);
                y += rowHeight(body[r]) + after;
            }
            if (head)
                drawHorizontalLine(painter, rect.left(), rect.right(), y, line, ruleColour);
        };
        Piece piece = spaced(style.spacing);
        piece.height = measured.height(0, body.size());
        piece.paint = [paintRows, count = body.size()](
                          QPainter &painter, const QRectF &rect) { paintRows(painter, rect, 0, count); };
        piece.paintRows = paintRows;
        piece.rows = std::move(measured);
        return piece;
    }

    PageFaces &m_faces;
    qreal m_pt;
    qreal m_width;
};

} // namespace

namespace {

QString pageNumber(int page, int pages)
{
    return QStringLiteral(" — page %1 sur %2").arg(page).arg(pages);
}

} // namespace

QStringList sheetLines(const SheetContent &content)
{
    QStringList lines;
    for (const std::string &line : content.document.lines())
        lines << fromUtf8(line);
    return lines;
}

SheetContent sheetContent(
    const TyreSize &left, const TyreSize &right, Season season, std::string_view decimalSeparator, QDate date)
{
    return sheetContent(SheetInputs{.tyres = {SheetTyre{markedTyre(left)}, SheetTyre{markedTyre(right)}},
                            .season = season,
                            .day = coreDay(date)},
        decimalSeparator);
}

SheetContent sheetContent(const SheetInputs &inputs, std::string_view decimalSeparator)
{
    SheetContent content;
    content.figures = sheetFigures(inputs);
    content.document = sheetDocument(content.figures, decimalSeparator);
    content.footer = sheetFooter(inputs.day);
    return content;
}

SheetContent candidatesContent(const CandidatesInputs &inputs, std::string_view decimalSeparator)
{
    if (inputs.candidates.size() < 2)
        return sheetContent(inputs.inputsFor(0), decimalSeparator);
    const CandidatesFigures figures = candidatesFigures(inputs);
    SheetContent content;
    content.figures = figures.candidates.front();
    content.document = candidatesDocument(figures, decimalSeparator);
    content.footer = sheetFooter(inputs.shared.day);
    content.title = fromUtf8(candidatesTitle(figures));
    return content;
}

SheetContent documentContent(SheetDocument document, QString title, QDate date)
{
    SheetContent content;
    content.document = std::move(document);
    content.footer = sheetFooter(coreDay(date));
    content.title = std::move(title);
    return content;
}

std::chrono::year_month_day coreDay(QDate date)
{
    return {std::chrono::year{date.year()}, std::chrono::month{static_cast<unsigned>(date.month())},
        std::chrono::day{static_cast<unsigned>(date.day())}};
}

QString sheetFooter(std::chrono::year_month_day day)
{
    return QStringLiteral("%1 %2 — %3 — %4")
        .arg(QString::fromUtf8(buildinfo::projectName), QString::fromUtf8(buildinfo::version),
            QString::fromUtf8(buildinfo::makerLine), QString::fromStdString(dayText(day)));
}

SheetLayout::SheetLayout(const SheetContent &content, const QPaintDevice &device, bool paged, QSizeF pagePoints)
    : m_unitsPerPoint(device.logicalDpiY() / 72.0)
    , m_pageSize(pagePoints)
{
    const qreal pt = m_unitsPerPoint;
    const qreal margin = sheetMarginPoints * pt;
    const qreal width = (pagePoints.width() - 2 * sheetMarginPoints) * pt;
    PageFaces faces(device);
    // Room for the footer as the longest page number makes it.
    const FooterStyle &footerStyle = pageStyle.footer;
    const PageFace &small = faces.at(footerStyle.text.points, footerStyle.text.bold);
    const qreal footerRoom
        = TextLines(content.footer + pageNumber(99, 99), small, footerStyle.text.colour, width).height()
        + footerStyle.gap * pt;
    const qreal bottom = paged ? pagePoints.height() * pt - margin - footerRoom : std::numeric_limits<qreal>::max();

    const Measurer measure(faces, pt, width);
    std::vector<Piece> pieces;
    const std::vector<SheetSection> &sections = content.document.sections;
    for (const SheetSection &section : sections)
        pieces.push_back(std::visit(measure, section));
    // Several candidates' conclusions, one after the other, each may start
    // a page: kept together, they would take the summary above them off the
    // first page and leave its head alone there.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (std::holds_alternative<ConclusionSection>(sections[i])
            && std::holds_alternative<ConclusionSection>(sections[i - 1]))
            pieces[i].keepWithPrevious = false;
    }

    const PageBreaks breaks = pageBreaks({pieces.begin(), pieces.end()}, margin, bottom);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const SectionPlace &place = breaks.places[i];
        if (place.parts.empty())
            m_blocks.push_back({place.page, QRectF(margin, place.top, width, place.height), pieces[i].paint});
        // A list broken between rows: its heading over each page's part.
        for (const SectionPlace::Part &part : place.parts)
            m_blocks.push_back({part.page, QRectF(margin, part.top, width, part.height),
                [paint = pieces[i].paintRows, first = part.first, end = part.end](
                    QPainter &painter, const QRectF &rect) { paint(painter, rect, first, end); }});
    }
    m_pageCount = breaks.pageCount;
    if (!paged)
        m_pageSize.setHeight(std::max(pagePoints.height(), (breaks.end + footerRoom + margin) / pt));
    // The footer at the foot of every page, with the page's number when
    // there are several.
    for (int number = 1; number <= m_pageCount; ++number) {
        const QString footer = content.footer + (m_pageCount > 1 ? pageNumber(number, m_pageCount) : QString());
        const TextLines text(footer, small, footerStyle.text.colour, width);
        const qreal top = (m_pageSize.height() - sheetMarginPoints) * pt - text.height();
        m_footerTop = top;
        m_blocks.push_back({number - 1, QRectF(margin, top, width, text.height()),
            [text](QPainter &painter, const QRectF &rect) { text.draw(painter, rect, Qt::AlignHCenter); }});
    }
}

void SheetLayout::paintPage(QPainter &painter, int page) const
{
    painter.save();
    painter.fillRect(QRectF(QPointF(), m_pageSize * m_unitsPerPoint), Qt::white);
    for (const Block &block : m_blocks) {
        if (block.page == page)
            block.paint(painter, block.rect);
    }
    painter.restore();
}

} // namespace tyrecompare
