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
    const auto fail = [whyNot](const QString &reason) -> QFunctionPointer {
        if (whyNot)
            *whyNot = reason;
        return nullptr;
    };
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList searched;
    QStringList tried;
    for (const QString &folder : {program.path(), program.filePath(installedRelativeToProgram)}) {
        const QString path = QDir::cleanPath(QDir(folder).filePath(fileName));
        if (searched.contains(path))
            continue;
        searched << path;
        tried << QStringLiteral("«\u00A0%1\u00A0»").arg(QDir::toNativeSeparators(path));
        if (!QFileInfo::exists(path))
            continue;
        // The library stays loaded when this object goes: its windows and
        // their code live until the end.
        QLibrary library(path);
        if (!library.load())
            return fail(QStringLiteral("«\u00A0%1\u00A0» ne se charge pas\u00A0; réinstallez le programme")
                            .arg(QDir::toNativeSeparators(path)));
        if (const QFunctionPointer found = library.resolve(entry))
            return found;
        return fail(QStringLiteral("«\u00A0%1\u00A0» n’est pas le module attendu\u00A0; réinstallez le programme")
                        .arg(QDir::toNativeSeparators(path)));
    }
    return fail(QStringLiteral("%1 est introuvable (cherché\u00A0: %2)\u00A0; réinstallez le programme")
                    .arg(fileName, tried.join(QStringLiteral(", "))));
}

} // namespace tyrecompare
