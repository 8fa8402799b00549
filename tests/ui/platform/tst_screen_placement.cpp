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
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestScreenPlacement)
#include "tst_screen_placement.moc"
