// SPDX-License-Identifier: GPL-3.0-or-later
#include "bundled_fonts.h"

#include <QFontDatabase>
#include <QString>

namespace tyrecompare {

// The design face may be missing on Windows (Wine has none), so the program
// file carries FreeSans, the face the labels are laid out for elsewhere.
void registerBundledFonts()
{
    QFontDatabase::addApplicationFont(QStringLiteral(":/tyrecompare/fonts/FreeSans.ttf"));
}

// Windows has the design face as the TrueType "Microsoft Sans Serif"; the
// carried FreeSans stands in where it is missing.
QStringList preferredInterfaceFamilies()
{
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans")};
}

} // namespace tyrecompare
