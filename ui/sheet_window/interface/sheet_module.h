// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"
#include "equivalence_rule.h"

#include <QStringList>

#include <string_view>

class QDate;
class QWidget;

namespace tyrecompare {

// The comparison sheet as the rest of the program reaches it. Where the
// toolkit is a set of shared libraries the sheet is a module of its own,
// loaded the first time it is asked for, so that the program starts
// without it and without the toolkit's printing; the interface holds no
// code, and so links nothing.
class SheetWindow
{
public:
    virtual QWidget *widget() = 0;
    virtual void showSizes(const TyreSize &left, const TyreSize &right) = 0;
    virtual void setSeason(Season season) = 0;
    // Shows the window beside the given one the first time, where the user
    // left it afterwards, and gives it the focus.
    virtual void present(const QWidget *beside) = 0;

protected:
    ~SheetWindow() = default;
};

struct SheetModule
{
    // The program's version the module was built with, first so that any
    // module can be asked: a module of another version is refused.
    const char *version;
    // A new window, owned by its parent.
    SheetWindow *(*newWindow)(QWidget *parent);
    // The sheet as plain text, a line each.
    QStringList (*lines)(const TyreSize &left, const TyreSize &right, Season season, std::string_view decimalSeparator,
        const QDate &date);
    // Writes the sheet as a PDF: an empty text on success, otherwise what
    // went wrong, in French.
    QString (*writePdf)(const QString &path, const TyreSize &left, const TyreSize &right, Season season,
        std::string_view decimalSeparator, const QDate &date);
};

// The sheet, built in or loaded; nullptr, with the reason in French in
// whyNot, if it cannot be found.
const SheetModule *sheetModule(QString *whyNot);

} // namespace tyrecompare

// What a loaded module offers under a plain name.
extern "C" const tyrecompare::SheetModule *tyrecompare_sheet_module();
