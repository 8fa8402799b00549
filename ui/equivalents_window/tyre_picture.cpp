// SPDX-License-Identifier: GPL-3.0-or-later
#include "tyre_picture.h"

#include "accessibility.h"
#include "core_text.h"
#include "equivalent_sizes.h"
#include "number_text.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tyrecompare {

namespace {

// Under the drawing, per tyre: its caption, then its dimensions.
constexpr int keyLines = 2;

QPainterPath disc(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ring(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath path = disc(centre, outer);
    path.addEllipse(centre, inner, inner);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// Rubber is dark and rims are light under any theme, as on a real wheel;
// only the key's text and the lines on the window's face follow the theme.
// The two tyres keep one hue each, lighter on a dark window.
struct Colours
{
    QColor text;
    QColor tread{36, 36, 36};
    QColor sidewall{76, 76, 76};
    QColor rim{179, 179, 179};
    QColor hub{131, 131, 131};
    QColor marks{239, 239, 239}; // the sidewall brackets, on the rubber
    std::array<QColor, columnCount> accent;

    explicit Colours(const QPalette &palette)
    {
        const QColor window = palette.color(QPalette::Window);
        text = palette.color(QPalette::WindowText);
        const bool dark = window.lightness() < 128;
        accent = dark ? std::array<QColor, columnCount>{QColor(0x6a, 0xa6, 0xf5), QColor(0xf5, 0x9a, 0x4f)}
                      : std::array<QColor, columnCount>{QColor(0x1f, 0x5f, 0xbf), QColor(0xc2, 0x4e, 0x00)};
    }
};

} // namespace

TyrePicture::TyrePicture(QByteArray decimalSeparator, QWidget *parent)
    : QWidget(parent)
    , m_decimalSeparator(std::move(decimalSeparator))
{
    setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(QStringLiteral("Les deux pneus à l’échelle"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TyrePicture::setTyres(const TyreFigures &left, const TyreFigures &right)
{
    const std::string_view separator = viewOf(m_decimalSeparator);
    const int keyWidthBefore = keyWidth();
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        Tyre &tyre = m_tyres[c];
        tyre.figures = c == LeftColumn ? left : right;
        tyre.sizeText = fromUtf8(sizeText(tyre.figures.size));
        tyre.diameterText = fromUtf8(formatOneDecimal(tyre.figures.diameter, separator));
        tyre.sidewallText = fromUtf8(formatOneDecimal(tyre.figures.sidewallHeight, separator));
    }
    updateDescription();
    // The key's texts set the smallest size; the layout must hear of a change.
    if (keyWidth() != keyWidthBefore)
        updateGeometry();
    update();
}

void TyrePicture::setOverlaid(bool overlaid)
{
    if (overlaid == m_overlaid)
        return;
    m_overlaid = overlaid;
    update();
}

QString TyrePicture::caption(SizeColumn column) const
{
    return (column == LeftColumn ? QStringLiteral("Gauche\u00A0: ") : QStringLiteral("Droite\u00A0: "))
        + m_tyres[column].sizeText;
}

QString TyrePicture::dimensions(SizeColumn column) const
{
    return QStringLiteral("Ø\u00A0%1\u00A0mm, flanc\u00A0%2\u00A0mm")
        .arg(m_tyres[column].diameterText, m_tyres[column].sidewallText);
}

QString TyrePicture::description() const
{
    const Tyre &left = m_tyres[LeftColumn];
    const Tyre &right = m_tyres[RightColumn];
    // In tenths as "0.0" shows them, so that the gap stated in words always
    // equals the difference of the two shown diameters.
    const std::int64_t gap = tenthsShown(right.figures.diameter) - tenthsShown(left.figures.diameter);
    QString text;
    if (gap == 0) {
        text = QStringLiteral("Les deux pneus ont le même diamètre, %1\u00A0mm (%2 à gauche, %3 à droite).")
                   .arg(left.diameterText, left.sizeText, right.sizeText);
    } else {
        const std::string_view separator = viewOf(m_decimalSeparator);
        const QString difference = fromUtf8(formatOneDecimal(static_cast<float>(std::abs(gap)) / 10.0f, separator));
        text = QStringLiteral("Le pneu de droite, %1, est plus %2 de %3\u00A0mm que celui de gauche, %4\u00A0: "
                              "%5\u00A0mm de diamètre contre %6\u00A0mm.")
                   .arg(right.sizeText, gap > 0 ? QStringLiteral("grand") : QStringLiteral("petit"), difference,
                       left.sizeText, right.diameterText, left.diameterText);
    }
    return text
        + QStringLiteral(" Hauteur de flanc\u00A0: %1\u00A0mm à gauche, %2\u00A0mm à droite.")
              .arg(left.sidewallText, right.sidewallText);
}

void TyrePicture::updateDescription()
{
    const QString text = description();
    setAccessibleDescription(text);
    setToolTip(text);
}

int TyrePicture::keyWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const SizeColumn c : {LeftColumn, RightColumn})
        widest = std::max({widest, metrics.horizontalAdvance(caption(c)), metrics.horizontalAdvance(dimensions(c))});
    return metrics.height() + widest; // swatch and gap, then the text
}

QSize TyrePicture::minimumSizeHint() const
{
    const int line = fontMetrics().lineSpacing();
    return {keyWidth() + line, (columnCount * keyLines + 6) * line};
}

QSize TyrePicture::sizeHint() const
{
    const int line = fontMetrics().lineSpacing();
    return {2 * keyWidth() + 2 * line, (columnCount * keyLines + 4) * line};
}

void TyrePicture::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

QStringList TyrePicture::keyTexts() const
{
    return {caption(LeftColumn), dimensions(LeftColumn), caption(RightColumn), dimensions(RightColumn)};
}

TyrePicture::Layout TyrePicture::layout() const
{
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    Layout layout;
    layout.margin = metrics.height() / 2.0;
    const qreal margin = layout.margin;

    // The key beside the drawing when there is room, else under it.
    const qreal keyHeight = columnCount * keyLines * line;
    const qreal key = keyWidth();
    const QRectF inside = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const bool keyBeside = inside.width() >= key + margin + inside.height() * 1.5;
    layout.area = keyBeside ? inside.adjusted(0, 0, -key - margin, 0) : inside.adjusted(0, 0, 0, -keyHeight - margin);
    layout.keyAt = keyBeside ? QPointF(layout.area.right() + margin, layout.area.center().y() - keyHeight / 2)
                             : QPointF(layout.area.left(), layout.area.bottom() + margin);

    const float largest = std::max(m_tyres[LeftColumn].figures.diameter, m_tyres[RightColumn].figures.diameter);
    const QRectF &area = layout.area;
    if (largest <= 0 || area.width() <= 0 || area.height() <= 0)
        return layout;
    // One scale for both, in pixels per millimetre; side by side, the two
    // stand on one ground line either side of the middle.
    const qreal ground = area.bottom();
    if (m_overlaid) {
        layout.scale = std::min(area.width(), area.height()) / largest;
        layout.centres.fill(QPointF(area.center().x(), ground - largest * layout.scale / 2));
    } else {
        layout.scale = std::min((area.width() - margin) / 2, area.height()) / largest;
        const qreal offset = (largest * layout.scale + margin) / 2;
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            const qreal x = area.center().x() + (c == LeftColumn ? -offset : offset);
            layout.centres[c] = QPointF(x, ground - m_tyres[c].figures.diameter * layout.scale / 2);
        }
    }
    return layout;
}

TyrePicture::Shape TyrePicture::shapeOf(SizeColumn column) const
{
    const Layout drawn = layout();
    const TyreFigures &figures = m_tyres[column].figures;
    return {drawn.centres[column], figures.diameter * drawn.scale / 2,
        static_cast<qreal>(figures.size.wheelSize) * 25.4 * drawn.scale / 2};
}

void TyrePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Colours colours(palette());
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    const Layout drawn = layout();
    const qreal margin = drawn.margin;

