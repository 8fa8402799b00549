// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tyrecompare {

// A run from the command line, which opens no window: these are called
// before the application object is made.

// Where windows need a display server, the run uses Qt's off-screen
// platform, whatever the environment says, so that it behaves the same over
// SSH, in a script and on a desktop, and shows nothing.
void prepareHeadlessPlatform();

// Whether the window can reach a display to open on, known before the
// application object is made: on Linux, one named by DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM, or by a -platform or -display option
// among the arguments; on Windows, always.
bool displayReachable(int argc, const char *const argv[]);

// Lets standard output and standard error reach the console the program
// was started from, in UTF-8: a Windows program with windows is given none
// of its own.
void connectConsole();

// Whether standard output and standard error were open when the program
// started. A closed one is noted, then held by the null device, so that no
// file the program opens takes its place and receives what was meant for it.
// From then on a write to a pipe whose reader has gone fails, rather than
// ending the program.
struct StandardStreams
{
    bool outputOpen = true;
    bool errorOpen = true;
};
StandardStreams holdStandardStreams();

// Standard output takes bytes as they are (a PDF), with no change of line ends.
void useBinaryOutput();

// The arguments as the user typed them. An argument that the system's
// encoding cannot carry through a QString unchanged (a file name holding a
// byte that is not UTF-8, say) is reported by its index in undecodable, -1
// when there is none: used as it reads, it would name another file.
QStringList commandLineArguments(int argc, const char *const argv[], int *undecodable);

// Why the last system call failed, in French, from the system's own error
// code; the code itself where it is none of the usual ones.
QString lastSystemErrorInFrench();

} // namespace tyrecompare
