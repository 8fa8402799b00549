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
        QTest::addColumn<QByteArray>("text"); // as typed, in UTF-8 or not
        QTest::addColumn<double>("value"); // -1: refused
        QTest::addColumn<QString>("error"); // the whole sentence

        const QString form = QStringLiteral(
            " ; l’épaisseur d’une cale s’écrit en chiffres, de 0 à 50 mm, avec une virgule ou un point pour les "
            "décimales.");
        const QString range = QStringLiteral(" est hors de la plage : l’épaisseur d’une cale va de 0 à 50 mm.");

        QTest::newRow("whole") << QByteArray("10") << 10.0 << "";
        QTest::newRow("point") << QByteArray("10.5") << 10.5 << "";
        QTest::newRow("comma") << QByteArray("10,5") << 10.5 << "";
        QTest::newRow("spaces and a plus sign") << QByteArray(" +12 ") << 12.0 << "";
        QTest::newRow("no-break spaces") << QByteArray("\u00A012,5\u202F") << 12.5 << "";
        QTest::newRow("the ends") << QByteArray("50") << 50.0 << "";
        QTest::newRow("zero") << QByteArray("0") << 0.0 << "";
        QTest::newRow("minus zero") << QByteArray("-0") << 0.0 << "";
        QTest::newRow("a separator first") << QByteArray(",5") << 0.5 << "";
        QTest::newRow("a separator last") << QByteArray("5.") << 5.0 << "";
        QTest::newRow("NaN") << QByteArray("nan") << -1.0 << "« nan » n’est pas un nombre" + form;
        QTest::newRow("NaN in capitals") << QByteArray("NaN") << -1.0 << "« NaN » n’est pas un nombre" + form;
        QTest::newRow("infinity") << QByteArray("inf") << -1.0 << "« inf » n’est pas un nombre" + form;
        QTest::newRow("minus infinity") << QByteArray("-infinity") << -1.0
                                        << "« -infinity » n’est pas un nombre" + form;
        QTest::newRow("exponent") << QByteArray("1e999") << -1.0 << "« 1e999 » n’est pas un nombre" + form;
        QTest::newRow("small exponent") << QByteArray("1e1") << -1.0 << "« 1e1 » n’est pas un nombre" + form;
        QTest::newRow("hexadecimal") << QByteArray("0x10") << -1.0 << "« 0x10 » n’est pas un nombre" + form;
        QTest::newRow("two separators") << QByteArray("1.000,5") << -1.0 << "« 1.000,5 » n’est pas un nombre" + form;
        QTest::newRow("its unit") << QByteArray("10mm") << 10.0 << "";
        QTest::newRow("its unit, spaced, in capitals") << QByteArray("12,5 MM") << 12.5 << "";
        QTest::newRow("another unit") << QByteArray("10 cm") << -1.0 << "« 10 cm » n’est pas un nombre" + form;
        QTest::newRow("the unit alone") << QByteArray("mm") << -1.0 << "« mm » n’est pas un nombre" + form;
        QTest::newRow("a sign alone") << QByteArray("-") << -1.0 << "« - » n’est pas un nombre" + form;
        QTest::newRow("empty") << QByteArray("  ") << -1.0 << "aucun nombre n’est écrit" + form;
        QTest::newRow("below") << QByteArray("-0.5") << -1.0 << "« -0.5 »" + range;
        QTest::newRow("the minus sign") << QByteArray("\u22121") << -1.0 << "« \u22121 »" + range;
        QTest::newRow("above") << QByteArray("51") << -1.0 << "« 51 »" + range;
        QTest::newRow("just above") << QByteArray("50.1") << -1.0 << "« 50.1 »" + range;
        QTest::newRow("two decimals") << QByteArray("10.25") << -1.0 << "« 10.25 » a trop de décimales" + form;
        QTest::newRow("very long") << QByteArray(40, '1') << -1.0
                                   << "« " + QString(40, '1') + " » est trop long pour un nombre" + form;
        QTest::newRow("not UTF-8") << QByteArray("1\xff") << -1.0 << "« 1\uFFFD » n’est pas un nombre" + form;
    }
    void read()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        QFETCH(QString, error);
        const NumberReading reading
            = readNumber(std::string(text.constData(), static_cast<std::size_t>(text.size())), spacerRule);
        QCOMPARE(bool(reading), value >= 0);
        if (reading) {
            QCOMPARE(*reading.value, value);
            QVERIFY(!std::signbit(*reading.value));
            QVERIFY(reading.error.empty());
        } else {
            QCOMPARE(q(reading.error), error);
        }
    }

    // A rule without decimals takes none.
    void wholeNumbers()
    {
        const NumberRule whole{.what = "le nombre", .unit = "", .lowest = 1, .highest = 9, .decimals = 0};
        QCOMPARE(readNumber("4", whole).value, std::optional<double>(4));
        QCOMPARE(q(readNumber("4,5", whole).error),
            "« 4,5 » n’est pas un nombre entier ; le nombre s’écrit en chiffres, de 1 à 9.");
        QCOMPARE(q(rangeText(whole, ",")), "de 1 à 9");
    }
};

QTEST_APPLESS_MAIN(TestNumberReader)
#include "tst_number_reader.moc"
