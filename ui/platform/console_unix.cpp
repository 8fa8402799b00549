// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include <QByteArray>
#include <QtGlobal>

namespace tyrecompare {

void prepareHeadlessPlatform()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

// The terminal's streams are the program's own here.
void connectConsole() { }

} // namespace tyrecompare
