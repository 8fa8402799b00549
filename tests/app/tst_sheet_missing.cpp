// SPDX-License-Identifier: GPL-3.0-or-later
// The program whose sheet module cannot be found: each way to the sheet says
// so over the window it was asked from, and the program goes on.
#include "frm_equivalents.h"
#include "frm_main.h"
#include "gui_test_main.h"
#include "sheet_module.h"
#include "started_main_window.h"
#include "window_coordinator.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace tyrecompare;

namespace tyrecompare {

// Stands in for the loader, as when the module is missing.
const SheetModule *sheetModule(QString *whyNot)
{
    if (whyNot)
        *whyNot = QStringLiteral("tyrecompare-sheet.so est introuvable");
    return nullptr;
}

} // namespace tyrecompare

namespace {

struct Warning
{
    QString text;
    QWidget *over = nullptr;
};

// Answers the message box that the next step shows, and says what it read.
Warning answerWarning(const std::function<void()> &step)
{
    Warning seen;
    QTimer::singleShot(0, [&seen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = {box->text(), box->parentWidget()};
            box->accept();
        }
    });
    step();
    return seen;
}

} // namespace

class TestSheetMissing : public QObject
{
    Q_OBJECT

private slots:
    void fromTheMainWindow()
    {
        auto main = testsupport::startedWindow();
        WindowCoordinator coordinator(*main);
        const Warning warning = answerWarning([&] { QTest::keyClick(main.get(), Qt::Key_F, Qt::ControlModifier); });
        QCOMPARE(warning.text,
            QStringLiteral("La fiche de comparaison ne peut pas s’ouvrir\u00A0: tyrecompare-sheet.so est "
                           "introuvable."));
        QCOMPARE(warning.over, main.get());
        QVERIFY(!coordinator.sheet());
        QVERIFY(main->isVisible());
    }

    void fromTheEquivalents()
    {
        auto main = testsupport::startedWindow();
        WindowCoordinator coordinator(*main);
        QTest::keyClick(main.get(), Qt::Key_E, Qt::ControlModifier);
        frmEquivalents *equivalents = coordinator.equivalents();
        QVERIFY(equivalents);
        auto *table = equivalents->findChild<QTableView *>("grdSizes");
        table->setCurrentIndex(table->model()->index(0, 0));
        auto *button = equivalents->findChild<QPushButton *>("cmdSheet");
        // Twice: a second request finds the same answer, and no window.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // As when the user clicks in it.
            QApplication::setActiveWindow(equivalents);
            QTRY_COMPARE(QApplication::activeWindow(), equivalents);
            const Warning warning = answerWarning([&] { QTest::mouseClick(button, Qt::LeftButton); });
            QVERIFY(warning.text.contains(QStringLiteral("introuvable")));
            QCOMPARE(warning.over, equivalents);
            QVERIFY(!coordinator.sheet());
        }
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestSheetMissing)
#include "tst_sheet_missing.moc"
