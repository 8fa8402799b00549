// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_about.h"
#include "frm_main.h"
#include "gui_test_main.h"
#include "startup.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

using namespace tyrecompare;
using namespace std::chrono_literals;

namespace {

// What a label shows, in device pixels.
QImage shownImage(const QLabel *label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // The box comes first and alone; the main window is prepared only once
    // it has gone, and the box cannot be closed early.
    void startUpSequence()
    {
        frmMain window;
        QPointer<frmAbout> box;
        int ticks = 0;
        bool checkedWhileShown = false;
        WelcomeOptions options{200ms, [&](frmAbout &about) {
                                   box = &about;
                                   auto *timer = about.findChild<QTimer *>("tmrReadingTime");
                                   connect(timer, &QTimer::timeout, [&] { ++ticks; });
                                   QTimer::singleShot(20ms, &about, [&] {
                                       QVERIFY(box->isVisible());
                                       QVERIFY(!window.isVisible());
                                       // Not yet prepared: the main window still has its design icon.
                                       QVERIFY(!window.windowIcon().isNull());
                                       QVERIFY(window.windowTitle().isEmpty());
                                       // Neither a close request nor Escape cuts it short.
                                       box->close();
                                       QTest::keyClick(box, Qt::Key_Escape);
                                       QVERIFY(box->isVisible());
                                       checkedWhileShown = true;
                                   });
                               }};
        loadMainWindow(window, options);

        QVERIFY(checkedWhileShown);
        QCOMPARE(ticks, 1);
        QVERIFY(box.isNull()); // unloaded
        QVERIFY(!window.isVisible());
        QCOMPARE(window.findChild<QLabel *>("lblDiameter0")->text(), "606.5");
        QVERIFY(window.windowIcon().isNull());
    }

    // The box shows the main window's design icon, which the window itself
    // no longer carries once it is shown.
    void borrowsDesignIcon()
    {
        frmMain window;
        QImage shown;
        loadMainWindow(window,
            {0ms, [&](frmAbout &about) { shown = shownImage(about.findChild<QLabel *>("imaApplicationIcon")); }});
        QVERIFY(!shown.isNull());
        // On a screen scaled by two the box shows the 64-pixel picture.
        QCOMPARE(shown.width(), qRound(32 * qApp->devicePixelRatio()));
        QCOMPARE(shown, frmMain::designIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32));
        QVERIFY(window.windowIcon().isNull());
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
