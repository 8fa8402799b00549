#include "seven_digits.h"

#include <QTest>

#include <bit>
#include <cstdint>

using namespace tyrecompare;

namespace {
char *describe(const SevenDigits &form)
{
    return QTest::toString(
        QStringLiteral("%1%2e%3").arg(form.negative ? "-" : "").arg(form.digits).arg(form.exponent - 6));
}
} // namespace

namespace tyrecompare {
char *toString(const SevenDigits &form)
{
    return describe(form);
}
} // namespace tyrecompare

class TestSevenDigits : public QObject
{
    Q_OBJECT

private slots:
    void knownValues_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<uint>("digits");
        QTest::addColumn<int>("exponent");
        QTest::newRow("whole") << 205.0f << 2050000u << 2;
        QTest::newRow("circumference") << 1232.4495849609375f << 1232450u << 3;
        QTest::newRow("rounds to next decade") << 9999999.5f << 1000000u << 7;
        QTest::newRow("fraction") << 0.0145f << 1450000u << -2;
        QTest::newRow("zero") << 0.0f << 0u << 0;
        QTest::newRow("smallest integer path") << 1e-5f << 1000000u << -5;
        QTest::newRow("below the integer path") << 1e-6f << 1000000u << -6;
    }
    void knownValues()
    {
        QFETCH(float, value);
        QFETCH(uint, digits);
        QFETCH(int, exponent);
        const SevenDigits form = toSevenDigits(value);
        QCOMPARE(form.digits, digits);
        QCOMPARE(form.exponent, exponent);
        QCOMPARE(toSevenDigits(-value).negative, true);
    }

    // The integer conversion must agree with the standard library on every
    // float of the range it handles itself, ties included.
    void agreesWithStandardConversion()
    {
        const auto first = std::bit_cast<std::uint32_t>(1e-5f);
        const auto last = std::bit_cast<std::uint32_t>(1e7f);
        for (std::uint32_t bits = first; bits <= last; ++bits) {
            const float value = std::bit_cast<float>(bits);
            const SevenDigits fast = toSevenDigits(value);
            const SevenDigits reference = sevenDigitsReference(value);
            if (!(fast == reference))
                QCOMPARE(fast, reference);
        }
    }
};

QTEST_APPLESS_MAIN(TestSevenDigits)
#include "tst_seven_digits.moc"
