// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace tyrecompare {

void prepareHeadlessPlatform()
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

bool displayReachable(int argc, const char *const argv[])
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    // Qt reads "--platform" as "-platform".
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument.substr(0, 2) == "--")
            argument.remove_prefix(1);
        if (argument == "-platform" || argument == "-display")
            return true;
    }
    return false;
}

// The terminal's streams are the program's own here.
void connectConsole() { }

namespace {

// True if the descriptor was open; if not, the null device takes its number.
bool holdDescriptor(int descriptor)
{
    if (fcntl(descriptor, F_GETFD) != -1)
        return true;
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0 && null != descriptor) {
        dup2(null, descriptor);
        close(null);
    }
    return false;
}

} // namespace

StandardStreams holdStandardStreams()
{
    // A reader that has gone is a failed write, said and given status 1,
    // not a silent end by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // In order: the lowest free number is the one the null device gets.
    holdDescriptor(STDIN_FILENO);
    StandardStreams streams;
    streams.outputOpen = holdDescriptor(STDOUT_FILENO);
    streams.errorOpen = holdDescriptor(STDERR_FILENO);
    return streams;
}

void useBinaryOutput() { }

QStringList commandLineArguments(int argc, const char *const argv[], int *undecodable)
{
    *undecodable = -1;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        arguments << QFile::decodeName(raw);
        if (*undecodable < 0 && QFile::encodeName(arguments.constLast()) != raw)
            *undecodable = i;
    }
    return arguments;
}

QString lastSystemErrorInFrench()
{
    const int code = errno;
    switch (code) {
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case EROFS:
        return QStringLiteral("le système de fichiers est en lecture seule");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("le disque est plein");
    case EFBIG:
        return QStringLiteral("le fichier serait trop grand");
    case ENAMETOOLONG:
        return QStringLiteral("le nom est trop long");
    case EISDIR:
        return QStringLiteral("c’est un dossier");
    case ENOENT:
        return QStringLiteral("un dossier du chemin n’existe pas");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n’est pas un dossier");
    case EBADF:
        return QStringLiteral("le flux est fermé");
    case EPIPE:
        return QStringLiteral("le lecteur s’est arrêté");
    case EIO:
        return QStringLiteral("erreur d’entrée-sortie");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("le fichier est occupé");
    case ELOOP:
        return QStringLiteral("trop de liens symboliques");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    case ENOMEM:
        return QStringLiteral("mémoire insuffisante");
    default:
        return QStringLiteral("erreur du système n° %1").arg(code);
    }
}

} // namespace tyrecompare
