// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace tyrecompare {

namespace {

// Every page the program prints is laid out on A4; the print dialog may
// still choose another paper.
class A4Printer : public QPrinter
{
public:
    A4Printer()
        : QPrinter(QPrinter::HighResolution)
    {
        setPageSize(QPageSize(QPageSize::A4));
    }
};

void tellNotPrinted(QWidget *window, const QString &document)
{
    QMessageBox::warning(window, window->windowTitle(), QStringLiteral("%1 n’a pas pu être imprimée.").arg(document));
}

} // namespace

QString askPdfFile(QWidget *parent, const QString &title, const QString &suggested)
{
    QFileDialog dialog(parent, title, suggested, QStringLiteral("Documents PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix itself, so that it asks before replacing
    // the file that will really be written ("fiche" typed, "fiche.pdf" there).
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool askPrinter(QWidget *parent, const QString &title, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

QString suggestedFile(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('_'));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
}

void saveToChosenPdf(QWidget *window, const FileChooser &chooseFile, const QString &suggested, const QString &document,
    const PdfWriter &write)
{
    QString path = chooseFile(window, suggested);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    const QString failure = write(path);
    if (!failure.isEmpty())
        QMessageBox::warning(
            window, window->windowTitle(), QStringLiteral("%1 n’a pas été enregistrée : %2.").arg(document, failure));
}

void printOnChosenPrinter(
    QWidget *window, const PrinterChooser &choosePrinter, const QString &document, const PagePrinter &print)
{
    A4Printer printer;
    if (!choosePrinter(window, printer))
        return;
    if (!print(printer))
        tellNotPrinted(window, document);
}

void showPrintPreview(QWidget *window, const PreviewShower &showPreview, const QString &title, const QString &document,
    const PagePrinter &print)
{
    A4Printer printer;
    QPrintPreviewDialog dialog(&printer, window);
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *on) {
        if (!print(*on))
            tellNotPrinted(window, document);
    });
    showPreview(dialog);
}

} // namespace tyrecompare
