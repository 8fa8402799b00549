// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "candidates_sheet.h"
#include "sheet_document.h"

#include <QDate>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace tyrecompare {

// What one comparison sheet shows: its figures, the document made of them,
// and the footer with the program, its version, the maker line and the date.
struct SheetContent
{
    SheetFigures figures;
    SheetDocument document;
    QString footer;
    // The document's name in PDF files and print queues where it is not
    // the comparison of its figures' two sizes (one tyre's sheet, the
    // equivalent sizes).
    QString title;
};

// The footer of every sheet: the program, its version, the maker line and
// the day.
QString sheetFooter(std::chrono::year_month_day day);
// A QDate as the core counts days.
std::chrono::year_month_day coreDay(QDate date);

// The sheet of these inputs, its footer dated with their day.
SheetContent sheetContent(const SheetInputs &inputs, std::string_view decimalSeparator);
// Two sizes alone.
SheetContent sheetContent(
    const TyreSize &left, const TyreSize &right, Season season, std::string_view decimalSeparator, QDate date);

// The sheet of an original and the tyres proposed in its place: with one,
// sheetContent's; with several, its figures are the first one's.
SheetContent candidatesContent(const CandidatesInputs &inputs, std::string_view decimalSeparator);

// Another document laid out as a sheet, with the same footer.
SheetContent documentContent(SheetDocument document, QString title, QDate date);

// The sheet as plain text, a line each, as screen readers and the command
// line read it.
QStringList sheetLines(const SheetContent &content);

// An A4 page, in typographic points, and the margin the sheet leaves on it.
inline constexpr QSizeF a4Points(595.276, 841.890);
inline constexpr qreal sheetMarginPoints = 50;

// The sheet laid out for a device: each section measured at the page's
// width with the device's fonts, then placed down the page, pages breaking
// between sections. On paper (paged) every page is A4 and a section that
// would not fit, or a drawing that would fall below its readable size,
// starts the next page; on screen there is one page, as tall as the
// sheet needs and never shorter than A4. Laid out in points, so that the
// screen, a PDF file and paper agree; text is vector text and the tyres
// vector paths.
class SheetLayout
{
public:
    // pagePoints: the paper's size in points (A4 unless a printer says
    // otherwise); on screen, the width, and the least height.
    SheetLayout(const SheetContent &content, const QPaintDevice &device, bool paged, QSizeF pagePoints = a4Points);

    int pageCount() const { return m_pageCount; }
    // In points: A4, or taller for a sheet on screen.
    QSizeF pageSize() const { return m_pageSize; }

    // Paints one page with its top-left corner at the painter's origin, in
    // the device's units: its dots per inch divided by 72 make a point.
    void paintPage(QPainter &painter, int page) const;

    // A part of a page: what one section draws, and where.
    struct Block
    {
        int page = 0;
        QRectF rect; // in the device's units
        std::function<void(QPainter &painter, const QRectF &rect)> paint;
    };
    // The sections' blocks in reading order, then each page's footer.
    const std::vector<Block> &blocks() const { return m_blocks; }
    // Where the footer starts on each page, in the device's units.
    qreal footerTop() const { return m_footerTop; }

private:
    qreal m_unitsPerPoint;
    QSizeF m_pageSize;
    int m_pageCount = 1;
    qreal m_footerTop = 0;
    std::vector<Block> m_blocks;
};

} // namespace tyrecompare
