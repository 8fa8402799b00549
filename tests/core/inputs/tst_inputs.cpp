// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison.h"
#include "equivalent_sizes.h"
#include "inputs.h"
#include "std_text.h"

#include <QTest>

#include <cmath>

using namespace tyrecompare;
using testsupport::q;

namespace {

std::string s(const QString &text)
{
    return text.toStdString();
}

} // namespace

// What a person types for a comparison, as every front end reads it: the
// value, or the whole French sentence that refuses it.
class TestInputs : public QObject
{
    Q_OBJECT

private slots:
    void tyre_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("marking"); // written the usual way; empty when refused
        QTest::addColumn<QString>("size"); // in the tables
        QTest::addColumn<QString>("error");
        QTest::newRow("whole marking") << "185/65 R15 88H"
                                       << "185/65 R15 88H"
                                       << "185/65 R15"
                                       << "";
        QTest::newRow("no-break spaces") << "\u00A0185/65\u00A0R15\u202F88H\u202F"
                                         << "185/65 R15 88H"
                                         << "185/65 R15"
                                         << "";
        QTest::newRow("dashes") << "205-55-16 91V"
                                << "205/55 R16 91V"
                                << "205/55 R16"
                                << "";
        QTest::newRow("no series") << "165 R13"
                                   << "165/80 R13"
                                   << "165/80 R13"
                                   << "";
        // The tables have no inch sizes: the sentence says only that, each
        // front end adds where they are read.
        QTest::newRow("flotation") << "31x10.50R15 109S"
                                   << ""
                                   << ""
                                   << "« 31x10.50 R15 » est une dimension en pouces, hors des tables des dimensions.";
        QTest::newRow("the size alone") << "205/55r16"
                                        << "205/55 R16"
                                        << "205/55 R16"
                                        << "";
        // The refusal names the value the tables lack, never the typed
        // text: a tab between the parts stays out of the sentence.
        QTest::newRow("a width between two of the tables', French spaces and a tab")
            << "\u202F200/55\tR16\u00A091V"
            << ""
            << ""
            << "La largeur « 200 » n’est pas dans les tables, qui passent de 195 à 205 mm, comme « 205/55 R16 ».";
        QTest::newRow("a width above the tables'")
            << "355/30 R20"
            << ""
            << ""
            << "La largeur « 355 » n’est pas dans les tables, qui vont de 125 à 345 mm, comme « 205/55 R16 ».";
        QTest::newRow("a series off the step, the rim not in the tables either")
            << "205/57 R11"
            << ""
            << ""
            << "La série « 57 » n’est pas dans les tables, qui vont de 25 à 85 de 5 en 5, comme « 205/55 R16 ».";
        QTest::newRow("no 11-inch rim") << "205/55 R11"
                                        << ""
                                        << ""
                                        << "La jante « 11 » n’est pas dans les tables, qui passent de 10 à 12 pouces, "
                                           "comme « 205/55 R16 ».";
        QTest::newRow("a rim above the tables'")
            << "205/55 R23"
            << ""
            << ""
            << "La jante « 23 » n’est pas dans les tables, qui vont de 10 à 22 pouces, comme « 205/55 R16 ».";
        QTest::newRow("unreadable")
            << "225/45 R17 91Ü"
            << ""
            << ""
            << "« 91Ü » n’est pas un indice de charge et de vitesse : un indice de 0 à 150 puis un symbole de J à Y, "
               "comme « 91V » ou « 104/102T ».";
        QTest::newRow("incomplete, quoted without its no-break space")
            << "205/55\u00A0"
            << ""
            << ""
            << "La dimension « 205/55 » est incomplète : il manque la jante, comme « 205/55 R16 ».";
    }
    void tyre()
    {
        QFETCH(QString, typed);
        QFETCH(QString, marking);
        QFETCH(QString, size);
        QFETCH(QString, error);
        const TyreReading reading = readTyre(s(typed), SizeTables::filled());
        QCOMPARE(q(reading.error), error);
        QCOMPARE(static_cast<bool>(reading), !marking.isEmpty());
        QCOMPARE(reading.inInches, QTest::currentDataTag() == QLatin1String("flotation"));
        if (reading) {
            QCOMPARE(q(markingText(reading.tyre->marking)), marking);
            QCOMPARE(QString::fromStdString(sizeText(reading.tyre->size)), size);
        }
    }

    // A sheet reads the tables' sizes as readTyre does, and flotation sizes
    // from their inches.
    void sheetTyre_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("diameter");
        QTest::newRow("in the tables") << "205/55 R16 91V" << 205.0f << 631.9f;
        QTest::newRow("31x10.50R15") << "31x10.50R15" << 266.7f << 787.4f;
        QTest::newRow("33x12.50R17LT") << "33x12.50R17LT" << 317.5f << 838.2f;
    }
    void sheetTyre()
    {
        QFETCH(QString, typed);
        QFETCH(float, width);
        QFETCH(float, diameter);
        const TyreReading reading = readSheetTyre(s(typed), SizeTables::filled());
        QVERIFY2(reading, reading.error.c_str());
        QCOMPARE(reading.tyre->size.width, width);
        QCOMPARE(std::round(figuresOf(reading.tyre->size).diameter * 10.0f) / 10.0f, diameter);
        if (!reading.tyre->marking.flotation)
            QCOMPARE(*reading.tyre, *readTyre(s(typed), SizeTables::filled()).tyre);
    }

    // Several tyres in one field, as a fitter lists those he proposes: each
    // read as one is, the first refused named by its place.
    void sheetTyres_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("markings"); // written the usual way
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("refused");
        QTest::newRow("one") << "205/55 R16 91V" << QStringList{"205/55 R16 91V"} << "" << 0;
        QTest::newRow("three, French spaces and a last semicolon")
            << "225/45 ZR17 94W XL\u00A0;\u202F215/50R17 95W;31x10.50R15 ;"
            << QStringList{"225/45 ZR17 94W XL", "215/50 R17 95W", "31x10.50 R15"} << "" << 0;
        QTest::newRow("nothing between") << " ; ;" << QStringList{} << "" << 0;
        QTest::newRow("the second refused")
            << "225/45 R17 ; 200/55 R16 ; 215/50 R17" << QStringList{}
            << "La largeur « 200 » n’est pas dans les tables, qui passent de 195 à 205 mm, comme « 205/55 R16 »." << 1;
    }
    void sheetTyres()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, markings);
        QFETCH(QString, error);
        QFETCH(int, refused);
        const TyresReading reading = readSheetTyres(s(typed), SizeTables::filled());
        QCOMPARE(q(reading.error), error);
        QCOMPARE(reading.refused, static_cast<std::size_t>(refused));
        QStringList read;
        for (const MarkedTyre &tyre : reading.tyres)
            read << q(markingText(tyre.marking));
        QCOMPARE(read, markings);
        // Each as readSheetTyre reads it alone.
        const QStringList parts = typed.split(';');
        for (std::size_t t = 0; t < reading.tyres.size(); ++t)
            QCOMPARE(reading.tyres[t], *readSheetTyre(s(parts[static_cast<qsizetype>(t)]), SizeTables::filled()).tyre);
    }

    // A marking's limit is in characters: 70 of them are read whatever their
    // bytes, 101 refused.
    void markingLimitInCharacters()
    {
        QString seventy = "205/55 R16 91V";
        while (seventy.size() < 70)
            seventy += "\u00A0";
        QVERIFY(seventy.toUtf8().size() > static_cast<qsizetype>(maxMarkingLength));
        QVERIFY(readTyre(s(seventy), SizeTables::filled()));
        const TyreReading tooLong = readTyre(s(seventy + QString(31, ' ')), SizeTables::filled());
        QCOMPARE(q(tooLong.error), "Le marquage est trop long : 100 caractères au plus.");
        QString wheel = "7.5Jx17 ET45";
        while (wheel.size() < 80)
            wheel += "\u202F";
        QVERIFY(readWheelFor(s(wheel), {225, 45, 170}, ","));
        QCOMPARE(q(readWheelFor(s(wheel + " "), {225, 45, 170}, ",").error),
            "La jante est trop longue à écrire : 80 caractères au plus.");
    }

    void wheel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("widthHalfInches"); // 0: refused
        QTest::addColumn<QString>("error");
        QTest::newRow("stamped") << "7.5Jx17 ET45" << 15 << "";
        QTest::newRow("no-break spaces") << "\u00A07,5J\u202Fx\u00A017\u202FET45\u00A0" << 15 << "";
        QTest::newRow("another diameter, the user's separator")
            << "6Jx16.5 ET40" << 0
            << "Une jante de 16,5 pouces ne reçoit pas un pneu de 17 pouces : le diamètre de la jante doit être celui "
               "du pneu.";
        QTest::newRow("unreadable, trimmed")
            << "\u202Fsept\u00A0" << 0
            << "« sept » n’est pas une largeur de jante ; les jantes vont de 3 à 14 pouces de demi-pouce en demi-pouce "
               "; une jante "
               "s’écrit largeur J x diamètre ET déport, comme « 7Jx17 ET45 », « 7,5J x 17 ET45 », « 7½Jx17 ET45 » ou, "
               "le "
               "diamètre d’abord, « 17x7.5J ET45 », suivie au besoin du perçage, goujons et diamètre de leur cercle, "
               "« 5x112 ».";
    }
    void wheel()
    {
        QFETCH(QString, typed);
        QFETCH(int, widthHalfInches);
        QFETCH(QString, error);
        const WheelReading reading = readWheelFor(s(typed), {225, 45, 170}, ",");
        QCOMPARE(q(reading.error), error);
        QCOMPARE(reading ? reading.wheel->widthHalfInches : 0, widthHalfInches);
    }

    void spacer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("mm"); // -1: refused
        QTest::addColumn<QString>("error");
        QTest::newRow("bare") << "10" << 10.0 << "";
        QTest::newRow("a no-break space before the unit") << "10\u00A0mm" << 10.0 << "";
        QTest::newRow("a narrow one, and around") << "\u202F12,5\u202Fmm\u00A0" << 12.5 << "";
        QTest::newRow("too thick, trimmed")
            << "\u00A051\u00A0mm" << -1.0 << "« 51 » est hors de la plage : l’épaisseur d’une cale va de 0 à 50 mm.";
        QTest::newRow("long in bytes, short in characters")
            << QString("1") + QString(20, QChar(0x00A0)) + "mm" << 1.0 << "";
    }
    void spacer()
    {
        QFETCH(QString, typed);
        QFETCH(double, mm);
        QFETCH(QString, error);
        const NumberReading reading = readSpacer(s(typed));
        QCOMPARE(q(reading.error), error);
        QCOMPARE(reading.value.value_or(-1), mm);
    }

    // The command line's one text, "2.2" or "2.2/2.5".
    void placard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("front"); // -1: refused
        QTest::addColumn<double>("rear"); // -1: none
        QTest::addColumn<QString>("error");
        QTest::newRow("both axles") << "2.2" << 2.2 << -1.0 << "";
        QTest::newRow("a no-break space before bar") << "2,2\u00A0bar" << 2.2 << -1.0 << "";
        QTest::newRow("front and rear, narrow spaces") << "2,2\u202Fbar/\u202F2.5" << 2.2 << 2.5 << "";
        QTest::newRow("three") << "2/2/2" << -1.0 << -1.0
                               << "--pressure attend une pression pour les deux essieux, ou celle de l’avant puis "
                                  "celle de l’arrière séparées d’une barre, comme --pressure 2.2/2.5, pas « 2/2/2 ».";
        // What is refused is quoted as the reader quotes it: a control
        // byte shows as U+FFFD.
        QTest::newRow("three, a control byte in the last")
            << "2.2/2.5/\x01"
               "abc"
            << -1.0 << -1.0
            << "--pressure attend une pression pour les deux essieux, ou celle de l’avant puis celle de l’arrière "
               "séparées d’une barre, comme --pressure 2.2/2.5, pas « 2.2/2.5/\uFFFDabc ».";
        QTest::newRow("one out of range") << "25" << -1.0 << -1.0
                                          << "--pressure : « 25 » est hors de la plage : une pression de gonflage va "
                                             "de 1,5 à 6 bar.";
        QTest::newRow("rear out of range") << "2.2/25" << -1.0 << -1.0
                                           << "--pressure, pression arrière : « 25 » est hors de la plage : une "
                                              "pression de gonflage va de 1,5 à 6 bar.";
        QTest::newRow("front out of range") << "25/2.2" << -1.0 << -1.0
                                            << "--pressure, pression avant : « 25 » est hors de la plage : une "
                                               "pression de gonflage va de 1,5 à 6 bar.";
        QTest::newRow("empty rear") << "2.2/\u00A0" << -1.0 << -1.0
                                    << "--pressure, pression arrière : aucun nombre n’est écrit ; une pression de "
                                       "gonflage s’écrit en chiffres, de 1,5 à 6 bar, avec une virgule ou un point "
                                       "pour les décimales.";
        QTest::newRow("nothing after the bar") << "2.2/" << -1.0 << -1.0
                                               << "--pressure, pression arrière : aucun nombre n’est écrit ; une "
                                                  "pression de gonflage s’écrit en chiffres, de 1,5 à 6 bar, avec "
                                                  "une virgule ou un point pour les décimales.";
        QTest::newRow("nothing before the bar") << "/2.5" << -1.0 << -1.0
                                                << "--pressure, pression avant : aucun nombre n’est écrit ; une "
                                                   "pression de gonflage s’écrit en chiffres, de 1,5 à 6 bar, avec "
                                                   "une virgule ou un point pour les décimales.";
    }
    void placard()
    {
        QFETCH(QString, typed);
        QFETCH(double, front);
        QFETCH(double, rear);
        QFETCH(QString, error);
        const PlacardReading reading = readPlacard(s(typed), "--pressure");
        QCOMPARE(q(reading.error), error);
        QCOMPARE(reading.placard ? reading.placard->front : -1, front);
        QCOMPARE(reading.placard ? reading.placard->rear.value_or(-1) : -1, rear);
    }

    // The sheet's two fields: the front's (or both axles'), then the rear's.
    void placardFields_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("rear");
        QTest::addColumn<double>("frontBar"); // -1: none
        QTest::addColumn<double>("rearBar"); // -1: none
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << ""
                                 << "\u00A0" << -1.0 << -1.0 << "";
        QTest::newRow("front alone") << "2,2\u202Fbar"
                                     << "" << 2.2 << -1.0 << "";
        QTest::newRow("both") << "2,2"
                              << "\u00A02,5\u00A0" << 2.2 << 2.5 << "";
        QTest::newRow("rear alone") << ""
                                    << "2,5" << -1.0 << -1.0
                                    << "Pression avant : aucun nombre n’est écrit ; donnez-la avec celle de "
                                       "l’arrière, ou seule pour les deux essieux, comme 2,2.";
        QTest::newRow("unreadable, trimmed") << "\u202Fdeux\u00A0"
                                             << "" << -1.0 << -1.0
                                             << "Pression avant : « deux » n’est pas un nombre ; une pression de "
                                                "gonflage s’écrit en chiffres, de 1,5 à 6 bar, avec une virgule ou "
                                                "un point pour les décimales.";
        QTest::newRow("rear out of range") << "2,2"
                                           << "25" << -1.0 << -1.0
                                           << "Pression arrière : « 25 » est hors de la plage : une pression de "
                                              "gonflage va de 1,5 à 6 bar.";
    }
    void placardFields()
    {
        QFETCH(QString, front);
        QFETCH(QString, rear);
        QFETCH(double, frontBar);
        QFETCH(double, rearBar);
        QFETCH(QString, error);
        const PlacardReading reading = readPlacardFields(s(front), s(rear));
        QCOMPARE(q(reading.error), error);
        QCOMPARE(static_cast<bool>(reading), error.isEmpty());
        QCOMPARE(reading.placard ? reading.placard->front : -1, frontBar);
        QCOMPARE(reading.placard ? reading.placard->rear.value_or(-1) : -1, rearBar);
    }

    // A handout field: trimmed of French spaces, at most the limit in
    // characters (not bytes), on one line.
    void handout_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text"); // empty: refused
        QTest::addColumn<QString>("error");
        QTest::newRow("a shop") << "Garage Martin, Lyon" << int(ShopField) << "Garage Martin, Lyon"
                                << "";
        QTest::newRow("trimmed of no-break spaces") << "\u00A0 M. Dupont\u202F" << int(CustomerField) << "M. Dupont"
                                                    << "";
        QTest::newRow("at the limit in two-byte letters")
            << QString(60, u'é') << int(VehicleField) << QString(60, u'é') << "";
        QTest::newRow("one over") << QString(61, u'é') << int(VehicleField) << ""
                                  << "--vehicule : « " + QString(40, u'é')
                + "… » a 61 caractères, la fiche en tient au plus 60 ; abrégez-le, par exemple « Peugeot 308, "
                  "AB-123-CD ».";
        QTest::newRow("spaces alone") << " \u00A0" << int(ShopField) << ""
                                      << "--atelier attend un texte d’au plus 60 caractères, par exemple « Garage "
                                         "Martin, Lyon », pas un texte vide.";
        QTest::newRow("a tab") << "M.\tDupont" << int(CustomerField) << ""
                               << "--client : « M.\uFFFDDupont » passe à la ligne ou contient un caractère de "
                                  "commande ; donnez le texte sur une ligne, par exemple « M. Dupont ».";
    }
    void handout()
    {
        QFETCH(QString, typed);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, error);
        const std::array<const char *, handoutFieldCount> names = {"--atelier", "--client", "--vehicule"};
        const HandoutReading reading
            = readHandoutField(s(typed), static_cast<HandoutField>(field), names[static_cast<std::size_t>(field)]);
        QCOMPARE(q(reading.error), error);
        QCOMPARE(reading.text ? q(*reading.text) : QString(), text);
    }
};

QTEST_APPLESS_MAIN(TestInputs)
#include "tst_inputs.moc"
