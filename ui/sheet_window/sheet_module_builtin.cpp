// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_module.h"

namespace tyrecompare {

// Linked into the program where the sheet is not a module of its own.
const SheetModule *sheetModule(QString * /*whyNot*/)
{
    return tyrecompare_sheet_module();
}

} // namespace tyrecompare
