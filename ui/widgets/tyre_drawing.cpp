// SPDX-License-Identifier: GPL-3.0-or-later
#include "tyre_drawing.h"

#include "units.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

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

// The painter's scale to device pixels when it draws on a screen, without
// rotation or shear; 0 on paper or under any other transform.
qreal pixelScale(const QPainter &painter)
{
    if (painter.paintEngine()->type() != QPaintEngine::Raster || painter.deviceTransform().type() > QTransform::TxScale)
        return 0;
    const QTransform transform = painter.combinedTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22() || transform.m11() <= 0)
        return 0;
    return transform.m11();
}

// Maps a rectangle out of the painter's world transform, which it then
// drops, so that what follows is drawn in the device's own units; gives the
// size of a device pixel in those units (a half on a screen scaled by two).
QRectF drawInDeviceUnits(QPainter &painter, const QRectF &rect, qreal &pixel)
{
    const QRectF mapped = painter.worldTransform().mapRect(rect);
    painter.setWorldTransform(QTransform());
    pixel = 1 / painter.deviceTransform().m11();
    return mapped;
}

// A coordinate on the nearest boundary between device pixels.
qreal onPixels(qreal value, qreal pixel)
{
    return std::round(value / pixel) * pixel;
}

// On a screen, a line thinner than one and a half pixels is drawn one pixel
// wide: the toolkit then draws it straight along its curve, several times
// faster than it fills a stroked outline, and the eye sees no difference.
qreal lineWidth(const QPainter &painter, qreal width)
{
    const qreal scale = pixelScale(painter);
    return scale > 0 && width * scale < 1.5 ? 0.99 / scale : width;
}

// A disc whose edge an outline of the given colour covers. On a screen it
// is laid on whole pixels, where the toolkit fills it span by span instead
// of through a path, several times faster, and its rim is drawn in the
// outline's colour: the pixels by which rounding moves its edge then blend
// into the outline drawn over it rather than jut out of it. On paper it
// stays exact.
void drawPlainDisc(QPainter &painter, QPointF centre, qreal radius, const QColor &colour, const QColor &edge)
{
    QRectF disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (pixelScale(painter) > 0) {
        qreal pixel = 1;
        const QRectF mapped = drawInDeviceUnits(painter, disc, pixel);
        disc = QRectF(QPointF(onPixels(mapped.left(), pixel), onPixels(mapped.top(), pixel)),
            QPointF(onPixels(mapped.right(), pixel), onPixels(mapped.bottom(), pixel)));
        if (edge.isValid())
            painter.setPen(QPen(edge, 0));
    }
    painter.drawEllipse(disc);
    painter.restore();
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
        const TyreFigures &tyre = tyres[c];
        const QPointF centre = centres[c];
        const qreal outer = tyre.diameter * scale / 2;
        const qreal rimRadius = static_cast<qreal>(tyre.size.wheelSize) * millimetresPerInch * scale / 2;
        const qreal tread = (outer - rimRadius) * 0.2;
        const bool outlineOnly = overlaid && c == RightColumn;

        if (outlineOnly) {
            // Over the left-hand tyre: a tinted outline, so both stay visible.
            QColor tint = colours.accent[c];
            tint.setAlphaF(0.3f);
            painter.fillPath(ring(centre, outer, rimRadius), tint);
        } else {
            // Each disc over the last, from the tread in: cheaper to fill
            // than rings, and the same to the eye. The outlines drawn over
            // the tread's and the rim's edges smooth them, and the sidewall
            // meets the tread dark on dark: only the hub needs smoothing.
            painter.setPen(Qt::NoPen);
            drawPlainDisc(painter, centre, outer, colours.tread, colours.accent[c]);
            drawPlainDisc(painter, centre, outer - tread, colours.sidewall, QColor());
            drawPlainDisc(painter, centre, rimRadius, colours.rim, colours.accent[c]);
            painter.setBrush(colours.hub);
            painter.drawEllipse(centre, rimRadius * 0.3, rimRadius * 0.3);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colours.accent[c], lineWidth(painter, 2 * pixel)));
        painter.drawEllipse(centre, outer, outer);
        painter.setPen(
            QPen(colours.accent[c], lineWidth(painter, 1.5 * pixel), outlineOnly ? Qt::DashLine : Qt::SolidLine));
        painter.drawEllipse(centre, rimRadius, rimRadius);

        // The sidewall height as a bracket across the top sidewall; the two
        // brackets sit apart when the tyres overlap.
        const qreal x = centre.x() + (overlaid ? (c == LeftColumn ? -1 : 1) * outer * 0.12 : 0);
        const qreal tick = margin / 2;
        QPainterPath bracket;
        bracket.moveTo(x, centre.y() - rimRadius);
        bracket.lineTo(x, centre.y() - outer);
        bracket.moveTo(x - tick, centre.y() - rimRadius);
        bracket.lineTo(x + tick, centre.y() - rimRadius);
        bracket.moveTo(x - tick, centre.y() - outer);
        bracket.lineTo(x + tick, centre.y() - outer);
        painter.setPen(QPen(outlineOnly ? colours.accent[c] : colours.marks, lineWidth(painter, 1.5 * pixel)));
        painter.drawPath(bracket);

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
    QRectF line(left, y - width / 2, right - left, width);
    qreal unit = width; // a dash is four of them, a gap two
    painter.save();
    // On a screen: on whole pixels, at least one thick, where filling a
    // rectangle is a plain copy.
    if (pixelScale(painter) > 0) {
        const qreal scale = painter.worldTransform().m11();
        qreal pixel = 1;
        const QRectF mapped = drawInDeviceUnits(painter, line, pixel);
        const qreal top = onPixels(mapped.top(), pixel);
        line = QRectF(mapped.left(), top, mapped.width(), std::max(pixel, onPixels(mapped.bottom(), pixel) - top));
        unit *= scale;
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (!dashed) {
        painter.fillRect(line, colour);
    } else {
        for (qreal x = line.left(); x < line.right(); x += 6 * unit)
            painter.fillRect(QRectF(x, line.top(), std::min(4 * unit, line.right() - x), line.height()), colour);
    }
    painter.restore();
}

} // namespace tyrecompare
