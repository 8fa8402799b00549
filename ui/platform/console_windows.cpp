// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include <windows.h>

#include <cstdio>

namespace tyrecompare {

// The windows platform needs no display of its own and makes no window
// unless asked: nothing to choose.
void prepareHeadlessPlatform() { }

void connectConsole()
{
    // Redirected to a file or a pipe, the streams are there already;
    // started from a console, they are joined to it.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((output == nullptr || output == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE *reopened = nullptr;
        freopen_s(&reopened, "CONOUT$", "w", stdout);
        freopen_s(&reopened, "CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8);
}

} // namespace tyrecompare
