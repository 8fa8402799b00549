// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tyrecompare {

// "A.00.00" for 1.0.0: the major version as the letter 64 + major of the
// Windows-1252 code page, then minor and revision with at least two digits.
// Where 64 + major is no printable character of that page (above 191, or a
// gap in it), the major number is written in digits instead.
std::string versionText(int major, int minor, int revision);

// The welcome message: program name, version and maker line, joined by CR LF.
std::string welcomeMessage(std::string_view programName, std::string_view version, std::string_view makerLine);

// The program's name as shown to the user: the file name of the executable
// with a trailing ".exe", in any case, dropped (Linux executables have no
// extension).
std::string programNameFromPath(std::string_view executablePath);

} // namespace tyrecompare
