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

// Why a file could not be written, in French: the system's own wording
// follows the system's language, and the program speaks French throughout.
QString whyNotWritten(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir())
        return QStringLiteral("c’est un dossier");
    if (!folder.isDir())
        return QStringLiteral("le dossier « %1 » n’existe pas").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return QStringLiteral("accès refusé");
    return QStringLiteral("l’écriture a échoué, le disque est peut-être plein");
}

QString notWritten(const QString &path)
{
    return QStringLiteral("impossible d’écrire « %1 » (%2)").arg(path, whyNotWritten(path));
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
        return notWritten(path);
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
        return notWritten(path);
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
