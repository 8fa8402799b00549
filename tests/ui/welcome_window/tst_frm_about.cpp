// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_about.h"
#include "frm_main.h"
#include "gui_test_main.h"
#include "startup.h"

#include "build_info.h"

#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

using namespace tyrecompare;
using namespace std::chrono_literals;

namespace {

QImage designIconImage()
{
    return frmMain::designIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// What a label shows, in device pixels.
QImage shownImage(const QLabel *label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The test program's own name, without ".exe" on Windows.
QString expectedMessage()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + "\r\nA.00.00\r\n"
        + QString::fromUtf8(buildinfo::makerLine);
}

} // namespace

class TestFrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void box()
    {
        frmAbout about(frmMain::designIcon().pixmap(QSize(32, 32)), 50ms);
        QVERIFY(about.windowTitle().isEmpty());
        QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(about.windowFlags().testFlag(Qt::Tool));
        QVERIFY(about.isModal());
        QCOMPARE(about.parentWidget(), nullptr);

        const auto *message = about.findChild<QLabel *>("lblMessage");
        QVERIFY(message);
        QCOMPARE(message->text(), expectedMessage());
        QCOMPARE(message->alignment(), Qt::AlignCenter);
        QCOMPARE(message->font().pixelSize(), 11);

        const auto *icon = about.findChild<QLabel *>("imaApplicationIcon");
        QVERIFY(icon);
        QCOMPARE(shownImage(icon), designIconImage());

        // Client area 2655 x 855 twips inside a one-pixel frame.
        QCOMPARE(about.size(), QSize(177 + 2, 57 + 2));
        QCOMPARE(icon->geometry(), QRect(1 + 8, 1 + 8, 32, 32));
        QCOMPARE(message->geometry(), QRect(1 + 40, 1 + 8, 137, 49));

        // Three lines fit the message label.
        const QFontMetricsF metrics(message->font());
        for (const QString &line : message->text().split("\r\n"))
            QVERIFY(metrics.horizontalAdvance(line) <= message->width());
        QVERIFY(3 * metrics.lineSpacing() <= message->height());

        const QRect screen = about.screen()->geometry();
        QVERIFY(qAbs(about.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(about.frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    // A screen reader finds the box by name and reads its message.
    void accessible()
    {
        frmAbout about(QPixmap{}, 50ms);
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(&about);
        QCOMPARE(box->role(), QAccessible::Dialog);
        QCOMPARE(box->text(QAccessible::Name), "Bienvenue");
        QAccessibleInterface *message = QAccessible::queryAccessibleInterface(about.findChild<QLabel *>("lblMessage"));
        QCOMPARE(message->text(QAccessible::Name), expectedMessage());
        QVERIFY(box->indexOfChild(message) >= 0);
    }

    void readingTimeIsTwoSeconds()
    {
        frmAbout about(QPixmap{});
        const auto *timer = about.findChild<QTimer *>("tmrReadingTime");
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 2000);
        QVERIFY(timer->isActive());
    }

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
        QCOMPARE(shown, designIconImage());
        QVERIFY(window.windowIcon().isNull());
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestFrmAbout)
#include "tst_frm_about.moc"
