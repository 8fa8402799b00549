// SPDX-License-Identifier: GPL-3.0-or-later
#include "front_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tyrecompare {

namespace {

// A rim's flanges stand this far above its seat, its barrel this far below;
// the disc that bears on the hub is this thick. Only for the drawing: the
// figures do not depend on them.
constexpr double flangeHeight = 17.5;
constexpr double barrelDepth = 12;
constexpr double discThickness = 8;
constexpr double hubRadius = 35;

// The half section above the axle: tyre, rim with its flanges, and disc.
struct Outline
{
    QPainterPath tyre, rim;
};

Outline outlineOf(const WheelSection &s, const QTransform &toArea)
{
    Outline outline;
    const double seat = s.rimRadius;
    const double section = s.tyreRadius - seat;
    QPainterPath tyre;
    tyre.addRoundedRect(QRectF(QPointF(s.tyreInner, s.tyreRadius), QPointF(s.tyreOuter, seat)),
        std::min(section, s.tyreOuter - s.tyreInner) * 0.3, section * 0.3);
    outline.tyre = toArea.map(tyre);

    QPainterPath rim;
    // Flange, seat, barrel and the other flange, then the disc to the hub.
    rim.moveTo(s.rimInner, seat + flangeHeight);
    rim.lineTo(s.rimInner, seat - barrelDepth);
    rim.lineTo(s.rimOuter, seat - barrelDepth);
    rim.lineTo(s.rimOuter, seat + flangeHeight);
    rim.lineTo(s.rimOuter - 4, seat + flangeHeight);
    rim.lineTo(s.rimOuter - 4, seat);
    rim.lineTo(s.rimInner + 4, seat);
    rim.lineTo(s.rimInner + 4, seat + flangeHeight);
    rim.closeSubpath();
    rim.addRect(
        QRectF(QPointF(s.mountingFace - discThickness, seat - barrelDepth), QPointF(s.mountingFace, hubRadius)));
    outline.rim = toArea.map(rim.simplified());
    return outline;
}

void arrow(QPainter &painter, QPointF from, QPointF to, qreal head)
{
    painter.drawLine(from, to);
    const qreal direction = to.x() > from.x() ? -1 : 1;
    painter.drawLine(to, to + QPointF(direction * head, -head / 2));
    painter.drawLine(to, to + QPointF(direction * head, head / 2));
}

// The part of the wheels drawn, in millimetres (across from the hub face,
// up from the axle), and how it maps onto the area.
struct View
{
    double left = 0, right = 0, top = 0, bottom = 0;
    double scale = 0;
    QTransform toArea;
};

View viewOf(const std::array<WheelSection, columnCount> &sections, const QRectF &room)
{
    // Only the wheels' outer part is drawn, from a little below the rims'
    // barrels to the tread, where the edges are: the hub's middle says
    // nothing of them.
    View view;
    view.bottom = sections[LeftColumn].rimRadius;
    for (const WheelSection &s : sections) {
        view.left = std::min({view.left, s.tyreInner, s.rimInner});
        view.right = std::max({view.right, s.tyreOuter, s.rimOuter});
        view.top = std::max(view.top, s.tyreRadius);
        view.bottom = std::min(view.bottom, s.rimRadius - barrelDepth - 30);
    }
    const double margin = (view.right - view.left) * 0.12;
    view.left -= margin;
    view.right += margin;
    view.scale = std::min(room.width() / (view.right - view.left), room.height() / (view.top - view.bottom));
    if (view.scale <= 0)
        return view;
    // Centred, to one scale across and up.
    const double drawnWidth = (view.right - view.left) * view.scale;
    const double drawnHeight = (view.top - view.bottom) * view.scale;
    view.toArea.translate(room.left() + (room.width() - drawnWidth) / 2 - view.left * view.scale,
        room.bottom() - (room.height() - drawnHeight) / 2 + view.bottom * view.scale);
    view.toArea.scale(view.scale, -view.scale);
    return view;
}

// The replacement filled, the original over it in dashes.
void drawOutlines(QPainter &painter, const std::array<WheelSection, columnCount> &sections, const View &view,
    const TyreColours &colours, qreal pixel)
{
    const std::array<Outline, columnCount> outlines
        = {outlineOf(sections[LeftColumn], view.toArea), outlineOf(sections[RightColumn], view.toArea)};
    QColor fill = colours.accent[RightColumn];
    fill.setAlpha(70);
    painter.setPen(QPen(colours.accent[RightColumn], 1.5 * pixel));
    painter.setBrush(fill);
    painter.drawPath(outlines[RightColumn].tyre);
    painter.setBrush(colours.rim);
    painter.drawPath(outlines[RightColumn].rim);
    QPen dashed(colours.accent[LeftColumn], 1.5 * pixel, Qt::DashLine);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outlines[LeftColumn].tyre);
    painter.drawPath(outlines[LeftColumn].rim);
}

