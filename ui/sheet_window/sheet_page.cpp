// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_page.h"

#include "build_info.h"
#include "core_text.h"
#include "front_view.h"
#include "metrics.h"
#include "tyre_drawing.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <map>
#include <optional>

namespace tyrecompare {

namespace {

const QColor ink(0, 0, 0);
const QColor quiet(90, 90, 90);
const QColor rule(170, 170, 170);
const QColor yes(0x1b, 0x5e, 0x20);
const QColor no(0xb7, 0x1c, 0x1c);
const QColor conditional(0x8a, 0x5a, 0x00);

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

// Writes down the page from the top, in points.
class PageWriter
{
public:
    PageWriter(QPainter &painter, const QRectF &page, qreal unitsPerPoint)
        : m_painter(painter)
        , m_pt(unitsPerPoint)
        , m_area(page.adjusted(sheetMarginPoints * unitsPerPoint, sheetMarginPoints * unitsPerPoint,
              -sheetMarginPoints * unitsPerPoint, -sheetMarginPoints * unitsPerPoint))
        , m_y(m_area.top())
    { }

    qreal pt(qreal points) const { return points * m_pt; }
    const QRectF &area() const { return m_area; }
    qreal y() const { return m_y; }
    void skip(qreal points) { m_y += pt(points); }

    // The carried face first, so that a PDF looks the same from every
    // system.
    static QFont font(qreal points, bool bold = false)
    {
        QFont font;
        font.setFamilies(QStringList{QStringLiteral("FreeSans")} + interfaceFontFamilies());
        font.setPointSizeF(points);
        font.setBold(bold);
        // No ligatures: a PDF reader must find "flanc" in the text it copies.
        font.setStyleStrategy(QFont::PreferNoShaping);
        return font;
    }

    // Text within a column of the page, wrapped where it is too long for
    // one line; returns its height.
    qreal text(const QString &text, qreal left, qreal width, const QFont &font, const QColor &colour = ink,
        Qt::Alignment alignment = Qt::AlignLeft) const
    {
        use(font);
        m_painter.setPen(colour);
        const qreal advance = m_metrics.horizontalAdvance(text);
        if (advance <= width) {
            // One line: drawn straight, without laying out a paragraph.
            const qreal x = alignment.testFlag(Qt::AlignRight) ? left + width - advance : left;
            m_painter.drawText(QPointF(x, m_y + m_metrics.ascent()), text);
            return m_metrics.height();
        }
        QRectF used;
        m_painter.drawText(
            QRectF(left, m_y, width, pt(1000)), int(alignment | Qt::AlignTop | Qt::TextWordWrap), text, &used);
        return used.height();
    }

    // Text in a part of the page's width, from offset; the next goes under.
    void place(const QString &text, qreal offset, qreal width, const QFont &font, const QColor &colour, qreal after)
    {
        m_y += this->text(text, m_area.left() + offset, width, font, colour) + pt(after);
    }
    void moveTo(qreal y) { m_y = y; }

    // A paragraph across the page.
    void paragraph(const QString &text, const QFont &font, const QColor &colour = ink, qreal after = 4)
    {
        m_y += this->text(text, m_area.left(), m_area.width(), font, colour) + pt(after);
    }

    // A row of cells in columns given as shares of the page's width.
    void row(const QStringList &cells, const QList<qreal> &shares, const QFont &font, const QColor &colour = ink,
        qreal after = 3)
    {
        qreal left = m_area.left();
        qreal height = 0;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const qreal width = m_area.width() * shares[i];
            // Figures line up on the right, labels on the left.
            const Qt::Alignment alignment = i == 0 ? Qt::AlignLeft : Qt::AlignRight;
            height = std::max(height, text(cells[i], left, width - pt(4), font, colour, alignment));
            left += width;
        }
        m_y += height + pt(after);
    }

    void line(qreal after = 4)
    {
        drawHorizontalLine(m_painter, m_area.left(), m_area.right(), m_y, pt(0.5), rule);
        m_y += pt(after);
    }

private:
    // Setting a font, or measuring with it, looks its face up for the
    // device: once for each change of font, not for each cell.
    void use(const QFont &font) const
    {
        if (m_font && font == *m_font)
            return;
        m_painter.setFont(font);
        m_metrics = QFontMetricsF(font, m_painter.device());
        m_font = font;
    }

