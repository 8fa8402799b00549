// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalents_model.h"
#include "frm_equivalents.h"
#include "frm_main.h"
#include "gui_test_main.h"
#include "started_main_window.h"
#include "tyre_picture.h"
#include "vertical_scroll_bar.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace tyrecompare;
using namespace std::chrono_literals;

namespace {

using testsupport::labelText;
using testsupport::startedWindow;

frmEquivalents *openByShortcut(frmMain &window)
{
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    auto *equivalents = window.findChild<frmEquivalents *>();
    if (equivalents && !QTest::qWaitForWindowExposed(equivalents))
        qWarning("equivalents not exposed");
    return equivalents;
}

// Makes the request, waits for the context menu it should bring up, notes
// its entries as assistive technology reads them (name and shortcut) and
// chooses the first with the keys, as a user would.
QStringList chooseFromContextMenu(const std::function<void()> &request)
{
    QStringList entries;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&poll, &entries] {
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

class TestFrmEquivalents : public QObject
{
    Q_OBJECT

private slots:
    // Right click anywhere, on the bars too, and the Menu key: the same
    // French menu, never the toolkit's English scroll-bar menu.
    void openByContextMenu_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("right click on the window") << "frmMain" << false;
        QTest::newRow("right click on a scroll bar") << "vscWidth0" << false;
        QTest::newRow("right click on a result") << "lblDiameter1" << false;
        QTest::newRow("Menu key on the focused bar") << "" << true;
    }
    void openByContextMenu()
    {
        QFETCH(QString, target);
        QFETCH(bool, keyboard);
        const auto window = startedWindow();
        QWidget *widget = keyboard ? QApplication::focusWidget() : window->findChild<QWidget *>(target);
        if (target == "frmMain")
            widget = window.get();
        QVERIFY(widget);
        const QStringList entries = chooseFromContextMenu([&] {
            if (keyboard) {
                // What the toolkit sends the focused widget for the Menu key.
                const QPoint at = widget->rect().center();
                QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
                QApplication::sendEvent(widget, &event);
            } else {
                const QPoint at = widget == window.get() ? QPoint(5, 150) : widget->mapTo(window.get(), QPoint(4, 4));
                QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
            }
        });
        QCOMPARE(entries, QStringList{"Dimensions équivalentes…\tCtrl+E"});
        auto *equivalents = window->findChild<frmEquivalents *>();
        QVERIFY(equivalents);
        QTRY_VERIFY(equivalents->isVisible());
        QVERIFY(!equivalents->isModal());
        QCOMPARE(equivalents->windowTitle(), "Dimensions équivalentes");
    }

    void openByShortcutFollowsLeftColumn()
    {
        const auto window = startedWindow();
        frmEquivalents *equivalents = openByShortcut(*window);
        QVERIFY(equivalents);
        QVERIFY(equivalents->isVisible());
        const auto *table = equivalents->findChild<QTableView *>("grdSizes");
        QCOMPARE(labelText(*equivalents, "lblReference"), "Pneu de gauche\u00A0: 205/55 R15");
        QCOMPARE(table->model()->rowCount(), 465);
        QCOMPARE(cell(*table, 0, EquivalentsModel::SizeText), "235/75 R10");

        // One step up of the left width: the list is searched again at once.
        testsupport::clickPart(window->findChild<VerticalScrollBar *>("vscWidth0"), QStyle::SC_ScrollBarSubLine);
        QCOMPARE(labelText(*equivalents, "lblReference"), "Pneu de gauche\u00A0: 215/55 R15");
        QVERIFY(table->model()->rowCount() > 0);
        for (int row = 0; row < table->model()->rowCount(); ++row)
            QVERIFY(cell(*table, row, EquivalentsModel::SizeText) != "215/55 R15");
        QVERIFY(
            labelText(*equivalents, "lblCount")
                .startsWith(QStringLiteral("%1 dimensions à ±3\u00A0% de 215/55 R15").arg(table->model()->rowCount())));
        QVERIFY(equivalents->findChild<TyrePicture *>("picScale")->description().contains("215/55 R15"));
    }

    // Enter or a double click puts the size into the right-hand column; the
    // main window then shows what the row shows.
    void activateRow_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("row");
        QTest::newRow("Enter") << false << 3;
        QTest::newRow("double click") << true << 1;
    }
    void activateRow()
    {
        QFETCH(bool, doubleClick);
        QFETCH(int, row);
        const auto window = startedWindow();
        frmEquivalents *equivalents = openByShortcut(*window);
        QVERIFY(equivalents);
        auto *table = equivalents->findChild<QTableView *>("grdSizes");
        const QModelIndex index = table->model()->index(row, 0);
        if (doubleClick) {
            const QPoint at = table->visualRect(index).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        } else {
            table->setFocus();
            table->setCurrentIndex(index);
            QTest::keyClick(table, Qt::Key_Return);
        }
        const QString size = cell(*table, row, EquivalentsModel::SizeText);
        QCOMPARE(QStringLiteral("%1/%2 R%3")
                     .arg(labelText(*window, "lblWidth1"), labelText(*window, "lblRatio1"),
                         labelText(*window, "lblWheelSize1")),
            size);
        QCOMPARE(labelText(*window, "lblDiameter1"), cell(*table, row, EquivalentsModel::Diameter));
        QCOMPARE(labelText(*window, "lblPerimeter1"), cell(*table, row, EquivalentsModel::Perimeter));
        QCOMPARE(labelText(*window, "lblPctError"), cell(*table, row, EquivalentsModel::PctError));
        QCOMPARE(labelText(*window, "lblWidth0"), "205");
        // The bars moved, as after a click: a screen reader hears the size.
        const QAccessibleInterface *rim
            = QAccessible::queryAccessibleInterface(window->findChild<VerticalScrollBar *>("vscWheelSize1"));
        QCOMPARE(rim->text(QAccessible::Value), labelText(*window, "lblWheelSize1"));
        // The chosen row stays marked and the picture shows the pair.
        QCOMPARE(table->currentIndex().row(), row);
        QVERIFY(equivalents->findChild<TyrePicture *>("picScale")->description().contains(size));
    }

