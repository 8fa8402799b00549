// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_tables.h"

#include <QTest>

using namespace tyrecompare;

class TestSizeTables : public QObject
{
    Q_OBJECT

private slots:
    void boundsAndDefaults()
    {
        const SizeTables tables = SizeTables::filled();
        QCOMPARE(tables.WidthTable.lowerBound(), 1);
        QCOMPARE(tables.WidthTable.upperBound(), 26);
        QCOMPARE(tables.RatioTable.upperBound(), 13);
        QCOMPARE(tables.WheelSizeTable.upperBound(), 14);

        QCOMPARE(tables.WidthTable(tables.WidthTable.defaultPosition()), 205);
        QCOMPARE(tables.RatioTable(tables.RatioTable.defaultPosition()), 55);
        QCOMPARE(tables.WheelSizeTable(tables.WheelSizeTable.defaultPosition()), 15.0f);

        QCOMPARE(tables.WidthTable(1), 125);
        QCOMPARE(tables.WidthTable(26), 345);
        QCOMPARE(tables.RatioTable(1), 25);
        QCOMPARE(tables.RatioTable(13), 85);
        QCOMPARE(tables.WheelSizeTable(1), 10.0f);
        QCOMPARE(tables.WheelSizeTable(14), 22.0f);
    }

    void emptyUntilFilled()
    {
        SizeTables tables;
        QCOMPARE(tables.WidthTable(10), 0);
        tables.fill();
        QCOMPARE(tables.WidthTable(10), 205);
    }

    // The steps are irregular; every neighbouring pair is checked against
    // the step the catalogue of sizes has there.
    void irregularSteps()
    {
        const SizeTables tables = SizeTables::filled();
        const auto &w = tables.WidthTable;
        for (Position p = 2; p <= w.upperBound(); ++p) {
            const int previous = w(static_cast<Position>(p - 1));
            const int step = w(p) - previous;
            const bool fiveStep = (previous >= 185 && previous < 195) || (previous >= 215 && previous < 235);
            QCOMPARE(step, fiveStep ? 5 : 10);
        }
        QCOMPARE(w(9), 195);
        QCOMPARE(w(8), 190);
        QCOMPARE(w(11), 215);

        const auto &r = tables.RatioTable;
        for (Position p = 2; p <= r.upperBound(); ++p)
            QCOMPARE(r(p) - r(static_cast<Position>(p - 1)), 5);

        const auto &rim = tables.WheelSizeTable;
        QCOMPARE(rim(2), 12.0f); // no 11-inch rim
        QCOMPARE(rim(7), 16.5f);
        QCOMPARE(rim(9), 17.5f);
        for (Position p = 2; p <= rim.upperBound(); ++p)
            QVERIFY(rim(p) > rim(static_cast<Position>(p - 1)));
    }
};

QTEST_APPLESS_MAIN(TestSizeTables)
#include "tst_size_tables.moc"
