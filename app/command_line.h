// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tyrecompare {

// Whether the program was started for its command line (--compare, --help,
// --version...) rather than for its windows; decided before the application
// object exists, from the raw arguments, so that no display is needed.
bool isCommandLineRun(int argc, const char *const argv[]);

// Before the application object, for a run that may yet open the window:
// the toolkit's notes are held until it is known which runs, then passed on
// for the window (releaseToolkitMessages) or left out of the command line's
// standard error, which is kept for the program's own sentences.
void holdToolkitMessages();
void releaseToolkitMessages();

// After the application object has taken the toolkit's own options (a
// style, a platform, right-to-left...): whether arguments are left that
// neither it nor the program knows. Those go to runCommandLine(), which
// refuses them rather than open the window as though they were not there.
bool hasArgumentsLeft();

// Before the application object: a platform that needs no display, and
// standard error kept for the program's own sentences (the toolkit's notes,
// such as a missing runtime folder, say nothing to a script's user).
void prepareCommandLineRun();

// The command line, for fitters' scripts:
//   tyrecompare --compare 205/55R16 225/45R17 [--winter] [--pdf fiche.pdf]
// prints the comparison sheet as text, or writes it as a PDF file, and
// opens no window. A wrong argument gets one French sentence on standard
// error naming what is accepted, exit status 2, and nothing written.
// Returns the exit status.
int runCommandLine();

} // namespace tyrecompare