    // Once the right-hand size is changed to one the list does not hold, no
    // row stays current: Enter then leaves the right-hand column alone.
    void enterWithoutMarkedRowChangesNothing()
    {
        const auto window = startedWindow();
        frmEquivalents *equivalents = openByShortcut(*window);
        QVERIFY(equivalents);
        auto *table = equivalents->findChild<QTableView *>("grdSizes");
        table->setFocus();
        table->setCurrentIndex(table->model()->index(2, 0));
        QTest::keyClick(table, Qt::Key_Return);
        // 345 mm on 205/55 R15 is far beyond 3 %.
        QTest::keyClick(window->findChild<VerticalScrollBar *>("vscWidth1"), Qt::Key_Home);
        QCOMPARE(labelText(*window, "lblWidth1"), "345");
        QVERIFY(!table->currentIndex().isValid());
        table->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(labelText(*window, "lblWidth1"), "345");
    }

    // Nothing within 1 % of the largest size: a sentence, not an empty grid.
    void nothingFits()
    {
        const auto window = startedWindow();
        for (const char *name : {"vscWidth0", "vscRatio0", "vscWheelSize0"})
            QTest::keyClick(window->findChild<VerticalScrollBar *>(name), Qt::Key_Home);
        frmEquivalents *equivalents = openByShortcut(*window);
        QVERIFY(equivalents);
        auto *tolerance = equivalents->findChild<QComboBox *>("cboTolerance");
        QCOMPARE(tolerance->currentText(), "±3\u00A0%");
        QVERIFY(equivalents->findChild<QTableView *>("grdSizes")->isVisible());
        tolerance->setCurrentIndex(tolerance->findText("±1\u00A0%"));
        const auto *sentence = equivalents->findChild<QLabel *>("lblNoResult");
        QVERIFY(sentence->isVisible());
        QVERIFY(!equivalents->findChild<QTableView *>("grdSizes")->isVisible());
        QCOMPARE(sentence->text(),
            "Aucune autre dimension n’est à ±1\u00A0% de 345/85 R22. Essayez une tolérance plus large.");

        // A rim filter can empty the list too; the sentence says which rim.
        tolerance->setCurrentIndex(tolerance->findText("±3\u00A0%"));
        QVERIFY(!sentence->isVisible());
        auto *rim = equivalents->findChild<QComboBox *>("cboWheelSize");
        rim->setCurrentIndex(rim->findText("R10"));
        QVERIFY(sentence->isVisible());
        QCOMPARE(sentence->text(),
            "Aucune autre dimension en R10 n’est à ±3\u00A0% de 345/85 R22. Essayez une tolérance plus large ou "
            "toutes les jantes.");
    }

