// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalents_model.h"
#include "etrto_sizes.h"
#include "frm_equivalents.h"
#include "gui_test_main.h"
#include "tyre_picture.h"
#include "tyre_sizes.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>
#include <tuple>

using namespace tyrecompare;

namespace {

using testsupport::labelText;
using testsupport::sizeOf;

// A left-hand tyre given by its whole marking, as typed in the main window.
MarkedTyre marked(const char *marking)
{
    const TyreReading reading = readTyre(marking, SizeTables::filled());
    if (!reading)
        qFatal("%s", reading.error.c_str());
    return *reading.tyre;
}

// Where the list is searched: the ETRTO's sizes, as the window starts, or
// every size of the tables, the box ticked.
enum class Among { Etrto, AllSizes };

// The window shown beside a stand-in for the main window, given two sizes,
// with a tolerance in percent chosen, or the criterion it starts with.
struct Shown
{
    static constexpr int initialCriterion = 0;

    QWidget anchor;
    frmEquivalents window{&anchor};
    QTableView *table = window.findChild<QTableView *>("sizeList");

    Shown(Size left, Size right, int criterion = 3, Among among = Among::Etrto)
    {
        anchor.resize(194, 305);
        testsupport::showActive(anchor);
        if (among == Among::AllSizes)
            window.findChild<QCheckBox *>("allSizesBox")->setChecked(true);
        if (criterion != initialCriterion) {
            auto *choice = window.findChild<QComboBox *>("toleranceChoice");
            choice->setCurrentText(QStringLiteral("±%1\u00A0%").arg(criterion));
            QCOMPARE_NE(choice->currentIndex(), 0);
        }
        window.showSizes(sizeOf(left), sizeOf(right));
        window.present(&anchor);
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("equivalents not exposed");
    }
};

QString cell(const QTableView &table, int row, int column)
{
    return table.model()->index(row, column).data().toString();
}

// Clicks a column's header, as a user sorts the list.
void clickHeader(QTableView &table, int column)
{
    QHeaderView *header = table.horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// How many rows show whole in the list.
int wholeRows(const QTableView &table)
{
    int rows = 0;
    while (rows < table.model()->rowCount()
        && table.rowViewportPosition(rows) + table.rowHeight(rows) <= table.viewport()->height())
        ++rows;
    return rows;
}

// A size as written, read back into numbers: {width, ratio, rim}.
std::tuple<int, int, double> designation(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)/(\\d+) R(\\d+(?:\\.\\d)?)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toDouble()};
}

QColor colourAt(const QImage &image, QPointF at)
{
    return image.pixelColor((at * image.devicePixelRatio()).toPoint());
}

// Keeps a default locale for one test, then gives the previous one back.
struct LocaleForTest
{
    QLocale previous;
    explicit LocaleForTest(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleForTest() { QLocale::setDefault(previous); }
};

} // namespace

class TestFrmEquivalents : public QObject
{
    Q_OBJECT

private slots:
    // The list is searched for the left-hand size, at once again when that
    // changes while the window is shown.
    void listsSizesNearTheLeftHandOne()
    {
        Shown shown({205, 55, 15}, {205, 55, 15}, 3, Among::AllSizes);
        QVERIFY(!shown.window.isModal());
        QCOMPARE(shown.window.windowTitle(), "Dimensions équivalentes");
        QCOMPARE(labelText(shown.window, "referenceLabel"), "Pneu de gauche\u00A0: 205/55 R15");
        QCOMPARE(shown.table->model()->rowCount(), 459);
        QCOMPARE(cell(*shown.table, 0, EquivalentsModel::SizeText), "235/75 R10");

        shown.window.showSizes(sizeOf({215, 55, 15}), sizeOf({205, 55, 15}));
        QCOMPARE(labelText(shown.window, "referenceLabel"), "Pneu de gauche\u00A0: 215/55 R15");
        const int rows = shown.table->model()->rowCount();
        QVERIFY(rows > 0);
        for (int row = 0; row < rows; ++row)
            QVERIFY(cell(*shown.table, row, EquivalentsModel::SizeText) != "215/55 R15");
        QCOMPARE(labelText(shown.window, "countLabel"),
            QStringLiteral("%1 dimensions à ±3\u00A0% de 215/55 R15, la plus proche en tête. Double-clic ou "
                           "Entrée\u00A0: la comparer dans la colonne de droite.")
                .arg(rows));
        QCOMPARE(shown.window.findChild<TyrePicture *>("tyrePicture")->description(),
            QStringLiteral("Le pneu de droite, 205/55 R15, est plus petit de 11.0\u00A0mm que celui de gauche, "
                           "215/55 R15\u00A0: 606.5\u00A0mm de diamètre contre 617.5\u00A0mm. Hauteur de "
                           "flanc\u00A0: 118.3\u00A0mm à gauche, 112.8\u00A0mm à droite."));
    }

