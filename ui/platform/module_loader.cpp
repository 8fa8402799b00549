// SPDX-License-Identifier: GPL-3.0-or-later
#include "module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace tyrecompare {

QFunctionPointer moduleEntry(
    const QString &fileName, const QString &installedRelativeToProgram, const char *entry, QString *whyNot)
{
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList tried;
    for (const QString &folder : {program.path(), program.filePath(installedRelativeToProgram)}) {
        const QString path = QDir::cleanPath(QDir(folder).filePath(fileName));
        if (tried.contains(path))
            continue;
        tried << path;
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: its windows and their code live until the end.
        auto *library = new QLibrary(path);
        if (const QFunctionPointer found = library->resolve(entry))
            return found;
        if (whyNot)
            *whyNot = QStringLiteral("« %1 » ne se charge pas (%2)")
                          .arg(QDir::toNativeSeparators(path), library->errorString());
        delete library;
        return nullptr;
    }
    if (whyNot) {
        QStringList shown;
        for (const QString &path : std::as_const(tried))
            shown << QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(path));
        *whyNot = QStringLiteral("%1 est introuvable (cherché : %2) ; réinstallez le programme")
                      .arg(fileName, shown.join(QStringLiteral(", ")));
    }
    return nullptr;
}

} // namespace tyrecompare
