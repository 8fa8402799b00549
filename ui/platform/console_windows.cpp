// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace tyrecompare {

// The windows platform needs no display of its own and makes no window
// unless asked: nothing to choose.
void prepareHeadlessPlatform() { }

// Windows draws its windows itself, wherever the program runs.
bool displayReachable(int, const char *const[])
{
    return true;
}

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

// A stream Windows did not give the program is simply absent, and no file
// the program opens can take its place.
StandardStreams holdStandardStreams()
{
    return {};
}

void useBinaryOutput()
{
    _setmode(_fileno(stdout), _O_BINARY);
}

// The wide command line, as the user typed it; the narrow one has passed
// through the system's code page.
QStringList commandLineArguments(int argc, const char *const argv[], int *undecodable)
{
    *undecodable = -1;
    QStringList arguments;
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
    }
    if (arguments.size() != argc) {
        arguments.clear();
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

QString lastSystemErrorInFrench()
{
    const DWORD code = GetLastError();
    switch (code) {
    case ERROR_ACCESS_DENIED:
        return QStringLiteral("accès refusé");
    case ERROR_WRITE_PROTECT:
        return QStringLiteral("le disque est protégé en écriture");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return QStringLiteral("le disque est plein");
    case ERROR_FILENAME_EXCED_RANGE:
        return QStringLiteral("le nom est trop long");
    case ERROR_INVALID_NAME:
        return QStringLiteral("le nom n’est pas valable");
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return QStringLiteral("un dossier du chemin n’existe pas");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return QStringLiteral("le fichier est ouvert dans un autre programme");
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return QStringLiteral("le lecteur s’est arrêté");
    case ERROR_INVALID_HANDLE:
        return QStringLiteral("le flux est fermé");
    default:
        return QStringLiteral("erreur du système n° %1").arg(code);
    }
}

} // namespace tyrecompare