    // The key: a colour swatch, the caption and the dimensions of each tyre.
    QPointF keyAt = drawn.keyAt;
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const qreal swatch = metrics.ascent() * 0.8;
        painter.fillRect(QRectF(keyAt.x(), keyAt.y() + (line - swatch) / 2, swatch, swatch), colours.accent[c]);
        painter.setPen(colours.text);
        const qreal textLeft = keyAt.x() + metrics.height();
        painter.drawText(QPointF(textLeft, keyAt.y() + metrics.ascent()), caption(c));
        painter.drawText(QPointF(textLeft, keyAt.y() + line + metrics.ascent()), dimensions(c));
        keyAt.ry() += keyLines * line;
    }
    if (drawn.scale <= 0)
        return;

    const float largest = std::max(m_tyres[LeftColumn].figures.diameter, m_tyres[RightColumn].figures.diameter);
    const qreal ground = drawn.area.bottom();
    const qreal drawnLeft = drawn.centres[LeftColumn].x() - largest * drawn.scale / 2 - margin;
    const qreal drawnRight = drawn.centres[RightColumn].x() + largest * drawn.scale / 2 + margin;

    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const Shape shape = shapeOf(c);
        const QPointF centre = shape.centre;
        const qreal outer = shape.outerRadius;
        const qreal rimRadius = shape.rimRadius;
        const qreal tread = (outer - rimRadius) * 0.2;
        const bool outlineOnly = m_overlaid && c == RightColumn;

        if (outlineOnly) {
            // Over the left-hand tyre: a tinted outline, so both stay visible.
            QColor tint = colours.accent[c];
            tint.setAlphaF(0.3f);
            painter.fillPath(ring(centre, outer, rimRadius), tint);
        } else {
            painter.fillPath(ring(centre, outer, outer - tread), colours.tread);
            painter.fillPath(ring(centre, outer - tread, rimRadius), colours.sidewall);
            painter.fillPath(disc(centre, rimRadius), colours.rim);
            painter.fillPath(disc(centre, rimRadius * 0.3), colours.hub);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colours.accent[c], 2));
        painter.drawPath(disc(centre, outer));
        painter.setPen(QPen(colours.accent[c], 1.5, outlineOnly ? Qt::DashLine : Qt::SolidLine));
        painter.drawPath(disc(centre, rimRadius));

        // The sidewall height as a bracket across the top sidewall; the two
        // brackets sit apart when the tyres overlap.
        const qreal x = centre.x() + (m_overlaid ? (c == LeftColumn ? -1 : 1) * outer * 0.12 : 0);
        const qreal tick = margin / 2;
        QPainterPath bracket;
        bracket.moveTo(x, centre.y() - rimRadius);
        bracket.lineTo(x, centre.y() - outer);
        bracket.moveTo(x - tick, centre.y() - rimRadius);
        bracket.lineTo(x + tick, centre.y() - rimRadius);
        bracket.moveTo(x - tick, centre.y() - outer);
        bracket.lineTo(x + tick, centre.y() - outer);
        painter.setPen(QPen(outlineOnly ? colours.accent[c] : colours.marks, 1.5));
        painter.drawPath(bracket);

        // The top of each tyre carried across, so the difference in height
        // shows at a glance.
        if (!m_overlaid) {
            painter.setPen(QPen(colours.accent[c], 1, Qt::DashLine));
            painter.drawLine(QPointF(drawnLeft, centre.y() - outer), QPointF(drawnRight, centre.y() - outer));
        }
    }
    if (!m_overlaid) {
        painter.setPen(QPen(colours.text, 1));
        painter.drawLine(QPointF(drawnLeft, ground), QPointF(drawnRight, ground));
    }
}

} // namespace tyrecompare
