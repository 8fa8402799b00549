// SPDX-License-Identifier: GPL-3.0-or-later
#include "module_loader.h"
#include "sheet_module.h"

namespace tyrecompare {

// The sheet as a module of its own, loaded the first time it is asked for.
const SheetModule *sheetModule(QString *whyNot)
{
    using Entry = const SheetModule *(*)();
    // Looked for once; a module missing at the first call stays missing.
    static QString failure;
    static const Entry entry = reinterpret_cast<Entry>(moduleEntry(QStringLiteral(TYRECOMPARE_SHEET_MODULE_FILE),
        QStringLiteral(TYRECOMPARE_MODULE_DIR_FROM_PROGRAM), "tyrecompare_sheet_module", &failure));
    if (!entry && whyNot)
        *whyNot = failure;
    return entry ? entry() : nullptr;
}

} // namespace tyrecompare
