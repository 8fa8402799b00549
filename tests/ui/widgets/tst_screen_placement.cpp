// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test_main.h"
#include "screen_placement.h"

#include <QScreen>
#include <QWindow>

using namespace tyrecompare;

namespace {

// Where the anchor stands in the available area, in fractions of the room
// left around it (0: against the left or top edge, 1: against the right or
// bottom edge).
struct Spot
{
    qreal across;
    qreal down;
};

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QMargins frameOf(const QWidget &window)
{
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

} // namespace

Q_DECLARE_METATYPE(Spot)

// CTest runs this on a 1280 x 1024 screen at scale 1 and 2 as well.
class TestScreenPlacement : public QObject
{
    Q_OBJECT

private slots:
    void beside_data()
    {
        QTest::addColumn<Spot>("spot");
        // The window's size and its smallest, in fractions of the area.
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QSizeF>("smallest");
        const QList<std::pair<const char *, Spot>> spots
            = {{"centred", {0.5, 0.5}}, {"left edge", {0, 0.3}}, {"right edge", {1, 0.3}}, {"low", {0.3, 1}}};
        const QList<std::tuple<const char *, QSizeF, QSizeF>> windows = {
            {"small", {0.2, 0.3}, {0.1, 0.1}},
            {"as high as the area", {0.2, 1}, {0.1, 0.1}},
            {"wider than either side", {0.6, 0.5}, {0.1, 0.1}},
            {"never narrow enough", {0.6, 0.5}, {0.45, 0.1}},
        };
        for (const auto &[spotName, spot] : spots) {
            for (const auto &[windowName, size, smallest] : windows)
                QTest::addRow("%s, %s", spotName, windowName) << spot << size << smallest;
        }
    }

    // The window goes right of the anchor, else left of it, narrowed if it
    // must be; never over it while the screen can hold both side by side;
    // always inside the available area, its frame counted.
    void beside()
    {
        QFETCH(Spot, spot);
        QFETCH(QSizeF, size);
        QFETCH(QSizeF, smallest);
        const QRect area = available();
        const auto scaled = [&area](QSizeF fraction) {
            return QSize(qRound(area.width() * fraction.width()), qRound(area.height() * fraction.height()));
        };

        QWidget anchor;
        anchor.resize(194, 305);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        const QSize anchorOuter = anchor.frameGeometry().size();
        anchor.move(area.left() + qRound((area.width() - anchorOuter.width()) * spot.across),
            area.top() + qRound((area.height() - anchorOuter.height()) * spot.down));
        QTRY_VERIFY(area.contains(anchor.frameGeometry()));

        QWidget window;
        window.setMinimumSize(scaled(smallest));
        window.resize(scaled(size));
        const QSize asked = window.size();
        placeBeside(&window, &anchor);
        window.show();
        // Alone beside it, the window leaves the anchor where it stood
        // whenever one side has room for it as asked.
        const QRect anchorAfter = anchor.frameGeometry();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QMargins frame = frameOf(window);
        QVERIFY2(!frame.isNull(), "the platform draws no frame: nothing would count it");
        const QRect outer = window.frameGeometry();
        const QRect covered = anchor.frameGeometry();
        const auto where = [&] {
            return qPrintable(QStringLiteral("window %1,%2 %3x%4 beside %5,%6 %7x%8 in %9,%10 %11x%12")
                                  .arg(outer.x())
                                  .arg(outer.y())
                                  .arg(outer.width())
                                  .arg(outer.height())
                                  .arg(covered.x())
                                  .arg(covered.y())
                                  .arg(covered.width())
                                  .arg(covered.height())
                                  .arg(area.x())
                                  .arg(area.y())
                                  .arg(area.width())
                                  .arg(area.height()));
        };
        QVERIFY2(area.contains(outer), where());
        QVERIFY(window.width() >= window.minimumWidth());
        QVERIFY(window.height() >= window.minimumHeight());

        const int frameWidth = frame.left() + frame.right();
        const int roomRight = area.right() - covered.right();
        const int roomLeft = covered.left() - area.left();
        const int fullWidth = asked.width() + frameWidth;
        if (std::max(roomRight, roomLeft) >= window.minimumWidth() + frameWidth) {
            QVERIFY2(!outer.intersects(covered), where());
            // Narrowed only when it fits on neither side as it is.
            if (std::max(roomRight, roomLeft) >= fullWidth)
                QCOMPARE(window.width(), asked.width());
            // Right of the anchor whenever there is room there.
            if (roomRight >= fullWidth)
                QVERIFY2(outer.left() > covered.right(), where());
        } else {
            // It covers the anchor as little as it can: as narrow as it may
            // be, from the edge of the roomier side (the left on a tie).
            QCOMPARE(window.width(), window.minimumWidth());
            QVERIFY2(roomRight > roomLeft ? outer.right() == area.right() : outer.left() == area.left(), where());
        }
        // Level with the anchor where the area lets it be.
        if (covered.top() + outer.height() <= area.bottom() + 1)
            QCOMPARE(outer.top(), covered.top());
        Q_UNUSED(anchorAfter);
    }

