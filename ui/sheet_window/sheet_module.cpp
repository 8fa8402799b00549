// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_module.h"

#include "build_info.h"
#include "frm_sheet.h"
#include "sheet_output.h"
#include "sheet_page.h"

namespace tyrecompare {

namespace {

SheetWindow *newWindow(QWidget *parent)
{
    return new frmSheet(parent);
}

QStringList lines(
    const TyreSize &left, const TyreSize &right, Season season, std::string_view decimalSeparator, const QDate &date)
{
    return sheetLines(sheetContent(left, right, season, decimalSeparator, date));
}

QString writePdf(const QString &path, const TyreSize &left, const TyreSize &right, Season season,
    std::string_view decimalSeparator, const QDate &date)
{
    return writeSheetPdf(path, sheetContent(left, right, season, decimalSeparator, date));
}

} // namespace

} // namespace tyrecompare

extern "C" const tyrecompare::SheetModule *tyrecompare_sheet_module()
{
    static const tyrecompare::SheetModule module{
        tyrecompare::buildinfo::version, &tyrecompare::newWindow, &tyrecompare::lines, &tyrecompare::writePdf};
    return &module;
}
