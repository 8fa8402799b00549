// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_rows.h"
#include "inflation.h"
#include "typed_tyres.h"

#include <QFile>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace tyrecompare;

using testsupport::marked;

class TestInflation : public QObject
{
    Q_OBJECT

private slots:
    // Why nothing is reckoned, naming the tyre that stops it, the rims in
    // the sheet's decimal separator.
    void unknownReasons_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QByteArray>("separator");
        QTest::addColumn<QString>("reason");
        const auto truck = [](const QString &which, const QString &separator) {
            return "le pneu " + which + " est un pneu d’utilitaire (C, LT ou jante de 16" + separator + "5 ou 17"
                + separator
                + "5 pouces), dont la pression de référence dépend de la dimension : voyez le tableau de "
                  "son fabricant";
        };
        QTest::newRow("light truck, original") << QByteArray("195/70 R15C 104/102R") << QByteArray("205/55 R16 91V")
                                               << QByteArray(",") << truck("d’origine", ",");
        QTest::newRow("light truck, replacement, point")
            << QByteArray("205/55 R16 91V") << QByteArray("215/75 R17.5 126/124M") << QByteArray(".")
            << truck("de remplacement", ".");
        QTest::newRow("P series, original")
            << QByteArray("P205/55 R16 89H") << QByteArray("205/55 R16 91V") << QByteArray(",")
            << "le pneu d’origine est de la série américaine P, qui suit d’autres tables : voyez le tableau de son "
               "fabricant";
        QTest::newRow("no load index, replacement")
            << QByteArray("205/55 R16 91V") << QByteArray("225/45 R17") << QByteArray(",")
            << "l’indice de charge du pneu de remplacement n’est pas donné";
        QTest::newRow("no load index, original")
            << QByteArray("205/55 R16") << QByteArray("225/45 R17 94W") << QByteArray(",")
            << "l’indice de charge du pneu d’origine n’est pas donné";
    }
    void unknownReasons()
    {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, replacement);
        QFETCH(QByteArray, separator);
        const PressureAdvice advice = pressureFor(marked(original), marked(replacement), 2.2);
        QCOMPARE(int(advice.outcome), int(PressureAdvice::Outcome::Unknown));
        QTEST(QString::fromStdString(pressureUnknownText(advice, separator.toStdString())), "reason");
    }

    // The replacement's pressure, worked by hand: 615 kg x (2.2 / 2.5)^0.8
    // = 555.2 kg; a 94 XL (670 kg at 2.9 bar) carries it at
    // 2.9 x (555.2 / 670)^1.25 = 2.29 bar, rounded up to 2.3.
    void advice_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<double>("placard");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<double>("pressure");

        const int pressure = int(PressureAdvice::Outcome::Pressure);
        const int tooWeak = int(PressureAdvice::Outcome::TooWeak);
        const int unknown = int(PressureAdvice::Outcome::Unknown);
        QTest::newRow("to XL") << QByteArray("205/55 R16 91V") << QByteArray("225/45 ZR17 94W XL") << 2.2 << pressure
                               << 2.3;
        // 2.5 x (555.2 / 560)^1.25 = 2.473: up to 2.5, the reference.
        QTest::newRow("lower index, stronger pressure")
            << QByteArray("205/55 R16 91V") << QByteArray("225/45 R17 88V") << 2.2 << pressure << 2.5;
        // 85 carries 515 kg at most, at 2.5 bar.
        QTest::newRow("too weak") << QByteArray("205/55 R16 91V") << QByteArray("225/45 R17 85V") << 2.2 << tooWeak
                                  << 2.5;
        // A stronger tyre needs less, but never less than the placard says.
        QTest::newRow("never below the placard")
            << QByteArray("205/55 R16 91V") << QByteArray("225/45 R17 97V") << 2.2 << pressure << 2.2;
        // Above its reference, a tyre carries no more: 2.8 bar counts as 2.5.
        QTest::newRow("placard above the reference")
            << QByteArray("205/55 R16 91V") << QByteArray("225/45 R17 91V XL") << 2.8 << pressure << 2.9;
        QTest::newRow("same tyre") << QByteArray("205/55 R16 91V") << QByteArray("205/55 R16 91V") << 2.3 << pressure
                                   << 2.3;
        QTest::newRow("no load index") << QByteArray("205/55 R16") << QByteArray("225/45 R17 94W XL") << 2.2 << unknown
                                       << 0.0;
        QTest::newRow("C tyre") << QByteArray("205/65 R16C 107/105T") << QByteArray("215/60 R16 99H XL") << 3.5
                                << unknown << 0.0;
    }
    void advice()
    {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, replacement);
        QFETCH(double, placard);
        const PressureAdvice advice = pressureFor(marked(original), marked(replacement), placard);
        QTEST(int(advice.outcome), "outcome");
        if (advice.outcome == PressureAdvice::Outcome::Unknown) {
            QVERIFY(advice.unknown != PressureAdvice::Unknown::None);
            QVERIFY(!pressureUnknownText(advice, ",").empty());
            return;
        }
        QFETCH(double, pressure);
        QCOMPARE(advice.pressure, pressure);
    }

    // Every pair read both ways: the advised pressure carries the load, and
    // a tenth less would not, unless the placard's pressure is the floor;
    // going back from it never asks for less than the placard gave.
    void bothWays()
    {
        const char *tyres[] = {"205/55 R16 91V", "225/45 R17 94W XL", "225/45 R17 91V", "195/65 R15 91H",
            "205/55 R16 94V XL", "215/50 R17 95W XL", "185/65 R15 88T", "235/40 R18 95Y XL"};
        int checked = 0;
        for (const char *from : tyres) {
            for (const char *to : tyres) {
                for (int tenths = 18; tenths <= 30; ++tenths) {
                    const double placard = tenths / 10.0;
                    const TyreMarking a = marked(from);
                    const TyreMarking b = marked(to);
                    const PressureAdvice advice = pressureFor(a, b, placard);
                    QVERIFY(advice.outcome != PressureAdvice::Outcome::Unknown);
                    const double needed = *loadAtPressure(a, placard);
                    if (advice.outcome == PressureAdvice::Outcome::TooWeak) {
                        QVERIFY(*loadAtPressure(b, *referencePressure(b)) < needed);
                        continue;
                    }
                    QVERIFY2(*loadAtPressure(b, advice.pressure) >= needed - 1e-9, from);
                    QVERIFY(advice.pressure >= placard - 1e-9);
                    if (advice.pressure > placard + 1e-9)
                        QVERIFY(*loadAtPressure(b, advice.pressure - 0.1) < needed);
                    const PressureAdvice back = pressureFor(b, a, advice.pressure);
                    if (back.outcome == PressureAdvice::Outcome::Pressure)
                        QVERIFY(back.pressure >= advice.pressure - 1e-9);
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 0);
    }

    // The law against published load and inflation tables, each figure with
    // its source in the data file: to the table's 5 kg, and the pressure
    // that carries the table's load to 0.1 bar.
    void publishedTables()
    {
        QSet<QString> sources;
        int rows = 0;
        for (const QStringList &cells :
            testsupport::dataRows(QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/load_pressure_reference.csv"),
                QStringLiteral("load_index"))) {
            const QString line = cells.join(',');
            QCOMPARE(cells.size(), 5);
            const QString construction = cells[1];
            QVERIFY2(construction == "standard" || construction == "xl", qPrintable(line));
            TyreMarking tyre;
            tyre.loadIndex = cells[0].toInt();
            tyre.extraLoad = construction == "xl";
            const double bar = cells[2].toDouble();
            const double published = cells[3].toDouble();
            const double load = *loadAtPressure(tyre, bar);
            QVERIFY2(std::fabs(load - published) <= 2.5 + 1e-6, qPrintable(line + " : " + QString::number(load)));
            // The inverse: the pressure at which the law carries the table's load.
            const double reference = *referencePressure(tyre);
            const double full = *loadAtPressure(tyre, reference);
            const double pressure = reference * std::pow(std::min(published, full) / full, 1 / loadPressureExponent);
            QVERIFY2(std::fabs(pressure - bar) <= 0.1, qPrintable(line));
            sources.insert(cells[4]);
            ++rows;
        }
        QVERIFY(rows > 0);
        qInfo("%d published figures from %lld sources", rows, static_cast<long long>(sources.size()));
    }
};

QTEST_APPLESS_MAIN(TestInflation)
#include "tst_inflation.moc"
