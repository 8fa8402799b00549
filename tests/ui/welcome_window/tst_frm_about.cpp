// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrast.h"
#include "frm_about.h"
#include "gui_test_main.h"
#include "metrics.h"

#include "build_info.h"

#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <functional>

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

// A dark tyre on a transparent square, as the program's icon is.
QPixmap darkTyre()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if ((x - 15.5) * (x - 15.5) + (y - 15.5) * (y - 15.5) <= 15.5 * 15.5)
                image.setPixel(x, y, qRgba(35, 35, 35, 255));
        }
    return QPixmap::fromImage(image);
}

using testsupport::contrast;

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

// Calls back whenever the widget is about to paint.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *widget, std::function<void()> painting)
        : m_painting(std::move(painting))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painting();
        return false;
    }

private:
    std::function<void()> m_painting;
};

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

    // A maker line of up to 60 characters shows whole: the font shrinks as
    // far as it must, the line going on two where that keeps it larger.
    void longMakerLine_data()
    {
        QTest::addColumn<QString>("makerLine");
        QTest::addColumn<int>("lines");
        QTest::newRow("the build's own") << QString::fromUtf8(buildinfo::makerLine) << 3;
        QTest::newRow("33 characters") << "© 2026 Garage Dupont & Fils, Lyon" << 4;
        QTest::newRow("60 characters") << "© 2026 Garage Dupont & Fils, 14 rue Garibaldi, 69006 Lyon 6e" << 4;
        QTest::newRow("one long word") << "©2026-Garage-Dupont-et-Fils-Lyon" << 3;
    }
    void longMakerLine()
    {
        QFETCH(QString, makerLine);
        QFETCH(int, lines);
        frmAbout about(iconPicture(), 10s, makerLine);
        auto *message = about.findChild<QLabel *>("lblMessage");
        // Fitted once the box is on its way to the screen, before the text
        // is first painted.
        QString firstPainted;
        PaintWatch watch(message, [&] {
            if (firstPainted.isEmpty())
                firstPainted = message->text() + QString::number(message->font().pixelSize());
        });
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTRY_VERIFY(!firstPainted.isEmpty());
        QCOMPARE(firstPainted, message->text() + QString::number(message->font().pixelSize()));
        const QStringList shown = message->text().split("\r\n");
        QCOMPARE(shown.size(), lines);
        QCOMPARE(shown.mid(2).join(' '), makerLine);
        QCOMPARE(QAccessible::queryAccessibleInterface(message)->text(QAccessible::Name), message->text());
        // Every line whole, measured as drawn on this screen.
        const QFontMetricsF metrics(message->font(), message);
        for (const QString &line : shown)
            QVERIFY2(metrics.horizontalAdvance(line) <= message->contentsRect().width(),
                qPrintable(QStringLiteral("%1: %2 px in %3")
                               .arg(line)
                               .arg(metrics.horizontalAdvance(line))
                               .arg(message->contentsRect().width())));
        QVERIFY(lines * metrics.lineSpacing() <= message->contentsRect().height());
        QVERIFY(message->font().pixelSize() <= 11);
        QVERIFY(message->font().pixelSize() >= minimumFittedPixelSize);
        if (makerLine == QString::fromUtf8(buildinfo::makerLine))
            QCOMPARE(message->font().pixelSize(), 11);
    }

    // The dark icon keeps its outline on a dark face as on a light one.
    void iconStandsOut_data()
    {
        QTest::addColumn<QColor>("face");
        QTest::newRow("light") << QColor(239, 239, 239);
        QTest::newRow("dark") << QColor(53, 53, 53);
        QTest::newRow("high contrast dark") << QColor(Qt::black);
    }
    void iconStandsOut()
    {
        QFETCH(QColor, face);
        frmAbout about(darkTyre(), 50ms);
        QPalette palette = about.palette();
        palette.setColor(QPalette::Window, face);
        about.setPalette(palette);
        const QImage shot = about.grab().toImage();
        const qreal scale = shot.devicePixelRatio();
        const QRect icon = about.findChild<QLabel *>("imaApplicationIcon")->geometry();
        // Just inside the tyre's edge and just outside it, on four sides.
        const QPointF centre = QRectF(icon).center();
        for (const QPointF direction : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
            const QColor tyre = shot.pixelColor(((centre + direction * 13.5) * scale).toPoint());
            const QColor around = shot.pixelColor(((centre + direction * 16.5) * scale).toPoint());
            const double ratio = contrast(tyre, around);
            // 3:1, WCAG's least for the parts of a picture that matter.
            QVERIFY2(ratio >= 3,
                qPrintable(QStringLiteral("%1 against %2: %3:1").arg(tyre.name(), around.name()).arg(ratio)));
        }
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
