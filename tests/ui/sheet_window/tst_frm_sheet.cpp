// SPDX-License-Identifier: GPL-3.0-or-later
#include "candidates_sheet.h"
#include "comparison_sheet.h"
#include "core_text.h"
#include "equivalent_sizes.h"
#include "frm_sheet.h"
#include "gui_test_main.h"
#include "marking_rule.h"
#include "sheet_lines.h"
#include "sheet_output.h"
#include "sheet_rows.h"
#include "size_designation.h"
#include "typed_tyres.h"
#include "typing.h"
#include "tyre_sizes.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace tyrecompare;

namespace {

using testsupport::lineStarting;
using testsupport::sizeOf;
using testsupport::typeInto;

// The window shown beside a stand-in for the main window, given two sizes.
struct Shown
{
    QWidget anchor;
    frmSheet window{&anchor};

    Shown(Size left, Size right)
    {
        anchor.resize(194, 305);
        testsupport::showActive(anchor);
        window.showSizes(sizeOf(left), sizeOf(right));
        window.present(&anchor);
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("sheet not exposed");
    }

    // A text typed in one of the window's fields, as a person types it.
    QLineEdit *type(const QString &field, const QString &text)
    {
        return typeInto(window.findChild<QLineEdit *>(field), text);
    }

    // What a screen reader reads of the page.
    QString spoken() const
    {
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(window.findChild<QWidget *>("pagePreview"));
        QAccessibleTextInterface *text = page ? page->textInterface() : nullptr;
        return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
    }
};

// Where the files this test writes go: a folder CTest names, so that
// another test can read them with the PDF tools, or a temporary one.
QString outputFolder()
{
    static QTemporaryDir temporary;
    const QString named = qEnvironmentVariable("TYRECOMPARE_SHEET_OUTPUT");
    if (!named.isEmpty()) {
        QDir().mkpath(named);
        return named;
    }
    return temporary.path();
}

// A PDF of the sheet of two sizes with its fonts in it and the pages the
// layout gives it: enough to tell a written sheet from a broken file without
// any PDF tool.
void checkSheetPdf(const QString &path, int pages)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), pages);
    QVERIFY(bytes.contains("FreeSans"));
    QVERIFY(bytes.contains("/FontFile2"));
}

