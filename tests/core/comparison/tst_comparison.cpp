// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison.h"
#include "fake_view.h"
#include "number_text.h"
#include "std_text.h"

#include <QTest>

using namespace tyrecompare;
using testsupport::q;

namespace {

using testsupport::sizeOf;

void setColumn(FakeView &view, SizeColumn c, Size size)
{
    const TyreSize tyre = sizeOf(size);
    QVERIFY(tyre.widthPosition != 0);
    view.place(c, tyre);
}

} // namespace

class TestComparison : public QObject
{
    Q_OBJECT

private slots:
    void results_data()
    {
        QTest::addColumn<Size>("left");
        QTest::addColumn<Size>("right");
        QTest::addColumn<QString>("leftDiameter");
        QTest::addColumn<QString>("rightDiameter");
        QTest::addColumn<QString>("leftPerimeter");
        QTest::addColumn<QString>("rightPerimeter");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("separator");

        const auto row
            = [](const char *name, Size left, Size right, const QStringList &texts, const QString &separator = ".") {
                  QTest::newRow(name) << left << right << texts[0] << texts[1] << texts[2] << texts[3] << texts[4]
                                      << separator;
              };
        row("defaults", {205, 55, 15}, {205, 55, 15}, {"606.5", "606.5", "1905.4", "1905.4", "0.0%"});
        row("larger right", {205, 55, 15}, {195, 65, 15}, {"606.5", "634.5", "1905.4", "1993.3", "4.4%"});
        // Swapped: the sign turns and the size changes with the divisor.
        row("swapped", {195, 65, 15}, {205, 55, 15}, {"634.5", "606.5", "1993.3", "1905.4", "-4.6%"});
        row("smallest left", {125, 25, 10}, {345, 85, 22}, {"316.5", "1145.3", "994.3", "3598.1", "72.4%"});
        row("largest left", {345, 85, 22}, {125, 25, 10}, {"1145.3", "316.5", "3598.1", "994.3", "-261.9%"});
        row("close sizes", {205, 55, 16}, {225, 45, 17}, {"631.9", "634.3", "1985.2", "1992.7", "0.4%"});
        // Single precision shows: exact decimals would give 2909.7.
        row("335/70 R18", {335, 70, 18}, {325, 60, 22}, {"926.2", "948.8", "2909.8", "2980.8", "2.4%"});
        row("125/35 R12", {125, 35, 12}, {205, 55, 15}, {"392.3", "606.5", "1232.5", "1905.4", "35.3%"});
        // A negative difference that rounds to zero carries no minus sign.
        row("negative zero", {125, 25, 16.5f}, {175, 65, 10}, {"481.6", "481.5", "1513.0", "1512.7", "0.0%"});
        row("positive zero", {175, 65, 10}, {125, 25, 16.5f}, {"481.5", "481.6", "1512.7", "1513.0", "0.0%"});
        // The half-inch rims show their fraction; a whole one shows none.
        row("half-inch rim", {205, 55, 15}, {205, 55, 16.5f}, {"606.5", "644.6", "1905.4", "2025.1", "5.9%"});
        row("other half-inch", {205, 55, 15}, {205, 55, 17.5f}, {"606.5", "670.0", "1905.4", "2104.9", "9.5%"});
        row("French", {205, 55, 15}, {205, 55, 16.5f}, {"606,5", "644,6", "1905,4", "2025,1", "5,9%"}, ",");
    }
    void results()
    {
        QFETCH(Size, left);
        QFETCH(Size, right);
        QFETCH(QString, separator);
        const Comparison comparison{SizeTables::filled(), false};
        FakeView view;
        view.separator = separator.toStdString();
        setColumn(view, LeftColumn, left);
        setColumn(view, RightColumn, right);
        const std::optional<ComparisonFigures> figures = comparison.refresh(view);

        QTEST(q(view.columns[0].diameterText), "leftDiameter");
        QTEST(q(view.columns[1].diameterText), "rightDiameter");
        QTEST(q(view.columns[0].circumferenceText), "leftPerimeter");
        QTEST(q(view.columns[1].circumferenceText), "rightPerimeter");
        QTEST(q(view.differenceText), "difference");
        // The values as written, whole numbers without a separator.
        const std::array<Size, columnCount> sizes = {left, right};
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            QCOMPARE(q(view.columns[c].widthText), QString::number(sizes[c].width));
            QCOMPARE(q(view.columns[c].ratioText), QString::number(sizes[c].ratio));
            QCOMPARE(q(view.columns[c].wheelSizeText), QString::number(sizes[c].rim).replace('.', separator));
        }
        QCOMPARE(view.writes, 11);
        // The figures given back are the ones the texts were written from.
        QVERIFY(figures);
        QCOMPARE(figures->tyres[RightColumn].size, sizeOf(right));
        QCOMPARE(
            q(formatOneDecimal(figures->tyres[LeftColumn].diameter, view.separator)), q(view.columns[0].diameterText));
        QCOMPARE(q(formatPercent(figures->difference, view.separator)), q(view.differenceText));
    }

    // While the bars are being set up their positions are no positions of
    // any table: the refresh must neither read nor write.
    void initialisingGuard()
    {
        Comparison comparison{SizeTables::filled(), true};
        FakeView view;
        view.columns[0] = {32767, 0, -5, "old", "old", "old", "old", "old"};
        view.differenceText = "old";
        QVERIFY(!comparison.refresh(view));
        QCOMPARE(view.writes, 0);
        QCOMPARE(q(view.columns[0].diameterText), "old");
        QCOMPARE(q(view.differenceText), "old");

        comparison.initialising = false;
        setColumn(view, LeftColumn, {205, 55, 15});
        setColumn(view, RightColumn, {205, 55, 15});
        QVERIFY(comparison.refresh(view));
        QCOMPARE(view.writes, 11);
        QCOMPARE(q(view.columns[0].diameterText), "606.5");
    }

    // Sidewall height, revolutions per kilometre and the speedometer at a
    // real 100 km/h, as numbers (the window words them), compared at the one
    // decimal shown.
    void details_data()
    {
        QTest::addColumn<Size>("left");
        QTest::addColumn<Size>("right");
        QTest::addColumn<QStringList>("sidewalls");
        QTest::addColumn<QStringList>("revolutions");
        QTest::addColumn<QString>("trueSpeed"); // with 100 km/h on the left-hand tyre's speedometer
        QTest::addColumn<QString>("change"); // of diameter, in % of the left-hand one
        QTest::newRow("defaults") << Size{205, 55, 15} << Size{205, 55, 15} << QStringList{"112.8", "112.8"}
                                  << QStringList{"524.8", "524.8"} << "100.0"
                                  << "0.0%";
        QTest::newRow("larger right") << Size{205, 55, 15} << Size{195, 65, 15} << QStringList{"112.8", "126.8"}
                                      << QStringList{"524.8", "501.7"} << "104.6"
                                      << "4.6%";
        QTest::newRow("swapped") << Size{195, 65, 15} << Size{205, 55, 15} << QStringList{"126.8", "112.8"}
                                 << QStringList{"501.7", "524.8"} << "95.6"
                                 << "-4.4%";
        QTest::newRow("smallest left") << Size{125, 25, 10} << Size{345, 85, 22} << QStringList{"31.3", "293.3"}
                                       << QStringList{"1005.7", "277.9"} << "361.9"
                                       << "261.9%";
        QTest::newRow("largest left") << Size{345, 85, 22} << Size{125, 25, 10} << QStringList{"293.3", "31.3"}
                                      << QStringList{"277.9", "1005.7"} << "27.6"
                                      << "-72.4%";
        QTest::newRow("close sizes") << Size{205, 55, 16} << Size{225, 45, 17} << QStringList{"112.8", "101.3"}
                                     << QStringList{"503.7", "501.8"} << "100.4"
                                     << "0.4%";
        // 631.9 mm to 698.9 mm: 10.6 % larger, where "% Erreur" reads 9.6 %.
        QTest::newRow("much larger") << Size{205, 55, 16} << Size{225, 65, 16} << QStringList{"112.8", "146.3"}
                                     << QStringList{"503.7", "455.4"} << "110.6"
                                     << "10.6%";
    }
    void details()
    {
        QFETCH(Size, left);
        QFETCH(Size, right);
        QFETCH(QStringList, sidewalls);
        QFETCH(QStringList, revolutions);
        QFETCH(QString, trueSpeed);
        QFETCH(QString, change);
        const ComparisonFigures figures = compare(figuresOf(sizeOf(left)), figuresOf(sizeOf(right)));

        const auto shown = [](float value) { return q(std::string(formatOneDecimal(value, "."))); };
        for (int c = 0; c < columnCount; ++c) {
            QCOMPARE(shown(figures.tyres[c].sidewallHeight), sidewalls[c]);
            QCOMPARE(shown(figures.tyres[c].revolutionsPerKilometre), revolutions[c]);
        }
        QCOMPARE(shown(figures.trueSpeedAtHundred), trueSpeed);
        QCOMPARE(q(std::string(formatPercent(figures.change, "."))), change);
    }

    // The texts the window's fonts are fitted to: every table entry, and the
    // results of the smallest and the largest tyre, with the user's separator.
    void longestTexts_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::newRow("point") << ".";
        QTest::newRow("comma") << ",";
    }
    void longestTexts()
    {
        QFETCH(QString, separator);
        const auto s = [&separator](QString text) { return text.replace('.', separator); };
        const auto list = [](const std::vector<std::string> &texts) {
            QStringList result;
            for (const std::string &text : texts)
                result << q(text);
            return result;
        };
        const LongestTexts longest = tyrecompare::longestTexts(SizeTables::filled(), separator.toStdString());
        QCOMPARE(longest.width.size(), std::size_t(26));
        QCOMPARE(list(longest.width).first(), "125");
        QCOMPARE(list(longest.width).last(), "345");
        QCOMPARE(list(longest.ratio),
            QStringList({"25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80", "85"}));
        QCOMPARE(list(longest.wheelSize),
            QStringList(
                {"10", "12", "13", "14", "15", "16", s("16.5"), "17", s("17.5"), "18", "19", "20", "21", "22"}));
        QCOMPARE(list(longest.diameter), QStringList({s("316.5"), s("1145.3")}));
        QCOMPARE(list(longest.circumference), QStringList({s("994.3"), s("3598.1")}));
        QCOMPARE(list(longest.difference), QStringList({s("72.4%"), s("-261.9%")}));
    }

    // The single-precision steps, one by one.
    void singlePrecisionSteps()
    {
        const float diameter = overallDiameter(sizeOf({125, 35, 12}));
        QCOMPARE(diameter, 392.3f);
        QCOMPARE(circumference(diameter), 1232.4495849609375f);
        QCOMPARE(circumference(overallDiameter(sizeOf({335, 70, 18}))), 2909.75f);
        QVERIFY(diameterDifference(606.5f, 634.5f) > 0);
        QCOMPARE(diameterDifference(606.5f, 606.5f), 0.0f);
    }
};

QTEST_APPLESS_MAIN(TestComparison)
#include "tst_comparison.moc"
