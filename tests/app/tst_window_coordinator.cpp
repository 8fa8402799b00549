// SPDX-License-Identifier: GPL-3.0-or-later
#include "core_text.h"
#include "equivalents_model.h"
#include "frm_equivalents.h"
#include "frm_main.h"
#include "frm_sheet.h"
#include "gui_test_main.h"
#include "number_text.h"
#include "sheet_reading.h"
#include "started_main_window.h"
#include "typing.h"
#include "tyre_picture.h"
#include "tyre_sizes.h"
#include "units.h"
#include "vertical_scroll_bar.h"
#include "window_coordinator.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tyrecompare;

namespace {

using testsupport::labelText;

// The main window as the program starts it, with the windows around it.
struct Program
{
    std::unique_ptr<frmMain> main = testsupport::startedWindow();
    // Owned by the main window, as in the program.
    WindowCoordinator *coordinator = new WindowCoordinator(main.get());
};

frmEquivalents *openByShortcut(frmMain &window)
{
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    auto *equivalents = window.findChild<frmEquivalents *>();
    if (equivalents && !QTest::qWaitForWindowExposed(equivalents))
        qWarning("equivalents not exposed");
    return equivalents;
}

// The sheet as Ctrl+F opens it from the main window; nullptr if it does not
// come up.
frmSheet *openSheetByShortcut(frmMain &window, WindowCoordinator &coordinator)
{
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    frmSheet *sheet = coordinator.sheet();
    if (!sheet || !QTest::qWaitForWindowExposed(sheet))
        return nullptr;
    return sheet;
}

// Makes the request, waits for the context menu it should bring up, notes
// its entries as assistive technology reads them (name and shortcut) and
// chooses the wanted one with the arrow keys and Enter, as a user would.
QStringList chooseFromContextMenu(const std::function<void()> &request, const QString &wanted)
{
    QStringList entries;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&poll, &entries, &wanted] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(menu);
        if (spoken->role() != QAccessible::PopupMenu)
            entries << QStringLiteral("<not read as a menu>");
        for (int i = 0; i < spoken->childCount(); ++i) {
            const QAccessibleInterface *entry = spoken->child(i);
            entries << (entry
                    ? entry->text(QAccessible::Name) + QLatin1Char('\t') + entry->text(QAccessible::Accelerator)
                    : QStringLiteral("<unreadable entry>"));
        }
        for (int step = 0; step < 4 && (!menu->activeAction() || menu->activeAction()->text() != wanted); ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start();
    request();
    if (!QTest::qWaitFor([&poll] { return !poll.isActive(); }, 2000))
        qWarning("no context menu came up");
    return entries;
}

QString cell(const QTableView &table, int row, int column)
{
    return table.model()->index(row, column).data().toString();
}

} // namespace

