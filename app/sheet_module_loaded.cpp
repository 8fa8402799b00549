// SPDX-License-Identifier: GPL-3.0-or-later
#include "build_info.h"
#include "module_loader.h"
#include "sheet_module.h"

#include <cstring>

namespace tyrecompare {

// The sheet as a module of its own, loaded the first time it is asked for.
const SheetModule *sheetModule(QString *whyNot)
{
    using Entry = const SheetModule *(*)();
    // Only a module found is kept: one put back meanwhile is found at the
    // next request.
    static const SheetModule *loaded = nullptr;
    if (loaded)
        return loaded;
    const auto entry = reinterpret_cast<Entry>(moduleEntry(QStringLiteral(TYRECOMPARE_SHEET_MODULE_FILE),
        QStringLiteral(TYRECOMPARE_MODULE_DIR_FROM_PROGRAM), "tyrecompare_sheet_module", whyNot));
    if (!entry)
        return nullptr;
    const SheetModule *module = entry();
    // A module of another version may lay its table out differently.
    if (std::strcmp(module->version, buildinfo::version) != 0) {
        if (whyNot)
            *whyNot = QStringLiteral("le module de la fiche est de la version %1, le programme de la version "
                                     "%2\u00A0; réinstallez le programme")
                          .arg(QString::fromUtf8(module->version), QString::fromUtf8(buildinfo::version));
        return nullptr;
    }
    loaded = module;
    return loaded;
}

} // namespace tyrecompare
