// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_output.h"

#include "build_info.h"
#include "sheet_page.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace tyrecompare {

namespace {

// The page as the painter on a device sees it, and its points.
void paintOn(QPainter &painter, QPaintDevice &device, const SheetContent &content)
{
    const qreal unitsPerPoint = device.logicalDpiY() / 72.0;
    paintSheet(painter, QRectF(0, 0, device.width(), device.height()), unitsPerPoint, content);
}

// Why a file could not be written, in French like the rest of the program
// (the system's own wording follows the system's language): the causes a
// user can act on, told by what stands at the path and by the stage that
// failed; any other with the system's words in brackets.
QString whyNotWritten(const QSaveFile &file, bool committing)
{
    const QFileInfo target(file.fileName());
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("c’est un dossier");
    if (!folder.exists())
        return QStringLiteral("le dossier « %1 » n’existe pas").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("« %1 » n’est pas un dossier").arg(QDir::toNativeSeparators(folder.filePath()));
    // (Where the system checks rights by lists, as Windows does, the folder
    // looks writable and the system's own words say it.)
    if (!committing && !folder.isWritable())
        return QStringLiteral("accès refusé");
    if (committing && file.error() == QFileDevice::WriteError)
        return QStringLiteral("l’écriture a échoué, le disque est peut-être plein");
    if (committing && file.error() == QFileDevice::RenameError)
        return QStringLiteral("le fichier est peut-être ouvert dans un autre programme");
    return QStringLiteral("le système a refusé : %1").arg(file.errorString());
}

QString notWritten(const QSaveFile &file, bool committing)
{
    return QStringLiteral("impossible d’écrire « %1 » (%2)")
        .arg(QDir::toNativeSeparators(file.fileName()), whyNotWritten(file, committing));
}

} // namespace

QString sheetTitle(const SheetContent &content)
{
    return QStringLiteral("Fiche de comparaison %1 / %2")
        .arg(QString::fromStdString(content.text.leftSize), QString::fromStdString(content.text.rightSize));
}

QString writeSheetPdf(const QString &path, const SheetContent &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return notWritten(file, false);
    {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(sheetTitle(content));
        pdf.setCreator(QString::fromUtf8(buildinfo::projectName));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            file.cancelWriting();
            return QStringLiteral("impossible de préparer la page PDF de « %1 »").arg(path);
        }
        paintOn(painter, pdf, content);
        painter.end();
    }
    if (!file.commit())
        return notWritten(file, true);
    return {};
}

bool printSheet(QPrinter &printer, const SheetContent &content)
{
    // The sheet keeps its own margins, wider than any printer's.
    printer.setFullPage(true);
    printer.setDocName(sheetTitle(content));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintOn(painter, printer, content);
    return painter.end();
}

} // namespace tyrecompare