    // Escape closes; the tolerance, the rim and the window's size are still
    // there when it is opened again in the same session.
    void escapeClosesAndChoicesLast()
    {
        const auto window = startedWindow();
        frmEquivalents *equivalents = openByShortcut(*window);
        QVERIFY(equivalents);
        auto *tolerance = equivalents->findChild<QComboBox *>("cboTolerance");
        tolerance->setCurrentIndex(tolerance->findText("±5\u00A0%"));
        auto *rim = equivalents->findChild<QComboBox *>("cboWheelSize");
        rim->setCurrentIndex(rim->findText("R16"));
        const QSize size = equivalents->size() + QSize(40, 30);
        equivalents->resize(size);
        QTest::keyClick(equivalents->findChild<QTableView *>("grdSizes"), Qt::Key_Escape);
        QVERIFY(!equivalents->isVisible());

        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(openByShortcut(*window), equivalents);
        QVERIFY(equivalents->isVisible());
        QCOMPARE(tolerance->currentText(), "±5\u00A0%");
        QCOMPARE(rim->currentText(), "R16");
        QCOMPARE(equivalents->size(), size);
        const auto *table = equivalents->findChild<QTableView *>("grdSizes");
        for (int row = 0; row < table->model()->rowCount(); ++row)
            QVERIFY(cell(*table, row, EquivalentsModel::SizeText).endsWith(" R16"));
        QVERIFY(
            labelText(*equivalents, "lblCount")
                .startsWith(QStringLiteral("%1 dimensions en R16 à ±5\u00A0% de 205/55 R15, la plus proche en tête.")
                                .arg(table->model()->rowCount())));
    }