    QPainter &m_painter;
    qreal m_pt;
    QRectF m_area;
    qreal m_y;
    mutable std::optional<QFont> m_font;
    mutable QFontMetricsF m_metrics{QFont()};
};

} // namespace

QStringList sheetLines(const SheetContent &content)
{
    QStringList lines;
    for (const std::string &line : content.text.lines())
        lines << fromUtf8(line);
    return lines;
}

SheetContent sheetContent(
    const TyreSize &left, const TyreSize &right, Season season, std::string_view decimalSeparator, QDate date)
{
    return sheetContent(sheetTyre(left), sheetTyre(right), season, 0, decimalSeparator, date);
}

SheetContent sheetContent(const SheetTyre &left, const SheetTyre &right, Season season, double spacer,
    std::string_view decimalSeparator, QDate date)
{
    const SheetFigures figures = sheetFigures(left, right, season, spacer);
    SheetContent content;
    content.text = sheetText(figures, decimalSeparator);
    content.tyres = figures.comparison.tyres;
    content.wheels = figures.wheels;
    content.verdict = figures.overall();
    content.footer = QStringLiteral("%1 %2 — %3 — %4")
                         .arg(QString::fromUtf8(buildinfo::projectName), QString::fromUtf8(buildinfo::version),
                             QString::fromUtf8(buildinfo::makerLine),
                             QLocale(QLocale::French, QLocale::France).toString(date, QStringLiteral("d MMMM yyyy")));
    return content;
}

