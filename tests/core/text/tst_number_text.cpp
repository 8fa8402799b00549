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
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
