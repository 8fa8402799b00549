// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_rows.h"
#include "inflation.h"
#include "typed_tyres.h"

#include <QFile>
#include <QMap>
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

    // The replacement's pressure as a fitter reads it off the tables, each
    // load to 5 kg, worked by hand: 615 kg x (2.2 / 2.5)^0.8 = 555.2, read
    // 555 kg; a 94 XL (670 kg at 2.9 bar) is read 537 kg at 2.2 bar and
    // 555 kg at 2.3.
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
        // 88 (560 kg) is read 545 kg at 2.4 bar: up to 2.5, the reference.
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
        // The same load at the same pressure: the placard as typed, not the
        // tenth above it.
        QTest::newRow("same tyre, hundredths")
            << QByteArray("205/55 R16 91V") << QByteArray("205/55 R16 91V") << 2.41 << pressure << 2.41;
        QTest::newRow("stronger tyre, hundredths")
            << QByteArray("205/55 R16 91V") << QByteArray("225/45 R17 94V") << 2.41 << pressure << 2.41;
        // The published cases the law unrounded got wrong (2.3 bar, 2.1 bar
        // and too weak): the European table reads 430 kg for LI 85 at 2.0
        // bar and for LI 82 at 2.2; 445 for LI 87 at 1.8 and LI 84 at 2.0;
        // 450 for LI 84 at 2.2 and LI 80 at 2.5
        // (tests/core/data/load_pressure_reference.csv, autoeng_p290).
        QTest::newRow("85 at 2.0 to 82, table")
            << QByteArray("195/55 R15 85V") << QByteArray("195/50 R15 82V") << 2.0 << pressure << 2.2;
        QTest::newRow("87 at 1.8 to 84, table")
            << QByteArray("215/45 R17 87W") << QByteArray("205/45 R17 84W") << 1.8 << pressure << 2.0;
        QTest::newRow("84 at 2.2 to 80, table")
            << QByteArray("185/60 R15 84H") << QByteArray("195/45 R16 80V") << 2.2 << pressure << 2.5;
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

    // Every pair read both ways: the advised pressure carries the table's
    // load, and a tenth less would not, unless the placard's pressure is
    // the floor; going back from it never asks for less than the placard
    // gave.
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
                    const double needed = *tableLoad(a, placard);
                    QCOMPARE(advice.originalLoad, needed);
                    if (advice.outcome == PressureAdvice::Outcome::TooWeak) {
                        QVERIFY(*tableLoad(b, *referencePressure(b)) < needed);
                        continue;
                    }
                    QVERIFY2(*tableLoad(b, advice.pressure) >= needed, from);
                    QCOMPARE(advice.replacementLoad, *tableLoad(b, advice.pressure));
                    QVERIFY(advice.pressure >= placard - 1e-9);
                    if (advice.pressure > placard + 1e-9)
                        QVERIFY(*tableLoad(b, advice.pressure - 0.1) < needed);
                    const PressureAdvice back = pressureFor(b, a, advice.pressure);
                    if (back.outcome == PressureAdvice::Outcome::Pressure)
                        QVERIFY(back.pressure >= advice.pressure - 1e-9);
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 0);
    }

    // The standard-load table read as a fitter reads it, from its printed
    // figures, not from the law: for every two load indices it gives whole
    // (69 to 87, 1.5 to 2.5 bar), either way round, and every pressure of
    // the original's row, the lowest pressure of the replacement's row whose
    // load is at least the original's, never below the placard's; none
    // when even 2.5 bar is short. The program must give the same.
    void standardTableReadByAFitter()
    {
        QMap<int, QMap<int, int>> table; // index, tenths of a bar: kg
        for (const QStringList &cells :
            testsupport::dataRows(QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/load_pressure_reference.csv"),
                QStringLiteral("load_index"))) {
            if (cells[1] == "standard" && cells[4] == "autoeng_p290")
                table[cells[0].toInt()][qRound(cells[2].toDouble() * 10)] = cells[3].toInt();
        }
        const auto whole = [&table](int index) { return table.value(index).size() == 11; };
        int pairs = 0, readings = 0, agreed = 0;
        for (int from = 69; from <= 87; ++from) {
            for (int to = 69; to <= 87; ++to) {
                if (from == to)
                    continue;
                QVERIFY2(whole(from) && whole(to), qPrintable(QString::number(from)));
                ++pairs;
                TyreMarking original, replacement;
                original.loadIndex = from;
                replacement.loadIndex = to;
                for (int placard = 15; placard <= 25; ++placard) {
                    const int needed = table[from][placard];
                    int read = 0; // tenths; none when too weak
                    for (int tenths = placard; tenths <= 25 && read == 0; ++tenths)
                        if (table[to][tenths] >= needed)
                            read = tenths;
                    const PressureAdvice advice = pressureFor(original, replacement, placard / 10.0);
                    const int given = advice.outcome == PressureAdvice::Outcome::Pressure
                        ? static_cast<int>(std::lround(advice.pressure * 10))
                        : 0;
                    ++readings;
                    agreed += given == read;
                    if (given != read)
                        qWarning("LI %d at %d to LI %d: the table reads %d, the program %d (tenths)", from, placard, to,
                            read, given);
                }
            }
        }
        qInfo(
            "%d pairs of load indices, both ways: %d of %d pressures as the table reads them", pairs, agreed, readings);
        QCOMPARE(agreed, readings);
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
