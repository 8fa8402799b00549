// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison_sheet.h"

#include <QDate>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

namespace tyrecompare {

// What one comparison sheet shows: its texts, the two tyres to draw, and
// the footer with the program, its version, the maker line and the date.
struct SheetContent
{
    SheetText text;
    std::array<TyreFigures, columnCount> tyres;
    // The wheels, drawn from the front, when both are given.
    std::optional<WheelFigures> wheels;
    // The verdict, which the page shows in green, red or a neutral colour.
    Verdict verdict = Verdict::NotEquivalent;
    QString footer;
};

SheetContent sheetContent(const SheetTyre &left, const SheetTyre &right, Season season, double spacer,
    std::string_view decimalSeparator, QDate date);
// Two sizes alone.
SheetContent sheetContent(
    const TyreSize &left, const TyreSize &right, Season season, std::string_view decimalSeparator, QDate date);

// The sheet as plain text, a line each, as screen readers and the command
// line read it.
QStringList sheetLines(const SheetContent &content);

// An A4 page, in typographic points, and the margin the sheet leaves on it.
inline constexpr QSizeF a4Points(595.276, 841.890);
inline constexpr qreal sheetMarginPoints = 50;

// Paints the sheet on one page, laid out in points so that the screen, a
// PDF file and paper agree: page is the whole page in the painter's units,
// unitsPerPoint how many of those make a point (a device's dots per inch
// divided by 72). Text is vector text and the tyres vector paths.
void paintSheet(QPainter &painter, const QRectF &page, qreal unitsPerPoint, const SheetContent &content);

} // namespace tyrecompare
