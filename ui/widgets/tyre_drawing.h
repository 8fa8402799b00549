// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"

#include <QColor>
#include <QPalette>
#include <QPointF>
#include <QRectF>

#include <array>

class QPainter;

namespace tyrecompare {

// Rubber is dark and rims are light on any background, as on a real wheel;
// only the text and the lines on the background follow its colours. The two
// tyres keep one hue each, lighter on a dark background.
struct TyreColours
{
    QColor text;
    QColor tread{36, 36, 36};
    QColor sidewall{76, 76, 76};
    QColor rim{179, 179, 179};
    QColor hub{131, 131, 131};
    QColor marks{239, 239, 239}; // the sidewall brackets, on the rubber
    std::array<QColor, columnCount> accent;

    explicit TyreColours(const QPalette &palette);
};

// Where both tyres stand inside an area: their centres, and the scale in
// the painter's units per millimetre (0 when there is nothing to draw).
struct TyrePlacement
{
    std::array<QPointF, columnCount> centres;
    qreal scale = 0;
};
TyrePlacement placeTyres(
    const QRectF &area, const std::array<TyreFigures, columnCount> &tyres, bool overlaid, qreal margin);

// Both tyres to one scale inside the area, side by side on one ground line
// or one over the other: rim, sidewall and tread, each outline in its
// tyre's colour, and the sidewall height as a bracket, the same shapes on
// a screen and on paper.
// The margin is the gap between and around the tyres and pixel the width of
// a thin line, both in the painter's units.
void drawTyres(QPainter &painter, const QRectF &area, const std::array<TyreFigures, columnCount> &tyres, bool overlaid,
    const TyreColours &colours, qreal margin, qreal pixel = 1);

// A horizontal line from left to right, width thick, solid or dashed (a
// dash-line pen: dashes of four widths, gaps of two).
void drawHorizontalLine(
    QPainter &painter, qreal left, qreal right, qreal y, qreal width, const QColor &colour, bool dashed = false);

} // namespace tyrecompare