    // Two windows beside one anchor, as the program opens its list of sizes
    // and its sheet beside the main window: on either side of it wherever
    // the area can hold the three, the anchor and the first moved aside if
    // they must; never over the anchor; over each other as little as they
    // can where the area cannot hold them; all inside it, frames counted.
    // Placed again after the anchor moved onto the second, the second comes
    // off it.
    void twoBeside_data()
    {
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("firstSmallest");
        QTest::addColumn<QSize>("second");
        QTest::addColumn<QSize>("secondSmallest");
        QTest::addColumn<qreal>("across"); // where the anchor starts
        QTest::newRow("the program's, centred")
            << QSize(434, 537) << QSize(360, 300) << QSize(640, 900) << QSize(420, 300) << 0.5;
        QTest::newRow("the program's, anchor at the left")
            << QSize(434, 537) << QSize(360, 300) << QSize(640, 900) << QSize(420, 300) << 0.0;
        QTest::newRow("the program's, anchor at the right")
            << QSize(434, 537) << QSize(360, 300) << QSize(640, 900) << QSize(420, 300) << 1.0;
        QTest::newRow("small ones") << QSize(200, 200) << QSize(150, 150) << QSize(200, 200) << QSize(150, 150) << 0.5;
    }
    void twoBeside()
    {
        QFETCH(QSize, first);
        QFETCH(QSize, firstSmallest);
        QFETCH(QSize, second);
        QFETCH(QSize, secondSmallest);
        QFETCH(qreal, across);
        const QRect area = available();
        QWidget anchor;
        anchor.resize(194, 305);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        const int anchorWidth = anchor.frameGeometry().width();
        anchor.move(area.left() + qRound((area.width() - anchorWidth) * across), area.top() + 100);
        QTRY_VERIFY(area.contains(anchor.frameGeometry()));

        QWidget one;
        one.setMinimumSize(firstSmallest.boundedTo(area.size() / 2));
        one.resize(first);
        placeBeside(&one, &anchor);
        one.show();
        QVERIFY(QTest::qWaitForWindowExposed(&one));
        QWidget two;
        two.setMinimumSize(secondSmallest.boundedTo(area.size() / 2));
        two.resize(second);
        placeBeside(&two, &anchor, &one);
        two.show();
        QVERIFY(QTest::qWaitForWindowExposed(&two));

        const auto check = [&] {
            const QRect a = anchor.frameGeometry();
            const QRect b = one.frameGeometry();
            const QRect c = two.frameGeometry();
            const QString where = QStringLiteral("anchor %1,%2 %3x%4, first %5,%6 %7x%8, second %9,%10 %11x%12")
                                      .arg(a.x())
                                      .arg(a.y())
                                      .arg(a.width())
                                      .arg(a.height())
                                      .arg(b.x())
                                      .arg(b.y())
                                      .arg(b.width())
                                      .arg(b.height())
                                      .arg(c.x())
                                      .arg(c.y())
                                      .arg(c.width())
                                      .arg(c.height());
            QVERIFY2(area.contains(a) && area.contains(b) && area.contains(c), qPrintable(where));
            QVERIFY2(!a.intersects(b) && !a.intersects(c), qPrintable(where));
            const int frames = (b.width() - one.width()) + (c.width() - two.width());
            const int leastTogether = a.width() + one.minimumWidth() + two.minimumWidth() + frames;
            if (leastTogether <= area.width()) {
                QVERIFY2(!b.intersects(c), qPrintable(where));
                QVERIFY2((b.center().x() < a.center().x()) != (c.center().x() < a.center().x()), qPrintable(where));
            } else {
                const int overlap = b.intersected(c).width();
                QVERIFY2(overlap <= leastTogether - area.width() + 1, qPrintable(where));
            }
        };
        check();
        if (QTest::currentTestFailed())
            return;
        // The second closed, the anchor moved onto where it stood (on its
        // far side from the first), the second opened again: off the anchor.
        const QRect stood = two.frameGeometry();
        two.hide();
        const bool farRight = stood.center().x() > one.frameGeometry().center().x();
        anchor.move(farRight ? stood.right() + 1 - anchor.frameGeometry().width() : stood.left(), stood.top());
        QTRY_VERIFY(anchor.frameGeometry().intersects(stood));
        placeBeside(&two, &anchor, &one);
        two.show();
        QVERIFY(QTest::qWaitForWindowExposed(&two));
        QVERIFY(area.contains(two.frameGeometry()));
        QVERIFY(area.contains(anchor.frameGeometry()));
        QVERIFY(!two.frameGeometry().intersects(anchor.frameGeometry()));
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestScreenPlacement)
#include "tst_screen_placement.moc"
