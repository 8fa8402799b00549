// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_about.h"
#include "gui_test_main.h"

#include "build_info.h"

#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTimer>

using namespace tyrecompare;
using namespace std::chrono_literals;

namespace {

// A 32-pixel picture for the box to show, as the main window's icon is.
QPixmap iconPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(8 * x, 8 * y, 128, 255));
    return QPixmap::fromImage(image);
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
        frmAbout about(iconPicture(), 50ms);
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
        QCOMPARE(shownImage(icon), iconPicture().toImage().convertToFormat(QImage::Format_ARGB32));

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
};

TYRECOMPARE_GUI_TEST_MAIN(TestFrmAbout)
#include "tst_frm_about.moc"
