// SPDX-License-Identifier: GPL-3.0-or-later
#include "approved_rims.h"
#include "data_rows.h"
#include "std_text.h"
#include "typed_tyres.h"
#include "tyre_marking.h"
#include "wheel_fit.h"

#include <QMap>
#include <QTest>

using namespace tyrecompare;
using testsupport::q;

namespace {

std::string bytes(const QByteArray &b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

using testsupport::wheel;

} // namespace

class TestWheelFit : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("width"); // inches
        QTest::addColumn<QString>("flange");
        QTest::addColumn<int>("diameterTenths");
        QTest::addColumn<int>("offset");

        QTest::newRow("7Jx17 ET45") << QByteArray("7Jx17 ET45") << 7.0 << "J" << 170 << 45;
        QTest::newRow("spaced") << QByteArray(" 7J x 17 ET 45 ") << 7.0 << "J" << 170 << 45;
        QTest::newRow("no flange") << QByteArray("7x17 ET45") << 7.0 << "" << 170 << 45;
        QTest::newRow("half inch, glued") << QByteArray("7.5Jx17ET45") << 7.5 << "J" << 170 << 45;
        QTest::newRow("decimal comma") << QByteArray("7,5Jx17 ET45") << 7.5 << "J" << 170 << 45;
        QTest::newRow("6.5Jx16ET46") << QByteArray("6.5Jx16ET46") << 6.5 << "J" << 160 << 46;
        QTest::newRow("lower case") << QByteArray("6.5jx16 et46") << 6.5 << "J" << 160 << 46;
        QTest::newRow("negative offset") << QByteArray("8Jx15 ET-10") << 8.0 << "J" << 150 << -10;
        QTest::newRow("typographic minus") << QByteArray("8Jx15 ET\xE2\x88\x92"
                                                         "10")
                                           << 8.0 << "J" << 150 << -10;
        QTest::newRow("zero offset") << QByteArray("8Jx15 ET0") << 8.0 << "J" << 150 << 0;
        QTest::newRow("multiplication sign") << QByteArray("7J\xC3\x97"
                                                           "17 ET45")
                                             << 7.0 << "J" << 170 << 45;
        QTest::newRow("JJ") << QByteArray("8JJx18 ET35") << 8.0 << "JJ" << 180 << 35;
        QTest::newRow("JK, 16.5") << QByteArray("6JKx16.5 ET30") << 6.0 << "JK" << 165 << 30;
        QTest::newRow("B") << QByteArray("4.5Bx13 ET20") << 4.5 << "B" << 130 << 20;
        QTest::newRow("hump mark") << QByteArray("7Jx17H2 ET45") << 7.0 << "J" << 170 << 45;
        QTest::newRow("hump mark apart") << QByteArray("7J x 17 H2 ET45") << 7.0 << "J" << 170 << 45;
        // As ISO writes it and many wheels are stamped: the diameter first.
        QTest::newRow("diameter first") << QByteArray("17x7.5J ET45") << 7.5 << "J" << 170 << 45;
        QTest::newRow("diameter first, no flange") << QByteArray("17 x 7.5 ET45") << 7.5 << "" << 170 << 45;
        QTest::newRow("diameter first, hump") << QByteArray("16x6.5J H2 ET46") << 6.5 << "J" << 160 << 46;
        QTest::newRow("one half sign") << QByteArray("7\xC2\xBDJx17 ET45") << 7.5 << "J" << 170 << 45;
        QTest::newRow("one half apart") << QByteArray("7 1/2Jx17 ET45") << 7.5 << "J" << 170 << 45;
        QTest::newRow("one half, diameter first") << QByteArray("17x7 1/2J ET45") << 7.5 << "J" << 170 << 45;
    }
    void reads()
    {
        QFETCH(QByteArray, text);
        const WheelReading reading = readWheel(bytes(text));
        QVERIFY2(reading, reading.error.c_str());
        QTEST(reading.wheel->widthInches(), "width");
        QTEST(q(reading.wheel->flange), "flange");
        QTEST(reading.wheel->diameterTenths, "diameterTenths");
        QTEST(reading.wheel->offsetMillimetres, "offset");
    }

    // Each refusal is one sentence that names the part not understood and
    // shows how a wheel is written.
    void refuses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");

        const QString form = QStringLiteral(
            "une jante s’écrit largeur J x diamètre ET déport, comme « 7Jx17 ET45 », « 7,5J x 17 ET45 », « 7½Jx17 "
            "ET45 » ou, le diamètre d’abord, « 17x7.5J ET45 », suivie au besoin du perçage, goujons et diamètre de "
            "leur cercle, « 5x112 ».");
        const QString widths = QStringLiteral("les jantes vont de 3 à 14 pouces de demi-pouce en demi-pouce");
        const QString diameters = QStringLiteral(
            "n’est pas un diamètre de jante ; il va de 10 à 30 pouces, et en demi-pouces seulement 16,5 et 17,5 "
            "pouces, comme « x17 » ou « x17,5 ».");
        const QString offsets
            = QStringLiteral("n’est pas un déport ; il s’écrit ET suivi de millimètres, de -150 à 150, comme « ET45 », "
                             "« ET0 » ou « ET-10 ».");
        const QString boltPatterns = QStringLiteral(
            "n’est pas compris comme un perçage ; il s’écrit comme « 5x112 » ou « 4x100 », de 3 à 10 goujons sur un "
            "cercle de 80 à 335 mm.");

        QTest::newRow("empty") << QByteArray("") << "La jante n’est pas écrite ; " + form;
        QTest::newRow("garbage") << QByteArray("wheel")
                                 << "« wheel » n’est pas une largeur de jante ; " + widths + " ; " + form;
        QTest::newRow("quarter inch") << QByteArray("7.25Jx17 ET45")
                                      << "« 7.25Jx17 » n’est pas une largeur de jante ; " + widths + " ; " + form;
        QTest::newRow("too narrow") << QByteArray(
            "2Jx17 ET45") << "« 2Jx17 » n’est pas une largeur de jante ; " + widths + ", comme « 7J » ou « 7,5J ».";
        QTest::newRow("unknown flange") << QByteArray("7Qx17 ET45") << "« 7Qx17 » n’est pas compris ; " + form;
        QTest::newRow("no diameter") << QByteArray("7J ET45") << "« ET45 » n’est pas compris ; " + form;
        QTest::newRow("diameter 5") << QByteArray("7Jx5 ET45") << "« 7Jx5 » " + diameters;
        QTest::newRow("diameter 13.5") << QByteArray("7Jx13.5 ET45") << "« 7Jx13.5 » " + diameters;
        QTest::newRow("no offset") << QByteArray("7Jx17") << "La jante « 7Jx17 » est incomplète ; " + form;
        QTest::newRow("offset without number") << QByteArray("7Jx17 ET") << "« ET » " + offsets;
        QTest::newRow("offset too large") << QByteArray("7Jx17 ET200") << "« ET200 » " + offsets;
        QTest::newRow("huge number") << QByteArray("7Jx17 ET99999999999999999999")
                                     << "« ET99999999999999999999 » " + offsets;
        QTest::newRow("trailing word") << QByteArray("7Jx17 ET45 alu") << "« alu » n’est pas compris ; " + form;
        QTest::newRow("not UTF-8") << QByteArray("7Jx17 ET45 \xC3") << "« \uFFFD » n’est pas compris ; " + form;
        QTest::newRow("too long") << QByteArray("7Jx17 ET45") + QByteArray(71, ' ')
                                  << "La jante est trop longue à écrire : 80 caractères au plus.";
        QTest::newRow("width and diameter alike")
            << QByteArray("12x12 ET45")
            << "« 12x12 » : la largeur et le diamètre ne se distinguent pas ; écrivez la lettre du rebord après la "
               "largeur, comme « 7Jx17 ET45 ».";
        QTest::newRow("two flanges") << QByteArray("7Jx17J ET45")
                                     << "« 7Jx17J » : la lettre du rebord ne s’écrit qu’une fois, après la largeur.";
        QTest::newRow("diameter first, too wide") << QByteArray(
            "17x15J ET45") << "« 17x15J » n’est pas une largeur de jante ; " + widths + ", comme « 7J » ou « 7,5J ».";
        QTest::newRow("one stud") << QByteArray("7Jx17 ET45 1x112") << "« 1x112 » " + boltPatterns;
        QTest::newRow("bolt circle too small") << QByteArray("7Jx17 ET45 5x11") << "« 5x11 » " + boltPatterns;
        QTest::newRow("after the bolt pattern")
            << QByteArray("7Jx17 ET45 5x112 CB57") << "« CB57 » n’est pas compris ; " + form;
    }
    // The bolt pattern after the offset: read, and written back the usual way.
    void boltPattern_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("5x112") << QByteArray("7.5Jx17 ET45 5x112") << "7.5Jx17 ET45 5x112";
        QTest::newRow("slash") << QByteArray("7.5Jx17 ET45 5/112") << "7.5Jx17 ET45 5x112";
        QTest::newRow("decimal comma, spaced") << QByteArray("17x7.5J ET45 5 x 114,3") << "7.5Jx17 ET45 5x114.3";
        QTest::newRow("none") << QByteArray("7.5Jx17 ET45") << "7.5Jx17 ET45";
    }
    void boltPattern()
    {
        QFETCH(QByteArray, text);
        const WheelReading reading = readWheel(bytes(text));
        QVERIFY2(reading, reading.error.c_str());
        QTEST(q(wheelText(*reading.wheel)), "written");
    }

    void refuses()
    {
        QFETCH(QByteArray, text);
        const WheelReading reading = readWheel(bytes(text));
        QVERIFY(!reading);
        QTEST(q(reading.error), "error");
        // Valid UTF-8 whatever was typed.
        QCOMPARE(q(reading.error).toUtf8(), QByteArray::fromStdString(reading.error));
    }

    // Measuring rims: our coefficients against what Tire Rack publishes
    // (tirerack.com/tires/tiretech/techpage.jsp?techid=199) and, for
    // 205/55 R16, vehiclestire.com (measuring 6.5). The approved range is the
    // estimate's, half an inch below to an inch above; how often it matches
    // published ranges is measured in publishedRimRanges.
    void rimRanges_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<double>("measuring");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");

        QTest::newRow("205/55, vehiclestire.com 6.5") << 205 << 55 << 6.5 << 6.0 << 7.5;
        QTest::newRow("225/45, Tire Rack 7.5") << 225 << 45 << 7.5 << 7.0 << 8.5;
        QTest::newRow("225/40, Tire Rack 8.0") << 225 << 40 << 8.0 << 7.5 << 9.0;
        QTest::newRow("225/55, Tire Rack 7.0") << 225 << 55 << 7.0 << 6.5 << 8.0;
        QTest::newRow("225/65, Tire Rack 6.5") << 225 << 65 << 6.5 << 6.0 << 7.5;
        QTest::newRow("225/75, Tire Rack 6.0") << 225 << 75 << 6.0 << 5.5 << 7.0;
        QTest::newRow("175/75, Tire Rack 5.0") << 175 << 75 << 5.0 << 4.5 << 6.0;
        QTest::newRow("235/75, Tire Rack 6.5") << 235 << 75 << 6.5 << 6.0 << 7.5;
        QTest::newRow("195/65") << 195 << 65 << 6.0 << 5.5 << 7.0;
        QTest::newRow("175/65") << 175 << 65 << 5.0 << 4.5 << 6.0;
        QTest::newRow("255/35") << 255 << 35 << 9.0 << 8.5 << 10.0;
        QTest::newRow("235/40, Tire Rack: narrowest listed 8.0") << 235 << 40 << 8.5 << 8.0 << 9.5;
    }
    void rimRanges()
    {
        QFETCH(int, width);
        QFETCH(int, ratio);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const RimRange range = rimRangeFor(width, ratio);
        QTEST(range.measuringHalfInches / 2.0, "measuring");
        QCOMPARE(range.lowestHalfInches / 2.0, lowest);
        QCOMPARE(range.highestHalfInches / 2.0, highest);
        // Both ends belong to the range, the half inch beyond them not.
        QVERIFY(range.contains(range.lowestHalfInches));
        QVERIFY(range.contains(range.highestHalfInches));
        QVERIFY(!range.contains(range.lowestHalfInches - 1));
        QVERIFY(!range.contains(range.highestHalfInches + 1));
    }

    // The program's rims against ranges published per size, which the ETRTO
    // rule was not fitted to: each half-inch width from an inch below the
    // published range to an inch above it, judged approved or not as the
    // publisher judges it. Passenger sizes, by the ETRTO's rule: 145 of 151
    // widths (96.0 %; the estimate judged 140, 92.7 %), and 17 of 18
    // measuring rims; light trucks keep the estimate. Three rows the ETRTO
    // contradicts are left out of the file, which says why.
    void publishedRimRanges()
    {
        struct Tally
        {
            int sizes = 0, judged = 0, agreed = 0, measured = 0, measuredAlike = 0;
        };
        QMap<QString, Tally> tallies;
        for (const QStringList &cells : testsupport::dataRows(
                 QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/published_rim_ranges.csv"), QStringLiteral("kind,"))) {
            const QString line = cells.join(',');
            QCOMPARE(cells.size(), 6);
            const MarkingReading reading = readMarking(bytes(cells[1].toUtf8()));
            QVERIFY2(reading, qPrintable(line));
            const int lowest = qRound(cells[2].toDouble() * 2);
            const int highest = qRound(cells[4].toDouble() * 2);
            QVERIFY2(lowest <= highest, qPrintable(line));
            const RimRange range = approvedRims(*reading.marking);
            QCOMPARE(range.source == RimSource::Etrto, cells[0] == "passenger");
            Tally &tally = tallies[cells[0]];
            ++tally.sizes;
            for (int width = lowest - 2; width <= highest + 2; ++width) {
                ++tally.judged;
                tally.agreed += range.contains(width) == (width >= lowest && width <= highest);
            }
            if (!cells[3].isEmpty()) {
                ++tally.measured;
                tally.measuredAlike += range.measuringHalfInches == qRound(cells[3].toDouble() * 2);
            }
        }
        for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
            const Tally &t = it.value();
            qInfo("%s: %d sizes, %d of %d widths judged as published (%.1f %%), %d of %d measuring rims",
                qPrintable(it.key()), t.sizes, t.agreed, t.judged, 100.0 * t.agreed / t.judged, t.measuredAlike,
                t.measured);
        }
        const Tally passenger = tallies.value("passenger");
        QVERIFY(passenger.sizes >= 19);
        // What the estimate reaches today; a change to the rule that judges
        // fewer widths as published fails here.
        QVERIFY2(passenger.agreed * 1000 >= 960 * passenger.judged, "fewer widths judged as published");
        QVERIFY2(passenger.measuredAlike * 100 >= 94 * passenger.measured, "fewer measuring rims as published");
    }

    // The ETRTO's rule against a sample of the rows it was fitted to (one in
    // twelve, each with its source): the rule as carried is the rule as
    // fitted, 99.2 % of the widths over all rows.
    void etrtoSample()
    {
        int sizes = 0, judged = 0, agreed = 0, alike = 0;
        for (const QStringList &cells : testsupport::dataRows(
                 QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/etrto_rim_sample.csv"), QStringLiteral("size,"))) {
            const QString line = cells.join(',');
            QCOMPARE(cells.size(), 4);
            QVERIFY2(cells[3] == "mak" || cells[3] == "marshal", qPrintable(line));
            const MarkingReading reading = readMarking(bytes(cells[0].toUtf8()));
            QVERIFY2(reading, qPrintable(line));
            const RimRange range = approvedRims(*reading.marking);
            QVERIFY2(range.source == RimSource::Etrto, qPrintable(line));
            const int lowest = qRound(cells[1].toDouble() * 2);
            const int highest = qRound(cells[2].toDouble() * 2);
            ++sizes;
            alike += range.lowestHalfInches == lowest && range.highestHalfInches == highest;
            for (int width = lowest - 2; width <= highest + 2; ++width) {
                ++judged;
                agreed += range.contains(width) == (width >= lowest && width <= highest);
            }
        }
        qInfo("ETRTO sample: %d sizes, %d of %d widths judged as the ETRTO (%.1f %%), %d ranges whole", sizes, agreed,
            judged, 100.0 * agreed / judged, alike);
        QVERIFY(sizes >= 25);
        QVERIFY2(agreed * 100 >= 98 * judged, "fewer widths judged as the ETRTO");
    }

    // Where the rule does not reach, the estimate stays, and says so: the 25
    // series, C, LT and P tyres. Worked by hand: 225/45 takes 7 to 8.5 by the
    // ETRTO (225 x 0.80 / 25.4 = 7.09, 225 x 0.95 / 25.4 = 8.42); as
    // P225/45 the estimate, 7 to 8.5 about its measuring rim of 7.5; 255/25
    // the estimate about 9 (0.90 x 255 / 25.4 = 9.04); LT235/85 about 6.5
    // (0.70 x 235 / 25.4 = 6.48), 6 to 7.5 as Toyo publishes it.
    void ruleOrEstimate_data()
    {
        QTest::addColumn<QByteArray>("marking");
        QTest::addColumn<bool>("etrto");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("225/45 R17") << QByteArray("225/45 R17 94W XL") << true << 7.0 << 8.5;
        QTest::newRow("P225/45 R17") << QByteArray("P225/45 R17 91V") << false << 7.0 << 8.5;
        QTest::newRow("255/25 R20") << QByteArray("255/25 R20") << false << 8.5 << 10.0;
        QTest::newRow("195/65 R16C") << QByteArray("195/65 R16C 104/102T") << false << 5.5 << 7.0;
        QTest::newRow("LT235/85 R16") << QByteArray("LT235/85 R16") << false << 6.0 << 7.5;
        // The rule's narrowest and widest widths of its series, as the ETRTO
        // rows give them: 115/80 on 3 to 4 (mak), 325/30 on 11 to 12 (mak).
        QTest::newRow("115/80 R15") << QByteArray("115/80 R15") << true << 3.0 << 4.0;
        QTest::newRow("325/30 R20") << QByteArray("325/30 R20") << true << 11.0 << 12.0;
    }
    void ruleOrEstimate()
    {
        QFETCH(QByteArray, marking);
        const MarkingReading reading = readMarking(bytes(marking));
        QVERIFY2(reading, reading.error.c_str());
        const RimRange range = approvedRims(*reading.marking);
        QTEST(range.source == RimSource::Etrto, "etrto");
        QTEST(range.lowestHalfInches / 2.0, "lowest");
        QTEST(range.highestHalfInches / 2.0, "highest");
        QTEST(etrtoRimRule(*reading.marking).has_value(), "etrto");
    }

    // S = S_measuring + 0.4 x (A - A_measuring): 205/55 (measuring 6.5).
    void sectionWidth_data()
    {
        QTest::addColumn<double>("rim");
        QTest::addColumn<double>("section");

        QTest::newRow("on its measuring rim") << 6.5 << 205.0;
        QTest::newRow("one inch wider") << 7.5 << 205.0 + 0.4 * 25.4;
        QTest::newRow("one inch narrower") << 5.5 << 205.0 - 0.4 * 25.4;
        QTest::newRow("half an inch wider") << 7.0 << 205.0 + 0.4 * 12.7;
    }
    void sectionWidth()
    {
        QFETCH(double, rim);
        QTEST(sectionWidthOnRim(205, 55, static_cast<int>(rim * 2)), "section");
    }

    // Worked by hand, positions from the hub face: 6.5J ET46 has its outer
    // edge at 82.55 - 46 = 36.55 mm and its inner edge 82.55 + 46 =
    // 128.55 mm in; 7.5J ET45 at 95.25 - 45 = 50.25 and 140.25. So the outer
    // edge moves 13.7 mm out and the inner edge 11.7 mm in; the centre plane
    // 1 mm out, the track 2 mm wider. The tyres (205/55 on 6.5, 225/45 on
    // 7.5, both measuring rims) stand 102.5 and 112.5 mm either side.
    void edgeMoves_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("fromWidth");
        QTest::addColumn<int>("fromRatio");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("toWidth");
        QTest::addColumn<int>("toRatio");
        QTest::addColumn<double>("spacer");
        QTest::addColumn<double>("rimOuter");
        QTest::addColumn<double>("rimInner");
        QTest::addColumn<double>("tyreOuter");
        QTest::addColumn<double>("tyreInner");
        QTest::addColumn<double>("track");

        QTest::newRow("6.5J ET46 to 7.5J ET45")
            << "6.5Jx16 ET46" << 205 << 55 << "7.5Jx17 ET45" << 225 << 45 << 0.0 << 13.7 << 11.7 << 11.0 << 9.0 << 2.0;
        QTest::newRow("the same with a 10 mm spacer") << "6.5Jx16 ET46" << 205 << 55 << "7.5Jx17 ET45" << 225 << 45
                                                      << 10.0 << 23.7 << 1.7 << 21.0 << -1.0 << 22.0;
        QTest::newRow("the same wheel") << "7Jx17 ET45" << 225 << 45 << "7Jx17 ET45" << 225 << 45 << 0.0 << 0.0 << 0.0
                                        << 0.0 << 0.0 << 0.0;
        // 6J ET35: outer 76.2 - 35 = 41.2, inner 111.2; 8J ET-10: outer
        // 101.6 + 10 = 111.6, inner 91.6, the tyre 195 + 0.4 x 50.8 =
        // 215.32 mm wide on it.
        QTest::newRow("negative offset") << "6Jx15 ET35" << 195 << 65 << "8Jx15 ET-10" << 195 << 65 << 0.0 << 70.4
                                         << -19.6 << 55.16 << -34.84 << 90.0;
    }
    void edgeMoves()
    {
        QFETCH(QString, from);
        QFETCH(int, fromWidth);
        QFETCH(int, fromRatio);
        QFETCH(QString, to);
        QFETCH(int, toWidth);
        QFETCH(int, toRatio);
        QFETCH(double, spacer);
        const Wheel original = wheel(qPrintable(from));
        const Wheel replacement = wheel(qPrintable(to));
        const EdgeMoves moves = tyrecompare::edgeMoves({original, {fromWidth, fromRatio, original.diameterTenths}},
            {replacement, {toWidth, toRatio, replacement.diameterTenths}}, spacer);
        // Exact to far below the tenth of a millimetre shown.
        const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
        QFETCH(double, rimOuter);
        QFETCH(double, rimInner);
        QFETCH(double, tyreOuter);
        QFETCH(double, tyreInner);
        QFETCH(double, track);
        QVERIFY2(near(moves.rimOuter, rimOuter), qPrintable(QString::number(moves.rimOuter)));
        QVERIFY2(near(moves.rimInner, rimInner), qPrintable(QString::number(moves.rimInner)));
        QVERIFY2(near(moves.tyreOuter, tyreOuter), qPrintable(QString::number(moves.tyreOuter)));
        QVERIFY2(near(moves.tyreInner, tyreInner), qPrintable(QString::number(moves.tyreInner)));
        QVERIFY2(near(moves.track, track), qPrintable(QString::number(moves.track)));
    }

    void diameter_data()
    {
        QTest::addColumn<QString>("wheel");
        QTest::addColumn<int>("tyreTenths");
        QTest::addColumn<QString>("mismatch"); // empty: they match

        QTest::newRow("17 on 17") << "7.5Jx17 ET45" << 170 << "";
        QTest::newRow("17 on 16") << "7.5Jx16 ET45" << 170
                                  << "Une jante de 16 pouces ne reçoit pas un pneu de 17 pouces : le diamètre de la "
                                     "jante doit être celui du pneu.";
        QTest::newRow("16.5 on 16") << "6Jx16 ET40" << 165
                                    << "Une jante de 16 pouces ne reçoit pas un pneu de 16,5 pouces : le diamètre de "
                                       "la jante doit être celui du pneu.";
        QTest::newRow("17.5 on 17.5") << "6Jx17.5 ET110" << 175 << "";
    }
    void diameter()
    {
        QFETCH(QString, wheel);
        QFETCH(int, tyreTenths);
        QFETCH(QString, mismatch);
        const Wheel w = ::wheel(qPrintable(wheel));
        const SizeDesignation tyre{205, 55, tyreTenths};
        QCOMPARE(sameDiameter(w, tyre), mismatch.isEmpty());
        if (!mismatch.isEmpty())
            QCOMPARE(q(diameterMismatchText(w, tyre, ",")), mismatch);
    }
};

QTEST_APPLESS_MAIN(TestWheelFit)
#include "tst_wheel_fit.moc"
