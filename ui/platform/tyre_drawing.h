// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"

#include <QColor>
#include <QPalette>
#include <QRectF>

#include <array>

class QPainter;

namespace tyrecompare {

// Shades taken from the colours of what the tyres are drawn on, so that the
// rubber is dark on a light window and light on a dark one; the two tyres
// keep one hue each, lighter on a dark window.
struct TyreColours
{
    QColor text, tread, sidewall, rim, hub, marks;
    std::array<QColor, columnCount> accent;

    explicit TyreColours(const QPalette &palette);
};

// Both tyres to one scale inside the area, side by side on one ground line
// or one over the other: rim, sidewall and tread, each outline in its
// tyre's colour, and the sidewall height as a bracket. Vector paths only,
// so it stays sharp on any screen and on paper. The margin is the gap
// between and around the tyres and pixel the width of a thin line, both in
// the painter's units.
void drawTyres(QPainter &painter, const QRectF &area, const std::array<TyreFigures, columnCount> &tyres, bool overlaid,
    const TyreColours &colours, qreal margin, qreal pixel = 1);

} // namespace tyrecompare