void paintSheet(QPainter &painter, const QRectF &page, qreal unitsPerPoint, const SheetContent &content)
{
    const SheetText &text = content.text;
    painter.save();
    painter.fillRect(page, Qt::white);
    PageWriter writer(painter, page, unitsPerPoint);
    const QFont body = PageWriter::font(10);
    const QFont bold = PageWriter::font(10, true);
    const QFont heading = PageWriter::font(12, true);

    writer.paragraph(q(text.title), PageWriter::font(20, true), ink, 2);
    writer.paragraph(
        q(text.leftSize) + QStringLiteral("   contre   ") + q(text.rightSize), PageWriter::font(14), quiet, 14);

    const QList<qreal> figureColumns = {0.25, 0.25, 0.27, 0.23};
    writer.row({QString(), q(text.leftHeading), q(text.rightHeading), q(text.changeHeading)}, figureColumns, bold);
    writer.line();
    for (const SheetRow &row : text.rows)
        writer.row({q(row.label), q(row.left), q(row.right), q(row.change)}, figureColumns, body);
    writer.line(6);
    writer.paragraph(q(text.changeNote), body, quiet, 4);
    writer.paragraph(q(text.clearance), body, ink, 16);

    writer.paragraph(q(text.speedTitle), heading, ink, 6);
    const QList<qreal> speedColumns = {0.31, 0.115, 0.115, 0.115, 0.115, 0.115, 0.115};
    QStringList shown = {q(text.shownLabel)};
    QStringList actual = {q(text.actualLabel)};
    for (std::size_t i = 0; i < text.shownSpeeds.size(); ++i) {
        shown << q(text.shownSpeeds[i]);
        actual << q(text.actualSpeeds[i]);
    }
    writer.row(shown, speedColumns, body);
    writer.row(actual, speedColumns, bold);
    writer.skip(2);
    writer.paragraph(q(text.speedRemark), body, ink, 16);

    writer.paragraph(q(text.ruleTitle), heading, ink, 6);
    const std::map<Verdict, QColor> verdictColours = {{Verdict::Equivalent, yes}, {Verdict::Conditional, conditional},
        {Verdict::NotEquivalent, no}, {Verdict::NotApplicable, quiet}};
    const QColor verdictColour = verdictColours.at(content.verdict);
    writer.paragraph(q(text.verdict), PageWriter::font(14, true), verdictColour, 6);
    for (const std::string &criterion : text.criteria)
        writer.paragraph(q(criterion), body, ink, 2);
    writer.skip(3);
    const QFont note = PageWriter::font(9);
    if (!text.ruleNote.empty())
        writer.paragraph(q(text.ruleNote), body, no, 3);
    for (const std::string &reminder : text.reminders)
        writer.paragraph(q(reminder), note, ink, 2);
    writer.paragraph(q(text.legalNote), PageWriter::font(8), quiet, 12);

    if (content.wheels) {
        writer.paragraph(q(text.wheelTitle), heading, ink, 4);
        for (const SheetRow &row : text.wheelRows)
            writer.row({q(row.label), q(row.left), q(row.right), q(row.change)}, figureColumns, body, 2);
        writer.skip(3);
        // The moves in two columns: the rim's edges, then the tyre's and the track.
        const qreal half = writer.area().width() / 2;
        const std::size_t split = 2;
        const qreal top = writer.y();
        qreal leftBottom = top;
        for (std::size_t i = 0; i < text.moves.size(); ++i) {
            if (i == split) {
                leftBottom = writer.y();
                writer.moveTo(top);
            }
            writer.place(q(text.moves[i]), i < split ? 0 : half, half, note, ink, 1);
        }
        writer.moveTo(std::max(leftBottom, writer.y()) + writer.pt(2));
        writer.paragraph(q(text.wheelNote), PageWriter::font(8), quiet, 8);
    }

    // The footer at the foot of the page; the drawings fill what is left
    // above it: the tyres from the side, and with wheels, from the front.
    const QFont small = PageWriter::font(8);
    const QFontMetricsF smallMetrics(small, painter.device());
    const qreal footerTop = writer.area().bottom() - smallMetrics.height();
    const QFontMetricsF bodyMetrics(body, painter.device());
    const qreal keyHeight = bodyMetrics.height() * 1.6;
    const qreal room = std::max<qreal>(0, footerTop - writer.y() - keyHeight - writer.pt(8));
    const qreal height = std::min(room, writer.pt(190));
    QRectF drawing;
    QPalette paper;
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, ink);
    const TyreColours colours(paper);
    if (content.wheels) {
        const QRectF both(writer.area().left(), writer.y() + (room - height) / 2, writer.area().width(), height);
        const qreal sideWidth = std::min(both.width() * 0.45, height * 2.6);
        drawing = QRectF(both.left(), both.top(), sideWidth, height);
        drawTyres(painter, drawing, content.tyres, false, colours, writer.pt(8), writer.pt(0.75));
        const QRectF front(
            drawing.right() + writer.pt(12), both.top(), both.right() - drawing.right() - writer.pt(12), height);
        drawFrontView(painter, front, *content.wheels, content.tyres, colours, PageWriter::font(8), writer.pt(0.75));
    } else {
        const qreal width = std::min(writer.area().width(), height * 2.6);
        drawing = QRectF(writer.area().center().x() - width / 2, writer.y() + (room - height) / 2, width, height);
        drawTyres(painter, drawing, content.tyres, false, colours, writer.pt(12), writer.pt(0.75));
    }

    // Under the tyres, each tyre's colour and its size.
    painter.setFont(body);
    const qreal keyTop = drawing.bottom() + writer.pt(6);
    const QRectF keyArea(drawing.left(), keyTop, drawing.width(), keyHeight);
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const QRectF half(
            keyArea.left() + (c == LeftColumn ? 0 : keyArea.width() / 2), keyTop, keyArea.width() / 2, keyHeight);
        const QString caption = (c == LeftColumn ? QStringLiteral("Origine : ") : QStringLiteral("Remplacement : "))
            + q(c == LeftColumn ? text.leftMarking : text.rightMarking);
        const qreal swatch = writer.pt(8);
        const qreal gap = writer.pt(4);
        const qreal captionWidth = bodyMetrics.horizontalAdvance(caption);
        const qreal left = half.center().x() - (swatch + gap + captionWidth) / 2;
        painter.fillRect(QRectF(left, keyTop + writer.pt(2), swatch, swatch), colours.accent[c]);
        painter.setPen(ink);
        painter.drawText(QPointF(left + swatch + gap, keyTop + bodyMetrics.ascent()), caption);
    }

    // One line, centred; drawn at a point, which lays out no paragraph.
    painter.setFont(small);
    painter.setPen(quiet);
    const qreal footerWidth = smallMetrics.horizontalAdvance(content.footer);
    painter.drawText(
        QPointF(writer.area().center().x() - footerWidth / 2, footerTop + smallMetrics.ascent()), content.footer);
    painter.restore();
}

} // namespace tyrecompare
