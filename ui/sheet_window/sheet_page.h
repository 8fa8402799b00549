// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison_sheet.h"

#include <QDate>
#include <QRectF>
#include <QString>

class QPainter;

namespace tyrecompare {

// What one comparison sheet shows: its texts, the two tyres to draw, and
// the footer with the program, its version, the maker line and the date.
struct SheetContent
{
    SheetText text;
    std::array<TyreFigures, columnCount> tyres;
    // The verdict, which the page shows in green or red.
    bool equivalent = false;
    QString footer;
};

SheetContent sheetContent(
    const TyreSize &left, const TyreSize &right, Season season, std::string_view decimalSeparator, QDate date);

// An A4 page, in typographic points.
inline constexpr QSizeF a4Points(595.276, 841.890);

// Paints the sheet on one page, laid out in points so that the screen, a
// PDF file and paper agree: page is the whole page in the painter's units,
// unitsPerPoint how many of those make a point (a device's dots per inch
// divided by 72). Text is vector text and the tyres vector paths.
void paintSheet(QPainter &painter, const QRectF &page, qreal unitsPerPoint, const SheetContent &content);

} // namespace tyrecompare