    // Enter or a double click reports the row's size; the row of the
    // right-hand size, once it is given back, is the current one.
    void chooseRow_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("row");
        QTest::newRow("Enter") << false << 3;
        QTest::newRow("double click") << true << 1;
    }
    void chooseRow()
    {
        QFETCH(bool, doubleClick);
        QFETCH(int, row);
        Shown shown({205, 55, 15}, {205, 55, 15});
        QSignalSpy chosen(&shown.window, &frmEquivalents::sizeChosen);
        const QModelIndex index = shown.table->model()->index(row, 0);
        if (doubleClick) {
            const QPoint at = shown.table->visualRect(index).center();
            QTest::mouseClick(shown.table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(shown.table->viewport(), Qt::LeftButton, {}, at);
        } else {
            shown.table->setFocus();
            shown.table->setCurrentIndex(index);
            QTest::keyClick(shown.table, Qt::Key_Return);
        }
        QCOMPARE(chosen.count(), 1);
        const auto size = chosen.at(0).at(0).value<TyreSize>();
        QCOMPARE(QString::fromStdString(sizeText(size)), cell(*shown.table, row, EquivalentsModel::SizeText));

        shown.window.showSizes(sizeOf({205, 55, 15}), size);
        QCOMPARE(shown.table->currentIndex().row(), row);
        QVERIFY(shown.window.findChild<TyrePicture *>("tyrePicture")
                    ->description()
                    .contains(cell(*shown.table, row, EquivalentsModel::SizeText)));
    }

    // Once the right-hand size is one the list does not hold, no row stays
    // current: Enter then chooses nothing.
    void enterWithoutMarkedRowChoosesNothing()
    {
        Shown shown({205, 55, 15}, {205, 55, 15});
        shown.table->setFocus();
        shown.table->setCurrentIndex(shown.table->model()->index(2, 0));
        // 345 mm on 205/55 R15 is far beyond 3 %.
        shown.window.showSizes(sizeOf({205, 55, 15}), sizeOf({345, 55, 15}));
        QVERIFY(!shown.table->currentIndex().isValid());
        QSignalSpy chosen(&shown.window, &frmEquivalents::sizeChosen);
        shown.table->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(shown.table, Qt::Key_Return);
        QCOMPARE(chosen.count(), 0);
    }

    // The window starts with the TNPF rule among the ETRTO's sizes: the
    // sizes that may replace the left-hand one, closest first; the winter
    // rule lists more, and so do all the sizes of the tables.
    void startsWithTheRule()
    {
        Shown shown({205, 55, 16}, {205, 55, 16}, Shown::initialCriterion);
        auto *choice = shown.window.findChild<QComboBox *>("toleranceChoice");
        auto *allSizes = shown.window.findChild<QCheckBox *>("allSizesBox");
        QCOMPARE(choice->currentText(), "Règle TNPF");
        QVERIFY(!allSizes->isChecked());
        // Counted apart from the program: 14 sizes the ETRTO standardises,
        // 19 for winter tyres.
        QCOMPARE(shown.table->model()->rowCount(), 14);
        QCOMPARE(cell(*shown.table, 0, EquivalentsModel::SizeText), "225/50 R16");
        QCOMPARE(labelText(shown.window, "countLabel"),
            QStringLiteral("14 dimensions équivalentes à 205/55 R16 selon la règle TNPF des pneus été, parmi celles "
                           "que l’ETRTO normalise, la plus proche en tête. Double-clic ou Entrée\u00A0: la comparer "
                           "dans la colonne de droite."));
        choice->setCurrentIndex(choice->findText("Règle TNPF hiver"));
        QCOMPARE(shown.table->model()->rowCount(), 19);

        // Every size of the tables: 21 sizes, 37 for winter tyres.
        choice->setCurrentIndex(choice->findText("Règle TNPF"));
        allSizes->click();
        const int summer = shown.table->model()->rowCount();
        QCOMPARE(summer, 21);
        QCOMPARE(cell(*shown.table, 0, EquivalentsModel::SizeText), "225/50 R16");
        // The ticked box says where the sizes come from; the line no longer does.
        QCOMPARE(labelText(shown.window, "countLabel"),
            QStringLiteral("21 dimensions équivalentes à 205/55 R16 selon la règle TNPF des pneus été, la plus proche "
                           "en tête. Double-clic ou Entrée\u00A0: la comparer dans la colonne de droite."));
        for (int row = 0; row < summer; ++row) {
            const QString size = cell(*shown.table, row, EquivalentsModel::SizeText);
            QVERIFY2(size.section('/', 0, 0).toInt() >= 205, qPrintable(size));
            QVERIFY2(!size.endsWith(".5"), qPrintable(size));
        }
        choice->setCurrentIndex(choice->findText("Règle TNPF hiver"));
        QCOMPARE(shown.table->model()->rowCount(), 37);

        // A light-truck size has no equivalent under the rule, and the
        // sentence says why.
        shown.window.showSizes(sizeOf({215, 75, 17.5f}), sizeOf({205, 55, 16}));
        QCOMPARE(labelText(shown.window, "noResultLabel"),
            "Aucune autre dimension n’est équivalente à 215/75 R17.5 selon la règle TNPF des pneus hiver. La règle "
            "TNPF n’est pas applicable\u00A0: elle ne vaut que pour les pneus de tourisme, pas pour les pneus "
            "d’utilitaires des jantes de 16.5 et 17.5 pouces.");
    }

    // Nothing within 1 % of the largest size: a sentence, not an empty grid.
    void nothingFits()
    {
        Shown shown({345, 85, 22}, {205, 55, 15}, 3, Among::AllSizes);
        auto *tolerance = shown.window.findChild<QComboBox *>("toleranceChoice");
        QCOMPARE(tolerance->currentText(), "±3\u00A0%");
        QVERIFY(shown.table->isVisible());
        tolerance->setCurrentIndex(tolerance->findText("±1\u00A0%"));
        const auto *sentence = shown.window.findChild<QLabel *>("noResultLabel");
        QVERIFY(sentence->isVisible());
        QVERIFY(!shown.table->isVisible());
        QCOMPARE(sentence->text(),
            "Aucune autre dimension n’est à ±1\u00A0% de 345/85 R22. Essayez une tolérance plus large.");

        // Only the rims that give a size are offered: at ±3 %, R21 and R22.
        tolerance->setCurrentIndex(tolerance->findText("±3\u00A0%"));
        QVERIFY(!sentence->isVisible());
        auto *rim = shown.window.findChild<QComboBox *>("wheelSizeChoice");
        QStringList offered;
        for (int i = 0; i < rim->count(); ++i)
            offered << rim->itemText(i);
        QCOMPARE(offered, QStringList({"Toutes les jantes", "R21", "R22"}));
        // A rim chosen stays when a narrower criterion leaves it nothing, and
        // the sentence says which rim.
        rim->setCurrentIndex(rim->findText("R22"));
        QVERIFY(!sentence->isVisible());
        tolerance->setCurrentIndex(tolerance->findText("±1\u00A0%"));
        QCOMPARE(rim->currentText(), "R22");
        QVERIFY(sentence->isVisible());
        QCOMPARE(sentence->text(),
            "Aucune autre dimension en R22 n’est à ±1\u00A0% de 345/85 R22. Essayez une tolérance plus large ou "
            "toutes les jantes.");

        // Under the rule, the advice points to the winter rule and to a
        // tolerance: a 345 mm, 22-inch original admits nothing wider or larger.
        tolerance->setCurrentIndex(tolerance->findText("Règle TNPF"));
        rim->setCurrentIndex(rim->findText("Toutes les jantes"));
        QVERIFY(sentence->isVisible());
        QCOMPARE(sentence->text(),
            "Aucune autre dimension n’est équivalente à 345/85 R22 selon la règle TNPF des pneus été. Essayez la "
            "règle des pneus hiver ou une tolérance.");
        tolerance->setCurrentIndex(tolerance->findText("Règle TNPF hiver"));
        QVERIFY(!sentence->isVisible());
    }

    // Escape closes; the tolerance, the rim and the window's size are still
    // there when it is shown again in the same session.
    void escapeClosesAndChoicesLast()
    {
        Shown shown({205, 55, 15}, {205, 55, 15});
        auto *tolerance = shown.window.findChild<QComboBox *>("toleranceChoice");
        tolerance->setCurrentIndex(tolerance->findText("±5\u00A0%"));
        auto *rim = shown.window.findChild<QComboBox *>("wheelSizeChoice");
        rim->setCurrentIndex(rim->findText("R16"));
        const QSize size = shown.window.size() + QSize(40, 30);
        shown.window.resize(size);
        QTest::keyClick(shown.table, Qt::Key_Escape);
        QVERIFY(!shown.window.isVisible());

        shown.window.present(&shown.anchor);
        QVERIFY(shown.window.isVisible());
        QCOMPARE(tolerance->currentText(), "±5\u00A0%");
        QCOMPARE(rim->currentText(), "R16");
        QCOMPARE(shown.window.size(), size);
        for (int row = 0; row < shown.table->model()->rowCount(); ++row)
            QVERIFY(cell(*shown.table, row, EquivalentsModel::SizeText).endsWith(" R16"));
        QCOMPARE(labelText(shown.window, "countLabel"),
            QStringLiteral("%1 dimensions en R16 à ±5\u00A0% de 205/55 R15, parmi celles que l’ETRTO normalise, la "
                           "plus proche en tête. Double-clic ou Entrée\u00A0: la comparer dans la colonne de droite.")
                .arg(shown.table->model()->rowCount()));
    }

    // Sorted by a column, the list no longer claims the closest comes first;
    // the third click on the header goes back to that order and that claim.
    void sortedByColumn()
    {
        Shown shown({205, 55, 15}, {205, 55, 15}, 3, Among::AllSizes);
        QHeaderView *header = shown.table->horizontalHeader();
        const auto clickDiameter = [header] {
            const QPoint at(header->sectionViewportPosition(EquivalentsModel::Diameter) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        };
        const QString closest = QStringLiteral("459 dimensions à ±3\u00A0% de 205/55 R15, la plus proche en tête. "
                                               "Double-clic ou Entrée\u00A0: la comparer dans la colonne de droite.");
        const QString sorted = QStringLiteral("459 dimensions à ±3\u00A0% de 205/55 R15. Double-clic ou Entrée\u00A0: "
                                              "la comparer dans la colonne de droite.");
        QCOMPARE(labelText(shown.window, "countLabel"), closest);

        clickDiameter();
        QCOMPARE(header->sortIndicatorSection(), int(EquivalentsModel::Diameter));
        QCOMPARE(cell(*shown.table, 0, EquivalentsModel::Diameter), "588.7"); // the smallest
        QCOMPARE(labelText(shown.window, "countLabel"), sorted);
        clickDiameter();
        QCOMPARE(labelText(shown.window, "countLabel"), sorted);
        clickDiameter();
        QCOMPARE(header->sortIndicatorSection(), -1);
        QCOMPARE(cell(*shown.table, 0, EquivalentsModel::SizeText), "235/75 R10");
        QCOMPARE(labelText(shown.window, "countLabel"), closest);
    }

    // After any change of tolerance, rim or left-hand size, and when the
    // window opens again, the list shows its top with that row current:
    // the closest size, or the first of the order the user chose. The user
    // had gone to the bottom first, with the keys or the scroll bar.
    void listStartsAtItsTop_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("sortedBy"); // -1: closest first
        QTest::addColumn<bool>("withKeys");
        for (const char *change : {"tolerance", "rim", "all rims", "left-hand size", "reopened"}) {
            QTest::addRow("%s after Ctrl+End", change) << change << -1 << true;
            QTest::addRow("%s after scrolling", change) << change << -1 << false;
        }
        QTest::newRow("rim, sorted by diameter") << "rim" << int(EquivalentsModel::Diameter) << true;
        QTest::newRow("reopened, sorted by size") << "reopened" << int(EquivalentsModel::SizeText) << true;
    }
    void listStartsAtItsTop()
    {
        QFETCH(QString, change);
        QFETCH(int, sortedBy);
        QFETCH(bool, withKeys);
        Shown shown({205, 55, 16}, {205, 55, 16});
        QTableView &table = *shown.table;
        auto *tolerance = shown.window.findChild<QComboBox *>("toleranceChoice");
        auto *rim = shown.window.findChild<QComboBox *>("wheelSizeChoice");
        if (change == "all rims") {
            rim->setFocus();
            QTest::keyClicks(rim, "R17");
            QCOMPARE(rim->currentText(), "R17");
        }
        if (sortedBy >= 0)
            clickHeader(table, sortedBy);
        table.setFocus();
        if (withKeys)
            QTest::keyClick(&table, Qt::Key_End, Qt::ControlModifier);
        else
            QTest::keyClick(table.verticalScrollBar(), Qt::Key_End);
        QVERIFY(table.verticalScrollBar()->value() > 0);

        if (change == "tolerance") {
            tolerance->setFocus();
            QTest::keyClick(tolerance, Qt::Key_End);
            QCOMPARE(tolerance->currentText(), "±5\u00A0%");
        } else if (change == "rim") {
            rim->setFocus();
            QTest::keyClicks(rim, "R17");
            QCOMPARE(rim->currentText(), "R17");
        } else if (change == "all rims") {
            rim->setFocus();
            QTest::keyClick(rim, Qt::Key_Home);
            QCOMPARE(rim->currentText(), "Toutes les jantes");
        } else if (change == "left-hand size") {
            shown.window.showSizes(sizeOf({215, 55, 16}), sizeOf({205, 55, 16}));
        } else {
            QTest::keyClick(&table, Qt::Key_Escape);
            QVERIFY(!shown.window.isVisible());
            shown.window.present(&shown.anchor);
        }
        QVERIFY(table.model()->rowCount() > 1);
        QCOMPARE(table.verticalScrollBar()->value(), 0);
        QCOMPARE(table.currentIndex().row(), 0);
        QCOMPARE(table.selectionModel()->selectedRows(), QModelIndexList{table.model()->index(0, 0)});
        QCOMPARE(table.horizontalHeader()->sortIndicatorSection(), sortedBy);
        // Enter takes that row.
        QSignalSpy chosen(&shown.window, &frmEquivalents::sizeChosen);
        table.setFocus();
        QTest::keyClick(&table, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(QString::fromStdString(sizeText(chosen.at(0).at(0).value<TyreSize>())),
            cell(table, 0, EquivalentsModel::SizeText));
    }

    // Beside its anchor, not over it, wholly inside the screen: when it
    // first opens, and when it opens again after the anchor has moved to
    // where the window was. CTest runs this on a 2560 x 1440 screen at
    // scale 2 too.
    void opensBesideItsAnchor()
    {
        Shown shown({205, 55, 15}, {205, 55, 15});
        const QRect area = shown.window.screen()->availableGeometry();
        const auto besideAndInside = [&shown, &area](const char *when) {
            const QRect outer = shown.window.frameGeometry();
            const QRect anchor = shown.anchor.frameGeometry();
            QVERIFY2(!shown.window.windowHandle()->frameMargins().isNull(), when);
            QVERIFY2(area.contains(outer), when);
            QVERIFY2(!outer.intersects(anchor), when);
            QVERIFY2(outer.top() == anchor.top(), when);
        };
        besideAndInside("first opened");
        const QRect before = shown.window.frameGeometry();

        QTest::keyClick(shown.table, Qt::Key_Escape);
        shown.anchor.move(before.topLeft());
        QTRY_COMPARE(shown.anchor.frameGeometry().topLeft(), before.topLeft());
        shown.window.present(&shown.anchor);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        besideAndInside("opened again after the anchor moved");
    }

    // The columns share out the window's width, each at least as wide as
    // its contents; at the window's smallest size five rows still show, the
    // first column whole, the others a sideways scroll away.
    void listUsesItsSpace()
    {
        Shown shown({205, 55, 15}, {205, 55, 15});
        QTableView &table = *shown.table;
        const QHeaderView *header = table.horizontalHeader();
        QList<int> narrowest;
        for (int column = 0; column < header->count(); ++column)
            narrowest << header->sectionSize(column);

        shown.window.resize(shown.window.width() + 200, shown.window.height());
        QTRY_COMPARE(header->length(), table.viewport()->width());
        for (int column = 0; column < header->count(); ++column) {
            QVERIFY(header->sectionSize(column) >= narrowest.at(column) + 200 / header->count() - 1);
            QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
        }

        shown.window.resize(shown.window.minimumSize());
        QTRY_COMPARE(shown.window.size(), shown.window.minimumSize());
        QTRY_VERIFY(wholeRows(table) >= 5);
        for (int column = 0; column < header->count(); ++column)
            QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
        QVERIFY(header->sectionSize(0) <= table.viewport()->width());
        if (header->length() > table.viewport()->width()) {
            QVERIFY(table.horizontalScrollBar()->isVisible());
            QCOMPARE(table.horizontalScrollBar()->maximum(), header->length() - table.viewport()->width());
        }
        QVERIFY(shown.window.minimumWidth() < shown.window.sizeHint().width());
        for (const char *name : {"tyrePicture", "countLabel", "overlayBox"}) {
            const auto *control = shown.window.findChild<QWidget *>(name);
            const int needed = control->hasHeightForWidth() ? control->heightForWidth(control->width())
                                                            : control->minimumSizeHint().height();
            QVERIFY2(control->height() >= needed, name);
        }
    }

    // Each style measures a header its own way (Windows' own takes one of
    // several lines as narrower than its words): in each the system has,
    // every header shows its words whole.
    void headerWordsWhole_data()
    {
        QTest::addColumn<QString>("style");
        for (const QString &key : QStyleFactory::keys())
            QTest::newRow(qPrintable(key)) << key;
    }

    void headerWordsWhole()
    {
        QFETCH(QString, style);
        const QString before = QApplication::style()->name();
        QApplication::setStyle(style);
        const auto restore = qScopeGuard([&before] { QApplication::setStyle(before); });
        Shown shown({205, 55, 16}, {205, 55, 16});
        const QHeaderView *header = shown.table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            const QString words = shown.table->model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(header->sectionSize(column) >= header->fontMetrics().size(0, words).width(), qPrintable(words));
        }
    }

    // After any change the columns all show whole, with no sideways scroll,
    // wherever the screen holds the window at its width beside the main
    // window; it widens for them, never over the main window.
    void everyColumnInView_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change :
            {"sorted by size", "sorted by diameter", "sorted by circumference", "sorted by change", "sorted by speed",
                "sorted by sidewall", "at ±5 %", "R17 alone", "largest left", "smallest left"})
            QTest::newRow(change) << change;
    }
    void everyColumnInView()
    {
        QFETCH(QString, change);
        Shown shown({205, 55, 16}, {205, 55, 16});
        QTableView &table = *shown.table;
        auto *criterion = shown.window.findChild<QComboBox *>("toleranceChoice");
        auto *rim = shown.window.findChild<QComboBox *>("wheelSizeChoice");
        const QStringList columns = {"size", "diameter", "circumference", "change", "speed", "sidewall"};
        if (change.startsWith("sorted by"))
            clickHeader(table, static_cast<int>(columns.indexOf(change.section(' ', 2))));
        else if (change == "at ±5 %")
            criterion->setCurrentText("±5\u00A0%");
        else if (change == "R17 alone")
            rim->setCurrentText("R17");
        else
            shown.window.showSizes(
                sizeOf(change == "largest left" ? Size{345, 85, 22} : Size{125, 25, 10}), sizeOf({205, 55, 16}));
        QCoreApplication::processEvents();

        const QRect area = shown.window.screen()->availableGeometry();
        const QRect outer = shown.window.frameGeometry();
        const QRect anchor = shown.anchor.frameGeometry();
        if (shown.window.minimumHeight() + outer.height() - shown.window.height() > area.height())
            QSKIP("a screen lower than the window can be");
        QVERIFY(area.contains(outer));
        const int frame = outer.width() - shown.window.width();
        // A screen too small for both side by side aside.
        if (shown.window.minimumWidth() + frame + anchor.width() <= area.width())
            QVERIFY(!outer.intersects(anchor));
        if (shown.window.sizeHint().width() + frame + anchor.width() <= area.width()) {
            QTRY_COMPARE(table.horizontalScrollBar()->maximum(), 0);
            QVERIFY(table.horizontalHeader()->length() <= table.viewport()->width());
        }
    }

    // Home and End, with Ctrl or without, go to the first and the last row.
    void homeAndEnd_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("toLast");
        QTest::newRow("Home") << int(Qt::Key_Home) << false << false;
        QTest::newRow("End") << int(Qt::Key_End) << false << true;
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << true << false;
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << true << true;
    }
    void homeAndEnd()
    {
        QFETCH(int, key);
        QFETCH(bool, control);
        QFETCH(bool, toLast);
        Shown shown({205, 55, 15}, {205, 55, 15});
        QTableView &table = *shown.table;
        table.setFocus();
        table.setCurrentIndex(table.model()->index(40, 0));
        QTest::keyClick(&table, static_cast<Qt::Key>(key), control ? Qt::ControlModifier : Qt::NoModifier);
        const int expected = toLast ? table.model()->rowCount() - 1 : 0;
        QCOMPARE(table.currentIndex().row(), expected);
        QVERIFY(table.viewport()->rect().contains(table.visualRect(table.currentIndex())));
    }

    // Sorted by "Dimension", sizes come as they read: width, ratio, rim.
    void sortsSizesAsTheyRead()
    {
        Shown shown({205, 55, 16}, {205, 55, 16}, 3, Among::AllSizes);
        QTableView &table = *shown.table;
        clickHeader(table, EquivalentsModel::SizeText);
        QCOMPARE(table.horizontalHeader()->sortIndicatorSection(), int(EquivalentsModel::SizeText));
        QVERIFY(table.model()->rowCount() > 100);
        for (int row = 1; row < table.model()->rowCount(); ++row) {
            const QString before = cell(table, row - 1, EquivalentsModel::SizeText);
            const QString after = cell(table, row, EquivalentsModel::SizeText);
            QVERIFY2(designation(before) < designation(after), qPrintable(before + " before " + after));
        }
    }

    // A size is written as on the tyre, its point kept in every locale;
    // measured numbers take the user's separator.
    void designationsKeepTheirPoint_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("C") << QLocale::c() << ".";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << ",";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ",";
    }
    void designationsKeepTheirPoint()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        const LocaleForTest chosen(locale);
        Shown shown({215, 75, 17.5f}, {225, 45, 16.5f}, 3, Among::AllSizes);
        QTableView &table = *shown.table;
        QCOMPARE(labelText(shown.window, "referenceLabel"), "Pneu de gauche\u00A0: 215/75 R17.5");
        QCOMPARE(labelText(shown.window, "countLabel"),
            QStringLiteral("446 dimensions à ±3\u00A0% de 215/75 R17.5, la plus proche en tête. Double-clic ou "
                           "Entrée\u00A0: la comparer dans la colonne de droite."));

        auto *rim = shown.window.findChild<QComboBox *>("wheelSizeChoice");
        QStringList rims;
        for (int i = 0; i < rim->count(); ++i)
            rims << rim->itemText(i);
        QVERIFY(rims.contains("R16.5"));
        QVERIFY(rims.contains("R17.5"));
        QVERIFY(!rims.join("").contains(','));
        rim->setCurrentIndex(rim->findText("R17.5"));
        QCOMPARE(labelText(shown.window, "countLabel"),
            QStringLiteral("36 dimensions en R17.5 à ±3\u00A0% de 215/75 R17.5, la plus proche en tête. Double-clic ou "
                           "Entrée\u00A0: la comparer dans la colonne de droite."));

        QVERIFY(table.model()->rowCount() > 0);
        for (int row = 0; row < table.model()->rowCount(); ++row) {
            QVERIFY(cell(table, row, EquivalentsModel::SizeText).endsWith(" R17.5"));
            QVERIFY(cell(table, row, EquivalentsModel::Diameter).contains(separator));
            QVERIFY(cell(table, row, EquivalentsModel::Change).contains(separator));
        }

        const QStringList key = shown.window.findChild<TyrePicture *>("tyrePicture")->keyTexts();
        QCOMPARE(key.at(0), "Gauche\u00A0: 215/75 R17.5");
        QCOMPARE(key.at(2), "Droite\u00A0: 225/45 R16.5");
        QVERIFY(key.at(1).startsWith("Ø\u00A0767" + separator + "0\u00A0mm, "));
    }

    // One spacing before "%" in the whole window: a figure, a no-break
    // space, then "%", as in "+2.4\u00A0%".
    void percentSignsAlike()
    {
        Shown shown({205, 55, 15}, {205, 55, 15});
        QStringList texts;
        auto *tolerance = shown.window.findChild<QComboBox *>("toleranceChoice");
        // The tolerances; the rules come in words.
        for (int i = 0; i < tolerance->count(); ++i) {
            if (tolerance->itemData(i).toInt() > 0)
                texts << tolerance->itemText(i);
        }
        texts << labelText(shown.window, "countLabel") << shown.table->accessibleDescription();
        for (int row = 0; row < shown.table->model()->rowCount(); ++row)
            texts << cell(*shown.table, row, EquivalentsModel::Change);
        shown.window.showSizes(sizeOf({345, 85, 22}), sizeOf({205, 55, 15}));
        tolerance->setCurrentIndex(tolerance->findText("±1\u00A0%"));
        texts << labelText(shown.window, "noResultLabel");

        static const QRegularExpression held(QStringLiteral("\\d\\x{00A0}%"));
        static const QRegularExpression otherwise(QStringLiteral("(?<!\\d\\x{00A0})%"));
        for (const QString &text : std::as_const(texts)) {
            QVERIFY2(held.match(text).hasMatch(), qPrintable(text));
            QVERIFY2(!otherwise.match(text).hasMatch(), qPrintable(text));
        }
    }

    // Rubber dark and rims light whatever the theme, as under a light one;
    // the key's text follows the theme.
    void pictureUnderThemes_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("windowText");
        QTest::newRow("light") << QColor(239, 239, 239) << QColor(Qt::black);
        QTest::newRow("dark") << QColor(53, 53, 53) << QColor(238, 238, 236);
        QTest::newRow("high contrast dark") << QColor(Qt::black) << QColor(Qt::white);
    }
    void pictureUnderThemes()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, windowText);
        TyrePicture picture(".");
        QPalette palette = picture.palette();
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, windowText);
        picture.setPalette(palette);
        picture.resize(picture.sizeHint() * 2);
        const TyreFigures tyre = figuresOf(sizeOf({205, 55, 16}));
        picture.setTyres(tyre, tyre);
        const QImage image = picture.grab().toImage();

        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            const TyrePicture::Shape shape = picture.shapeOf(c);
            QVERIFY(shape.rimRadius > 10);
            // Across the middle of the sidewall, and of the rim, on the left.
            const QPointF sidewall = shape.centre - QPointF((shape.outerRadius + shape.rimRadius) / 2, 0);
            const QPointF rim = shape.centre - QPointF(shape.rimRadius * 0.65, 0);
            QVERIFY2(colourAt(image, sidewall).lightness() < 100, qPrintable(colourAt(image, sidewall).name()));
            QVERIFY2(colourAt(image, rim).lightness() > 150, qPrintable(colourAt(image, rim).name()));
        }
    }

    // The model sorts by numbers, not by their texts, and filters by rim;
    // checked without any view. Around 315/80 R18 the diameters cross
    // 1000 mm, where sorting texts would go wrong.
    void modelSortsAndFilters()
    {
        const TyreSize reference = sizeOf({315, 80, 18});
        EquivalentsModel model(",");
        model.setSizes(findEquivalentSizes(SizeTables::filled(), reference, 0.05f));
        EquivalentsFilter filter;
        filter.setSourceModel(&model);

        const auto number = [&filter](int row, int column) {
            return filter.index(row, column).data().toString().remove('%').replace(',', '.').toDouble();
        };
        filter.sort(EquivalentsModel::Diameter);
        // The user's decimal separator, as in the main window.
        QCOMPARE(filter.index(0, EquivalentsModel::Diameter).data().toString(), "913,2");
        QVERIFY(number(0, EquivalentsModel::Diameter) < 1000);
        QVERIFY(number(filter.rowCount() - 1, EquivalentsModel::Diameter) > 1000);
        for (const int column : {EquivalentsModel::Diameter, EquivalentsModel::Change}) {
            filter.sort(column);
            for (int row = 1; row < filter.rowCount(); ++row)
                QVERIFY(number(row - 1, column) <= number(row, column));
        }
        filter.sort(EquivalentsModel::TrueSpeed, Qt::DescendingOrder);
        for (int row = 1; row < filter.rowCount(); ++row)
            QVERIFY(number(row - 1, EquivalentsModel::TrueSpeed) >= number(row, EquivalentsModel::TrueSpeed));

        // By size as it reads: width, then ratio, then rim.
        filter.sort(EquivalentsModel::SizeText);
        QCOMPARE(filter.rowCount(), 211);
        QStringList firstSizes;
        for (int row = 0; row < 4; ++row)
            firstSizes << filter.index(row, 0).data().toString();
        QCOMPARE(firstSizes, QStringList({"215/85 R22", "220/85 R22", "225/80 R22", "225/85 R21"}));
        filter.setWheelSize(10); // 18 inches
        QVERIFY(filter.rowCount() > 0);
        for (int row = 0; row < filter.rowCount(); ++row)
            QVERIFY(filter.index(row, 0).data().toString().endsWith(" R18"));
        QCOMPARE(filter.index(0, EquivalentsModel::Change).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
        QCOMPARE(model.headerData(EquivalentsModel::Change, Qt::Horizontal).toString(), "Écart de\ndiamètre");
        QVERIFY(model.headerData(EquivalentsModel::Change, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains("par rapport au pneu de gauche, le pneu d’origine"));
    }

    // What a screen reader gets: a named table with its column headers, and
    // the picture described in words.
    void accessible()
    {
        Shown shown({205, 55, 16}, {225, 45, 17});
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(shown.table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), "Dimensions équivalentes");
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), 7);
        QStringList headers;
        for (int column = 0; column < cells->columnCount(); ++column)
            headers << cells->columnDescription(column);
        QCOMPARE(headers,
            QStringList({"Dimension", "Diamètre", "Circonférence", "Écart de\ndiamètre",
                "Vitesse\nréelle à\n100\u00A0km/h", "Le flanc doit\nporter", "Jantes\nadmises"}));
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), "225/50 R16");

        auto *drawing = shown.window.findChild<TyrePicture *>();
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(drawing);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Description),
            "Le pneu de droite, 225/45 R17, est plus grand de 2.4\u00A0mm que celui de gauche, 205/55 R16\u00A0: "
            "634.3\u00A0mm de diamètre contre 631.9\u00A0mm. Hauteur de flanc\u00A0: 112.8\u00A0mm à gauche, "
            "101.3\u00A0mm à droite.");
        shown.window.showSizes(sizeOf({205, 55, 16}), sizeOf({205, 55, 16}));
        QVERIFY(picture->text(QAccessible::Description)
                    .startsWith("Les deux pneus ont le même diamètre, 631.9\u00A0mm (205/55 R16 à gauche, "
                                "205/55 R16 à droite)."));
        shown.window.findChild<QCheckBox *>("overlayBox")->click();
        QVERIFY(drawing->isOverlaid());
    }

    // "Fiche de comparaison…" asks for the sheet of the current row, and
    // is there only while a row is current.
    void sheetOfCurrentRow()
    {
        Shown shown({205, 55, 16}, {205, 55, 16}, Shown::initialCriterion);
        auto *button = shown.window.findChild<QPushButton *>("sheetButton");
        shown.table->selectionModel()->clear();
        QVERIFY(!button->isEnabled());
        QSignalSpy requested(&shown.window, &frmEquivalents::sheetRequested);
        shown.table->setCurrentIndex(shown.table->model()->index(2, 0));
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(QString::fromStdString(sizeText(requested.at(0).at(0).value<TyreSize>())),
            cell(*shown.table, 2, EquivalentsModel::SizeText));
    }

    // Rows chosen with Ctrl and Shift, or all with Ctrl+A: one asks for its
    // sheet as the button always did, two to four for the sheet that
    // proposes them in the list's order, from the button, the shortcut or
    // the list's menu; a fifth is said to be one too many, and nothing is
    // asked for.
    void sheetOfSelection_data()
    {
        QTest::addColumn<QList<int>>("clicked"); // rows, in the order clicked
        QTest::addColumn<QList<int>>("held"); // the modifiers held for each
        QTest::addColumn<QString>("how"); // "button", "keys", "menu", "menu, Shift+F10" or "Ctrl+A"
        QTest::addColumn<QList<int>>("requested"); // the rows on the sheet
        QTest::addColumn<QString>("choice"); // the count line's last sentence, %1 the rows listed
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        // The keys as the system writes them: "Ctrl+Maj+F" once the toolkit speaks French.
        const QString three = " 3 dimensions choisies\u00A0: "
            + QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F).toString(QKeySequence::NativeText)
            + " ou «\u00A0Fiche de comparaison\u00A0» pour la fiche qui les propose.";
        QTest::newRow("Ctrl+click, by the button")
            << QList<int>{2, 0, 3} << QList<int>{0, ctrl, ctrl} << "button" << QList<int>{0, 2, 3} << three;
        QTest::newRow("Shift+click, by the keys")
            << QList<int>{1, 3} << QList<int>{0, shift} << "keys" << QList<int>{1, 2, 3} << three;
        QTest::newRow("Ctrl+click, from the menu")
            << QList<int>{4, 1, 3} << QList<int>{0, ctrl, ctrl} << "menu" << QList<int>{1, 3, 4} << three;
        QTest::newRow("Ctrl+click, from the menu by Shift+F10")
            << QList<int>{0, 4} << QList<int>{0, ctrl} << "menu, Shift+F10" << QList<int>{0, 4}
            << " 2 dimensions choisies\u00A0: "
                + QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F).toString(QKeySequence::NativeText)
                + " ou «\u00A0Fiche de comparaison\u00A0» pour la fiche qui les propose.";
        QTest::newRow("one, by the keys") << QList<int>{2} << QList<int>{0} << "keys" << QList<int>{2}
                                          << " Double-clic ou Entrée\u00A0: la comparer dans la colonne de droite.";
        QTest::newRow("a fifth") << QList<int>{0, 1, 2, 3, 4} << QList<int>{0, ctrl, ctrl, ctrl, ctrl} << "keys"
                                 << QList<int>{}
                                 << " 5 dimensions choisies\u00A0: une fiche en propose au plus 4, Ctrl+clic en retire "
                                    "une.";
        QTest::newRow("all") << QList<int>{} << QList<int>{} << "Ctrl+A" << QList<int>{}
                             << " %1 dimensions choisies\u00A0: une fiche en propose au plus 4, Ctrl+clic en retire "
                                "une.";
    }
    void sheetOfSelection()
    {
        QFETCH(QList<int>, clicked);
        QFETCH(QList<int>, held);
        QFETCH(QString, how);
        QFETCH(QList<int>, requested);
        QFETCH(QString, choice);
        Shown shown({205, 55, 16}, {205, 55, 16});
        QTableView &table = *shown.table;
        const int listed = table.model()->rowCount();
        QVERIFY(listed > 5);
        const auto centre = [&table](int row) { return table.visualRect(table.model()->index(row, 1)).center(); };
        for (qsizetype i = 0; i < clicked.size(); ++i)
            QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::KeyboardModifiers(held[i]), centre(clicked[i]));
        table.setFocus();
        if (how == "Ctrl+A")
            QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(labelText(shown.window, "countLabel"),
            QStringLiteral(
                "%1 dimensions à ±3\u00A0% de 205/55 R16, parmi celles que l’ETRTO normalise, la plus proche en "
                "tête.")
                    .arg(listed)
                + choice.arg(listed));

        QSignalSpy one(&shown.window, &frmEquivalents::sheetRequested);
        QSignalSpy several(&shown.window, &frmEquivalents::candidatesRequested);
        auto *button = shown.window.findChild<QPushButton *>("sheetButton");
        QCOMPARE(button->isEnabled(), !requested.isEmpty());
        if (how == "button") {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (how.startsWith("menu")) {
            if (how == "menu, Shift+F10") {
                QTest::keyClick(&table, Qt::Key_F10, Qt::ShiftModifier);
            } else {
                // A right click on a chosen row keeps the rows chosen.
                const QPoint at = centre(clicked.back());
                QTest::mousePress(table.viewport(), Qt::RightButton, {}, at);
                QContextMenuEvent request(QContextMenuEvent::Mouse, at, table.viewport()->mapToGlobal(at));
                QApplication::sendEvent(table.viewport(), &request);
                QTest::mouseRelease(table.viewport(), Qt::RightButton, {}, at);
            }
            auto *menu = shown.window.findChild<QMenu *>("listMenu");
            QVERIFY(menu);
            QTRY_VERIFY(menu->isVisible());
            QAction *entry = menu->activeAction();
            QVERIFY(entry);
            QCOMPARE(entry->text(), "Fiche pour la sélection");
            QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(&table, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QStringList expected;
        for (const int row : requested)
            expected << cell(table, row, EquivalentsModel::SizeText);
        QStringList got;
        if (!one.isEmpty())
            got << QString::fromStdString(sizeText(one.at(0).at(0).value<TyreSize>()));
        for (const QList<QVariant> &request : std::as_const(several)) {
            for (const TyreSize &size : request.at(0).value<std::vector<TyreSize>>())
                got << QString::fromStdString(sizeText(size));
        }
        QCOMPARE(got, expected);
        QCOMPARE(one.count() + several.count(), requested.isEmpty() ? 0 : 1);
        QCOMPARE(one.count(), requested.size() == 1 ? 1 : 0);
    }

    // The picture's key grows with its texts; the layout it sits in learns
    // of it, so a window at its smallest never cuts the key.
    void pictureKeyWidensItsLayout()
    {
        QWidget holder;
        auto *layout = new QVBoxLayout(&holder);
        auto *picture = new TyrePicture(".", &holder);
        layout->addWidget(picture);
        const TyreFigures smallest = figuresOf(sizeOf({125, 25, 10}));
        picture->setTyres(smallest, smallest);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        const int narrow = holder.minimumSizeHint().width();
        picture->setTyres(figuresOf(sizeOf({345, 85, 17.5f})), figuresOf(sizeOf({345, 85, 16.5f})));
        QVERIFY(picture->minimumSizeHint().width() > narrow - 2 * layout->contentsMargins().left());
        QTRY_VERIFY(holder.minimumSizeHint().width() > narrow);
        QTRY_VERIFY(picture->width() >= picture->minimumSizeHint().width());
    }

    // Each row says what its sidewall must carry in one cell and its rims in
    // the next, both in sentences in their tooltip, for the left-hand tyre's
    // marking and the season's rule; a size alone asks for the original's
    // figures.
    void sidewallColumn_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("cellText");
        QTest::addColumn<QString>("tipStart");
        QTest::newRow("summer") << "205/55 R16 91V"
                                << "Règle TNPF"
                                << "au moins 91 (615 kg), au moins V"
                                << "Indice de charge d’au moins 91 (615 kg), celui du pneu d’origine. Symbole de "
                                   "vitesse d’au moins V (240 km/h), celui du pneu d’origine. Jantes admises : de ";
        QTest::newRow("winter") << "205/55 R16 91V"
                                << "Règle TNPF hiver"
                                << "au moins 91 (615 kg), au moins Q"
                                << "Indice de charge d’au moins 91 (615 kg), celui du pneu d’origine. Symbole de "
                                   "vitesse d’au moins Q (160 km/h) pour des pneus hiver (M+S)";
        QTest::newRow("tolerance, the summer rule's") << "205/55 R16 91V"
                                                      << "±3\u00A0%"
                                                      << "au moins 91 (615 kg), au moins V"
                                                      << "Indice de charge d’au moins 91 (615 kg)";
        QTest::newRow("size alone") << "205/55 R16"
                                    << "Règle TNPF"
                                    << "au moins l’indice et la vitesse du pneu d’origine"
                                    << "Indice de charge d’au moins celui du pneu d’origine, qui n’est pas indiqué : "
                                       "tapez son marquage entier, comme 205/55 R16 91V.";
    }
    void sidewallColumn()
    {
        QFETCH(QString, left);
        QFETCH(QString, criterion);
        QFETCH(QString, cellText);
        QFETCH(QString, tipStart);
        Shown shown({205, 55, 16}, {205, 55, 16}, Shown::initialCriterion);
        shown.window.findChild<QComboBox *>("toleranceChoice")->setCurrentText(criterion);
        shown.window.showSizes(marked(left.toUtf8().constData()), sizeOf({205, 55, 16}));
        const QAbstractItemModel &model = *shown.table->model();
        QVERIFY(model.rowCount() > 5);
        QCOMPARE(model.headerData(EquivalentsModel::Sidewall, Qt::Horizontal).toString(), "Le flanc doit\nporter");
        QCOMPARE(model.headerData(EquivalentsModel::Rims, Qt::Horizontal).toString(), "Jantes\nadmises");
        QCOMPARE(model.headerData(EquivalentsModel::Sidewall, Qt::Horizontal, Qt::ToolTipRole).toString(),
            "L’indice de charge et le symbole de vitesse que le flanc doit porter au moins pour remplacer le pneu "
            "d’origine");
        static const QRegularExpression rims(QStringLiteral("^(\\d+(?:\\.5)?) à (\\d+(?:\\.5)?)$"));
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString text = cell(*shown.table, row, EquivalentsModel::Rims);
            QCOMPARE(cell(*shown.table, row, EquivalentsModel::Sidewall), cellText);
            for (const int column : {EquivalentsModel::Sidewall, EquivalentsModel::Rims}) {
                const QString tip = model.index(row, column).data(Qt::ToolTipRole).toString();
                QVERIFY2(tip.startsWith(tipStart), qPrintable(tip));
                // The same rims in the column and the tooltip, in the C
                // locale's figures.
                const QRegularExpressionMatch match = rims.match(text);
                QVERIFY2(match.hasMatch(), qPrintable(text));
                QVERIFY2(tip.endsWith(QStringLiteral("Jantes admises : de %1 à %2 pouces (ETRTO).")
                                          .arg(match.captured(1), match.captured(2))),
                    qPrintable(tip));
            }
            QVERIFY(model.index(row, EquivalentsModel::Sidewall).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                & Qt::AlignLeft);
            QVERIFY(model.index(row, EquivalentsModel::Rims).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                & Qt::AlignRight);
        }
        // 225/50 R16, first under the rule, goes on 6 to 8 inches
        // (MAK's table of the ETRTO's rims).
        if (criterion.startsWith("Règle"))
            QCOMPARE(cell(*shown.table, 0, EquivalentsModel::Rims), "6 à 8");
    }

    // Ctrl+C copies the list as shown, as text: the title, what it holds,
    // a line per row in the list's order and rims, and the note.
    void copiesTheList()
    {
        Shown shown({205, 55, 16}, {205, 55, 16}, Shown::initialCriterion);
        shown.window.showSizes(marked("205/55 R16 91V"), sizeOf({205, 55, 16}));
        auto *rim = shown.window.findChild<QComboBox *>("wheelSizeChoice");
        rim->setCurrentText("R17");
        QGuiApplication::clipboard()->clear();
        shown.table->setFocus();
        QTest::keyClick(shown.table, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        const int rows = shown.table->model()->rowCount();
        QVERIFY(rows >= 2);
        // With the sidewall's needs, the heading row, the note and the
        // closing newline.
        QCOMPARE(lines.size(), rows + 6);
        QCOMPARE(lines.at(0), "Dimensions équivalentes à 205/55 R16 91V");
        QCOMPARE(lines.at(1),
            QStringLiteral("%1 dimensions équivalentes à 205/55 R16 selon la règle TNPF des pneus été, parmi celles "
                           "que l’ETRTO normalise.")
                .arg(rows));
        QCOMPARE(lines.at(2), "Le flanc doit porter : au moins 91 (615 kg), au moins V.");
        QCOMPARE(lines.at(3), "Dimension : Diamètre (écart) ; Vitesse réelle à 100 km/h au compteur ; Jantes admises");
        for (int row = 0; row < rows; ++row) {
            const auto at = [&shown, row](int column) { return cell(*shown.table, row, column); };
            // The list's cell holds its percent to the figure; the copy
            // writes the ordinary space of sentences.
            QCOMPARE(lines.at(row + 4),
                QStringLiteral("%1 : %2 mm (%3) ; %4 km/h ; %5 pouces")
                    .arg(at(EquivalentsModel::SizeText), at(EquivalentsModel::Diameter),
                        at(EquivalentsModel::Change).replace(QChar(0x00A0), QLatin1Char(' ')),
                        at(EquivalentsModel::TrueSpeed), at(EquivalentsModel::Rims)));
            QVERIFY(at(EquivalentsModel::SizeText).endsWith(" R17"));
        }
        QVERIFY(lines.at(rows + 4).startsWith("Le flanc du pneu de remplacement doit porter "));
        QVERIFY(lines.at(rows + 5).isEmpty());
    }

    // The box widens the search to every size of the tables and back; with
    // it unticked, an empty list suggests it.
    void allSizesBox()
    {
        Shown shown({215, 60, 16}, {215, 60, 16}, Shown::initialCriterion);
        auto *box = shown.window.findChild<QCheckBox *>("allSizesBox");
        QCOMPARE(box->text(), "&Toutes les dimensions des tables");
        const auto widths = [&shown] {
            QSet<int> found;
            for (int row = 0; row < shown.table->model()->rowCount(); ++row)
                found << std::get<0>(designation(cell(*shown.table, row, EquivalentsModel::SizeText)));
            return found;
        };
        const int etrto = shown.table->model()->rowCount();
        QVERIFY(etrto > 0);
        for (const int width : {190, 220, 230})
            QVERIFY(!widths().contains(width));
        for (int row = 0; row < etrto; ++row) {
            const auto [width, ratio, rim] = designation(cell(*shown.table, row, EquivalentsModel::SizeText));
            QVERIFY(etrtoStandardises(sizeOf({width, ratio, static_cast<float>(rim)})));
        }
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        QVERIFY(shown.table->model()->rowCount() > etrto);
        QVERIFY(widths().contains(220) && widths().contains(230));
        QCOMPARE(shown.table->currentIndex().row(), 0);
        box->click();
        QCOMPARE(shown.table->model()->rowCount(), etrto);

        // 345/85 R22 is no size the ETRTO lists.
        shown.window.showSizes(sizeOf({345, 85, 22}), sizeOf({205, 55, 16}));
        shown.window.findChild<QComboBox *>("toleranceChoice")->setCurrentText("±3\u00A0%");
        QCOMPARE(labelText(shown.window, "noResultLabel"),
            "Aucune autre dimension n’est à ±3\u00A0% de 345/85 R22. Essayez une tolérance plus large ou toutes les "
            "dimensions des tables.");
        box->click();
        QCOMPARE(shown.table->model()->rowCount(), 3);
    }

    // The buttons save the list as PDF and print it, through the choosers
    // tests put in; a file name the user gives without ".pdf" gets it.
    void savesAndPrints()
    {
        Shown shown({205, 55, 16}, {205, 55, 16}, Shown::initialCriterion);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString suggested;
        shown.window.setFileChooser([&](QWidget *, const QString &name) {
            suggested = name;
            return folder.filePath("liste");
        });
        QTest::mouseClick(shown.window.findChild<QPushButton *>("saveButton"), Qt::LeftButton);
        QVERIFY2(suggested.endsWith("/equivalences-205-55_R16.pdf"), qPrintable(suggested));
        QFile saved(folder.filePath("liste.pdf"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.read(5) == "%PDF-");

        bool asked = false;
        shown.window.setPrinterChooser([&](QWidget *, QPrinter &printer) {
            asked = true;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder.filePath("imprime.pdf"));
            return true;
        });
        QTest::keyClick(shown.table, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(asked);
        QFile printed(folder.filePath("imprime.pdf"));
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == "%PDF-");
        QVERIFY(printed.size() > 1000);
    }

    // Run again with QT_SCALE_FACTOR=2: every text fits its control and
    // every column fits the table.
    void fitsWithoutClipping()
    {
        Shown shown({205, 55, 15}, {205, 55, 15});
        frmEquivalents &equivalents = shown.window;
        const QRect screen = equivalents.screen()->availableGeometry();
        QVERIFY(equivalents.width() >= equivalents.minimumSizeHint().width());
        QVERIFY(equivalents.height() >= equivalents.minimumSizeHint().height());
        // The off-screen display halved by the scale is smaller than the
        // window can be; on any screen that can hold it, it is all on it.
        if (screen.width() >= equivalents.minimumSizeHint().width()
            && screen.height() >= equivalents.minimumSizeHint().height())
            QVERIFY(screen.contains(equivalents.geometry()));
        for (const char *name : {"referenceLabel", "toleranceChoice", "wheelSizeChoice", "overlayBox", "tyrePicture"}) {
            const auto *control = equivalents.findChild<QWidget *>(name);
            QVERIFY2(control->width() >= control->minimumSizeHint().width(), name);
            QVERIFY2(control->height() >= control->minimumSizeHint().height(), name);
        }
        const QHeaderView *header = shown.table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column)
            QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
        QVERIFY(header->height() >= header->sizeHint().height());
        QVERIFY2(shown.table->viewport()->width() >= header->length(),
            qPrintable(QStringLiteral("%1 px for %2").arg(shown.table->viewport()->width()).arg(header->length())));
        const QFontMetrics metrics(shown.table->font());
        QVERIFY(shown.table->rowHeight(0) >= metrics.height());
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestFrmEquivalents)
#include "tst_frm_equivalents.moc"
