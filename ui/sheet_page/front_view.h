// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet_figures.h"
#include "tyre_drawing.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace tyrecompare {

// Both wheels with their tyres seen from the front of the car, cut through
// the axle above it, to one scale and aligned on the face the wheels bear on
// the hub (a spacer moves the replacement out): the original dashed, the
// replacement filled, the car's outside on the right, and an arrow at the
// tread where each edge of the tyre moves. font is for the few words on
// it, pixel the width of a thin line, both in the painter's units; the
// words stay inside the area.
void drawFrontView(QPainter &painter, const QRectF &area, const WheelFigures &wheels, const TyreColours &colours,
    const QFont &font, qreal pixel);

} // namespace tyrecompare
