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

QColor mix(const QColor &from, const QColor &to, qreal share)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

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

// Shades taken from the window's own colours, so that the rubber is dark on
// a light window and light on a dark one; the two tyres keep one hue each,
// lighter on a dark window.
struct Colours
{
    QColor text, tread, sidewall, rim, hub, marks;
    std::array<QColor, columnCount> accent;

    explicit Colours(const QPalette &palette)
    {
        const QColor window = palette.color(QPalette::Window);
        text = palette.color(QPalette::WindowText);
        tread = mix(window, text, 0.85);
        sidewall = mix(window, text, 0.68);
        rim = mix(window, text, 0.25);
        hub = mix(window, text, 0.45);
        marks = window;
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

void TyrePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Colours colours(palette());
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    const qreal margin = metrics.height() / 2.0;

    // The key: a colour swatch, the caption and the dimensions of each
    // tyre, beside the drawing when there is room, else under it.
    const qreal keyHeight = columnCount * keyLines * line;
    const qreal key = keyWidth();
    const QRectF inside = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const bool keyBeside = inside.width() >= key + margin + inside.height() * 1.5;
    const QRectF area
        = keyBeside ? inside.adjusted(0, 0, -key - margin, 0) : inside.adjusted(0, 0, 0, -keyHeight - margin);
    QPointF keyAt = keyBeside ? QPointF(area.right() + margin, area.center().y() - keyHeight / 2)
                              : QPointF(area.left(), area.bottom() + margin);
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const qreal swatch = metrics.ascent() * 0.8;
        painter.fillRect(QRectF(keyAt.x(), keyAt.y() + (line - swatch) / 2, swatch, swatch), colours.accent[c]);
        painter.setPen(colours.text);
        const qreal textLeft = keyAt.x() + metrics.height();
        painter.drawText(QPointF(textLeft, keyAt.y() + metrics.ascent()), caption(c));
        painter.drawText(QPointF(textLeft, keyAt.y() + line + metrics.ascent()), dimensions(c));
        keyAt.ry() += keyLines * line;
    }

    const float largest = std::max(m_tyres[LeftColumn].figures.diameter, m_tyres[RightColumn].figures.diameter);
    if (largest <= 0 || area.width() <= 0 || area.height() <= 0)
        return;

    // One scale for both, in pixels per millimetre; side by side, the two
    // stand on one ground line either side of the middle.
    std::array<QPointF, columnCount> centres;
    qreal scale = 0;
    const qreal ground = area.bottom();
    if (m_overlaid) {
        scale = std::min(area.width(), area.height()) / largest;
        centres.fill(QPointF(area.center().x(), ground - largest * scale / 2));
    } else {
        scale = std::min((area.width() - margin) / 2, area.height()) / largest;
        const qreal offset = (largest * scale + margin) / 2;
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            const qreal x = area.center().x() + (c == LeftColumn ? -offset : offset);
            centres[c] = QPointF(x, ground - m_tyres[c].figures.diameter * scale / 2);
        }
    }
    const qreal drawnLeft = centres[LeftColumn].x() - largest * scale / 2 - margin;
    const qreal drawnRight = centres[RightColumn].x() + largest * scale / 2 + margin;

    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const Tyre &tyre = m_tyres[c];
        const QPointF centre = centres[c];
        const qreal outer = tyre.figures.diameter * scale / 2;
        const qreal rimRadius = static_cast<qreal>(tyre.figures.size.wheelSize) * 25.4 * scale / 2;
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
