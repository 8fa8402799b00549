// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_output.h"

#include "build_info.h"
#include "comparison_sheet.h"
#include "console.h"
#include "core_text.h"
#include "sheet_page.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <functional>

namespace tyrecompare {

namespace {

// Every page of the sheet on paper of the given size, in points, one after
// the other; newPage starts the next page of the document or the printer.
// False if a page could not be started.
bool paintPages(QPainter &painter, QPaintDevice &device, QSizeF paper, const SheetContent &content,
    const std::function<bool()> &newPage)
{
    const SheetLayout layout(content, device, true, paper);
    for (int page = 0; page < layout.pageCount(); ++page) {
        if (page > 0 && !newPage())
            return false;
        layout.paintPage(painter, page);
    }
    return true;
}

// What stands at the path or above it that no write can get past, in
// French; empty when nothing does. QSaveFile renames its new file over
// whatever is at the path, so anything but a regular file is refused here.
QString obstacle(const QString &path)
{
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("c’est un dossier");
    if (target.exists() && !target.isFile())
        return QStringLiteral("ce n’est pas un fichier ordinaire mais un périphérique, un tube nommé ou une socket, "
                              "laissé tel quel");
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("le dossier « %1 » n’existe pas").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("« %1 » n’est pas un dossier").arg(QDir::toNativeSeparators(folder.filePath()));
    return {};
}

QString notWritten(const QString &path, const QString &why)
{
    return QStringLiteral("impossible d’écrire « %1 » (%2)").arg(QDir::toNativeSeparators(path), why);
}

} // namespace

QString sheetTitle(const SheetContent &content)
{
    return content.title.isEmpty() ? fromUtf8(comparisonSheetTitle(content.figures)) : content.title;
}

QByteArray sheetPdf(const SheetContent &content)
{
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(sheetTitle(content));
    pdf.setCreator(QString::fromUtf8(buildinfo::projectName));
    QPainter painter(&pdf);
    paintPages(painter, pdf, a4Points, content, [&pdf] { return pdf.newPage(); });
    painter.end();
    return document;
}

QString writeSheetPdf(const QString &path, const SheetContent &content, bool *refused)
{
    const QString why = obstacle(path);
    if (refused)
        *refused = !why.isEmpty();
    if (!why.isEmpty())
        return notWritten(path, why);
    const QByteArray document = sheetPdf(content);
    // Each stage's failure is told by the system's code, read at once.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return notWritten(path, lastSystemErrorInFrench());
    if (file.write(document) != document.size()) {
        const QString why = lastSystemErrorInFrench();
        file.cancelWriting();
        return notWritten(path, why);
    }
    if (!file.commit())
        return notWritten(path, lastSystemErrorInFrench());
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
    // Laid out on the paper the user chose in the print dialog.
    const QSizeF paper = printer.pageLayout().fullRectPoints().size();
    const bool painted = paintPages(painter, printer, paper, content, [&printer] { return printer.newPage(); });
    return painter.end() && painted;
}

} // namespace tyrecompare