    // Sorted by a column, the list no longer claims the closest comes first;
    // the third click on the header goes back to that order and that claim.
    void sortedByColumn()
    {
        const auto window = startedWindow();
        frmEquivalents *equivalents = openByShortcut(*window);
        QVERIFY(equivalents);
        auto *table = equivalents->findChild<QTableView *>("grdSizes");
        QHeaderView *header = table->horizontalHeader();
        const auto clickDiameter = [header] {
            const QPoint at(header->sectionViewportPosition(EquivalentsModel::Diameter) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        };
        const QString closest = QStringLiteral("la plus proche en tête");
        QVERIFY(labelText(*equivalents, "lblCount").contains(closest));

        clickDiameter();
        QCOMPARE(header->sortIndicatorSection(), int(EquivalentsModel::Diameter));
        QCOMPARE(cell(*table, 0, EquivalentsModel::Diameter), "589.0"); // the smallest
        QCOMPARE(labelText(*equivalents, "lblCount"),
            QStringLiteral("465 dimensions à ±3\u00A0% de 205/55 R15. Double-clic ou Entrée\u00A0: la comparer dans "
                           "la colonne de droite."));
        clickDiameter();
        QVERIFY(!labelText(*equivalents, "lblCount").contains(closest));
        clickDiameter();
        QCOMPARE(header->sortIndicatorSection(), -1);
        QCOMPARE(cell(*table, 0, EquivalentsModel::SizeText), "235/75 R10");
        QVERIFY(labelText(*equivalents, "lblCount").contains(closest));
    }

    // The model sorts by numbers, not by their texts, and filters by rim;
    // checked without any view. Around 315/80 R18 the diameters cross
    // 1000 mm, where sorting texts would go wrong.
    void modelSortsAndFilters()
    {
        const SizeTables tables = SizeTables::filled();
        const SizePositions reference{23, 12, 10}; // 315/80 R18
        QCOMPARE(QString::fromUtf8(sizeText(lookUpSize(tables, reference), ".").view().data(), 10), "315/80 R18");
        EquivalentsModel model(",");
        model.setSizes(findEquivalentSizes(tables, reference, 0.05f));
        EquivalentsFilter filter;
        filter.setSourceModel(&model);

        const auto number = [&filter](int row, int column) {
            return filter.index(row, column).data().toString().remove('%').replace(',', '.').toDouble();
        };
        filter.sort(EquivalentsModel::Diameter);
        // The user's decimal separator, as in the main window.
        QCOMPARE(filter.index(0, EquivalentsModel::Diameter).data().toString(), "915,8");
        QVERIFY(number(0, EquivalentsModel::Diameter) < 1000);
        QVERIFY(number(filter.rowCount() - 1, EquivalentsModel::Diameter) > 1000);
        for (const int column : {EquivalentsModel::Diameter, EquivalentsModel::PctError}) {
            filter.sort(column);
            for (int row = 1; row < filter.rowCount(); ++row)
                QVERIFY(number(row - 1, column) <= number(row, column));
        }
        filter.sort(EquivalentsModel::Speedometer, Qt::DescendingOrder);
        for (int row = 1; row < filter.rowCount(); ++row)
            QVERIFY(number(row - 1, EquivalentsModel::Speedometer) >= number(row, EquivalentsModel::Speedometer));

        // By size: rim, then width, then ratio.
        filter.sort(EquivalentsModel::SizeText);
        QCOMPARE(filter.rowCount(), 211);
        QStringList firstSizes;
        for (int row = 0; row < 3; ++row)
            firstSizes << filter.index(row, 0).data().toString();
        QCOMPARE(firstSizes, QStringList({"345/85 R13", "335/85 R14", "345/85 R14"}));
        filter.setWheelSize(10); // 18 inches
        QVERIFY(filter.rowCount() > 0);
        for (int row = 0; row < filter.rowCount(); ++row)
            QVERIFY(filter.index(row, 0).data().toString().endsWith(" R18"));
        QCOMPARE(filter.index(0, EquivalentsModel::PctError).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
        QCOMPARE(model.headerData(EquivalentsModel::PctError, Qt::Horizontal).toString(), "% Erreur");
    }

    // What a screen reader gets: a named table with its column headers, and
    // the picture described in words.
    void accessible()
    {
        const auto window = startedWindow();
        window->selectSize(LeftColumn, 10, 7, 6); // 205/55 R16
        window->selectSize(RightColumn, 13, 5, 8); // 225/45 R17
        frmEquivalents *equivalents = openByShortcut(*window);
        QVERIFY(equivalents);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(equivalents->findChild<QTableView *>());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), "Dimensions équivalentes");
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), 5);
        QStringList headers;
        for (int column = 0; column < cells->columnCount(); ++column)
            headers << cells->columnDescription(column);
        QCOMPARE(
            headers, QStringList({"Dimension", "Diamètre", "Circonférence", "% Erreur", "Compteur à\n100\u00A0km/h"}));
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), "315/60 R10");

        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(equivalents->findChild<TyrePicture *>());
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Description),
            "Le pneu de droite, 225/45 R17, est plus grand de 2.4\u00A0mm que celui de gauche, 205/55 R16\u00A0: "
            "634.3\u00A0mm de diamètre contre 631.9\u00A0mm. Hauteur de flanc\u00A0: 112.8\u00A0mm à gauche, "
            "101.3\u00A0mm à droite.");
        window->selectSize(RightColumn, 10, 7, 6);
        QVERIFY(picture->text(QAccessible::Description)
                    .startsWith("Les deux pneus ont le même diamètre, 631.9\u00A0mm (205/55 R16 à gauche, "
                                "205/55 R16 à droite)."));
        equivalents->findChild<QCheckBox *>("chkOverlay")->click();
        QVERIFY(equivalents->findChild<TyrePicture *>()->isOverlaid());
    }

    // The picture's key grows with its texts; the layout it sits in learns
    // of it, so a window at its smallest never cuts the key.
    void pictureKeyWidensItsLayout()
    {
        QWidget holder;
        auto *layout = new QVBoxLayout(&holder);
        auto *picture = new TyrePicture(".", &holder);
        layout->addWidget(picture);
        picture->setTyres({125, 25, 10}, {125, 25, 10});
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        const int narrow = holder.minimumSizeHint().width();
        picture->setTyres({345, 85, 17.5f}, {345, 85, 16.5f});
        QVERIFY(picture->minimumSizeHint().width() > narrow - 2 * layout->contentsMargins().left());
        QTRY_VERIFY(holder.minimumSizeHint().width() > narrow);
        QTRY_VERIFY(picture->width() >= picture->minimumSizeHint().width());
    }

    // Run again with QT_SCALE_FACTOR=2: every text fits its control and
    // every column fits the table.
    void fitsWithoutClipping()
    {
        const auto window = startedWindow();
        frmEquivalents *equivalents = openByShortcut(*window);
        QVERIFY(equivalents);
        const QRect screen = equivalents->screen()->availableGeometry();
        QVERIFY(equivalents->width() >= equivalents->minimumSizeHint().width());
        QVERIFY(equivalents->height() >= equivalents->minimumSizeHint().height());
        // The off-screen display halved by the scale is smaller than the
        // window can be; on any screen that can hold it, it is all on it.
        if (screen.width() >= equivalents->minimumSizeHint().width()
            && screen.height() >= equivalents->minimumSizeHint().height())
            QVERIFY(screen.contains(equivalents->geometry()));
        for (const char *name : {"lblReference", "cboTolerance", "cboWheelSize", "chkOverlay", "picScale"}) {
            const auto *control = equivalents->findChild<QWidget *>(name);
            QVERIFY2(control->width() >= control->minimumSizeHint().width(), name);
            QVERIFY2(control->height() >= control->minimumSizeHint().height(), name);
        }
        const auto *table = equivalents->findChild<QTableView *>("grdSizes");
        const QHeaderView *header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column)
            QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
        QVERIFY(header->height() >= header->sizeHint().height());
        QVERIFY2(table->viewport()->width() >= header->length(),
            qPrintable(QStringLiteral("%1 px for %2").arg(table->viewport()->width()).arg(header->length())));
        const QFontMetrics metrics(table->font());
        QVERIFY(table->rowHeight(0) >= metrics.height());
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestFrmEquivalents)
#include "tst_frm_equivalents.moc"
