// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_reader.h"
#include "std_text.h"
#include "wheel_fit.h"

#include <QTest>

using namespace tyrecompare;
using testsupport::q;

namespace { } // namespace

class TestNumberReader : public QObject
{
    Q_OBJECT

private slots:
    // Numbers as people type them, and what is refused, with the spacer's
    // rule: 0 to 50 mm, one decimal.
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value"); // -1: refused
        QTest::addColumn<QString>("error");

        QTest::newRow("whole") << "10" << 10.0 << "";
        QTest::newRow("point") << "10.5" << 10.5 << "";
        QTest::newRow("comma") << "10,5" << 10.5 << "";
        QTest::newRow("spaces and a plus sign") << " +12 " << 12.0 << "";
        QTest::newRow("no-break spaces") << "\u00A012,5\u202F" << 12.5 << "";
        QTest::newRow("the ends") << "50" << 50.0 << "";
        QTest::newRow("zero") << "0" << 0.0 << "";
        QTest::newRow("minus zero") << "-0" << 0.0 << "";
        QTest::newRow("a separator first") << ",5" << 0.5 << "";
        QTest::newRow("a separator last") << "5." << 5.0 << "";
        QTest::newRow("NaN") << "nan" << -1.0 << "« nan » n’est pas un nombre";
        QTest::newRow("NaN in capitals") << "NaN" << -1.0 << "« NaN » n’est pas un nombre";
        QTest::newRow("infinity") << "inf" << -1.0 << "« inf » n’est pas un nombre";
        QTest::newRow("minus infinity") << "-infinity" << -1.0 << "« -infinity » n’est pas un nombre";
        QTest::newRow("exponent") << "1e999" << -1.0 << "« 1e999 » n’est pas un nombre";
        QTest::newRow("small exponent") << "1e1" << -1.0 << "« 1e1 » n’est pas un nombre";
        QTest::newRow("hexadecimal") << "0x10" << -1.0 << "« 0x10 » n’est pas un nombre";
        QTest::newRow("two separators") << "1.000,5" << -1.0 << "« 1.000,5 » n’est pas un nombre";
        QTest::newRow("its unit") << "10mm" << 10.0 << "";
        QTest::newRow("its unit, spaced, in capitals") << "12,5 MM" << 12.5 << "";
        QTest::newRow("another unit") << "10 cm" << -1.0 << "« 10 cm » n’est pas un nombre";
        QTest::newRow("the unit alone") << "mm" << -1.0 << "« mm » n’est pas un nombre";
        QTest::newRow("a sign alone") << "-" << -1.0 << "« - » n’est pas un nombre";
        QTest::newRow("empty") << "  " << -1.0 << "aucun nombre n’est écrit";
        QTest::newRow("below") << "-0.5" << -1.0
                               << "« -0.5 » est hors de la plage : l’épaisseur d’une cale va de 0 à 50 mm.";
        QTest::newRow("the minus sign") << "\u22121" << -1.0 << "est hors de la plage";
        QTest::newRow("above") << "51" << -1.0
                               << "« 51 » est hors de la plage : l’épaisseur d’une cale va de 0 à 50 mm.";
        QTest::newRow("just above") << "50.1" << -1.0 << "est hors de la plage";
        QTest::newRow("two decimals") << "10.25" << -1.0 << "« 10.25 » a trop de décimales";
        QTest::newRow("very long") << QString(40, '1') << -1.0 << "est trop long pour un nombre";
        QTest::newRow("not UTF-8") << QString::fromLatin1("1\xff") << -1.0 << "n’est pas un nombre";
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, error);
        const NumberReading reading = readNumber(text.toStdString(), spacerRule);
        QCOMPARE(bool(reading), value >= 0);
        if (reading) {
            QCOMPARE(*reading.value, value);
            QVERIFY(!std::signbit(*reading.value));
            QVERIFY(reading.error.empty());
        } else {
            QVERIFY2(q(reading.error).contains(error), reading.error.c_str());
            // One sentence that says what is accepted.
            QVERIFY(q(reading.error).endsWith('.'));
        }
    }

    // A rule without decimals takes none.
    void wholeNumbers()
    {
        const NumberRule whole{.what = "le nombre", .unit = "", .lowest = 1, .highest = 9, .decimals = 0};
        QCOMPARE(readNumber("4", whole).value, std::optional<double>(4));
        QVERIFY(q(readNumber("4,5", whole).error).contains("n’est pas un nombre entier"));
        QCOMPARE(q(rangeText(whole, ",")), "de 1 à 9");
    }
};

QTEST_APPLESS_MAIN(TestNumberReader)
#include "tst_number_reader.moc"
