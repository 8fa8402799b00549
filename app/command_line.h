// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tyrecompare {

// Whether the program opens its window: with no argument, or with Qt's own
// options only (a style, a platform, right-to-left...). Anything else is a
// command. Decided from the raw arguments, before any application object,
// so that a command never touches the window system.
bool asksForWindow(int argc, const char *const argv[]);

// The command line, for fitters' scripts:
//   tyrecompare --compare 205/55R16 225/45R17 [--winter] [--pdf fiche.pdf]
// prints the comparison sheet as text, or writes it as a PDF file ("-" for
// standard output), and opens no window. A wrong argument gets one French
// sentence on standard error naming what is accepted, exit status 2, and
// nothing written; output that cannot be written, a sentence and status 1.
// Makes its own application object; returns the exit status.
int runCommandLine(int argc, char *argv[]);

} // namespace tyrecompare
