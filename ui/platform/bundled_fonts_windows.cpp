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

} // namespace tyrecompare
