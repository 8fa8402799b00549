// SPDX-License-Identifier: GPL-3.0-or-later
#include "tyre_drawing.h"

#include "units.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tyrecompare {

namespace {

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

// One tyre on its rim, seen from the side: solid, or a tinted ring with a
// dashed rim when it lies over the other one.
void drawTyre(QPainter &painter, QPointF centre, qreal outer, qreal rimRadius, const QColor &accent,
    const TyreColours &colours, bool outlineOnly, qreal pixel)
{
    const qreal tread = (outer - rimRadius) * 0.2;
    if (outlineOnly) {
        // Over the left-hand tyre: a tinted outline, so both stay visible.
        QColor tint = accent;
        tint.setAlphaF(0.3f);
        painter.fillPath(ring(centre, outer, rimRadius), tint);
    } else {
        // Each disc over the last, from the tread in.
        painter.setPen(Qt::NoPen);
        for (const auto &[radius, colour] : {std::pair{outer, colours.tread}, {outer - tread, colours.sidewall},
                 {rimRadius, colours.rim}, {rimRadius * 0.3, colours.hub}}) {
            painter.setBrush(colour);
            painter.drawEllipse(centre, radius, radius);
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(accent, 2 * pixel));
    painter.drawEllipse(centre, outer, outer);
    painter.setPen(QPen(accent, 1.5 * pixel, outlineOnly ? Qt::DashLine : Qt::SolidLine));
    painter.drawEllipse(centre, rimRadius, rimRadius);
}

// The sidewall height as a bracket at x, from the rim's top to the tread's,
// with ticks tick wide either side.
void drawBracket(QPainter &painter, qreal x, qreal rimTop, qreal treadTop, qreal tick, const QPen &pen)
{
    QPainterPath bracket;
    bracket.moveTo(x, rimTop);
    bracket.lineTo(x, treadTop);
    bracket.moveTo(x - tick, rimTop);
    bracket.lineTo(x + tick, rimTop);
    bracket.moveTo(x - tick, treadTop);
    bracket.lineTo(x + tick, treadTop);
    painter.setPen(pen);
    painter.drawPath(bracket);
}

} // namespace

TyreColours::TyreColours(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    text = palette.color(QPalette::WindowText);
    const bool dark = window.lightness() < 128;
    accent = dark ? std::array<QColor, columnCount>{QColor(0x6a, 0xa6, 0xf5), QColor(0xf5, 0x9a, 0x4f)}
                  : std::array<QColor, columnCount>{QColor(0x1f, 0x5f, 0xbf), QColor(0xc2, 0x4e, 0x00)};
}

TyrePlacement placeTyres(
    const QRectF &area, const std::array<TyreFigures, columnCount> &tyres, bool overlaid, qreal margin)
{
    TyrePlacement placed;
    const float largest = std::max(tyres[LeftColumn].diameter, tyres[RightColumn].diameter);
    if (largest <= 0 || area.width() <= 0 || area.height() <= 0)
        return placed;
    // One scale for both; side by side, the two stand on one ground line
    // either side of the middle.
    const qreal ground = area.bottom();
    if (overlaid) {
        placed.scale = std::min(area.width(), area.height()) / largest;
        placed.centres.fill(QPointF(area.center().x(), ground - largest * placed.scale / 2));
    } else {
        placed.scale = std::min((area.width() - margin) / 2, area.height()) / largest;
        const qreal offset = (largest * placed.scale + margin) / 2;
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            const qreal x = area.center().x() + (c == LeftColumn ? -offset : offset);
            placed.centres[c] = QPointF(x, ground - tyres[c].diameter * placed.scale / 2);
        }
    }
    return placed;
}

void drawTyres(QPainter &painter, const QRectF &area, const std::array<TyreFigures, columnCount> &tyres, bool overlaid,
    const TyreColours &colours, qreal margin, qreal pixel)
{
    const TyrePlacement placed = placeTyres(area, tyres, overlaid, margin);
    if (placed.scale <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const std::array<QPointF, columnCount> &centres = placed.centres;
    const qreal scale = placed.scale;
    const float largest = std::max(tyres[LeftColumn].diameter, tyres[RightColumn].diameter);
    const qreal ground = area.bottom();
    const qreal drawnLeft = centres[LeftColumn].x() - largest * scale / 2 - margin;
    const qreal drawnRight = centres[RightColumn].x() + largest * scale / 2 + margin;

    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const QPointF centre = centres[c];
        const qreal outer = tyres[c].diameter * scale / 2;
        const qreal rimRadius = static_cast<qreal>(tyres[c].size.wheelSize) * millimetresPerInch * scale / 2;
        const bool outlineOnly = overlaid && c == RightColumn;
        drawTyre(painter, centre, outer, rimRadius, colours.accent[c], colours, outlineOnly, pixel);

        // The bracket across the top sidewall; the two sit apart when the
        // tyres overlap.
        const qreal x = centre.x() + (overlaid ? (c == LeftColumn ? -1 : 1) * outer * 0.12 : 0);
        drawBracket(painter, x, centre.y() - rimRadius, centre.y() - outer, margin / 2,
            QPen(outlineOnly ? colours.accent[c] : colours.marks, 1.5 * pixel));

        // The top of each tyre carried across, so the difference in height
        // shows at a glance.
        if (!overlaid)
            drawHorizontalLine(painter, drawnLeft, drawnRight, centre.y() - outer, pixel, colours.accent[c], true);
    }
    if (!overlaid)
        drawHorizontalLine(painter, drawnLeft, drawnRight, ground, pixel, colours.text);
    painter.restore();
}

void drawHorizontalLine(
    QPainter &painter, qreal left, qreal right, qreal y, qreal width, const QColor &colour, bool dashed)
{
    if (!(width > 0) || !(right > left))
        return;
    const QRectF line(left, y - width / 2, right - left, width);
    painter.save();
    if (!dashed) {
        painter.fillRect(line, colour);
    } else {
        for (qreal x = line.left(); x < line.right(); x += 6 * width)
            painter.fillRect(QRectF(x, line.top(), std::min(4 * width, line.right() - x), line.height()), colour);
    }
    painter.restore();
}

} // namespace tyrecompare
