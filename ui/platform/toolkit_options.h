// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tyrecompare {

// Qt's own command-line options for a program with windows (a style, a
// platform, right-to-left...), as Qt documents them. Known before the
// application object exists, so that the program can decide from its
// arguments alone whether it opens its window or runs as a command.

// Whether every argument after the program's name is one of those options,
// with its value; true when there is none.
bool onlyToolkitOptions(int argc, const char *const argv[]);

// Those options described in French, for --help-all.
QString toolkitOptionsHelp();

} // namespace tyrecompare
