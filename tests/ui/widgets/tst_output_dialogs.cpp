// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test_main.h"
#include "output_dialogs.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace tyrecompare;

namespace {

// Closes the message box about to show, noting its title and text.
void answerMessageBox(QString &title, QString &text)
{
    QTimer::singleShot(0, [&title, &text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
}

} // namespace

// The steps the sheet and the list of equivalent sizes share around their
// outputs: the name the file gets, the paper, and the sentence that says
// what was not saved or printed.
class TestOutputDialogs : public QObject
{
    Q_OBJECT

private slots:
    // ".pdf" is added once, in whatever case the name has it; nothing is
    // written when the person cancels; a failure is one sentence naming
    // the document, in a box titled as its window.
    void savesToChosenPdf_data()
    {
        QTest::addColumn<QString>("answer"); // what the file dialog gives back
        QTest::addColumn<QString>("written"); // the file written; empty: none
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("failure"); // what the writer says went wrong
        QTest::addColumn<QString>("message"); // the warning; empty: none
        QTest::newRow("suffix added") << "fiche"
                                      << "fiche.pdf"
                                      << "La fiche"
                                      << ""
                                      << "";
        QTest::newRow("suffix there") << "fiche.pdf"
                                      << "fiche.pdf"
                                      << "La fiche"
                                      << ""
                                      << "";
        QTest::newRow("suffix in capitals") << "FICHE.PDF"
                                            << "FICHE.PDF"
                                            << "La fiche"
                                            << ""
                                            << "";
        QTest::newRow("another suffix") << "liste.txt"
                                        << "liste.txt.pdf"
                                        << "La liste"
                                        << ""
                                        << "";
        QTest::newRow("cancelled") << ""
                                   << ""
                                   << "La fiche"
                                   << ""
                                   << "";
        QTest::newRow("the list not saved") << "liste"
                                            << "liste.pdf"
                                            << "La liste"
                                            << "le disque est plein"
                                            << "La liste n’a pas été enregistrée : le disque est plein.";
        QTest::newRow("the sheet not saved") << "fiche.pdf"
                                             << "fiche.pdf"
                                             << "La fiche"
                                             << "(c’est un dossier)"
                                             << "La fiche n’a pas été enregistrée : (c’est un dossier).";
    }
    void savesToChosenPdf()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(QString, document);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QWidget window;
        window.setWindowTitle("Fenêtre");
        QString suggested;
        QWidget *asking = nullptr;
        const FileChooser chooser = [&](QWidget *parent, const QString &proposed) {
            asking = parent;
            suggested = proposed;
            return answer;
        };
        QStringList paths;
        QString title;
        QString shown;
        answerMessageBox(title, shown);
        saveToChosenPdf(&window, chooser, "proposé.pdf", document, [&](const QString &path) {
            paths << path;
            return failure;
        });
        QCOMPARE(asking, &window);
        QCOMPARE(suggested, "proposé.pdf");
        QCOMPARE(paths, written.isEmpty() ? QStringList() : QStringList{written});
        QCOMPARE(shown, message);
        QCOMPARE(title, message.isEmpty() ? QString() : window.windowTitle());
    }

    // A file name from sizes: its slashes would make folders, its spaces
    // are awkward in a shell.
    void suggestsFileInDocuments()
    {
        const QString suggested = suggestedFile("fiche 205/55 R16 225/45 R17.pdf");
        QCOMPARE(QFileInfo(suggested).fileName(), "fiche_205-55_R16_225-45_R17.pdf");
        QCOMPARE(QFileInfo(suggested).absolutePath(),
            QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/x").absolutePath());
    }

    // Printed or previewed on A4 at the printer's full resolution; a printer
    // that fails is said in one sentence naming the document; cancelled,
    // nothing is printed.
    void prints_data()
    {
        QTest::addColumn<bool>("preview"); // else the printer's dialog
        QTest::addColumn<bool>("chosen"); // the dialog accepted
        QTest::addColumn<bool>("works"); // the printer starts
        QTest::addColumn<QString>("message");
        QTest::newRow("printed") << false << true << true << "";
        QTest::newRow("cancelled") << false << false << true << "";
        QTest::newRow("not printed") << false << true << false << "La fiche n’a pas pu être imprimée.";
        QTest::newRow("previewed") << true << true << true << "";
        QTest::newRow("not previewed") << true << true << false << "La fiche n’a pas pu être imprimée.";
    }
    void prints()
    {
        QFETCH(bool, preview);
        QFETCH(bool, chosen);
        QFETCH(bool, works);
        QFETCH(QString, message);
        QWidget window;
        window.setWindowTitle("Fiche de comparaison");
        QTemporaryDir folder;
        int printed = 0;
        QPageSize::PageSizeId paper = QPageSize::Custom;
        int dotsPerInch = 0;
        const PagePrinter print = [&](QPrinter &printer) {
            ++printed;
            paper = printer.pageLayout().pageSize().id();
            dotsPerInch = printer.resolution();
            return works;
        };
        QString title;
        QString shown;
        if (preview) {
            QString previewTitle;
            showPrintPreview(
                &window,
                [&](QPrintPreviewDialog &dialog) {
                    previewTitle = dialog.windowTitle();
                    answerMessageBox(title, shown);
                    dialog.findChild<QPrintPreviewWidget *>()->updatePreview();
                },
                "Aperçu de la fiche", "La fiche", print);
            QCOMPARE(previewTitle, "Aperçu de la fiche");
        } else {
            answerMessageBox(title, shown);
            printOnChosenPrinter(
                &window,
                [&](QWidget *, QPrinter &printer) {
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(folder.filePath("imprimé.pdf"));
                    return chosen;
                },
                "La fiche", print);
        }
        QCOMPARE(printed, chosen ? 1 : 0);
        if (chosen) {
            QCOMPARE(paper, QPageSize::A4);
            // HighResolution: the printer's own, never the screen's.
            QVERIFY2(dotsPerInch >= 300, qPrintable(QString::number(dotsPerInch)));
        }
        QCOMPARE(shown, message);
        QCOMPARE(title, message.isEmpty() ? QString() : window.windowTitle());
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestOutputDialogs)
#include "tst_output_dialogs.moc"