// Closes the message box the window is about to show, noting its text.
void answerMessageBox(QString &text)
{
    QTimer::singleShot(0, [&text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
}

} // namespace

class TestFrmSheet : public QObject
{
    Q_OBJECT

private slots:
    // Every figure and the verdict, as a screen reader reads the page.
    void readsFiguresAndVerdict()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        QCOMPARE(shown.window.windowTitle(), "Fiche de comparaison");
        QVERIFY(!shown.window.isModal());
        QAccessibleInterface *page
            = QAccessible::queryAccessibleInterface(shown.window.findChild<QWidget *>("pagePreview"));
        QCOMPARE(page->role(), QAccessible::Document);
        QCOMPARE(page->text(QAccessible::Name), "Fiche de comparaison");
        const QStringList lines = shown.spoken().split('\n');
        for (const char *line : {"Pneu d’origine : 205/55 R16", "Pneu de remplacement : 225/45 R17",
                 "Diamètre : 631.9 mm ; 634.3 mm ; Écart +2.4 mm (+0.4 %)", "Tours par kilomètre : 503.7 ; 501.8",
                 "Garde au sol : +1.2 mm (la moitié de l’écart de diamètre).",
                 "130 km/h au compteur : 130.5 km/h réels", "Équivalence TNPF : oui, sous réserve de a) et e)",
                 "b) Diamètre : 634.3 mm, de 625.2 à 638.6 mm : oui"})
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
    }

    // What is typed in the marking and rim fields: a marking of another tyre
    // is reported once, the page gives what the sidewalls and wheels say,
    // and what cannot be read is said in French, naming the part.
    void typedMarkingsAndRims_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reported"); // the size of the tyre reported, or none
        QTest::addColumn<QString>("error"); // the field's sentence, or none
        QTest::addColumn<QString>("line"); // a line the page then reads, or none
        QTest::newRow("another size, whole marking") << "markingField1"
                                                     << "215/50 zr17 94w xl"
                                                     << "215/50 R17"
                                                     << ""
                                                     << "Dimension : 205/55 R16 91V ; 215/50 ZR17 94W XL";
        QTest::newRow("the same size, its load and speed")
            << "markingField1"
            << "225/45 R17 88V"
            << "225/45 R17"
            << ""
            << "a) Indice de charge : 91 (615 kg) contre 88 (560 kg) : non";
        QTest::newRow("unknown speed symbol") << "markingField1"
                                              << "225/45 R17 91Ü"
                                              << ""
                                              << "« 91Ü » n’est pas un indice de charge et de vitesse : un indice de 0 "
                                                 "à 150 puis un symbole de J à Y, comme « 91V » ou « 104/102T »."
                                              << "";
        QTest::newRow("outside the tables")
            << "markingField0"
            << "200/55 R16"
            << ""
            << "La largeur « 200 » n’est pas dans les tables, qui passent de 195 à 205 mm, comme « 205/55 R16 »."
            << "";
        QTest::newRow("a rim of another diameter") << "rimField1"
                                                   << "7.5Jx16 ET45"
                                                   << ""
                                                   << "Une jante de 16 pouces ne reçoit pas un pneu de 17 pouces : le "
                                                      "diamètre de la jante doit être celui du pneu."
                                                   << "";
        QTest::newRow("both rims") << "rimField1"
                                   << "7.5Jx17 ET45"
                                   << ""
                                   << ""
                                   << "Bord extérieur de la jante : 13.7 mm vers l’extérieur";
    }
    void typedMarkingsAndRims()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reported);
        QFETCH(QString, error);
        QFETCH(QString, line);
        Shown shown({205, 55, 16}, {225, 45, 17});
        QSignalSpy tyres(&shown.window, &frmSheet::tyreTyped);
        shown.type("markingField0", "205/55 R16 91V");
        shown.type("rimField0", "6.5Jx16ET46");
        // The whole marking, of the same size, goes to the main window too.
        QCOMPARE(tyres.count(), 1);
        QCOMPARE(tyres.at(0).at(1).value<MarkedTyre>().marking, testsupport::marked("205/55 R16 91V"));
        tyres.clear();
        shown.type(field, typed);
        QCOMPARE(tyres.count(), reported.isEmpty() ? 0 : 1);
        if (!reported.isEmpty()) {
            const MarkedTyre tyre = tyres.at(0).at(1).value<MarkedTyre>();
            QCOMPARE(QString::fromStdString(sizeText(tyre.size)), reported);
            QCOMPARE(tyre.marking, readMarking(typed.toStdString()).marking);
        }
        auto *errors = shown.window.findChild<QLabel *>("typedLabel");
        QCOMPARE(errors->isVisible(), !error.isEmpty());
        if (!error.isEmpty()) {
            const QString whose = field.endsWith('0') ? "Pneu d’origine\u00A0: " : "Pneu de remplacement\u00A0: ";
            QCOMPARE(errors->text(), whose + error);
            QCOMPARE(shown.window.findChild<QLineEdit *>(field)->accessibleDescription(), error);
        }
        if (!line.isEmpty())
            QVERIFY2(shown.spoken().split('\n').contains(line), qPrintable(shown.spoken()));
    }

    // Several tyres typed in the replacement's field, as a fitter lists what
    // he proposes: the page is the core's sheet of them all, the window says
    // it shows tyres proposed, and what it cannot take it says, leaving the
    // page as it was: a tyre it cannot read, named by its place, a fifth
    // tyre, a rim for several.
    void candidatesTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rim"); // typed for the right-hand tyre first
        QTest::addColumn<QStringList>("proposed"); // the candidates on the page
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("file"); // the name the PDF is offered
        QTest::newRow("three") << "225/45 R17 94W XL ; 215/50 R17 ; 205/60 R16"
                               << "" << QStringList{"225/45 R17 94W XL", "215/50 R17", "205/60 R16"} << ""
                               << "fiche_205-55_R16_225-45_R17_215-50_R17_205-60_R16.pdf";
        QTest::newRow("the second not read")
            << "225/45 R17 ; 200/55 R16"
            << "" << QStringList{"225/45 R17"}
            << "Proposition 2 : la largeur « 200 » n’est pas dans les tables, qui passent de 195 à 205 mm, comme "
               "« 205/55 R16 »."
            << "fiche_205-55_R16_225-45_R17.pdf";
        QTest::newRow("five") << "225/45 R17 ; 215/50 R17 ; 205/60 R16 ; 215/55 R16 ; 195/65 R16"
                              << "" << QStringList{"225/45 R17"}
                              << "5 pneus proposés : une fiche en compare au plus 4 au pneu d’origine, faites-en une "
                                 "seconde pour les autres."
                              << "fiche_205-55_R16_225-45_R17.pdf";
        QTest::newRow("a rim for two")
            << "225/45 R17 ; 215/50 R17"
            << "7.5Jx17 ET45" << QStringList{"225/45 R17", "215/50 R17"}
            << "Pneus proposés\u00A0: une jante ne va qu’à un pneu\u00A0: videz ce champ, ou donnez en ligne de "
               "commande une jante par pneu proposé, par exemple --rim 7.5Jx17ET45."
            << "fiche_205-55_R16_225-45_R17_215-50_R17.pdf";
    }
    void candidatesTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, rim);
        QFETCH(QStringList, proposed);
        QFETCH(QString, error);
        QFETCH(QString, file);
        Shown shown({205, 55, 16}, {225, 45, 17});
        QSignalSpy tyres(&shown.window, &frmSheet::tyreTyped);
        if (!rim.isEmpty())
            shown.type("rimField1", rim);
        QLineEdit *field = shown.type("markingField1", typed);

        // What the core makes of the same tyres, line for line.
        CandidatesInputs inputs{
            {.tyres = {SheetTyre{markedTyre(sizeOf({205, 55, 16}))}}, .day = coreDay(QDate::currentDate())}, {}};
        for (const QString &marking : proposed)
            static_cast<MarkedTyre &>(inputs.candidates.emplace_back())
                = *readSheetTyre(marking.toStdString(), SizeTables::filled()).tyre;
        inputs.shared.tyres[RightColumn] = inputs.candidates.front();
        const SheetDocument document = proposed.size() == 1 ? sheetDocument(sheetFigures(inputs.shared), ".")
                                                            : candidatesDocument(candidatesFigures(inputs), ".");
        QStringList expected;
        for (const std::string &line : document.lines())
            expected << QString::fromStdString(line);
        QCOMPARE(shown.spoken().split('\n'), expected);
        // The PDF's title and the print queue's name, as the command line gives them.
        QCOMPARE(sheetTitle(shown.window.content()),
            QString::fromStdString(proposed.size() == 1 ? comparisonSheetTitle(sheetFigures(inputs.shared))
                                                        : candidatesTitle(candidatesFigures(inputs))));

        const bool several = proposed.size() > 1;
        QCOMPARE(shown.window.findChild<QLabel *>("headingLabel1")->text(),
            several ? "Pneus proposés" : "Pneu de remplacement");
        QCOMPARE(shown.window.windowTitle(),
            several ? QStringLiteral("Fiche de comparaison — %1 pneus proposés").arg(proposed.size())
                    : QStringLiteral("Fiche de comparaison"));
        auto *errors = shown.window.findChild<QLabel *>("typedLabel");
        QCOMPARE(errors->isVisible(), !error.isEmpty());
        QCOMPARE(errors->text(), error);
        // What was typed stays, to be put right.
        QCOMPARE(field->text(), typed);
        QCOMPARE(shown.window.findChild<QLineEdit *>("rimField1")->text(), rim);
        // Several tyres are the sheet's own: the main window keeps its column.
        QCOMPARE(tyres.count(), 0);
        QString suggested;
        shown.window.setFileChooser([&suggested](QWidget *, const QString &chosen) {
            suggested = chosen;
            return QString();
        });
        shown.window.saveAsPdf();
        QCOMPARE(QFileInfo(suggested).fileName(), file);
    }

    // The tyres proposed given as values, as the equivalent sizes give them;
    // swapped, the first changes places with the original and the others
    // stay; another tyre from the main window takes the place of them all.
    void candidatesGiven()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        auto *field = shown.window.findChild<QLineEdit *>("markingField1");
        shown.window.showCandidates(
            {markedTyre(sizeOf({225, 45, 17})), markedTyre(sizeOf({215, 50, 17})), markedTyre(sizeOf({205, 60, 16}))});
        QCOMPARE(field->text(), "225/45 R17 ; 215/50 R17 ; 205/60 R16");
        const QStringList lines = shown.spoken().split('\n');
        QCOMPARE(lines.mid(1, 4),
            QStringList({"Pneu d’origine : 205/55 R16", "Proposition 1 : 225/45 R17", "Proposition 2 : 215/50 R17",
                "Proposition 3 : 205/60 R16"}));
        QCOMPARE(lineStarting(lines, "2. "),
            "2. 215/50 R17 — Diamètre : 646.8\u00A0mm (+2.4\u00A0%) ; Vitesse réelle à 130 km/h au compteur : "
            "133.1\u00A0km/h ; Garde "
            "au sol : +7.4\u00A0mm ; Équivalence TNPF : non : diamètre (b) ; Le flanc doit porter : au moins l’indice "
            "et la "
            "vitesse du pneu d’origine ; Jantes admises : 6 à 7.5\u00A0pouces");
        // The main window's refresh, its tyres as before.
        shown.window.showSizes(sizeOf({205, 55, 16}), sizeOf({225, 45, 17}));
        QCOMPARE(shown.spoken().split('\n'), lines);

        shown.window.swapTyres();
        QCOMPARE(shown.window.findChild<QLineEdit *>("markingField0")->text(), "225/45 R17");
        QCOMPARE(field->text(), "205/55 R16 ; 215/50 R17 ; 205/60 R16");
        QCOMPARE(shown.spoken().split('\n').mid(1, 4),
            QStringList({"Pneu d’origine : 225/45 R17", "Proposition 1 : 205/55 R16", "Proposition 2 : 215/50 R17",
                "Proposition 3 : 205/60 R16"}));

        shown.window.showSizes(sizeOf({225, 45, 17}), sizeOf({215, 55, 16}));
        QCOMPARE(field->text(), "215/55 R16");
        QCOMPARE(shown.window.findChild<QLabel *>("headingLabel1")->text(), "Pneu de remplacement");
        QCOMPARE(shown.window.windowTitle(), "Fiche de comparaison");
        QCOMPARE(lineStarting(shown.spoken(), "Pneu de remplacement"), "Pneu de remplacement : 215/55 R16");
    }

    // The summary of the tyres proposed is a table to a screen reader: its
    // columns' names as headers, each cell with its header and its row's
    // name, saying what the page's line for that row says; a sheet of one
    // tyre has no table.
    void summaryReadAsTable()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        QAccessibleInterface *page
            = QAccessible::queryAccessibleInterface(shown.window.findChild<QWidget *>("pagePreview"));
        QCOMPARE(page->childCount(), 0);
        shown.window.showCandidates(
            {markedTyre(sizeOf({225, 45, 17})), markedTyre(sizeOf({215, 50, 17})), markedTyre(sizeOf({205, 60, 16}))});
        QCOMPARE(page->childCount(), 1);
        QAccessibleInterface *table = page->child(0);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), "Les propositions en bref");
        QCOMPARE(table->parent(), page);
        QCOMPARE(page->indexOfChild(table), 0);
        QVERIFY(page->rect().contains(table->rect()));
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QStringList headers;
        for (int column = 0; column < cells->columnCount(); ++column)
            headers << cells->columnDescription(column);
        QCOMPARE(headers,
            QStringList({"Proposition", "Diamètre", "Vitesse réelle à 130 km/h au compteur", "Garde au sol",
                "Équivalence TNPF", "Le flanc doit porter", "Jantes admises"}));
        QCOMPARE(cells->rowCount(), 3);
        QCOMPARE(table->childCount(), 4 * 7);

        QAccessibleInterface *diameter = cells->cellAt(1, 1);
        QCOMPARE(diameter->role(), QAccessible::Cell);
        QCOMPARE(diameter->text(QAccessible::Name), "646.8\u00A0mm (+2.4\u00A0%)");
        QAccessibleTableCellInterface *place = diameter->tableCellInterface();
        QCOMPARE(place->rowIndex(), 1);
        QCOMPARE(place->columnIndex(), 1);
        QCOMPARE(place->table(), table);
        QCOMPARE(table->child(table->indexOfChild(diameter)), diameter);
        const QList<QAccessibleInterface *> header = place->columnHeaderCells();
        QCOMPARE(header.size(), 1);
        QCOMPARE(header.front()->role(), QAccessible::ColumnHeader);
        QCOMPARE(header.front()->text(QAccessible::Name), "Diamètre");
        QCOMPARE(place->rowHeaderCells().front()->text(QAccessible::Name), "2. 215/50 R17");
        // Asked again, the same cell: a screen reader keeps its place.
        QCOMPARE(cells->cellAt(1, 1), diameter);

        // Each row as the page's line reads it.
        const QStringList lines = shown.spoken().split('\n');
        for (int row = 0; row < cells->rowCount(); ++row) {
            QStringList said;
            for (int column = 1; column < cells->columnCount(); ++column) {
                QAccessibleInterface *cell = cells->cellAt(row, column);
                said << cell->tableCellInterface()->columnHeaderCells().front()->text(QAccessible::Name) + " : "
                        + cell->text(QAccessible::Name);
            }
            const QString name = cells->cellAt(row, 0)->text(QAccessible::Name);
            QCOMPARE(name + " — " + said.join(" ; "), lineStarting(lines, QStringLiteral("%1. ").arg(row + 1)));
        }

        // Back to one tyre: the table is gone, and its cells say so.
        shown.window.showSizes(sizeOf({205, 55, 16}), sizeOf({215, 55, 16}));
        QCOMPARE(page->childCount(), 0);
        QVERIFY(!table->isValid());
        QVERIFY(!diameter->isValid());
    }

    // An inch size typed in the sheet: read as the command line reads it,
    // the page gives its inches and the rule that does not apply; the main
    // window, whose tables cannot show it, is not told and keeps its own,
    // which the note line says, and the size stays when it refreshes.
    void flotationTyped()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        QSignalSpy tyres(&shown.window, &frmSheet::tyreTyped);
        QLineEdit *field = shown.type("markingField1", "31x10.50 R15 109S");
        QCOMPARE(tyres.count(), 0);
        const QStringList lines = shown.spoken().split('\n');
        QCOMPARE(
            lineStarting(lines, "Diamètre : "), "Diamètre : 631.9 mm ; 787.4 mm (31.0 in) ; Écart +155.5 mm (+24.6 %)");
        QCOMPARE(lineStarting(lines, "Équivalence TNPF"), "Équivalence TNPF : non applicable");
        auto *notes = shown.window.findChild<QLabel *>("typedLabel");
        QVERIFY(notes->isVisible());
        QCOMPARE(notes->text(),
            "Pneu de remplacement : « 31x10.50 R15 » est une dimension en pouces, hors des "
            "tables de la fenêtre principale, qui garde la sienne.");
        QVERIFY(field->accessibleDescription().isEmpty());
        QString suggested;
        shown.window.setFileChooser([&suggested](QWidget *, const QString &proposed) {
            suggested = proposed;
            return QString();
        });
        shown.window.saveAsPdf();
        QVERIFY2(suggested.endsWith("/fiche_205-55_R16_31x10.50_R15.pdf"), qPrintable(suggested));
        // The main window's refresh, its tyres as before.
        shown.window.showSizes(sizeOf({205, 55, 16}), sizeOf({225, 45, 17}));
        QCOMPARE(field->text(), "31x10.50 R15 109S");
        QCOMPARE(shown.spoken().split('\n'), lines);
    }

    // "Échanger les pneus": each tyre changes sides with what was typed for
    // it and what its fields could not read; the main window's tyres then
    // given swapped are the ones the sheet already shows.
    void swapKeepsEachTyresFields()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        shown.type("markingField0", "205/55 R16 91V");
        // A rim of another diameter, and a speed symbol that does not exist.
        const QString wheelError = shown.type("rimField0", "6.5Jx15 ET46")->accessibleDescription();
        const QString markingError = shown.type("markingField1", "225/45 R17 91Ü")->accessibleDescription();
        QVERIFY(!wheelError.isEmpty() && !markingError.isEmpty());
        auto *errors = shown.window.findChild<QLabel *>("typedLabel");
        QCOMPARE(
            errors->text(), "Pneu d’origine\u00A0: " + wheelError + "\nPneu de remplacement\u00A0: " + markingError);

        shown.window.swapTyres();
        shown.window.showSizes(sizeOf({225, 45, 17}), sizeOf({205, 55, 16}));
        const auto field = [&shown](const QString &name) { return shown.window.findChild<QLineEdit *>(name); };
        QCOMPARE(field("markingField0")->text(), "225/45 R17 91Ü");
        QCOMPARE(field("markingField0")->accessibleDescription(), markingError);
        QCOMPARE(field("rimField0")->accessibleDescription(), QString());
        QCOMPARE(field("markingField1")->text(), "205/55 R16 91V");
        QCOMPARE(field("markingField1")->accessibleDescription(), QString());
        QCOMPARE(field("rimField1")->text(), "6.5Jx15 ET46");
        QCOMPARE(field("rimField1")->accessibleDescription(), wheelError);
        QCOMPARE(
            errors->text(), "Pneu d’origine\u00A0: " + markingError + "\nPneu de remplacement\u00A0: " + wheelError);
        QCOMPARE(lineStarting(shown.spoken(), "Dimension"), "Dimension : 225/45 R17 ; 205/55 R16 91V");
    }

    // A marking field emptied: the page is the other tyre's sheet alone, as
    // the command line's --tyre writes it, and nothing goes to the main
    // window; the same tyres given again leave it so, and a tyre typed or
    // given there brings the comparison back. Both emptied, the second is
    // refused.
    void oneSideEmptied_data()
    {
        QTest::addColumn<int>("emptied");
        QTest::addColumn<bool>("typedBack"); // or given by the main window
        QTest::newRow("the original's, typed back") << int(LeftColumn) << true;
        QTest::newRow("the replacement's, typed back") << int(RightColumn) << true;
        QTest::newRow("the original's, given back") << int(LeftColumn) << false;
    }
    void oneSideEmptied()
    {
        QFETCH(int, emptied);
        QFETCH(bool, typedBack);
        const auto column = static_cast<SizeColumn>(emptied);
        const SizeColumn kept = column == LeftColumn ? RightColumn : LeftColumn;
        Shown shown({205, 55, 16}, {225, 45, 17});
        auto *emptiedField = shown.window.findChild<QLineEdit *>(QStringLiteral("markingField%1").arg(column));
        auto *keptField = shown.window.findChild<QLineEdit *>(QStringLiteral("markingField%1").arg(kept));
        const QString keptMarking = kept == LeftColumn ? "205/55 R16 91V" : "225/45 R17 94W";
        typeInto(keptField, keptMarking + " DOT 4B 3J 8DH 2522");
        QSignalSpy tyres(&shown.window, &frmSheet::tyreTyped);
        typeInto(emptiedField, "");
        QCOMPARE(tyres.count(), 0);
        auto *errors = shown.window.findChild<QLabel *>("typedLabel");
        QVERIFY2(!errors->isVisible(), qPrintable(errors->text()));
        QCOMPARE(shown.window.content().title, "Fiche du pneu " + keptMarking);
        const std::chrono::year_month_day today = coreDay(QDate::currentDate());
        const TyreMarking made = testsupport::marked("205/55 R16 DOT 4B 3J 8DH 2522");
        const QString ageLine = QString::fromStdString("Âge au " + dayText(today) + " : " + ageText(*made.made, today));
        const auto checkAlone = [&] {
            const QStringList lines = shown.spoken().split('\n');
            QCOMPARE(lines.value(0), "Fiche du pneu");
            QCOMPARE(lines.value(1), "Pneu : " + keptMarking.section(' ', 0, 1));
            QCOMPARE(lines.value(2), "Marquage : " + keptMarking);
            QVERIFY2(lines.contains("Fabrication (DOT) : semaine 25 de 2022"), qPrintable(shown.spoken()));
            QVERIFY2(lines.contains(ageLine), qPrintable(shown.spoken()));
            QCOMPARE(testsupport::lineStarting(lines, "Équivalence TNPF"), QString());
        };
        checkAlone();
        // Saved under the one tyre's size.
        QString suggested;
        shown.window.setFileChooser([&suggested](QWidget *, const QString &proposed) {
            suggested = proposed;
            return QString();
        });
        shown.window.saveAsPdf();
        QVERIFY2(suggested.endsWith(kept == LeftColumn ? "/fiche_205-55_R16.pdf" : "/fiche_225-45_R17.pdf"),
            qPrintable(suggested));
        // The main window's refresh, with the tyres it gave before.
        shown.window.showSizes(sizeOf({205, 55, 16}), sizeOf({225, 45, 17}));
        checkAlone();
        QVERIFY(emptiedField->text().isEmpty());
        // The other field emptied too: refused, the page as it was.
        typeInto(keptField, "");
        const QString whose = kept == LeftColumn ? "Pneu d’origine : " : "Pneu de remplacement : ";
        QCOMPARE(errors->text(), whose + "Le marquage est vide : tapez au moins la dimension, comme « 205/55 R16 ».");
        checkAlone();
        typeInto(keptField, keptMarking);
        tyres.clear();
        if (typedBack) {
            typeInto(emptiedField, column == LeftColumn ? "195/65 R15" : "215/50 R17");
            QCOMPARE(tyres.count(), 1);
        } else {
            shown.window.showSizes(sizeOf({195, 65, 15}), sizeOf({225, 45, 17}));
            QCOMPARE(emptiedField->text(), "195/65 R15");
        }
        const QStringList lines = shown.spoken().split('\n');
        QCOMPARE(lines.value(0), "Fiche de comparaison");
        QCOMPARE(lines.value(1), column == LeftColumn ? "Pneu d’origine : 195/65 R15" : "Pneu d’origine : 205/55 R16");
        QCOMPARE(lines.value(2),
            column == LeftColumn ? "Pneu de remplacement : 225/45 R17" : "Pneu de remplacement : 215/50 R17");
    }

    // Every part of the page has its own room, on screen and on paper: the
    // parts never overlap, stay between the margins and above the footer,
    // and the page on screen is as tall as they need.
    void pageLayout_data()
    {
        QTest::addColumn<QStringList>("markings");
        QTest::addColumn<QStringList>("rims");
        QTest::newRow("sizes alone") << QStringList{"205/55 R16", "225/45 R17"} << QStringList{};
        QTest::newRow("whole markings, both rims")
            << QStringList{"205/55 R16 91V", "225/45 ZR17 94W XL"} << QStringList{"6.5Jx16 ET46", "7.5Jx17 ET45"};
        QTest::newRow("light trucks") << QStringList{"195/70 R15C 104/102R", "205/65 R15C 102/100T"}
                                      << QStringList{"6Jx15 ET50", "6.5Jx15 ET45"};
        QTest::newRow("smallest against largest") << QStringList{"P125/80 R12 65T XL", "345/25 ZR22 (104Y) XL"}
                                                  << QStringList{"3.5Jx12 ET35", "12Jx22 ET-10"};
    }
    void pageLayout()
    {
        QFETCH(QStringList, markings);
        QFETCH(QStringList, rims);
        std::array<SheetTyre, columnCount> tyres;
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            const MarkingReading marking = readMarking(markings[c].toStdString());
            QVERIFY2(marking, marking.error.c_str());
            tyres[c] = SheetTyre{{*sizeFor(marking.marking->size, SizeTables::filled()), *marking.marking}};
            if (!rims.isEmpty())
                tyres[c].wheel = readWheel(rims[c].toStdString()).wheel;
        }
        const SheetContent content = sheetContent(
            SheetInputs{.tyres = tyres, .season = Season::Winter, .spacer = 10, .day = coreDay(QDate(2026, 12, 16))},
            ",");
        QWidget screen;
        for (const bool paged : {true, false}) {
            const SheetLayout layout(content, screen, paged);
            const qreal pt = screen.logicalDpiY() / 72.0;
            const QRectF area(QPointF(sheetMarginPoints, sheetMarginPoints) * pt,
                QPointF(a4Points.width() - sheetMarginPoints, layout.pageSize().height()) * pt);
            const auto &blocks = layout.blocks();
            // Each section, then each page's footer.
            QCOMPARE(blocks.size(), content.document.sections.size() + std::size_t(layout.pageCount()));
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                const QRectF &rect = blocks[i].rect;
                QVERIFY(area.contains(rect));
                if (i < content.document.sections.size())
                    QVERIFY2(rect.bottom() <= layout.footerTop() + 0.01, qPrintable(QString::number(i)));
                QVERIFY(blocks[i].page < layout.pageCount());
                for (std::size_t j = i + 1; j < blocks.size(); ++j) {
                    if (blocks[j].page == blocks[i].page)
                        QVERIFY2(!rect.intersects(blocks[j].rect), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
                }
            }
            QCOMPARE(layout.pageSize().width(), a4Points.width());
            if (paged) {
                QCOMPARE(layout.pageSize().height(), a4Points.height());
            } else {
                QCOMPARE(layout.pageCount(), 1);
                QVERIFY(layout.pageSize().height() >= a4Points.height());
            }
        }
    }

    // A heading never ends a page alone, and small print stays on the page
    // of what it explains when the three fit one page: after every number
    // of one-line paragraphs, so that the run meets the foot of a page.
    void keepTogether_data()
    {
        QTest::addColumn<int>("bodySentences");
        QTest::addColumn<int>("fineSentences");
        QTest::newRow("a short run") << 3 << 2;
        QTest::newRow("a run taller than a page") << 100 << 220;
    }
    void keepTogether()
    {
        QFETCH(int, bodySentences);
        QFETCH(int, fineSentences);
        const auto repeated = [](const char *sentence, int count) {
            std::string text;
            for (int i = 0; i < count; ++i)
                text.append(sentence);
            return text;
        };
        QWidget screen;
        int runsAcrossPages = 0;
        for (int filler = 0; filler <= 70; ++filler) {
            SheetContent content;
            content.footer = QStringLiteral("pied de page");
            for (int i = 0; i < filler; ++i)
                content.document.sections.push_back(ParagraphSection{"Une ligne."});
            const std::size_t heading = content.document.sections.size();
            content.document.sections.push_back(HeadingSection{"Un titre"});
            content.document.sections.push_back(
                ParagraphSection{repeated("Le texte que le titre annonce, en plusieurs lignes. ", bodySentences)});
            content.document.sections.push_back(
                ParagraphSection{repeated("Les petits caractères qui l’expliquent. ", fineSentences), TextTone::Fine});
            const SheetLayout layout(content, screen, true);
            const auto &blocks = layout.blocks();
            const int page = blocks[heading].page;
            QVERIFY2(blocks[heading + 1].page == page, qPrintable(QString::number(filler)));
            if (blocks[heading + 2].page != page)
                ++runsAcrossPages;
        }
        // A short run is never split; a tall one must be, and was.
        if (bodySentences > 20)
            QVERIFY(runsAcrossPages > 0);
        else
            QCOMPARE(runsAcrossPages, 0);
    }

    // The spacer's field reads as the command line does: a comma or a point,
    // nothing beyond its range.
    void spacerField()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        auto *spacer = shown.window.findChild<QDoubleSpinBox *>("spacerField");
        QVERIFY(spacer);
        QCOMPARE(spacer->minimum(), spacerRule.lowest);
        QCOMPARE(spacer->maximum(), spacerRule.highest);
        spacer->setFocus();
        spacer->selectAll();
        QTest::keyClicks(spacer, "12,5");
        QTest::keyClick(spacer, Qt::Key_Return);
        QCOMPARE(spacer->value(), 12.5);
        spacer->selectAll();
        QTest::keyClicks(spacer, "7.5");
        QTest::keyClick(spacer, Qt::Key_Return);
        QCOMPARE(spacer->value(), 7.5);
        // An exponent's letter and a second decimal are not taken.
        spacer->selectAll();
        QTest::keyClicks(spacer, "1e3,25");
        QTest::keyClick(spacer, Qt::Key_Return);
        QCOMPARE(spacer->value(), 13.2);
        // Beyond the range, the field goes back to what it held, the page
        // stays as it was, and the reader's sentence says why beside the
        // fields, as the command line says it.
        auto *errors = shown.window.findChild<QLabel *>("typedLabel");
        QVERIFY(!errors->isVisible());
        const QString before = shown.spoken();
        for (const bool byLeaving : {true, false}) {
            spacer->setFocus();
            spacer->selectAll();
            QTest::keyClicks(spacer, "80");
            if (byLeaving)
                spacer->clearFocus();
            else
                QTest::keyClick(spacer, Qt::Key_Return);
            QCOMPARE(spacer->value(), 13.2);
            QVERIFY(errors->isVisible());
            QCOMPARE(
                errors->text(), "Cale\u00A0: « 80 » est hors de la plage : l’épaisseur d’une cale va de 0 à 50 mm.");
            QCOMPARE(spacer->accessibleDescription(),
                "« 80 » est hors de la plage : l’épaisseur d’une cale va de 0 à 50 mm.");
            QCOMPARE(shown.spoken(), before);
        }
        // A thickness it reads takes the sentence away.
        spacer->setFocus();
        spacer->selectAll();
        QTest::keyClicks(spacer, "13,2");
        QTest::keyClick(spacer, Qt::Key_Return);
        QVERIFY(!errors->isVisible());
        QCOMPARE(spacer->accessibleDescription(), QString());
        // With both wheels, the page says how thick.
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            auto *rim = shown.window.findChild<QLineEdit *>(QStringLiteral("rimField%1").arg(c));
            rim->setText(c == LeftColumn ? "6.5Jx16 ET46" : "7.5Jx17 ET45");
            emit rim->editingFinished();
        }
        const QString thickness = QStringLiteral("13") + QLocale().decimalPoint() + QStringLiteral("2");
        QCOMPARE(lineStarting(shown.spoken(), "Voie : "),
            "Voie : 28" + QLocale().decimalPoint() + "4 mm plus large par essieu (avec une cale de " + thickness
                + " mm sous chaque roue)");
    }

    // A screen reader hears the conclusion first, after the tyres' names,
    // and what else was found with it.
    void spokenConclusion()
    {
        Shown shown({205, 55, 16}, {205, 55, 16});
        auto *marking = shown.window.findChild<QLineEdit *>("markingField1");
        marking->setText("205/55 R16 91T M+S");
        emit marking->editingFinished();
        auto *original = shown.window.findChild<QLineEdit *>("markingField0");
        original->setText("205/55 R16 91V");
        emit original->editingFinished();
        const QStringList lines = shown.spoken().split('\n');
        const qsizetype at = lines.indexOf("Conclusion : oui.");
        QVERIFY2(at > 0 && at <= 3, qPrintable(shown.spoken()));
        QCOMPARE(lines.mid(at + 1, 2),
            QStringList({"Selon la table TNPF, le pneu de remplacement peut être monté à la place du pneu d’origine.",
                "Loi montagne : le pneu de remplacement ne compte pas comme équipement d’hiver : M+S seul ne suffit "
                "plus, il faut aussi le symbole alpin (3PMSF)."}));
        QCOMPARE(lineStarting(shown.spoken(), "Pression pour la même charge"),
            "Pression pour la même charge : donnez la pression de la plaque du véhicule, en bar (2"
                + QString(QLocale().decimalPoint()) + "2 par exemple, ou 2" + QLocale().decimalPoint() + "2/2"
                + QLocale().decimalPoint() + "5 pour l’avant puis l’arrière).");
    }

    // A replacement marked for winter ticks the box, which then cannot be
    // unticked; another tyre gives the box back as the user left it.
    void winterBoxFollowsMarking()
    {
        Shown shown({205, 55, 16}, {205, 55, 16});
        auto *winter = shown.window.findChild<QCheckBox *>("winterBox");
        auto *marking = shown.window.findChild<QLineEdit *>("markingField1");
        const auto type = [marking](const QString &text) {
            marking->setText(text);
            emit marking->editingFinished();
        };
        QVERIFY(!winter->isChecked());
        type("205/55 R16 91Q M+S");
        QVERIFY(winter->isChecked());
        QVERIFY(!winter->isEnabled());
        const QString why = "Le pneu de remplacement est marqué M+S : la règle des pneus hiver s’applique.";
        QCOMPARE(winter->toolTip(), why);
        // The page says why too, as the command line's sheet does: a PDF or a
        // print keeps no tooltip.
        const QStringList lines = shown.spoken().split('\n');
        QVERIFY(lines.contains("Règle d’équivalence TNPF, pneus hiver (M+S)"));
        QVERIFY(lines.contains(why));
        type("205/55 R16 91V");
        QVERIFY(!winter->isChecked());
        QVERIFY(winter->isEnabled());
        QVERIFY(shown.spoken().split('\n').contains("Règle d’équivalence TNPF, pneus été"));
        // Ticked by hand, then marked and unmarked: ticked still.
        winter->setChecked(true);
        type("205/55 R16 91H 3PMSF");
        QVERIFY(winter->isChecked() && !winter->isEnabled());
        QVERIFY(shown.spoken().split('\n').contains(
            "Le pneu de remplacement est marqué 3PMSF : la règle des pneus hiver s’applique."));
        type("205/55 R16 91H");
        QVERIFY(winter->isChecked() && winter->isEnabled());
    }

    // The placard's pressures, typed: the page gives the replacement's in
    // one refresh, which a screen reader hears once; what cannot be read is
    // said and leaves the page as it was.
    void placardPressures()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            auto *marking = shown.window.findChild<QLineEdit *>(QStringLiteral("markingField%1").arg(c));
            marking->setText(c == LeftColumn ? "205/55 R16 91V" : "225/45 ZR17 94W XL");
            emit marking->editingFinished();
        }
        auto *front = shown.window.findChild<QLineEdit *>("pressureField0");
        auto *rear = shown.window.findChild<QLineEdit *>("pressureField1");
        QVERIFY(front && rear);
        const QString point = QLocale().decimalPoint();
        QSignalSpy refreshes(&shown.window, &frmSheet::contentChanged);
        typeInto(front, "2,2");
        QCOMPARE(refreshes.count(), 1);
        QStringList lines = shown.spoken().split('\n');
        QVERIFY2(
            lines.contains("Pression avant et arrière : 2" + point + "2 bar (555 kg) ; 2" + point + "3 bar (555 kg)"),
            qPrintable(shown.spoken()));
        typeInto(rear, "2.5");
        QCOMPARE(refreshes.count(), 2);
        lines = shown.spoken().split('\n');
        QVERIFY2(lines.contains("Pression arrière : 2" + point + "5 bar (615 kg) ; 2" + point + "6 bar (615 kg)"),
            qPrintable(shown.spoken()));
        // NaN: said in French, the page unchanged.
        const QString before = shown.spoken();
        typeInto(rear, "nan");
        auto *errors = shown.window.findChild<QLabel *>("typedLabel");
        QVERIFY(errors->isVisible());
        QCOMPARE(errors->text(),
            "Pression arrière : « nan » n’est pas un nombre ; une pression de gonflage s’écrit en chiffres, de 1,5 "
            "à 6 bar, avec une virgule ou un point pour les décimales.");
        QCOMPARE(shown.spoken(), before);
        QCOMPARE(refreshes.count(), 2);
    }

    // Every field of the grid, as its row holds it: what it reads reaches
    // the page; what it refuses is said on the field and in the list under
    // the fields, after what it is about, and leaves the page as it was;
    // swapped, a tyre's field goes with its tyre, what it refused too, and
    // the others stay. Decimal points are written "." here, the page's
    // being the user's.
    void eachFieldAsItsRowSays_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line"); // the page's line it then gives
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("error"); // on the field
        QTest::addColumn<QString>("heading"); // before it in the list
        QTest::addColumn<QString>("swappedTo"); // the field that has it once the tyres swap
        QTest::addColumn<QString>("swappedHeading");
        const QString original = "Pneu d’origine\u00A0: ";
        const QString replacement = "Pneu de remplacement\u00A0: ";
        const QString badSpeed = "« 9Ü » n’est pas un indice de charge et de vitesse : un indice de 0 à 150 puis un "
                                 "symbole de J à Y, comme « 91V » ou « 104/102T ».";
        QTest::newRow("the original's marking")
            << "markingField0"
            << "205/55 R16 94V"
            << "Dimension : 205/55 R16 94V ; 225/45 ZR17 94W XL"
            << "205/55 R16 9Ü" << badSpeed << original << "markingField1" << replacement;
        QTest::newRow("the replacement's marking")
            << "markingField1"
            << "225/45 R17 91W"
            << "Dimension : 205/55 R16 91V ; 225/45 R17 91W"
            << "225/45 R17 9Ü" << badSpeed << replacement << "markingField0" << original;
        QTest::newRow("the original's rim")
            << "rimField0"
            << "7Jx16 ET46"
            << "Jante : 7Jx16 ET46 ; 7Jx17 ET45"
            << "6Jx15 ET46"
            << "Une jante de 15 pouces ne reçoit pas un pneu de 16 pouces : le diamètre de la jante doit être celui "
               "du pneu."
            << original << "rimField1" << replacement;
        QTest::newRow("the replacement's rim")
            << "rimField1"
            << "8Jx17 ET45"
            << "Jante : 6Jx16 ET46 ; 8Jx17 ET45"
            << "7Jx16 ET45"
            << "Une jante de 16 pouces ne reçoit pas un pneu de 17 pouces : le diamètre de la jante doit être celui "
               "du pneu."
            << replacement << "rimField0" << original;
        QTest::newRow("the spacer") << "spacerField"
                                    << "10"
                                    << "Voie : 22.0 mm plus large par essieu (avec une cale de 10 mm sous chaque roue)"
                                    << "80"
                                    << "« 80 » est hors de la plage : l’épaisseur d’une cale va de 0 à 50 mm."
                                    << "Cale\u00A0: "
                                    << "spacerField"
                                    << "Cale\u00A0: ";
        const QString nan = "« nan » n’est pas un nombre ; une pression de gonflage s’écrit en chiffres, de 1,5 à 6 "
                            "bar, avec une virgule ou un point pour les décimales.";
        QTest::newRow("the front axle's pressure") << "pressureField0"
                                                   << "2,4"
                                                   << "Pression avant et arrière : 2.4 bar (595 kg) ; 2.5 bar (595 kg)"
                                                   << "nan"
                                                   << "Pression avant : " + nan << ""
                                                   << "pressureField0"
                                                   << "";
        QTest::newRow("the rear axle's pressure") << "pressureField1"
                                                  << "2.5"
                                                  << "Pression arrière : 2.5 bar (615 kg) ; 2.6 bar (615 kg)"
                                                  << "nan"
                                                  << "Pression arrière : " + nan << ""
                                                  << "pressureField1"
                                                  << "";
        // The reader names the field, and shows the tab it refuses.
        const QString oneLine = " passe à la ligne ou contient un caractère de commande ; donnez le texte sur une "
                                "ligne, par exemple ";
        QTest::newRow("the shop") << "shopField"
                                  << "Garage Martin"
                                  << "Atelier : Garage Martin"
                                  << "Garage\tMartin"
                                  << "Atelier : « Garage\uFFFDMartin »" + oneLine + "« Garage Martin, Lyon »."
                                  << ""
                                  << "shopField"
                                  << "";
        QTest::newRow("the customer") << "customerField"
                                      << "M. Dupont"
                                      << "Client : M. Dupont"
                                      << "M.\tDupont"
                                      << "Client : « M.\uFFFDDupont »" + oneLine + "« M. Dupont »."
                                      << ""
                                      << "customerField"
                                      << "";
        QTest::newRow("the vehicle") << "vehicleField"
                                     << "Clio IV, AB-123-CD"
                                     << "Véhicule : Clio IV, AB-123-CD"
                                     << "Clio\tIV"
                                     << "Véhicule : « Clio\uFFFDIV »" + oneLine + "« Peugeot 308, AB-123-CD »."
                                     << ""
                                     << "vehicleField"
                                     << "";
    }
    void eachFieldAsItsRowSays()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(QString, refused);
        QFETCH(QString, error);
        QFETCH(QString, heading);
        QFETCH(QString, swappedTo);
        QFETCH(QString, swappedHeading);
        Shown shown({205, 55, 16}, {225, 45, 17});
        // Every figure the fields change shown: whole markings, both rims, a
        // placard.
        for (const auto &[name, text] :
            {std::pair{"markingField0", "205/55 R16 91V"}, {"markingField1", "225/45 ZR17 94W XL"},
                {"rimField0", "6Jx16 ET46"}, {"rimField1", "7Jx17 ET45"}, {"pressureField0", "2,2"}})
            shown.type(name, text);
        // As a person puts it there: typed, a number in its box, a text with
        // a tab pasted.
        auto *widget = shown.window.findChild<QWidget *>(field);
        QVERIFY(widget);
        const auto put = [widget](const QString &text) {
            widget->setFocus();
            if (auto *box = qobject_cast<QAbstractSpinBox *>(widget)) {
                box->selectAll();
                QTest::keyClicks(box, text);
                QTest::keyClick(box, Qt::Key_Return);
            } else if (auto *line = qobject_cast<QLineEdit *>(widget); text.contains('\t')) {
                line->selectAll();
                line->insert(text);
                QTest::keyClick(line, Qt::Key_Return);
            } else {
                typeInto(line, text);
            }
        };
        const QString point = QLocale().decimalPoint();
        const QString onPage = QString(line).replace(QRegularExpression("(\\d)\\.(\\d)"), "\\1" + point + "\\2");
        const QString start = line.left(line.indexOf(" : ") + 3);
        put(typed);
        QCOMPARE(lineStarting(shown.spoken(), start), onPage);
        auto *errors = shown.window.findChild<QLabel *>("typedLabel");
        QVERIFY2(!errors->isVisible(), qPrintable(errors->text()));

        const QString before = shown.spoken();
        put(refused);
        QCOMPARE(errors->text(), heading + error);
        QCOMPARE(widget->accessibleDescription(), error);
        QCOMPARE(shown.spoken(), before);

        shown.window.swapTyres();
        auto *swapped = shown.window.findChild<QWidget *>(swappedTo);
        QCOMPARE(errors->text(), swappedHeading + error);
        QCOMPARE(swapped->accessibleDescription(), error);
        if (swapped != widget)
            QCOMPARE(widget->accessibleDescription(), QString());
        // The text refused stays in its field, to be put right; a number
        // field goes back to the value it read.
        if (auto *moved = qobject_cast<QLineEdit *>(swapped))
            QCOMPARE(moved->text(), refused);
        else
            QCOMPARE(qobject_cast<QDoubleSpinBox *>(swapped)->value(), typed.toDouble());
    }

    // Each marking field's tooltip gives an example in the size of its
    // tyre, to be copied, and follows the tyre typed or swapped.
    void markingTipsGiveTheTyresSize()
    {
        Shown shown({205, 55, 15}, {225, 45, 17});
        const auto tip = [&shown](int column) {
            return shown.window.findChild<QLineEdit *>(QStringLiteral("markingField%1").arg(column))->toolTip();
        };
        QCOMPARE(tip(0),
            "Ce qui est écrit sur le flanc, par exemple 205/55 R15 91V ou 225/45 ZR17 94W XL\u00A0; Entrée pour "
            "l’appliquer");
        const QString several = "\u00A0; jusqu’à " + QString::number(maximumCandidates)
            + " pneus proposés séparés par «\u00A0;\u00A0», comme 225/45 R17 ; 215/50 R17\u00A0; Entrée pour "
              "l’appliquer";
        QCOMPARE(tip(1), "Ce qui est écrit sur le flanc, par exemple 225/45 R17 91V ou 225/45 ZR17 94W XL" + several);
        shown.type("markingField1", "195/70 R15C 104/102R");
        QCOMPARE(
            tip(1), "Ce qui est écrit sur le flanc, par exemple 195/70 R15 C 104/102T ou 225/45 ZR17 94W XL" + several);
        shown.window.swapTyres();
        QVERIFY2(tip(0).startsWith("Ce qui est écrit sur le flanc, par exemple 195/70 R15 C 104/102T ou "),
            qPrintable(tip(0)));
        QVERIFY2(
            tip(1).startsWith("Ce qui est écrit sur le flanc, par exemple 205/55 R15 91V ou "), qPrintable(tip(1)));
    }

    // Tab from the first field takes the grid's rows as they read, each
    // left to right, then the choices, the outputs and the page, and comes
    // back round; each row's label gives its first field with Alt.
    void tabOrderFollowsTheRows()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        QWidget *first = shown.window.findChild<QLineEdit *>("markingField0");
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QStringList visited;
        for (int i = 0; i < 15; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // A spin box's focus stands in its line.
            QWidget *focused = QApplication::focusWidget();
            if (auto *box = qobject_cast<QAbstractSpinBox *>(focused->parentWidget()))
                focused = box;
            visited << focused->objectName();
        }
        QCOMPARE(visited,
            QStringList({"markingField1", "rimField0", "rimField1", "spacerField", "pressureField0", "pressureField1",
                "shopField", "customerField", "vehicleField", "winterBox", "saveButton", "previewButton", "printButton",
                "pagePreview", "markingField0"}));
        const QList<std::pair<Qt::Key, QString>> shortcuts = {{Qt::Key_M, "markingField0"}, {Qt::Key_J, "rimField0"},
            {Qt::Key_C, "spacerField"}, {Qt::Key_P, "pressureField0"}, {Qt::Key_T, "shopField"},
            {Qt::Key_L, "customerField"}, {Qt::Key_V, "vehicleField"}};
        for (const auto &[key, name] : shortcuts) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            QWidget *focused = QApplication::focusWidget();
            if (auto *box = qobject_cast<QAbstractSpinBox *>(focused->parentWidget()))
                focused = box;
            QCOMPARE(focused->objectName(), name);
        }
    }

    // However narrow the window, down to its minimum, every label shows its
    // whole text, every field's hint fits it whole (the example alone, or
    // its first part, rather than "e…"), and no two controls overlap; at
    // the minimum the window still stands beside the main window on a
    // 1280-pixel screen at scale 2 (640 logical pixels). Wide, each field
    // shows its whole hint.
    void narrowWindowCutsNothing_data()
    {
        QTest::addColumn<int>("width"); // logical pixels; 0 for the window's minimum
        QTest::newRow("the minimum") << 0;
        QTest::newRow("beside two windows") << 615;
        QTest::newRow("wide") << 1000;
    }
    void narrowWindowCutsNothing()
    {
        QFETCH(int, width);
        Shown shown({205, 55, 16}, {225, 45, 17});
        frmSheet &window = shown.window;
        // The whole hints, as a wide window shows them.
        window.resize(1000, window.height());
        QTRY_COMPARE(window.width(), 1000);
        QHash<const QLineEdit *, QString> whole;
        for (const QLineEdit *field : window.findChildren<QLineEdit *>())
            if (!field->placeholderText().isEmpty())
                whole[field] = field->placeholderText();
        // The pressures and the handout at least: a hint lost would leave nothing to check.
        QVERIFY(whole.size() >= 5);
        QVERIFY2(window.minimumSizeHint().width() <= 640 - shown.anchor.width(),
            qPrintable(QString::number(window.minimumSizeHint().width())));

        window.resize(width, window.height());
        QTRY_COMPARE(window.width(), std::max(width, window.minimumSizeHint().width()));
        window.layout()->activate();
        QList<const QWidget *> controls;
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            if (!label->isVisible() || label->wordWrap())
                continue;
            const QString text = QString(label->text()).remove('&');
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                qPrintable(QStringLiteral("%1: %2 px").arg(text).arg(label->contentsRect().width())));
            controls << label;
        }
        for (auto it = whole.cbegin(); it != whole.cend(); ++it) {
            const QLineEdit *field = it.key();
            // Where QLineEdit draws its hint: the style's contents, less the
            // text margins and two pixels either side.
            QStyleOptionFrame panel;
            panel.initFrom(field);
            panel.rect = field->rect();
            panel.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, field);
            const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &panel, field);
            const int room = contents.width() - field->textMargins().left() - field->textMargins().right() - 4;
            const QString shown = field->placeholderText();
            const QString why = QStringLiteral("%1: « %2 » in %3 px").arg(field->objectName(), shown).arg(room);
            QVERIFY2(field->fontMetrics().horizontalAdvance(shown) <= room, qPrintable(why));
            if (width >= 1000)
                QCOMPARE(shown, it.value());
            else
                QVERIFY2(
                    shown == it.value() || (!shown.isEmpty() && it.value().mid(4).startsWith(shown)), qPrintable(why));
            controls << field;
        }
        controls << window.findChild<QWidget *>("spacerField");
        // A field that begins a line of its own lines up with the tyres'.
        const QWidget *marking = window.findChild<QWidget *>("markingField0");
        const QList<QLabel *> labels = window.findChildren<QLabel *>();
        const auto labelOf = [&labels](const QWidget *field) {
            const auto found = std::find_if(
                labels.cbegin(), labels.cend(), [field](const QLabel *label) { return label->buddy() == field; });
            return found == labels.cend() ? nullptr : *found;
        };
        for (const char *name : {"shopField", "customerField", "vehicleField"}) {
            const QWidget *field = window.findChild<QWidget *>(name);
            if (labelOf(field)->x() == labelOf(marking)->x())
                QCOMPARE(field->x(), marking->x());
        }
        const auto named = [](const QWidget *control) {
            const auto *label = qobject_cast<const QLabel *>(control);
            return label ? label->text() : control->objectName();
        };
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRect place = controls[i]->geometry();
            QVERIFY2(window.rect().contains(place), qPrintable(named(controls[i])));
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!place.intersects(controls[j]->geometry()),
                    qPrintable(named(controls[i]) + " / " + named(controls[j])));
        }
    }

    // The shop, the customer and the vehicle: printed under the title as
    // given, in their order, only those given; each field holds the core's
    // limit and remakes the page when left.
    void handoutFields_data()
    {
        QTest::addColumn<QStringList>("typed"); // shop, customer, vehicle
        QTest::addColumn<QStringList>("head"); // the page's lines under the title
        QTest::newRow("none") << QStringList{"", "", ""} << QStringList{"Pneu d’origine : 205/55 R16"};
        QTest::newRow("all three") << QStringList{"Garage Martin, Lyon", "M. Dupont", "Peugeot 308, AB-123-CD"}
                                   << QStringList{"Atelier : Garage Martin, Lyon", "Client : M. Dupont",
                                          "Véhicule : Peugeot 308, AB-123-CD", "Pneu d’origine : 205/55 R16"};
        QTest::newRow("the vehicle alone, its spaces trimmed")
            << QStringList{"  ", "", "  Clio IV, AB-123-CD\u00A0"}
            << QStringList{"Véhicule : Clio IV, AB-123-CD", "Pneu d’origine : 205/55 R16"};
    }
    void handoutFields()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, head);
        Shown shown({205, 55, 16}, {225, 45, 17});
        // Wide enough for every hint whole.
        shown.window.resize(1000, shown.window.height());
        QTRY_COMPARE(shown.window.width(), 1000);
        // The pressures' examples in the separator the window writes figures with.
        const QString point = QString::fromUtf8(userDecimalSeparator());
        QCOMPARE(shown.window.findChild<QLineEdit *>("pressureField0")->placeholderText(), "ex. 2" + point + "2");
        QCOMPARE(shown.window.findChild<QLineEdit *>("pressureField1")->placeholderText(), "ex. 2" + point + "5");
        const std::array<const char *, handoutFieldCount> names = {"shopField", "customerField", "vehicleField"};
        QSignalSpy refreshes(&shown.window, &frmSheet::contentChanged);
        for (std::size_t f = 0; f < handoutFieldCount; ++f) {
            auto *field = shown.window.findChild<QLineEdit *>(names[f]);
            QVERIFY(field);
            QCOMPARE(field->maxLength(), static_cast<int>(handoutFieldLimit));
            QCOMPARE(field->placeholderText(), "ex. " + QString::fromUtf8(handoutTerms[f].example));
            // Named as the page names it, as the command line's sheet does.
            QCOMPARE(field->accessibleName(), QString::fromUtf8(handoutTerms[f].label));
            field->setText(typed[f]);
            emit field->editingFinished();
        }
        // Once for each field that changes the page, none for spaces alone.
        const auto given = head.size() - 1;
        QCOMPARE(refreshes.count(), given);
        const QStringList lines = shown.spoken().split('\n');
        QCOMPARE(lines.mid(1, head.size()), head);
        QCOMPARE(lines.front(), "Fiche de comparaison");
        // Emptied again, the page is as it was.
        for (const char *name : names) {
            auto *field = shown.window.findChild<QLineEdit *>(name);
            field->clear();
            emit field->editingFinished();
        }
        QCOMPARE(shown.spoken().split('\n').mid(1, 1), QStringList{"Pneu d’origine : 205/55 R16"});
        QCOMPARE(refreshes.count(), 2 * given);
    }

    // Each handout field that cannot be read says so, under the fields and
    // to a screen reader on the field itself, as the tyres' fields do; the
    // page leaves it out and takes the fields that read.
    void handoutErrors()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        const std::array<const char *, handoutFieldCount> names = {"shopField", "customerField", "vehicleField"};
        const std::array<QString, handoutFieldCount> typed = {"Garage\tMartin", "M. Dupont", "Clio\tIV"};
        std::array<QLineEdit *, handoutFieldCount> fields{};
        QStringList expected;
        for (std::size_t f = 0; f < handoutFieldCount; ++f) {
            fields[f] = shown.window.findChild<QLineEdit *>(names[f]);
            QVERIFY(fields[f]);
            fields[f]->setText(typed[f]);
            const HandoutReading reading
                = readHandoutField(typed[f].toStdString(), static_cast<HandoutField>(f), handoutTerms[f].label);
            if (!reading)
                expected << QString::fromStdString(reading.error);
        }
        QCOMPARE(expected.size(), 2);
        emit fields[VehicleField]->editingFinished();
        auto *errors = shown.window.findChild<QLabel *>("typedLabel");
        QVERIFY(errors->isVisible());
        QCOMPARE(errors->text(), expected.join('\n'));
        QCOMPARE(fields[ShopField]->accessibleDescription(), expected[0]);
        QCOMPARE(fields[CustomerField]->accessibleDescription(), QString());
        QCOMPARE(fields[VehicleField]->accessibleDescription(), expected[1]);
        QCOMPARE(shown.spoken().split('\n').mid(1, 1), QStringList{"Client : M. Dupont"});
        // Mended, the shop's field falls silent and the vehicle's still speaks.
        fields[ShopField]->setText("Garage Martin");
        emit fields[ShopField]->editingFinished();
        QCOMPARE(errors->text(), expected[1]);
        QCOMPARE(fields[ShopField]->accessibleDescription(), QString());
        QCOMPARE(fields[VehicleField]->accessibleDescription(), expected[1]);
        QCOMPARE(shown.spoken().split('\n').mid(1, 2), (QStringList{"Atelier : Garage Martin", "Client : M. Dupont"}));
    }

    // Qt's print preview shows as many pages as the PDF the window saves,
    // opened by its button or its keys; the hook looks at it instead of
    // waiting on it.
    void printPreview_data()
    {
        QTest::addColumn<bool>("everything");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("sizes alone, by the button") << false << false;
        QTest::newRow("every field, by Ctrl+Shift+P") << true << true;
    }
    void printPreview()
    {
        QFETCH(bool, everything);
        QFETCH(bool, byKeys);
        Shown shown({205, 55, 16}, {225, 45, 17});
        if (everything) {
            const std::vector<std::pair<const char *, QString>> typed = {{"markingField0", "205/55 R16 91V"},
                {"markingField1", "225/45 ZR17 94W XL"}, {"rimField0", "6.5Jx16ET46"}, {"rimField1", "7.5Jx17 ET45"},
                {"pressureField0", "2.2"}, {"pressureField1", "2.5"}, {"shopField", "Garage Martin, Lyon"},
                {"customerField", "M. Dupont"}, {"vehicleField", "Peugeot 308, AB-123-CD"}};
            for (const auto &[name, text] : typed) {
                auto *field = shown.window.findChild<QLineEdit *>(name);
                field->setText(text);
                emit field->editingFinished();
            }
            QCOMPARE(lineStarting(shown.spoken(), "Véhicule"), "Véhicule : Peugeot 308, AB-123-CD");
        }
        const QString path = outputFolder() + (everything ? "/previewed-full.pdf" : "/previewed.pdf");
        shown.window.setFileChooser([&path](QWidget *, const QString &) { return path; });
        shown.window.saveAsPdf();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        const auto pdfPages = pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ");
        QCOMPARE(pdfPages, everything ? 2 : 1);

        int previewed = -1;
        QString title;
        shown.window.setPreviewShower([&](QPrintPreviewDialog &dialog) {
            title = dialog.windowTitle();
            auto *pages = dialog.findChild<QPrintPreviewWidget *>();
            QVERIFY(pages);
            pages->updatePreview();
            previewed = pages->pageCount();
        });
        auto *button = shown.window.findChild<QPushButton *>("previewButton");
        QVERIFY(button);
        QCOMPARE(button->text(), "&Aperçu avant impression…");
        if (byKeys)
            QTest::keyClick(&shown.window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(title, "Aperçu de la fiche");
        QCOMPARE(previewed, pdfPages);
    }

    // The box switches the rule; the page follows the sizes it is given.
    void winterAndFollowing()
    {
        Shown shown({265, 70, 16}, {245, 75, 16});
        QVERIFY(shown.spoken().split('\n').contains("Équivalence TNPF : non"));
        QVERIFY(shown.window.content().figures.overall() == Verdict::NotEquivalent);
        QCOMPARE(lineStarting(shown.spoken(), "c) "), "c) Largeur : -20 mm, de 0 à +50 mm : non");
        auto *winter = shown.window.findChild<QCheckBox *>("winterBox");
        QTest::mouseClick(winter, Qt::LeftButton, {}, QPoint(4, winter->height() / 2));
        QVERIFY(winter->isChecked());
        QVERIFY(shown.spoken().split('\n').contains("Équivalence TNPF : oui, sous réserve de a) et e)"));
        QVERIFY(shown.window.content().figures.overall() == Verdict::Conditional);
        QCOMPARE(lineStarting(shown.spoken(), "c) "), "c) Largeur : -20 mm, de -20 à +50 mm : oui");

        shown.window.showSizes(sizeOf({265, 70, 16}), sizeOf({275, 70, 16}));
        QCOMPARE(lineStarting(shown.spoken(), "b) "), "b) Diamètre : 791.4 mm, de 766.3 à 788.5 mm : non");
        QCOMPARE(
            lineStarting(shown.spoken(), "Règle d’équivalence TNPF"), "Règle d’équivalence TNPF, pneus hiver (M+S)");
    }

    // "Enregistrer en PDF…" writes the page whole, replaces an older file
    // only once the new one is complete, and writes nothing when cancelled
    // or when the place cannot take it.
    void saveAsPdf_data()
    {
        QTest::addColumn<QString>("answer"); // what the file dialog gives back
        QTest::addColumn<bool>("byShortcut");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("failure");
        QTest::newRow("new file, by the button") << "fiche.pdf" << false << true << "";
        QTest::newRow("suffix added, by Ctrl+S") << "fiche-sans-suffixe" << true << true << "";
        QTest::newRow("over an older file") << "ancienne.pdf" << false << true << "";
        QTest::newRow("cancelled") << "" << false << false << "";
        QTest::newRow("a folder in the way") << "dossier.pdf" << false << false << "(c’est un dossier)";
        QTest::newRow("no such folder") << "absent/fiche.pdf" << false << false << "absent » n’existe pas)";
#ifdef Q_OS_UNIX
        // Replacing it would leave its reader with nothing.
        QTest::newRow("a named pipe in the way") << "tube.pdf" << false << false << "ce n’est pas un fichier ordinaire";
#endif
    }
    void saveAsPdf()
    {
        QFETCH(QString, answer);
        QFETCH(bool, byShortcut);
        QFETCH(bool, written);
        QFETCH(QString, failure);
        QTemporaryDir folder;
        const QString chosen = answer.isEmpty() ? QString() : folder.filePath(answer);
        const QString expected = chosen.endsWith(".pdf") ? chosen : chosen + ".pdf";
        if (answer == "dossier.pdf")
            QVERIFY(QDir(folder.path()).mkdir(answer));
#ifdef Q_OS_UNIX
        if (answer == "tube.pdf")
            QCOMPARE(mkfifo(QFile::encodeName(expected).constData(), 0600), 0);
#endif
        if (answer == "ancienne.pdf") {
            QFile older(expected);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("an older file");
        }

        Shown shown({205, 55, 16}, {225, 45, 17});
        QString suggested;
        shown.window.setFileChooser([&](QWidget *, const QString &proposed) {
            suggested = proposed;
            return chosen;
        });
        QString message;
        answerMessageBox(message);
        if (byShortcut)
            QTest::keyClick(&shown.window, Qt::Key_S, Qt::ControlModifier);
        else
            QTest::mouseClick(shown.window.findChild<QPushButton *>("saveButton"), Qt::LeftButton);

        QVERIFY(suggested.endsWith("fiche_205-55_R16_225-45_R17.pdf"));
        QCOMPARE(message.isEmpty(), failure.isEmpty());
        QVERIFY2(message.contains(failure), qPrintable(message));
        if (written) {
            // Two sizes alone: the conclusion, the figures and the drawing on
            // one page.
            checkSheetPdf(expected, 1);
            QFile::remove(outputFolder() + "/saved.pdf");
            QVERIFY(QFile::copy(expected, outputFolder() + "/saved.pdf"));
        } else if (answer == "dossier.pdf") {
            QVERIFY(QFileInfo(expected).isDir());
        } else if (answer == "tube.pdf") {
            QVERIFY(QFileInfo::exists(expected) && !QFileInfo(expected).isFile());
        } else if (!chosen.isEmpty()) {
            QVERIFY(!QFile::exists(expected));
        }
        // Nothing left behind but the sheet itself.
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::System);
        left.removeAll(QFileInfo(expected).fileName());
        QCOMPARE(left, QStringList());
    }

    // "Imprimer…" prints the same page; here on a PDF printer, as a user
    // may choose in the print dialog.
    void printOnPdfPrinter()
    {
        Shown shown({265, 70, 16}, {285, 60, 17});
        const QString path = outputFolder() + "/printed.pdf";
        QFile::remove(path);
        shown.window.setPrinterChooser([&path](QWidget *, QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        QTest::mouseClick(shown.window.findChild<QPushButton *>("printButton"), Qt::LeftButton);
        checkSheetPdf(path, 1);
    }

    // The real file dialog, given a name without its suffix, asks before
    // replacing the PDF file of that name; declined, the older file stays.
    void saveDialogAsksBeforeReplacing()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows shows its own file dialog, which is no Qt widget to answer");
#endif
        QTemporaryDir folder;
        const QString older = folder.filePath("fiche.pdf");
        {
            QFile file(older);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an older file");
        }
        Shown shown({205, 55, 16}, {225, 45, 17});
        bool sawDialog = false;
        QString question;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = dialog ? dialog->findChild<QLineEdit *>("fileNameEdit") : nullptr;
            if (!name)
                return;
            sawDialog = true;
            name->setText(folder.filePath("fiche"));
            // The dialog's question comes up as Enter is handled: declined,
            // the dialog stays open, and is then cancelled.
            QTimer::singleShot(0, [&question] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->button(QMessageBox::No)->click();
                }
            });
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::keyClick(&shown.window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(sawDialog);
        QVERIFY2(question.contains("fiche.pdf"), qPrintable(question));
        QFile file(older);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("an older file"));
    }

    // The real print dialog comes up; cancelled, nothing is printed.
    void printDialogCancelled()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows shows its own print dialog, which is no Qt widget to answer");
#endif
        Shown shown({205, 55, 16}, {225, 45, 17});
        bool sawDialog = false;
        QTimer::singleShot(0, [&sawDialog] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                sawDialog = dialog->windowTitle() == "Imprimer la fiche";
                dialog->reject();
            }
        });
        QTest::keyClick(&shown.window, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(sawDialog);
    }

    void escapeCloses()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        QTest::keyClick(&shown.window, Qt::Key_Escape);
        QVERIFY(!shown.window.isVisible());
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestFrmSheet)
#include "tst_frm_sheet.moc"
