// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFunctionPointer>
#include <QString>

namespace tyrecompare {

// Loads one of the program's own modules, by its file name, from beside the
// program (a build tree) or from the folder it is installed in, that folder
// given relative to the program's; never from a search path, so that the
// environment cannot put another library in its place. Gives the module's
// entry, or nullptr with the reason in French in whyNot. A loaded module
// stays for the rest of the run.
QFunctionPointer moduleEntry(
    const QString &fileName, const QString &installedRelativeToProgram, const char *entry, QString *whyNot);

} // namespace tyrecompare
