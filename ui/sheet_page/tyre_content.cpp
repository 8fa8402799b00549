// SPDX-License-Identifier: GPL-3.0-or-later
#include "tyre_content.h"

#include "tyre_sheet.h"

namespace tyrecompare {

SheetContent tyreContent(
    const SheetTyre &tyre, const HandoutFields &handout, std::string_view decimalSeparator, QDate date)
{
    SheetContent content;
    const std::chrono::year_month_day day = coreDay(date);
    // The figures of the tyre against itself: what the page's drawing of a
    // comparison would read, were the document to hold one.
    content.figures = sheetFigures(SheetInputs{.tyres = {tyre, tyre}, .day = day});
    content.document = tyreDocument(tyre, handout, day, decimalSeparator);
    content.footer = sheetFooter(day);
    content.title = QStringLiteral("Fiche du pneu %1").arg(QString::fromStdString(markingText(tyre.marking)));
    return content;
}

} // namespace tyrecompare
