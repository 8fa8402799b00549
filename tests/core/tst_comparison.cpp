// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison.h"
#include "fake_view.h"
#include "number_text.h"

#include <QTest>

using namespace tyrecompare;

namespace {

void setColumn(FakeView &view, const SizeTables &tables, SizeColumn c, Size size)
{
    view.columns[c].width = positionOf(tables.WidthTable, static_cast<std::int16_t>(size.width));
    view.columns[c].ratio = positionOf(tables.RatioTable, static_cast<std::int16_t>(size.ratio));
    view.columns[c].wheelSize = positionOf(tables.WheelSizeTable, size.rim);
    QVERIFY(view.columns[c].width && view.columns[c].ratio && view.columns[c].wheelSize);
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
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

        QTest::newRow("defaults") << Size{205, 55, 15} << Size{205, 55, 15} << "606.5"
                                  << "606.5"
                                  << "1905.4"
                                  << "1905.4"
                                  << "0.0%";
        QTest::newRow("larger right") << Size{205, 55, 15} << Size{195, 65, 15} << "606.5"
                                      << "634.5"
                                      << "1905.4"
                                      << "1993.3"
                                      << "4.4%";
        // Swapped: the sign turns and the size changes with the divisor.
        QTest::newRow("swapped") << Size{195, 65, 15} << Size{205, 55, 15} << "634.5"
                                 << "606.5"
                                 << "1993.3"
                                 << "1905.4"
                                 << "-4.6%";
        QTest::newRow("smallest left") << Size{125, 25, 10} << Size{345, 85, 22} << "316.5"
                                       << "1145.3"
                                       << "994.3"
                                       << "3598.1"
                                       << "72.4%";
        QTest::newRow("largest left") << Size{345, 85, 22} << Size{125, 25, 10} << "1145.3"
                                      << "316.5"
                                      << "3598.1"
                                      << "994.3"
                                      << "-261.9%";
        QTest::newRow("close sizes") << Size{205, 55, 16} << Size{225, 45, 17} << "631.9"
                                     << "634.3"
                                     << "1985.2"
                                     << "1992.7"
                                     << "0.4%";
        // Single precision shows: exact decimals would give 2909.7.
        QTest::newRow("335/70 R18") << Size{335, 70, 18} << Size{325, 60, 22} << "926.2"
                                    << "948.8"
                                    << "2909.8"
                                    << "2980.8"
                                    << "2.4%";
        QTest::newRow("125/35 R12") << Size{125, 35, 12} << Size{205, 55, 15} << "392.3"
                                    << "606.5"
                                    << "1232.5"
                                    << "1905.4"
                                    << "35.3%";
        // A negative difference that rounds to zero carries no minus sign.
        QTest::newRow("negative zero") << Size{125, 25, 16.5f} << Size{175, 65, 10} << "481.6"
                                       << "481.5"
                                       << "1513.0"
                                       << "1512.7"
                                       << "0.0%";
        QTest::newRow("positive zero") << Size{175, 65, 10} << Size{125, 25, 16.5f} << "481.5"
                                       << "481.6"
                                       << "1512.7"
                                       << "1513.0"
                                       << "0.0%";
    }
    void results()
    {
        QFETCH(Size, left);
        QFETCH(Size, right);
        const SizeTables tables = SizeTables::filled();
        const Comparison comparison{tables, false};
        FakeView view;
        setColumn(view, tables, LeftColumn, left);
        setColumn(view, tables, RightColumn, right);
        comparison.UpdateControls(view);

        QTEST(q(view.columns[0].diameterText), "leftDiameter");
        QTEST(q(view.columns[1].diameterText), "rightDiameter");
        QTEST(q(view.columns[0].perimeterText), "leftPerimeter");
        QTEST(q(view.columns[1].perimeterText), "rightPerimeter");
        QTEST(q(view.pctErrorText), "difference");
        QCOMPARE(q(view.columns[0].widthText), QString::number(left.width));
        QCOMPARE(q(view.columns[1].ratioText), QString::number(right.ratio));
        QCOMPARE(view.writes, 11);
    }