class TestWindowCoordinator : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own words (the file and print dialogs' buttons, text fields'
    // menus) turn French with the first window that can show them, not
    // before: the main window shows none of them and starts without the
    // translation. First, while no window has been opened in this process.
    void toolkitFrenchFromTheFirstWindow()
    {
        Program program;
        const auto cancel
            = [] { return QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(); };
        QCOMPARE(cancel(), "Cancel");
        QTest::keyClick(program.main.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(program.main->findChild<frmSheet *>());
        QCOMPARE(cancel(), "Annuler");
    }

    // Right click anywhere, on the bars too, and the Menu key: the same
    // French menu, never the toolkit's English scroll-bar menu.
    void openByContextMenu_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        const QString equivalents = "Dimensions équivalentes…";
        const QString sheet = "Fiche de comparaison…";
        QTest::newRow("right click on the window") << "frmMain" << false << equivalents << "frmEquivalents";
        QTest::newRow("right click on a scroll bar") << "vscWidth0" << false << equivalents << "frmEquivalents";
        QTest::newRow("right click on a result") << "lblDiameter1" << false << sheet << "frmSheet";
        QTest::newRow("Menu key on the focused bar") << "" << true << equivalents << "frmEquivalents";
        QTest::newRow("Menu key, the sheet") << "" << true << sheet << "frmSheet";
    }
    void openByContextMenu()
    {
        QFETCH(QString, target);
        QFETCH(bool, keyboard);
        QFETCH(QString, entry);
        QFETCH(QString, window);
        Program program;
        frmMain &main = *program.main;
        QWidget *widget = keyboard ? QApplication::focusWidget() : main.findChild<QWidget *>(target);
        if (target == "frmMain")
            widget = &main;
        QVERIFY(widget);
        const QStringList entries = chooseFromContextMenu(
            [&] {
                if (keyboard) {
                    // What the toolkit sends the focused widget for the Menu key.
                    const QPoint at = widget->rect().center();
                    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
                    QApplication::sendEvent(widget, &event);
                } else {
                    const QPoint at = widget == &main ? QPoint(5, 150) : widget->mapTo(&main, QPoint(4, 4));
                    QTest::mouseClick(main.windowHandle(), Qt::RightButton, {}, at);
                }
            },
            entry);
        QCOMPARE(entries,
            QStringList({"Fiche de comparaison…\tCtrl+F", "Dimensions équivalentes…\tCtrl+E", "\t",
                "Copier la comparaison\tCtrl+C", "Échanger les pneus\t"}));
        auto *opened = main.findChild<QDialog *>(window);
        QVERIFY(opened);
        QTRY_VERIFY(opened->isVisible());
        QCOMPARE(main.findChildren<QDialog *>().size(), 1);
    }

    // From the keyboard, the menu opens with its first entry active, so that
    // Enter alone opens its window; from the mouse, with none, as desktop
    // menus do.
    void keyboardMenuStartsActive_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("startsActive");
        QTest::newRow("Menu key") << "Menu" << true;
        QTest::newRow("Shift+F10") << "Shift+F10" << true;
        QTest::newRow("right click") << "click" << false;
    }
    void keyboardMenuStartsActive()
    {
        QFETCH(QString, request);
        QFETCH(bool, startsActive);
        Program program;
        frmMain &window = *program.main;
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QString active;
        bool enterAlone = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            active = menu->activeAction() ? menu->activeAction()->text() : QString();
            enterAlone = menu->activeAction() != nullptr;
            QTest::keyClick(menu, Qt::Key_Return);
            if (menu->isVisible())
                menu->close();
        });
        poll.start();
        if (request == "Menu") {
            // What the platform sends the focused widget for the Menu key.
            const QPoint at = focus->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
            QApplication::sendEvent(focus, &event);
        } else if (request == "Shift+F10") {
            QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, QPoint(5, 150));
        }
        QVERIFY(QTest::qWaitFor([&poll] { return !poll.isActive(); }, 2000));
        QCOMPARE(active, startsActive ? QStringLiteral("Fiche de comparaison…") : QString());
        auto *sheet = window.findChild<frmSheet *>();
        QCOMPARE(sheet != nullptr && sheet->isVisible(), enterAlone);
    }

    // The bars and their values tell how to reach the menu's windows.
    void toolTipsShowTheWay()
    {
        Program program;
        for (const char *name : {"vscWidth0", "lblRatio1", "vscWheelSize1", "lblWidth1"}) {
            const QString tip = program.main->findChild<QWidget *>(name)->toolTip();
            QVERIFY2(tip.contains("Clic droit, touche Menu ou Maj+F10\u00A0: autres fenêtres"), qPrintable(tip));
            QVERIFY2(tip.contains("\nCtrl+F\u00A0: Fiche de comparaison"), qPrintable(tip));
            QVERIFY2(tip.contains("\nCtrl+E\u00A0: Dimensions équivalentes"), qPrintable(tip));
        }
    }

    // Each window's tooltips name its keys as its shortcuts take them, in
    // the toolkit's French as the program runs: "Maj", not "Shift".
    void windowsToolTipsNameTheirKeys()
    {
        Program program;
        frmSheet *sheet = openSheetByShortcut(*program.main, *program.coordinator);
        QVERIFY(sheet);
        frmEquivalents *equivalents = openByShortcut(*program.main);
        QVERIFY(equivalents);
        const auto tip = [](const QWidget *window, const char *name) {
            const auto *control = window->findChild<QWidget *>(name);
            return control ? control->toolTip() : QStringLiteral("<no %1>").arg(name);
        };
        const QString windows = "Clic droit, touche Menu ou Maj+F10\u00A0: autres fenêtres\nCtrl+F\u00A0: Fiche de "
                                "comparaison\nCtrl+E\u00A0: Dimensions équivalentes";
        QCOMPARE(tip(sheet, "saveButton"), "Enregistrer la fiche dans un fichier PDF (Ctrl+S)");
        QCOMPARE(tip(sheet, "printButton"), "Imprimer la fiche (Ctrl+P)");
        QCOMPARE(tip(sheet, "previewButton"), "Voir les pages telles qu’elles seront imprimées (Ctrl+Maj+P)");
        QCOMPARE(tip(sheet, "pagePreview"),
            "Ctrl++, Ctrl+- et Ctrl+0 ou Ctrl+molette\u00A0: agrandir, réduire, ajuster la page\n" + windows
                + "\nCtrl+C\u00A0: Copier la comparaison");
        QCOMPARE(tip(equivalents, "saveButton"), "Enregistrer la liste dans un fichier PDF (Ctrl+S)");
        QCOMPARE(tip(equivalents, "printButton"), "Imprimer la liste (Ctrl+P)");
        QCOMPARE(tip(equivalents, "sizeList"),
            windows
                + "\nCtrl+C\u00A0: copier la liste\nCtrl+clic, Maj+clic\u00A0: plusieurs lignes, jusqu’à 4\n"
                  "Ctrl+Maj+F\u00A0: fiche pour la sélection");
        QCOMPARE(tip(equivalents, "sheetButton"),
            "La fiche de la dimension choisie contre le pneu de gauche\u00A0; plusieurs lignes choisies (Ctrl+clic, "
            "Maj+clic), jusqu’à 4, sur une même fiche (Ctrl+Maj+F)");
    }

    // The window follows the main window's left-hand column while shown.
    void equivalentsFollowMainWindow()
    {
        Program program;
        frmEquivalents *equivalents = openByShortcut(*program.main);
        QVERIFY(equivalents);
        QVERIFY(equivalents->isVisible());
        QCOMPARE(labelText(*equivalents, "referenceLabel"), "Pneu de gauche\u00A0: 205/55 R15");

        testsupport::clickPart(program.main->findChild<VerticalScrollBar *>("vscWidth0"), QStyle::SC_ScrollBarSubLine);
        QCOMPARE(labelText(*equivalents, "referenceLabel"), "Pneu de gauche\u00A0: 215/55 R15");
        QVERIFY(equivalents->findChild<TyrePicture *>("tyrePicture")->description().contains("215/55 R15"));
        // Opened again, the same window.
        QCOMPARE(openByShortcut(*program.main), equivalents);
    }

    // A chosen row goes into the main window's right-hand column, as if its
    // bars had been moved; the main window then shows the row's size, and its
    // figures what the row shows.
    void chosenRowGoesRight()
    {
        Program program;
        frmMain &window = *program.main;
        frmEquivalents *equivalents = openByShortcut(window);
        QVERIFY(equivalents);
        auto *table = equivalents->findChild<QTableView *>("sizeList");
        // A row whose change shows: the list's convention is then checked.
        const int row = 3;
        table->setFocus();
        table->setCurrentIndex(table->model()->index(row, 0));
        QSignalSpy refreshes(&window, &frmMain::refreshed);
        QTest::keyClick(table, Qt::Key_Return);
        // One refresh, of the chosen size alone.
        QCOMPARE(refreshes.count(), 1);

        QCOMPARE(QStringLiteral("%1/%2 R%3")
                     .arg(labelText(window, "lblWidth1"), labelText(window, "lblRatio1"),
                         labelText(window, "lblWheelSize1")),
            cell(*table, row, EquivalentsModel::SizeText));
        QCOMPARE(labelText(window, "lblDiameter1"), cell(*table, row, EquivalentsModel::Diameter));
        QCOMPARE(labelText(window, "lblPerimeter1"), cell(*table, row, EquivalentsModel::Circumference));
        // The list's change is reckoned against the left-hand tyre, as the
        // main window's figures are; "% Erreur" against the right-hand one.
        QCOMPARE(cell(*table, row, EquivalentsModel::Change),
            QString::fromStdString(
                signedPercentText(window.figures().change, viewOf(userDecimalSeparator()), heldUnitSpace)));
        QVERIFY(cell(*table, row, EquivalentsModel::Change) != QStringLiteral("0.0\u00A0%"));
        QCOMPARE(labelText(window, "lblWidth0"), "205");
        // The bars moved: a screen reader hears the size.
        const QAccessibleInterface *rim
            = QAccessible::queryAccessibleInterface(window.findChild<VerticalScrollBar *>("vscWheelSize1"));
        QCOMPARE(rim->text(QAccessible::Value), labelText(window, "lblWheelSize1"));
        // The chosen row stays marked.
        QCOMPARE(table->currentIndex().row(), row);
    }

    // The sheet, by its shortcut, follows both columns of the main window.
    void sheetFollowsMainWindow()
    {
        Program program;
        frmMain &window = *program.main;
        frmSheet *sheet = openSheetByShortcut(window, *program.coordinator);
        QVERIFY(sheet);
        QCOMPARE(testsupport::sizeOn(sheet->content(), RightColumn), "205/55 R15");
        testsupport::clickPart(window.findChild<VerticalScrollBar *>("vscWidth1"), QStyle::SC_ScrollBarSubLine);
        QCOMPARE(testsupport::sizeOn(sheet->content(), RightColumn), "215/55 R15");
        // 11 mm taller, beyond 0.06 x 112.75 = 6.8 mm.
        QCOMPARE(testsupport::SheetReading(sheet->content()).verdict(), "Équivalence TNPF : non");
        testsupport::clickPart(window.findChild<VerticalScrollBar *>("vscWidth0"), QStyle::SC_ScrollBarSubLine);
        QCOMPARE(testsupport::sizeOn(sheet->content(), LeftColumn), "215/55 R15");
        // The same size on both sides.
        QCOMPARE(
            testsupport::SheetReading(sheet->content()).verdict(), "Équivalence TNPF : oui, sous réserve de a) et e)");
    }

    // Ctrl+E and Ctrl+F open their windows from each of the three.
    void shortcutsFromEveryWindow()
    {
        Program program;
        frmMain &window = *program.main;
        frmSheet *sheet = openSheetByShortcut(window, *program.coordinator);
        QVERIFY(sheet);
        QTRY_COMPARE(QApplication::activeWindow(), sheet);
        // Where the focus is when the sheet opens: a text field, which would
        // take Ctrl+E (end of line) for itself.
        auto *field = sheet->findChild<QLineEdit *>("markingField1");
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        frmEquivalents *equivalents = program.coordinator->equivalents();
        QVERIFY(equivalents);
        QTRY_VERIFY(equivalents->isVisible());
        sheet->hide();
        QTRY_COMPARE(QApplication::activeWindow(), equivalents);
        QTest::keyClick(equivalents->findChild<QWidget *>("sizeList"), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(sheet->isVisible());
        // The tooltips say so.
        for (const QWidget *hinted : {static_cast<QWidget *>(sheet->findChild<QWidget *>("pagePreview")),
                 static_cast<QWidget *>(equivalents->findChild<QWidget *>("sizeList"))}) {
            QVERIFY2(hinted->toolTip().contains("Ctrl+E") && hinted->toolTip().contains("Ctrl+F"),
                qPrintable(hinted->toolTip()));
        }
    }

    // Ctrl+C copies the comparison as the command line writes it, with the
    // user's decimal separator; "Échanger les pneus" swaps the columns in
    // one refresh.
    void copyAndSwap()
    {
        Program program;
        frmMain &window = *program.main;
        window.selectSizes(testsupport::sizeOf({205, 55, 16}), testsupport::sizeOf({225, 45, 17}));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        const QString point = QLocale().decimalPoint();
        QVERIFY2(copied.startsWith("Fiche de comparaison\nPneu d’origine : 205/55 R16\n"), qPrintable(copied));
        QCOMPARE(testsupport::lineStarting(copied, "Diamètre : "),
            QString("Diamètre : 631.9 mm ; 634.3 mm ; Écart +2.4 mm (+0.4 %)").replace('.', point));
        QCOMPARE(
            testsupport::lineStarting(copied, "Équivalence TNPF"), "Équivalence TNPF : oui, sous réserve de a) et e)");
        // In the sheet, from its marking field with nothing selected, the
        // sheet with what was typed in it; closed, the main window's, which
        // the marking typed in the sheet reached.
        frmSheet *sheet = openSheetByShortcut(window, *program.coordinator);
        QVERIFY(sheet);
        auto *marking = sheet->findChild<QLineEdit *>("markingField1");
        QTRY_COMPARE(QApplication::focusWidget(), marking);
        testsupport::typeInto(marking, "225/45 R17 94W");
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(marking, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(testsupport::lineStarting(QGuiApplication::clipboard()->text(), "Vitesse maximale : "),
            "Vitesse maximale : non indiqué ; W (270 km/h)");
        sheet->close();
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Fiche de comparaison"));
        QCOMPARE(testsupport::lineStarting(QGuiApplication::clipboard()->text(), "Vitesse maximale : "),
            "Vitesse maximale : non indiqué ; W (270 km/h)");

        QSignalSpy refreshes(&window, &frmMain::refreshed);
        window.findChild<QAction *>("mnuSwap")->trigger();
        QCOMPARE(refreshes.count(), 1);
        QCOMPARE(labelText(window, "lblWidth0"), "225");
        QCOMPARE(labelText(window, "lblWheelSize0"), "17");
        QCOMPARE(labelText(window, "lblWidth1"), "205");
        QCOMPARE(labelText(window, "lblRatio1"), "55");
    }

    // What is typed in the main window's columns travels whole: the sheet
    // and the copied comparison start from both markings, until a bar takes
    // a column to another size.
    void markingsFromTheMainWindow()
    {
        Program program;
        frmMain &window = *program.main;
        const auto type = [&window](SizeColumn column, const QString &marking) {
            window.openSizeField(column);
            auto *field = window.findChild<QLineEdit *>("sizeField");
            QTRY_COMPARE(QApplication::focusWidget(), field);
            testsupport::typeInto(field, marking);
            QVERIFY(!field->isVisible());
        };
        type(LeftColumn, "185/65 R15 88H");
        type(RightColumn, "195/55 R16 87V");
        // The labels show the size alone.
        QCOMPARE(labelText(window, "lblWidth0"), "185");
        QCOMPARE(labelText(window, "lblWheelSize1"), "16");
        const QString verdict = QStringLiteral("Équivalence TNPF : non");
        const QString load = QStringLiteral("a) Indice de charge : 88 (560 kg) contre 87 (545 kg) : non");
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
        QVERIFY2(copied.contains(verdict) && copied.contains(load), qPrintable(copied.join('\n')));

        frmSheet *sheet = openSheetByShortcut(window, *program.coordinator);
        QVERIFY(sheet);
        testsupport::SheetReading reading(sheet->content());
        QCOMPARE(reading.verdict(), verdict);
        QCOMPARE(reading.lineStarting("a) Indice de charge"), load);
        QCOMPARE(reading.lineStarting("Dimension :"), "Dimension : 185/65 R15 88H ; 195/55 R16 87V");
        QCOMPARE(sheet->findChild<QLineEdit *>("markingField0")->text(), "185/65 R15 88H");

        // A bar that moves the right-hand column to another size drops its
        // marking; the left-hand one keeps its own.
        testsupport::clickPart(window.findChild<VerticalScrollBar *>("vscWidth1"), QStyle::SC_ScrollBarSubLine);
        reading = testsupport::SheetReading(sheet->content());
        QCOMPARE(reading.lineStarting("Dimension :"), "Dimension : 185/65 R15 88H ; 205/55 R16");
        QCOMPARE(
            window.tyre(RightColumn).marking, sizeMarking(designationOf(window.figures().tyres[RightColumn].size)));
        QCOMPARE(window.tyre(LeftColumn).marking.loadIndex, 88);
    }

    // A marking typed in the sheet moves the main window's bars, in one
    // refresh, and the sheet keeps the whole marking.
    void sheetMarkingMovesMainWindow()
    {
        Program program;
        frmMain &window = *program.main;
        frmSheet *sheet = openSheetByShortcut(window, *program.coordinator);
        QVERIFY(sheet);
        auto *field = sheet->findChild<QLineEdit *>("markingField1");
        // The sheet opens on the replacement's marking.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QSignalSpy refreshes(&window, &frmMain::refreshed);
        testsupport::typeInto(field, "225/45 zr17 94W XL DOT 4B 3J 8DH 2522");
        QCOMPARE(refreshes.count(), 1);
        QCOMPARE(labelText(window, "lblWidth1"), "225");
        QCOMPARE(labelText(window, "lblRatio1"), "45");
        QCOMPARE(labelText(window, "lblWheelSize1"), "17");
        // The field keeps what was typed, DOT code included.
        QCOMPARE(field->text(), "225/45 zr17 94W XL DOT 4B 3J 8DH 2522");
        const testsupport::SheetReading reading(sheet->content());
        QCOMPARE(reading.lineStarting("Dimension :"), "Dimension : 205/55 R15 ; 225/45 ZR17 94W XL");
        QCOMPARE(reading.lineStarting("Fabrication (DOT) :"), "Fabrication (DOT) : non indiqué ; semaine 25 de 2022");
        // Moved from the main window, the column's marking gives way.
        testsupport::clickPart(window.findChild<VerticalScrollBar *>("vscWidth1"), QStyle::SC_ScrollBarSubLine);
        QCOMPARE(field->text(), "230/45 R17");
    }

    // The equivalents window's "Fiche de comparaison…": the row goes into
    // the right-hand column and the sheet compares it under the rule the
    // list was drawn up by, so a row of the list is equivalent there too.
    void sheetOfAnEquivalent_data()
    {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<bool>("winter");
        QTest::newRow("summer rule") << "Règle TNPF" << false;
        QTest::newRow("winter rule") << "Règle TNPF hiver" << true;
    }
    void sheetOfAnEquivalent()
    {
        QFETCH(QString, criterion);
        QFETCH(bool, winter);
        Program program;
        frmMain &window = *program.main;
        frmEquivalents *equivalents = openByShortcut(window);
        QVERIFY(equivalents);
        auto *choice = equivalents->findChild<QComboBox *>("toleranceChoice");
        choice->setCurrentIndex(choice->findText(criterion));
        QCOMPARE(choice->currentText(), criterion);
        auto *table = equivalents->findChild<QTableView *>("sizeList");
        // The last row: under the winter rule, one the summer rule refuses.
        const int row = table->model()->rowCount() - 1;
        table->setCurrentIndex(table->model()->index(row, 0));
        const QString size = cell(*table, row, EquivalentsModel::SizeText);
        QTest::mouseClick(equivalents->findChild<QPushButton *>("sheetButton"), Qt::LeftButton);
        auto *sheet = program.coordinator->sheet();
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        QCOMPARE(testsupport::sizeOn(sheet->content(), RightColumn), size);
        QCOMPARE(sheet->findChild<QCheckBox *>("winterBox")->isChecked(), winter);
        QCOMPARE(
            testsupport::SheetReading(sheet->content()).verdict(), "Équivalence TNPF : oui, sous réserve de a) et e)");
        QCOMPARE(QStringLiteral("%1/%2 R%3")
                     .arg(labelText(window, "lblWidth1"), labelText(window, "lblRatio1"),
                         labelText(window, "lblWheelSize1")),
            size);
    }

    // Rows chosen in the equivalents list go on one sheet as the tyres
    // proposed, in the list's order, under the list's rule, against its
    // original; the main window keeps its columns.
    void sheetOfChosenEquivalents()
    {
        Program program;
        frmMain &window = *program.main;
        frmEquivalents *equivalents = openByShortcut(window);
        QVERIFY(equivalents);
        auto *choice = equivalents->findChild<QComboBox *>("toleranceChoice");
        choice->setCurrentIndex(choice->findText("Règle TNPF hiver"));
        auto *table = equivalents->findChild<QTableView *>("sizeList");
        QVERIFY(table->model()->rowCount() >= 3);
        const QString right = labelText(window, "lblWidth1");
        QStringList sizes;
        for (const int row : {2, 0, 1}) {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, row == 2 ? Qt::NoModifier : Qt::ControlModifier,
                table->visualRect(table->model()->index(row, 0)).center());
        }
        for (const int row : {0, 1, 2})
            sizes << cell(*table, row, EquivalentsModel::SizeText);
        QTest::mouseClick(equivalents->findChild<QPushButton *>("sheetButton"), Qt::LeftButton);
        auto *sheet = program.coordinator->sheet();
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        QCOMPARE(sheet->findChild<QLineEdit *>("markingField0")->text(), "205/55 R15");
        QCOMPARE(sheet->findChild<QLineEdit *>("markingField1")->text(), sizes.join(" ; "));
        QCOMPARE(sheet->windowTitle(), "Fiche de comparaison — 3 pneus proposés");
        QVERIFY(sheet->findChild<QCheckBox *>("winterBox")->isChecked());
        const testsupport::SheetReading reading(sheet->content());
        QCOMPARE(reading.lines.mid(1, 4),
            QStringList({"Pneu d’origine : 205/55 R15", "Proposition 1 : " + sizes[0], "Proposition 2 : " + sizes[1],
                "Proposition 3 : " + sizes[2]}));
        QCOMPARE(labelText(window, "lblWidth1"), right);
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestWindowCoordinator)
#include "tst_window_coordinator.moc"
