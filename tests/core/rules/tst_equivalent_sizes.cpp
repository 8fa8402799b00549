// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalent_sizes.h"
#include "fake_view.h"

#include <QTest>

#include <cmath>
#include <set>
#include <tuple>

using namespace tyrecompare;

namespace {

using testsupport::sizeOf;

QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// One row as the window lists it: size, diameter, circumference, change of
// diameter and the true speed at 100 km/h on the speedometer.
QString rowText(const EquivalentSize &row)
{
    return QStringList{q(sizeText(row.tyre.size)), q(formatOneDecimal(row.tyre.diameter, ".")),
        q(formatOneDecimal(row.tyre.circumference, ".")), q(formatPercent(row.change, ".")),
        q(formatOneDecimal(row.trueSpeed, "."))}
        .join(' ');
}

// The diameter and change written out again here, from the tables'
// plain values, so that the search is checked against arithmetic it does
// not share.
float independentDiameter(double width, double ratio, float rim)
{
    return static_cast<float>(width * ratio / 50.0 + static_cast<double>(rim) * 25.4);
}

} // namespace

class TestEquivalentSizes : public QObject
{
    Q_OBJECT

private slots:
    // Expected rows worked out apart from this program; the first rows only
    // when the list is long.
    void knownReferences_data()
    {
        QTest::addColumn<Size>("reference");
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("firstRows");

        QTest::newRow("smallest size, 1 %: nothing fits") << Size{125, 25, 10} << 0.01f << 0 << QStringList{};
        QTest::newRow("smallest size, 2 %")
            << Size{125, 25, 10} << 0.02f << 1 << QStringList{"135/25 R10 321.5 1010.0 1.6% 101.6"};
        QTest::newRow("largest size, 1 %: nothing fits") << Size{345, 85, 22} << 0.01f << 0 << QStringList{};
        // 1111.3 mm against 1145.3 mm is 2.97 % smaller: on the edge, in.
        QTest::newRow("largest size, 3 %")
            << Size{345, 85, 22} << 0.03f << 3
            << QStringList{"335/85 R22 1128.3 3544.7 -1.5% 98.5", "345/85 R21 1119.9 3518.3 -2.2% 97.8",
                   "325/85 R22 1111.3 3491.3 -3.0% 97.0"};
        // Equal changes are ordered by rim, then width, then ratio; a small
        // negative change is written without its sign.
        QTest::newRow("205/55 R16, 1 %") << Size{205, 55, 16} << 0.01f << 167
                                         << QStringList{"315/60 R10 632.0 1985.5 0.0% 100.0",
                                                "125/75 R17.5 632.0 1985.5 0.0% 100.0",
                                                "155/40 R20 632.0 1985.5 0.0% 100.0",
                                                "125/80 R17 631.8 1984.9 0.0% 100.0",
                                                "335/45 R13 631.7 1984.5 0.0% 100.0"};
        QTest::newRow("205/55 R15, 3 %: same diameter first")
            << Size{205, 55, 15} << 0.03f << 459
            << QStringList{"235/75 R10 606.5 1905.4 0.0% 100.0", "135/60 R17.5 606.5 1905.4 0.0% 100.0",
                   "125/80 R16 606.4 1905.1 0.0% 100.0"};
    }
    void knownReferences()
    {
        QFETCH(Size, reference);
        QFETCH(float, tolerance);
        QFETCH(int, count);
        QFETCH(QStringList, firstRows);
        const auto found = findEquivalentSizes(SizeTables::filled(), sizeOf(reference), tolerance);
        QCOMPARE(static_cast<int>(found.size()), count);
        for (int i = 0; i < firstRows.size(); ++i)
            QCOMPARE(rowText(found[static_cast<std::size_t>(i)]), firstRows[i]);
    }

    // One reference checked against every size the tables can form: all
    // those within the tolerance are listed, none outside it, each once, in
    // order, and each shows what the refresh shows for that pair.
    void exhaustivePass()
    {
        const SizeTables tables = SizeTables::filled();
        const Size reference{205, 55, 16};
        const TyreSize referenceSize = sizeOf(reference);
        const float tolerance = 0.03f;
        const float referenceDiameter = independentDiameter(reference.width, reference.ratio, reference.rim);

        std::set<std::tuple<int, int, int>> expected;
        for (Position w = 1; w <= 26; ++w) {
            for (Position r = 1; r <= 13; ++r) {
                for (Position s = 1; s <= 14; ++s) {
                    if (tables.lookUpSize(w, r, s) == referenceSize)
                        continue;
                    const float diameter
                        = independentDiameter(tables.widths(w), tables.ratios(r), tables.wheelSizes(s));
                    const auto change
                        = static_cast<float>((static_cast<double>(diameter) - static_cast<double>(referenceDiameter))
                            / static_cast<double>(referenceDiameter));
                    if (std::fabs(change) <= tolerance)
                        expected.insert({w, r, s});
                }
            }
        }

        const auto found = findEquivalentSizes(tables, referenceSize, tolerance);
        std::set<std::tuple<int, int, int>> listed;
        const Comparison comparison{tables, false};
        FakeView view;
        view.place(LeftColumn, referenceSize);
        const auto order = [](const EquivalentSize &row) {
            const TyreSize &size = row.tyre.size;
            return std::tuple(std::fabs(row.change), size.wheelSizePosition, size.widthPosition, size.ratioPosition);
        };
        for (std::size_t i = 0; i < found.size(); ++i) {
            const EquivalentSize &row = found[i];
            const TyreSize &size = row.tyre.size;
            listed.insert({size.widthPosition, size.ratioPosition, size.wheelSizePosition});
            QVERIFY(std::fabs(row.change) <= tolerance);
            const QString percent = q(formatPercent(row.change, "."));
            QVERIFY2(std::fabs(percent.chopped(1).toDouble()) <= 3.0, qPrintable(percent));

            view.place(RightColumn, size);
            const std::optional<ComparisonFigures> figures = comparison.refresh(view);
            QVERIFY(figures);
            QCOMPARE(row.change, figures->change);
            QCOMPARE(row.trueSpeed, figures->trueSpeedAtHundred);
            QCOMPARE(q(formatOneDecimal(row.tyre.diameter, ".")), q(view.columns[RightColumn].diameterText));
            QCOMPARE(q(formatOneDecimal(row.tyre.circumference, ".")), q(view.columns[RightColumn].circumferenceText));
            QCOMPARE(q(formatGeneral(size.wheelSize, ".")), q(view.columns[RightColumn].wheelSizeText));

            if (i > 0)
                QVERIFY(order(found[i - 1]) < order(row));
        }
        QCOMPARE(listed.size(), found.size());
        QCOMPARE(listed, expected);
        QCOMPARE(found.size(), std::size_t{500});
    }

    void sizeTexts_data()
    {
        QTest::addColumn<Size>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rim");
        QTest::newRow("default") << Size{205, 55, 15} << "205/55 R15"
                                 << "R15";
        QTest::newRow("half-inch rim") << Size{225, 45, 16.5f} << "225/45 R16.5"
                                       << "R16.5";
        QTest::newRow("largest") << Size{345, 85, 22} << "345/85 R22"
                                 << "R22";
    }
    void sizeTexts()
    {
        QFETCH(Size, size);
        QTEST(q(sizeText(sizeOf(size))), "text");
        QTEST(q(wheelSizeText(sizeOf(size).wheelSize)), "rim");
    }
};

QTEST_APPLESS_MAIN(TestEquivalentSizes)
#include "tst_equivalent_sizes.moc"
