// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit_language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tyrecompare {

bool speakFrenchInToolkitDialogs()
{
    // Read in place from the program file; it lives as long as the program.
    static QTranslator translator;
    static bool installed = false;
    if (!installed)
        installed = translator.load(QStringLiteral(":/tyrecompare/translations/qtbase_fr.qm"))
            && QCoreApplication::installTranslator(&translator);
    return installed;
}

} // namespace tyrecompare