// Where each edge of the tyre goes, at the tread; an arrow too short for
// its head is left out.
void drawEdgeArrows(
    QPainter &painter, const std::array<WheelSection, columnCount> &sections, const View &view, qreal head)
{
    const double tread = std::min(sections[LeftColumn].tyreRadius, sections[RightColumn].tyreRadius) * 0.98;
    const auto edgeArrow = [&](double from, double to) {
        if (std::fabs(to - from) * view.scale >= 1.2 * head)
            arrow(painter, view.toArea.map(QPointF(from, tread)), view.toArea.map(QPointF(to, tread)), head);
    };
    edgeArrow(sections[LeftColumn].tyreOuter, sections[RightColumn].tyreOuter);
    edgeArrow(sections[LeftColumn].tyreInner, sections[RightColumn].tyreInner);
}

// The words inside the area, whatever the drawing's proportions: the sides
// at its two ends, the hub face's name over its line.
void drawWords(QPainter &painter, const QRectF &area, const QRectF &drawn, qreal hubX, const QFontMetricsF &metrics)
{
    const QString face = QStringLiteral("face d’appui");
    const qreal faceWidth = metrics.horizontalAdvance(face);
    const qreal faceLeft = std::clamp(hubX - faceWidth / 2, area.left(), area.right() - faceWidth);
    painter.drawText(QPointF(faceLeft, drawn.top() - metrics.descent()), face);
    const qreal baseline = drawn.bottom() + metrics.ascent() + metrics.descent() / 2;
    painter.drawText(QPointF(area.left(), baseline), QStringLiteral("← suspension"));
    const QString outside = QStringLiteral("extérieur →");
    painter.drawText(QPointF(area.right() - metrics.horizontalAdvance(outside), baseline), outside);
}

} // namespace

void drawFrontView(QPainter &painter, const QRectF &area, const WheelFigures &wheels, const TyreColours &colours,
    const QFont &font, qreal pixel)
{
    const std::array<WheelSection, columnCount> &sections = wheels.sections;
    const QFontMetricsF metrics(font, painter.device());
    // Room for a line of words above (the hub face) and below (the sides).
    const QRectF room = area.adjusted(0, metrics.height() * 1.2, 0, -metrics.height() * 1.2);
    const View view = viewOf(sections, room);
    if (view.scale <= 0)
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF drawn = view.toArea.mapRect(QRectF(QPointF(view.left, view.bottom), QPointF(view.right, view.top)));
    painter.setClipRect(drawn);
    drawOutlines(painter, sections, view, colours, pixel);

    // The hub face.
    const QPointF hubTop = view.toArea.map(QPointF(0, view.top));
    painter.setPen(QPen(colours.text, pixel));
    painter.drawLine(hubTop, view.toArea.map(QPointF(0, view.bottom)));
    drawEdgeArrows(painter, sections, view, metrics.height() * 0.35);

    painter.setClipping(false);
    painter.setFont(font);
    painter.setPen(colours.text);
    drawWords(painter, area, drawn, hubTop.x(), metrics);
    painter.restore();
}

} // namespace tyrecompare
