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
        QCOMPARE(tables.widths.lowerBound(), 1);
        QCOMPARE(tables.widths.upperBound(), 26);
        QCOMPARE(tables.ratios.upperBound(), 13);
        QCOMPARE(tables.wheelSizes.upperBound(), 14);

        QCOMPARE(tables.widths(tables.widths.defaultPosition()), 205);
        QCOMPARE(tables.ratios(tables.ratios.defaultPosition()), 55);
        QCOMPARE(tables.wheelSizes(tables.wheelSizes.defaultPosition()), 15.0f);

        QCOMPARE(tables.widths(1), 125);
        QCOMPARE(tables.widths(26), 345);
        QCOMPARE(tables.ratios(1), 25);
        QCOMPARE(tables.ratios(13), 85);
        QCOMPARE(tables.wheelSizes(1), 10.0f);
        QCOMPARE(tables.wheelSizes(14), 22.0f);
    }

    void emptyUntilFilled()
    {
        SizeTables tables;
        QCOMPARE(tables.widths(10), 0);
        tables.fill();
        QCOMPARE(tables.widths(10), 205);
    }

    // The steps are irregular; every neighbouring pair is checked against
    // the step the catalogue of sizes has there.
    void irregularSteps()
    {
        const SizeTables tables = SizeTables::filled();
        const auto &w = tables.widths;
        for (Position p = 2; p <= w.upperBound(); ++p) {
            const int previous = w(static_cast<Position>(p - 1));
            const int step = w(p) - previous;
            const bool fiveStep = (previous >= 185 && previous < 195) || (previous >= 215 && previous < 235);
            QCOMPARE(step, fiveStep ? 5 : 10);
        }
        QCOMPARE(w(9), 195);
        QCOMPARE(w(8), 190);
        QCOMPARE(w(11), 215);

        const auto &r = tables.ratios;
        for (Position p = 2; p <= r.upperBound(); ++p)
            QCOMPARE(r(p) - r(static_cast<Position>(p - 1)), 5);

        const auto &rim = tables.wheelSizes;
        QCOMPARE(rim(2), 12.0f); // no 11-inch rim
        QCOMPARE(rim(7), 16.5f);
        QCOMPARE(rim(9), 17.5f);
        for (Position p = 2; p <= rim.upperBound(); ++p)
            QVERIFY(rim(p) > rim(static_cast<Position>(p - 1)));
    }
};

QTEST_APPLESS_MAIN(TestSizeTables)
#include "tst_size_tables.moc"
