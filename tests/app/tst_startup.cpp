// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "frm_about.h"
#include "frm_main.h"
#include "gui_test_main.h"
#include "startup.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <vector>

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

    // Which arguments open the window and which the command line: the
    // toolkit's own options (with their values) still start the window,
    // anything else goes to the command line, which refuses what it does
    // not know instead of ignoring it.
    void commandLineOrWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("commandLine");

        QTest::newRow("no argument") << QStringList{} << false;
        QTest::newRow("toolkit options") << QStringList{"-style", "fusion", "-reverse", "--platform=offscreen"}
                                         << false;
        QTest::newRow("a style named like an option") << QStringList{"-style", "--compare"} << false;
        QTest::newRow("compare") << QStringList{"--compare", "205/55R16", "225/45R17"} << true;
        QTest::newRow("help") << QStringList{"-h"} << true;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << true;
        QTest::newRow("sizes alone") << QStringList{"205/55R16", "225/45R17"} << true;
        QTest::newRow("after a toolkit option") << QStringList{"-reverse", "--version"} << true;
    }
    void commandLineOrWindow()
    {
        QFETCH(QStringList, arguments);
        arguments.prepend("tyrecompare");
        std::vector<QByteArray> bytes;
        for (const QString &argument : arguments)
            bytes.push_back(argument.toUtf8());
        std::vector<const char *> argv;
        for (const QByteArray &argument : bytes)
            argv.push_back(argument.constData());
        QTEST(isCommandLineRun(int(argv.size()), argv.data()), "commandLine");
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