    void valueTexts_data()
    {
        QTest::addColumn<float>("rim");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("rimText");
        QTest::addColumn<QString>("diameterText");
        QTest::addColumn<QString>("differenceText");
        QTest::newRow("whole rim") << 15.0f << "."
                                   << "15"
                                   << "606.5"
                                   << "0.0%";
        QTest::newRow("half-inch rim") << 16.5f << "."
                                       << "16.5"
                                       << "644.6"
                                       << "5.9%";
        QTest::newRow("other half-inch") << 17.5f << "."
                                         << "17.5"
                                         << "670.0"
                                         << "9.5%";
        QTest::newRow("French") << 16.5f << ","
                                << "16,5"
                                << "644,6"
                                << "5,9%";
    }
    void valueTexts()
    {
        QFETCH(float, rim);
        QFETCH(QString, separator);
        const SizeTables tables = SizeTables::filled();
        const Comparison comparison{tables, false};
        FakeView view;
        view.separator = separator.toStdString();
        setColumn(view, tables, LeftColumn, {205, 55, 15});
        setColumn(view, tables, RightColumn, {205, 55, rim});
        comparison.UpdateControls(view);

        QCOMPARE(q(view.columns[0].widthText), "205");
        QCOMPARE(q(view.columns[0].ratioText), "55");
        QCOMPARE(q(view.columns[0].wheelSizeText), "15");
        QTEST(q(view.columns[1].wheelSizeText), "rimText");
        QTEST(q(view.columns[1].diameterText), "diameterText");
        QTEST(q(view.pctErrorText), "differenceText");
        if (separator == ",")
            QCOMPARE(q(view.columns[0].perimeterText), "1905,4");
    }

    // While the bars are being set up their positions are no positions of
    // any table: the refresh must neither read nor write.
    void initialisingGuard()
    {
        Comparison comparison{SizeTables::filled(), true};
        FakeView view;
        view.columns[0] = {32767, 0, -5, "old", "old", "old", "old", "old", -1, -1};
        view.pctErrorText = "old";
        comparison.UpdateControls(view);
        comparison.UpdateDetails(view, view);
        QCOMPARE(view.writes, 0);
        QCOMPARE(view.detailWrites, 0);
        QCOMPARE(q(view.columns[0].diameterText), "old");
        QCOMPARE(q(view.pctErrorText), "old");

        comparison.Initialising = false;
        setColumn(view, comparison.tables, LeftColumn, {205, 55, 15});
        setColumn(view, comparison.tables, RightColumn, {205, 55, 15});
        comparison.UpdateControls(view);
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
        QTest::addColumn<QString>("speedometer");
        QTest::newRow("defaults") << Size{205, 55, 15} << Size{205, 55, 15} << QStringList{"112.8", "112.8"}
                                  << QStringList{"524.8", "524.8"} << "100.0";
        QTest::newRow("larger right") << Size{205, 55, 15} << Size{195, 65, 15} << QStringList{"112.8", "126.8"}
                                      << QStringList{"524.8", "501.7"} << "95.6";
        QTest::newRow("swapped") << Size{195, 65, 15} << Size{205, 55, 15} << QStringList{"126.8", "112.8"}
                                 << QStringList{"501.7", "524.8"} << "104.6";
        QTest::newRow("smallest left") << Size{125, 25, 10} << Size{345, 85, 22} << QStringList{"31.3", "293.3"}
                                       << QStringList{"1005.7", "277.9"} << "27.6";
        QTest::newRow("largest left") << Size{345, 85, 22} << Size{125, 25, 10} << QStringList{"293.3", "31.3"}
                                      << QStringList{"277.9", "1005.7"} << "361.9";
        QTest::newRow("close sizes") << Size{205, 55, 16} << Size{225, 45, 17} << QStringList{"112.8", "101.3"}
                                     << QStringList{"503.7", "501.8"} << "99.6";
    }
    void details()
    {
        QFETCH(Size, left);
        QFETCH(Size, right);
        QFETCH(QStringList, sidewalls);
        QFETCH(QStringList, revolutions);
        QFETCH(QString, speedometer);
        const SizeTables tables = SizeTables::filled();
        const Comparison comparison{tables, false};
        FakeView view;
        setColumn(view, tables, LeftColumn, left);
        setColumn(view, tables, RightColumn, right);
        comparison.UpdateDetails(view, view);

        const auto shown = [](float value) { return q(std::string(formatOneDecimal(value, "."))); };
        for (int c = 0; c < columnCount; ++c) {
            QCOMPARE(shown(view.columns[c].sidewallHeight), sidewalls[c]);
            QCOMPARE(shown(view.columns[c].revolutionsPerKilometre), revolutions[c]);
        }
        QCOMPARE(shown(view.speedometerAtHundred), speedometer);
        QCOMPARE(view.detailWrites, 5);
        QCOMPARE(view.writes, 0); // no text at all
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
        QCOMPARE(list(longest.perimeter), QStringList({s("994.3"), s("3598.1")}));
        QCOMPARE(list(longest.pctError), QStringList({s("72.4%"), s("-261.9%")}));
    }

    // The single-precision steps, one by one.
    void singlePrecisionSteps()
    {
        const float diameter = overallDiameter({125, 35, 12});
        QCOMPARE(diameter, 392.3f);
        QCOMPARE(circumference(diameter), 1232.4495849609375f);
        QCOMPARE(circumference(overallDiameter({335, 70, 18})), 2909.75f);
        QVERIFY(diameterDifference(606.5f, 634.5f) > 0);
        QCOMPARE(diameterDifference(606.5f, 606.5f), 0.0f);
    }
};

QTEST_APPLESS_MAIN(TestComparison)
#include "tst_comparison.moc"
