// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <QTest>

#include <cmath>

#include <limits>
#include <string>

using namespace tyrecompare;

namespace {
QString text(const std::string &t)
{
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void general_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 205.0f << "."
                               << "205";
        QTest::newRow("small whole") << 15.0f << "."
                                     << "15";
        QTest::newRow("half inch") << 16.5f << "."
                                   << "16.5";
        QTest::newRow("other half inch") << 17.5f << "."
                                         << "17.5";
        QTest::newRow("French") << 16.5f << ","
                                << "16,5";
        QTest::newRow("multi-byte separator") << 17.5f << "\u066B"
                                              << "17\u066B5";
        QTest::newRow("seven digits") << 0.1f << "."
                                      << "0.1";
        QTest::newRow("below one") << 0.015625f << "."
                                   << "0.015625";
        QTest::newRow("zero") << 0.0f << "."
                              << "0";
        QTest::newRow("negative") << -2.5f << "."
                                  << "-2.5";
        QTest::newRow("no exponent") << 1.0e8f << "."
                                     << "100000000";
    }
    void general()
    {
        QFETCH(float, value);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(text(formatGeneral(value, separator.toStdString())), expected);
    }

    void oneDecimal_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("diameter") << 606.5f << "."
                                  << "606.5";
        QTest::newRow("circumference") << 1905.3864f << "."
                                       << "1905.4";
        // The single-precision product 1232.4495849... reads 1232.450 at
        // seven digits, so it rounds up although its exact value would not.
        QTest::newRow("seven digits first") << 1232.4495849609375f << "."
                                            << "1232.5";
        QTest::newRow("exact half up") << 2909.75f << "."
                                       << "2909.8";
        QTest::newRow("half away from zero") << -0.25f << "."
                                             << "-0.3";
        QTest::newRow("whole number") << 994.0f << "."
                                      << "994.0";
        QTest::newRow("below one") << 0.06f << "."
                                   << "0.1";
        QTest::newRow("rounds to zero") << 0.04f << "."
                                        << "0.0";
        QTest::newRow("negative rounds to zero") << -0.04f << "."
                                                 << "0.0";
        QTest::newRow("negative zero") << -0.0f << "."
                                       << "0.0";
        QTest::newRow("tiny") << 1.0e-30f << "."
                              << "0.0";
        QTest::newRow("carry") << 99.96f << "."
                               << "100.0";
        QTest::newRow("no grouping") << 1234567.0f << "."
                                     << "1234567.0";
        QTest::newRow("huge") << 1.0e20f << "."
                              << "100000000000000000000.0";
        QTest::newRow("French") << 606.5f << ","
                                << "606,5";
    }
    void oneDecimal()
    {
        QFETCH(float, value);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(text(formatOneDecimal(value, separator.toStdString())), expected);
        // The same value counted in tenths, for sums and gaps of shown values.
        if (std::fabs(value) < 1e15f)
            QCOMPARE(tenthsShown(value), QString(expected).remove(separator).toLongLong());
    }

    void percent_data()
    {
        QTest::addColumn<float>("fraction");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0f << "."
                              << "0.0%";
        QTest::newRow("positive") << 0.0441292f << "."
                                  << "4.4%";
        QTest::newRow("negative") << -0.0461595f << "."
                                  << "-4.6%";
        QTest::newRow("largest") << 0.7236532f << "."
                                 << "72.4%";
        QTest::newRow("smallest") << -2.618641f << "."
                                  << "-261.9%";
        QTest::newRow("negative rounds to zero") << -0.000207f << "."
                                                 << "0.0%";
        QTest::newRow("positive rounds to zero") << 0.000207f << "."
                                                 << "0.0%";
        // 0.0145f is 0.01449999958...: its seven-digit form 1.450000e-2 rounds up.
        QTest::newRow("seven digits first") << 0.0145f << "."
                                            << "1.5%";
        QTest::newRow("half away from zero") << -0.0145f << "."
                                             << "-1.5%";
        QTest::newRow("French") << -0.0461595f << ","
                                << "-4,6%";
    }
    void percent()
    {
        QFETCH(float, fraction);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(text(formatPercent(fraction, separator.toStdString())), expected);
    }

    void nonFinite()
    {
        QCOMPARE(text(formatOneDecimal(std::numeric_limits<float>::quiet_NaN(), ".")), "NaN");
        QCOMPARE(text(formatGeneral(-std::numeric_limits<float>::infinity(), ".")), "-Infinity");
    }

    void twoDigits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0 << "00";
        QTest::newRow("one digit") << 7 << "07";
        QTest::newRow("two digits") << 14 << "14";
        QTest::newRow("never truncated") << 123 << "123";
        QTest::newRow("negative") << -3 << "-03";
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << "-2147483648";
    }
    void twoDigits()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);
        QCOMPARE(text(formatTwoDigits(value)), expected);
    }

    // A change carries its sign unless it shows as nothing: "-0,0" or
    // "+0,0 %" would claim a direction the figure does not show.
    void signedChange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one decimal, up") << "one decimal" << 2.44 << "+2,4";
        QTest::newRow("one decimal, down") << "one decimal" << -11.5 << "-11,5";
        QTest::newRow("one decimal, rounds to nothing") << "one decimal" << 0.04 << "0,0";
        QTest::newRow("one decimal, down to nothing") << "one decimal" << -0.04 << "0,0";
        QTest::newRow("general, up") << "general" << 10.0 << "+10";
        QTest::newRow("general, down") << "general" << -0.5 << "-0,5";
        QTest::newRow("general, nothing") << "general" << 0.0 << "0";
    }
    void signedChange()
    {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, expected);
        const std::string written
            = kind == "general" ? signedGeneral(value, ",") : signedOneDecimal(static_cast<float>(value), ",");
        QCOMPARE(text(written), expected);
    }

    // Outside the main window a percentage is written as every other unit,
    // "634,3 mm": the figure, the unit space, then '%'; a change takes its
    // sign as signedOneDecimal does.
    void percentWithUnit_data()
    {
        QTest::addColumn<float>("fraction");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("space");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0f << false << ","
                              << " "
                              << "0,0 %";
        QTest::newRow("no change") << 0.0f << true << ","
                                   << " "
                                   << "0,0 %";
        QTest::newRow("change up") << 0.004f << true << ","
                                   << " "
                                   << "+0,4 %";
        QTest::newRow("change rounds to nothing") << 0.0004f << true << ","
                                                  << " "
                                                  << "0,0 %";
        QTest::newRow("small negative") << -0.0011f << false << ","
                                        << " "
                                        << "-0,1 %";
        QTest::newRow("small negative change") << -0.011f << true << ","
                                               << " "
                                               << "-1,1 %";
        QTest::newRow("negative rounds to nothing") << -0.000207f << true << ","
                                                    << " "
                                                    << "0,0 %";
        QTest::newRow("4.4 %") << 0.0441292f << false << "."
                               << " "
                               << "4.4 %";
        QTest::newRow("4.4 %, a change") << 0.0441292f << true << ","
                                         << " "
                                         << "+4,4 %";
        QTest::newRow("held") << 0.004f << true << ","
                              << "\u00A0"
                              << "+0,4\u00A0%";
        QTest::newRow("held, down") << -0.0461595f << false << ","
                                    << "\u00A0"
                                    << "-4,6\u00A0%";
    }
    void percentWithUnit()
    {
        QFETCH(float, fraction);
        QFETCH(bool, change);
        QFETCH(QString, separator);
        QFETCH(QString, space);
        QFETCH(QString, expected);
        const std::string written = change ? signedPercentText(fraction, separator.toStdString(), space.toStdString())
                                           : percentText(fraction, separator.toStdString(), space.toStdString());
        QCOMPARE(text(written), expected);
    }

    void wholePercent_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("space");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in a sentence") << 10 << " "
                                       << "10 %";
        QTest::newRow("held") << 3 << "\u00A0"
                              << "3\u00A0%";
    }
    void wholePercent()
    {
        QFETCH(int, percent);
        QFETCH(QString, space);
        QFETCH(QString, expected);
        QCOMPARE(text(wholePercentText(percent, space.toStdString())), expected);
    }

    // Written without its argument, the space is the ordinary one of sentences.
    void percentInSentences()
    {
        QCOMPARE(text(signedPercentText(0.004f, ",")), "+0,4 %");
        QCOMPARE(text(wholePercentText(10)), "10 %");
    }

    void thousandsApart_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below a thousand") << 999 << "999";
        QTest::newRow("a thousand") << 1000 << "1\u00A0000";
        QTest::newRow("odometer") << 10038 << "10\u00A0038";
        QTest::newRow("millions") << 1234567 << "1\u00A0234\u00A0567";
        QTest::newRow("negative") << -10038 << "-10\u00A0038";
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << "-2\u00A0147\u00A0483\u00A0648";
    }
    void thousandsApart()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);
        QCOMPARE(text(thousands(value)), expected);
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
