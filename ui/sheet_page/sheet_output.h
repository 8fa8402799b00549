// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QPrinter;

namespace tyrecompare {

struct SheetContent;

// The sheet as an A4 PDF document, on as many pages as it needs.
QByteArray sheetPdf(const SheetContent &content);

// Writes the sheet as a PDF file. The file is written whole or not at all:
// until the new one is complete, an existing file stays as it was. Only a
// regular file is ever replaced: a folder, a device, a named pipe or a
// socket at the path is refused and left as it is. Gives an empty text on
// success, otherwise what went wrong, in French; refused then tells whether
// the path was turned down before anything was written (what stands there
// or above it) rather than the writing failing (a full disk, no right).
QString writeSheetPdf(const QString &path, const SheetContent &content, bool *refused = nullptr);

// Prints the sheet on pages of the printer's paper as it is set up, A4,
// Letter or another; false if the printer could not be started.
bool printSheet(QPrinter &printer, const SheetContent &content);

// The title of the document, for the PDF's information and print queues.
QString sheetTitle(const SheetContent &content);

} // namespace tyrecompare
