// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace tyrecompare {

// Where a window's questions about its outputs go: the file to save to (an
// empty text cancels) and the printer to print on (false cancels). Tests
// answer them without a dialog.
using FileChooser = std::function<QString(QWidget *parent, const QString &suggested)>;
using PrinterChooser = std::function<bool(QWidget *parent, QPrinter &printer)>;
// Shows the print preview, ready with its pages; execs it unless a test
// looks at it instead.
using PreviewShower = std::function<void(QPrintPreviewDialog &dialog)>;

// Writes the window's document as a PDF file at the path; gives what went
// wrong, in French, or an empty text.
using PdfWriter = std::function<QString(const QString &path)>;
// Prints the window's document on the printer; false if it could not.
using PagePrinter = std::function<bool(QPrinter &printer)>;

// The PDF file a window writes, asked with a save dialog titled `title`
// that starts at `suggested`; empty when the person cancels.
QString askPdfFile(QWidget *parent, const QString &title, const QString &suggested);

// The printer's dialog titled `title`; false when the person cancels.
bool askPrinter(QWidget *parent, const QString &title, QPrinter &printer);

// Where a save dialog starts: `name` in the user's documents folder, a
// slash, which no file name holds, made a dash and a space an underscore.
QString suggestedFile(QString name);

// In the sentences below, `document` is what the window saves or prints,
// as a sentence begins: "La fiche", "La liste".

// Saves through `write` in the file `chooseFile` gives, ".pdf" added when
// its name lacks it; a failure is told in a warning box over `window`.
void saveToChosenPdf(QWidget *window, const FileChooser &chooseFile, const QString &suggested, const QString &document,
    const PdfWriter &write);

// Prints through `print` on the printer `choosePrinter` sets up, offered A4
// at the printer's full resolution; a failure is told in a warning box.
void printOnChosenPrinter(
    QWidget *window, const PrinterChooser &choosePrinter, const QString &document, const PagePrinter &print);

// Qt's own preview, titled `title`, of the pages `print` gives the same
// A4 printer.
void showPrintPreview(QWidget *window, const PreviewShower &showPreview, const QString &title, const QString &document,
    const PagePrinter &print);

} // namespace tyrecompare
