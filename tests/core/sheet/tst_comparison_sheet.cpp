// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison_sheet.h"
#include "equivalent_sizes.h"
#include "sheet_lines.h"
#include "size_designation.h"
#include "std_text.h"
#include "tyre_marking.h"
#include "tyre_sizes.h"
#include "wheel_fit.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace tyrecompare;
using testsupport::q;

namespace {

using testsupport::lineStarting;
using testsupport::sizeOf;

QString yesLine()
{
    return "Conclusion : oui.|Selon la table TNPF, le pneu de remplacement peut être monté à la place du pneu "
           "d’origine.";
}

QStringList list(const std::vector<std::string> &texts)
{
    QStringList result;
    for (const std::string &text : texts)
        result << q(text);
    return result;
}

QStringList linesOf(const SheetFigures &figures, std::string_view separator = ".")
{
    return list(sheetDocument(figures, separator).lines());
}

// The sheet's first table: its rows as "label|left|right|change".
QStringList firstTable(const SheetDocument &document)
{
    for (const SheetSection &section : document.sections) {
        if (const auto *table = std::get_if<TableSection>(&section)) {
            QStringList rows;
            for (const SheetRow &row : table->rows)
                rows << q(row.label) + '|' + q(row.left) + '|' + q(row.right) + '|' + q(row.change);
            return rows;
        }
    }
    return {};
}

// Both tyres as typed, each read as a whole marking; the first refusal if
// one does not read.
struct TypedTyres
{
    std::array<SheetTyre, columnCount> tyres;
    std::string error;
};
TypedTyres typedTyres(const QString &original, const QString &candidate)
{
    TypedTyres typed;
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const MarkingReading reading = readMarking((c == LeftColumn ? original : candidate).toStdString());
        if (!reading) {
            typed.error = reading.error;
            return typed;
        }
        typed.tyres[c] = SheetTyre{{*sizeFor(reading.marking->size, SizeTables::filled()), *reading.marking}};
    }
    return typed;
}

} // namespace

class TestComparisonSheet : public QObject
{
    Q_OBJECT

private slots:
    // French writes the first of the month as an ordinal.
    void days_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 2027 << 1 << 1 << "1er janvier 2027";
        QTest::newRow("second") << 2027 << 2 << 2 << "2 février 2027";
        QTest::newRow("last of the year") << 2026 << 12 << 31 << "31 décembre 2026";
    }
    void days()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        const std::chrono::year_month_day date{
            std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(day)}};
        QTEST(QString::fromStdString(dayText(date)), "text");
    }

    // The TNPF rule, criterion by criterion, against values worked by hand.
    // 265/70 R16: D = 2 x 185.5 + 406.4 = 777.4 mm, allowed 777.4 +/- 0.06 x
    // 185.5 = 766.27 to 788.53 mm.
    void rule_data()
    {
        QTest::addColumn<Size>("original");
        QTest::addColumn<Size>("candidate");
        QTest::addColumn<bool>("winter");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("rim");

        QTest::newRow("wider, one inch up")
            << Size{265, 70, 16} << Size{285, 60, 17} << false << "oui, sous réserve de a) et e)"
            << "b) Diamètre : 773.8 mm, de 766.3 à 788.5 mm : oui"
            << "c) Largeur : +20 mm, de 0 à +50 mm : oui"
            << "d) Jante : +1 pouce, de 0 à +3 pouces : oui";
        QTest::newRow("too tall") << Size{265, 70, 16} << Size{275, 70, 16} << false << "non"
                                  << "b) Diamètre : 791.4 mm, de 766.3 à 788.5 mm : non"
                                  << "c) Largeur : +10 mm, de 0 à +50 mm : oui"
                                  << "d) Jante : 0 pouce, de 0 à +3 pouces : oui";
        QTest::newRow("narrower, summer") << Size{265, 70, 16} << Size{245, 75, 16} << false << "non"
                                          << "b) Diamètre : 773.9 mm, de 766.3 à 788.5 mm : oui"
                                          << "c) Largeur : -20 mm, de 0 à +50 mm : non"
                                          << "d) Jante : 0 pouce, de 0 à +3 pouces : oui";
        QTest::newRow("narrower, winter")
            << Size{265, 70, 16} << Size{245, 75, 16} << true << "oui, sous réserve de a) et e)"
            << "b) Diamètre : 773.9 mm, de 766.3 à 788.5 mm : oui"
            << "c) Largeur : -20 mm, de -20 à +50 mm : oui"
            << "d) Jante : 0 pouce, de -1 à +3 pouces : oui";
        // 205/55 R16: D = 631.9, allowed 625.135 to 638.665; every diameter
        // is a whole number of tenths, so those from 625.2 to 638.6 pass.
        QTest::newRow("rim five inches up") << Size{205, 55, 16} << Size{205, 25, 21} << false << "non"
                                            << "b) Diamètre : 635.9 mm, de 625.2 à 638.6 mm : oui"
                                            << "c) Largeur : 0 mm, de 0 à +50 mm : oui"
                                            << "d) Jante : +5 pouces, de 0 à +3 pouces : non";
        QTest::newRow("one inch down, winter")
            << Size{205, 55, 16} << Size{190, 65, 15} << true << "oui, sous réserve de a) et e)"
            << "b) Diamètre : 628.0 mm, de 625.2 à 638.6 mm : oui"
            << "c) Largeur : -15 mm, de -20 à +50 mm : oui"
            << "d) Jante : -1 pouce, de -1 à +3 pouces : oui";
        // 220/50 R15: D = 601.0, tolerance 0.06 x 110 = 6.6; 235/40 R16 is
        // 594.4, on the lower end exactly, which belongs to the interval.
        QTest::newRow("on the lower end")
            << Size{220, 50, 15} << Size{235, 40, 16} << false << "oui, sous réserve de a) et e)"
            << "b) Diamètre : 594.4 mm, de 594.4 à 607.6 mm : oui"
            << "c) Largeur : +15 mm, de 0 à +50 mm : oui"
            << "d) Jante : +1 pouce, de 0 à +3 pouces : oui";
        // Just outside an end that lies between two tenths: the end is shown
        // rounded inwards, never as the diameter it leaves out. 175/75 R14:
        // 618.1 +/- 7.875; 155/60 R14: 541.6 +/- 5.58.
        QTest::newRow("a tenth above the upper end") << Size{175, 75, 14} << Size{175, 70, 15} << false << "non"
                                                     << "b) Diamètre : 626.0 mm, de 610.3 à 625.9 mm : non"
                                                     << "c) Largeur : 0 mm, de 0 à +50 mm : oui"
                                                     << "d) Jante : +1 pouce, de 0 à +3 pouces : oui";
        QTest::newRow("below the lower end") << Size{155, 60, 14} << Size{155, 50, 15} << false << "non"
                                             << "b) Diamètre : 536.0 mm, de 536.1 à 547.1 mm : non"
                                             << "c) Largeur : 0 mm, de 0 à +50 mm : oui"
                                             << "d) Jante : +1 pouce, de 0 à +3 pouces : oui";
        // Light-truck rims: the passenger rule does not apply.
        QTest::newRow("light-truck candidate") << Size{205, 55, 16} << Size{215, 50, 16.5f} << false << "non applicable"
                                               << "b) Diamètre : 634.1 mm, de 625.2 à 638.6 mm : oui"
                                               << "c) Largeur : +10 mm, de 0 à +50 mm : oui"
                                               << "d) Jante : +0.5 pouce, de 0 à +3 pouces : oui";
    }
    void rule()
    {
        QFETCH(Size, original);
        QFETCH(Size, candidate);
        QFETCH(bool, winter);
        const QStringList lines
            = linesOf(sheetFigures(sizeOf(original), sizeOf(candidate), winter ? Season::Winter : Season::Summer));
        QFETCH(QString, verdict);
        QCOMPARE(lineStarting(lines, "Équivalence TNPF"), "Équivalence TNPF : " + verdict);
        // Sizes alone say nothing of load or speed: left to check.
        QCOMPARE(lineStarting(lines, "a) Indice"),
            "a) Indice de charge : non indiqué contre non indiqué : à vérifier sur les flancs");
        QTEST(lineStarting(lines, "b) "), "diameter");
        QTEST(lineStarting(lines, "c) "), "width");
        QTEST(lineStarting(lines, "d) "), "rim");
        QCOMPARE(lineStarting(lines, "e) "), "e) Vitesse : non indiqué contre non indiqué : à vérifier sur les flancs");
        const bool lightTruck = candidate.rim == 16.5f || original.rim == 16.5f;
        // In the conclusion and in the rule's part.
        QCOMPARE(lines.filter(QRegularExpression("^La règle ne vaut que pour les pneus de tourisme : ")).size(),
            lightTruck ? 2 : 0);
    }

    // Whole markings decide criteria a) and e); a light truck's tyre takes
    // the pair out of the rule.
    void markings_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("winter");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QStringList>("expected"); // among the sheet's lines

        QTest::newRow("both better") << "205/55 R16 91V"
                                     << "225/45 ZR17 94W XL" << false << "oui"
                                     << QStringList{"Charge par pneu : 91 (615 kg) ; 94 (670 kg)",
                                            "Vitesse maximale : V (240 km/h) ; W (270 km/h)",
                                            "Dimension : 205/55 R16 91V ; 225/45 ZR17 94W XL",
                                            "a) Indice de charge : 91 (615 kg) contre 94 (670 kg) : oui",
                                            "e) Vitesse : V (240 km/h) contre W (270 km/h) : oui"};
        QTest::newRow("load index too low")
            << "205/55 R16 91V"
            << "225/45 R17 88V" << false << "non"
            << QStringList{"a) Indice de charge : 91 (615 kg) contre 88 (560 kg) : non"};
        QTest::newRow("slower, summer") << "205/55 R16 91V"
                                        << "225/45 R17 91T" << false << "non"
                                        << QStringList{"e) Vitesse : V (240 km/h) contre T (190 km/h) : non"};
        QTest::newRow("slower, winter") << "205/55 R16 91V"
                                        << "225/45 R17 91T" << true << "oui"
                                        << QStringList{"e) Vitesse : V (240 km/h) contre T (190 km/h) : oui, pneus "
                                                       "hiver (M+S) d’au moins Q (160 km/h)",
                                               "Une étiquette placée en vue du conducteur doit rappeler la vitesse "
                                               "maximale des pneus hiver : 190 km/h."};
        QTest::newRow("below Q, winter") << "205/55 R16 91V"
                                         << "225/45 R17 91P" << true << "non"
                                         << QStringList{"e) Vitesse : V (240 km/h) contre P (150 km/h) : non, même en "
                                                        "hiver (M+S) il faut au moins Q (160 km/h)"};
        // H (210 km/h) comes before V (240) in the alphabet, not in speed.
        QTest::newRow("H is below V") << "205/55 R16 91H"
                                      << "225/45 R17 91V" << false << "oui"
                                      << QStringList{"e) Vitesse : H (210 km/h) contre V (240 km/h) : oui"};
        QTest::newRow("one marking alone") << "205/55 R16 91V"
                                           << "225/45 R17" << false << "oui, sous réserve de a) et e)"
                                           << QStringList{"a) Indice de charge : 91 (615 kg) contre non indiqué : à "
                                                          "vérifier sur les flancs"};
        QTest::newRow("light truck") << "205/55R16C"
                                     << "205/55 R16" << false << "non applicable"
                                     << QStringList{"La règle ne vaut que pour les pneus de tourisme : le pneu "
                                                    "d’origine est marqué C (utilitaire)."};
        QTest::newRow("LT size") << "LT265/75R16 123/120R"
                                 << "265/70 R16 112T" << false << "non applicable"
                                 << QStringList{"La règle ne vaut que pour les pneus de tourisme : le pneu "
                                                "d’origine est marqué LT (camionnette).",
                                        "Charge par pneu : 123/120 (1550 / 1400 kg) ; 112 (1120 kg)"};
        QTest::newRow("twin-wheel loads") << "195/70 R15C 104/102R"
                                          << "205/65 R15C 102/100T" << false << "non applicable"
                                          << QStringList{"Charge par pneu : 104/102 (900 / 850 kg) ; 102/100 (850 / "
                                                         "800 kg)",
                                                 "Charge par pneu : quand deux indices sont donnés, le premier "
                                                 "vaut pour un pneu monté en simple, le second pour chacun des pneus "
                                                 "montés en jumelé."};
        // A winter tyre, marked so, takes the winter rule without asking:
        // a Q tyre may replace a V one, with its sticker.
        QTest::newRow("marked M+S") << "205/55 R16 91V"
                                    << "205/55 R16 91Q M+S" << false << "oui"
                                    << QStringList{"e) Vitesse : V (240 km/h) contre Q (160 km/h) : oui, pneus hiver "
                                                   "(M+S) d’au moins Q (160 km/h)",
                                           "Le pneu de remplacement est marqué M+S : la règle des pneus hiver "
                                           "s’applique.",
                                           "Une étiquette placée en vue du conducteur doit rappeler la vitesse "
                                           "maximale des pneus hiver : 160 km/h.",
                                           "Règle d’équivalence TNPF, pneus hiver (M+S)",
                                           "Équipement d’hiver (loi montagne) : non (ni M+S ni 3PMSF) ; non : M+S "
                                           "seul ne suffit plus"};
        QTest::newRow("marked 3PMSF and M+S") << "205/55 R16 91H M+S"
                                              << "205/55 R16 91H M+S 3PMSF" << false << "oui"
                                              << QStringList{"Équipement d’hiver (loi montagne) : non : M+S seul ne "
                                                             "suffit plus ; oui (3PMSF et M+S)",
                                                     "Le pneu de remplacement est marqué M+S et 3PMSF : la règle des "
                                                     "pneus hiver s’applique."};
        QTest::newRow("3PMSF alone") << "205/55 R16 91H"
                                     << "205/55 R16 91H 3PMSF" << false << "oui"
                                     << QStringList{"Équipement d’hiver (loi montagne) : non (ni M+S ni 3PMSF) ; oui "
                                                    "si le flanc porte aussi M+S (3PMSF lu)",
                                            "Le pneu de remplacement est marqué 3PMSF : la règle des pneus hiver "
                                            "s’applique."};
        // The load at the symbol's top speed, in the table and beside a).
        QTest::newRow("load at top speed")
            << "205/55 R16 91V"
            << "225/45 ZR17 94W XL" << false << "oui"
            << QStringList{"Charge à la vitesse maximale : 560 kg à 240 km/h ; 570 kg "
                           "à 270 km/h",
                   "a) Un pneu V porte moins que son indice de charge au-dessus de 210 km/h, "
                   "jusqu’à 91 % à 240 km/h ; W au-dessus de 240 km/h, jusqu’à 85 % à "
                   "270 km/h ; Y au-dessus de 270 km/h, jusqu’à 85 % à 300 km/h "
                   "(règlement ONU n° 30) : la « charge à la vitesse maximale » du "
                   "tableau.",
                   "Compteur kilométrique : pour 10\u00A0000 km affichés, la voiture "
                   "parcourt 10\u00A0038 km."};
        QTest::newRow("made") << "205/55 R16 91V DOT 4B 3J 8DH 2522"
                              << "205/55 R16 91V DOT 0116" << false << "oui"
                              << QStringList{"Fabrication (DOT) : semaine 25 de 2022 ; semaine 1 de 2016",
                                     "Âge au 16 décembre 2026 : 4 ans et 5 mois ; 10 ans et 11 mois : à remplacer"};
    }
    void markings()
    {
        QFETCH(QString, original);
        QFETCH(QString, candidate);
        QFETCH(bool, winter);
        const TypedTyres typed = typedTyres(original, candidate);
        QVERIFY2(typed.error.empty(), typed.error.c_str());
        const std::array<SheetTyre, columnCount> &tyres = typed.tyres;
        const QStringList lines = linesOf(sheetFigures(SheetInputs{.tyres = tyres,
            .season = winter ? Season::Winter : Season::Summer,
            .day = std::chrono::year{2026} / std::chrono::December / 16}));
        QFETCH(QString, verdict);
        QCOMPARE(lineStarting(lines, "Équivalence TNPF"), "Équivalence TNPF : " + verdict);
        QFETCH(QStringList, expected);
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line));
    }

    // Without the placard's pressures the sheet asks for them and, where a
    // load index is missing, for the whole markings, with an example to
    // copy in the size of a tyre that lacks its index.
    void pressureHint_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("hint");
        const QString asked = "la pression de la plaque du véhicule, en bar (2,2 par exemple, ou 2,2/2,5 pour "
                              "l’avant puis l’arrière).";
        QTest::newRow("both marked") << "205/55 R16 91V"
                                     << "225/45 ZR17 94W XL"
                                     << "Pression pour la même charge : donnez " + asked;
        QTest::newRow("sizes alone") << "205/55 R15"
                                     << "225/45 R17"
                                     << "Pression pour la même charge : donnez les marquages entiers (205/55 R15 "
                                        "91V) et "
                + asked;
        QTest::newRow("the replacement's size alone")
            << "195/65 R15 91H"
            << "225/45 ZR17"
            << "Pression pour la même charge : donnez les marquages entiers (225/45 ZR17 91V) et " + asked;
        QTest::newRow("the original's size alone, with its P")
            << "P215/60R16"
            << "225/55 R16 95V"
            << "Pression pour la même charge : donnez les marquages entiers (P215/60 R16 91V) et " + asked;
    }
    void pressureHint()
    {
        QFETCH(QString, original);
        QFETCH(QString, candidate);
        const TypedTyres typed = typedTyres(original, candidate);
        QVERIFY2(typed.error.empty(), typed.error.c_str());
        const std::array<SheetTyre, columnCount> &tyres = typed.tyres;
        const QStringList lines = linesOf(sheetFigures(SheetInputs{.tyres = tyres}), ",");
        QTEST(lineStarting(lines, "Pression pour la même charge"), "hint");
    }

    // The sheet opens on what it concludes: the rule's answer with the way
    // out it gives, what else changes the answer, and the rule's caveat,
    // right after the tyres' names. Figures worked by hand: 185/65 R15 88H
    // carries 560 kg, 87 only 545; 205/55 R16 → 225/55 R17 is +7.5 %, out of
    // criterion b) (625.2 to 638.6 mm), 225/45 R17 +0.4 %, inside it.
    void conclusion_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QStringList>("rims"); // both, or none
        QTest::addColumn<double>("spacer");
        QTest::addColumn<QStringList>("conclusion"); // the answer, then what else was found
        QTest::addColumn<QStringList>("alsoSaid"); // further down the sheet

        const QString yes
            = "Conclusion : oui.|Selon la table TNPF, le pneu de remplacement peut être monté à la place du pneu "
              "d’origine.";
        const QString ifSidewalls
            = "Conclusion : oui, si les flancs le confirment.|Selon la table TNPF, le pneu de remplacement peut être "
              "monté à la place du pneu d’origine s’il a un indice de charge et un symbole de vitesse au moins égaux à "
              "ceux du pneu d’origine.";
        // The spacer and the offset together move the wheel 7.5 mm out: usual.
        QTest::newRow("load index too low, the way out names 88")
            << "185/65 R15 88H"
            << "195/55 R16 87V" << QStringList{"6Jx15ET40", "6.5Jx16 ET45"} << 12.5
            << QStringList{"Conclusion : non.|Selon la table TNPF, le pneu de remplacement ne peut pas être monté à "
                           "la place du pneu d’origine : il lui faudrait un indice de charge d’au moins 88 (560 kg)."}
            << QStringList{"Bord intérieur de la jante : 1.2 mm plus loin de la suspension"};
        QTest::newRow("TNPF yes, mountain law no")
            << "205/55 R16 91V"
            << "205/55 R16 91T M+S" << QStringList{} << 0.0
            << QStringList{yes,
                   "Loi montagne : le pneu de remplacement ne compte pas comme équipement d’hiver : M+S seul ne "
                   "suffit plus, il faut aussi le symbole alpin (3PMSF)."}
            << QStringList{"Équivalence TNPF : oui"};
        QTest::newRow("a tyre of 2016")
            << "205/55 R16 91V DOT 2516"
            << "205/55 R16 91V" << QStringList{} << 0.0
            << QStringList{yes, "Âge du pneu d’origine : 10 ans et 5 mois : à remplacer."}
            << QStringList{"Âge au 16 décembre 2026 : 10 ans et 5 mois : à remplacer ; non indiqué"};
        QTest::newRow("+0.4 %, nothing to adjust")
            << "205/55R16"
            << "225/45R17" << QStringList{} << 0.0 << QStringList{ifSidewalls} << QStringList{};
        QTest::newRow("+7.5 %, the driver is told")
            << "205/55R16"
            << "225/55R17" << QStringList{} << 0.0
            << QStringList{"Conclusion : non.|Selon la table TNPF, le pneu de remplacement ne peut pas être monté à "
                           "la place du pneu d’origine : il lui faudrait un diamètre de 625.2 à 638.6 mm.",
                   "Compteur : il indiquerait moins que la vitesse réelle (139.8 km/h à 130 km/h au compteur) : "
                   "faites-le vérifier ou régler."}
            << QStringList{"Attention : avec le pneu de remplacement, le compteur indique moins que la vitesse "
                           "réelle : à 130 km/h au compteur, la voiture roule à 139.8 km/h, soit 9.8 km/h (7.5 %) de "
                           "plus. Un compteur homologué ne doit jamais indiquer moins que la vitesse réelle "
                           "(règlement ONU n° 39, § 5.3) : faites-le vérifier ou régler pour ces pneus."};
        QTest::newRow("a 50 mm spacer")
            << "205/55R16"
            << "205/55R16" << QStringList{"6.5Jx16ET46", "6.5Jx16ET46"} << 50.0
            << QStringList{ifSidewalls,
                   "Roues : la roue de remplacement se place 50.0 mm plus à l’extérieur que celle d’origine, plus "
                   "que l’usuel (voyez « Jantes »)."}
            << QStringList{"Bord intérieur du pneu : 50.0 mm plus loin de la suspension",
                   "Voie : 100.0 mm plus large par essieu (avec une cale de 50 mm sous chaque roue)",
                   "Attention : par la cale, la roue de remplacement se place 50.0 mm plus à l’extérieur que celle "
                   "d’origine, au-delà des 10 mm par roue que le programme tient pour usuels (estimé) : vérifiez que "
                   "la jante et le pneu restent sous l’aile (une jante ou un pneu qui dépasse de la carrosserie est "
                   "une défaillance majeure au contrôle technique depuis le 20 mai 2018), et que la voie reste celle "
                   "de la réception du véhicule (certificat de conformité), faute de quoi il faut l’accord du "
                   "constructeur ou une nouvelle réception."};
        // An offset 100 mm further in: the wheel goes in, the track narrows.
        QTest::newRow("ET146")
            << "205/55R16"
            << "205/55R16" << QStringList{"6.5Jx16ET46", "6.5Jx16ET146"} << 0.0
            << QStringList{ifSidewalls,
                   "Roues : la roue de remplacement se place 100.0 mm plus à l’intérieur que celle d’origine, plus "
                   "que l’usuel (voyez « Jantes »)."}
            << QStringList{"Voie : 200.0 mm plus étroite par essieu"};
    }
    void conclusion()
    {
        QFETCH(QString, original);
        QFETCH(QString, replacement);
        QFETCH(QStringList, rims);
        QFETCH(double, spacer);
        std::array<SheetTyre, columnCount> tyres;
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            const MarkingReading reading = readMarking((c == LeftColumn ? original : replacement).toStdString());
            QVERIFY2(reading, reading.error.c_str());
            tyres[c] = SheetTyre{{*sizeFor(reading.marking->size, SizeTables::filled()), *reading.marking}};
            if (!rims.isEmpty())
                tyres[c].wheel = readWheel(rims[c].toStdString()).wheel;
        }
        const SheetDocument document = sheetDocument(
            sheetFigures(SheetInputs{
                .tyres = tyres, .spacer = spacer, .day = std::chrono::year{2026} / std::chrono::December / 16}),
            ".");
        // The title, the tyres' names, then the conclusion.
        QVERIFY(document.sections.size() > 3);
        QVERIFY(std::holds_alternative<TitleSection>(document.sections[0]));
        const auto *found = std::get_if<ConclusionSection>(&document.sections[2]);
        QVERIFY(found);
        QFETCH(QStringList, conclusion);
        // The answer and its reason, each a line.
        QStringList expected = conclusion.front().split('|') + conclusion.mid(1);
        expected << "TNPF : Travaux de Normalisation des Pneumatiques pour la France ; sa table des équivalences de "
                    "dimensions sert au contrôle technique (instruction IT VL F5) et ne donne que des équivalences "
                    "théoriques : seul un professionnel du pneumatique peut juger pour un véhicule donné (tnpf.fr).";
        QCOMPARE(list(sectionLines(*found)), expected);
        // Green only when nothing else qualifies a yes.
        QCOMPARE(found->verdict == Verdict::Equivalent, conclusion == QStringList{yesLine()});
        const QStringList lines = list(document.lines());
        QFETCH(QStringList, alsoSaid);
        for (const QString &line : alsoSaid)
            QVERIFY2(lines.contains(line), qPrintable(line));
        // The driver is asked to act on the speedometer only where the
        // conclusion says so.
        const bool told = conclusion.filter(QRegularExpression("^Compteur : ")).size() == 1;
        QCOMPARE(lines.filter("faites-le vérifier ou régler").size(), told ? 2 : 0);
    }

    // Every way a sidewall or a wheel is written gives the sheet of the usual
    // way, line for line.
    void sameSheet_data()
    {
        QTest::addColumn<QStringList>("written"); // replacement's marking, its rim
        QTest::addColumn<QStringList>("usual");
        QTest::newRow("XL RF") << QStringList{"225/45 R17 94W XL RF", "7.5Jx17 ET45"}
                               << QStringList{"225/45 R17 94W XL", "7.5Jx17 ET45"};
        QTest::newRow("REINFORCED") << QStringList{"225/45 R17 94W reinforced", "7.5Jx17 ET45"}
                                    << QStringList{"225/45 R17 94W XL", "7.5Jx17 ET45"};
        QTest::newRow("M.S") << QStringList{"225/45 R17 94H M.S", "7.5Jx17 ET45"}
                             << QStringList{"225/45 R17 94H M+S", "7.5Jx17 ET45"};
        QTest::newRow("M&S 3PMSF TL") << QStringList{"225/45 R17 94H 3PMSF M&S TL", "7.5Jx17 ET45"}
                                      << QStringList{"225/45 R17 94H M+S 3PMSF", "7.5Jx17 ET45"};
        QTest::newRow("DOT's codes") << QStringList{"225/45 R17 94W DOT 4B 3J 8DH 2522", "7.5Jx17 ET45"}
                                     << QStringList{"225/45 R17 94W DOT 2522", "7.5Jx17 ET45"};
        QTest::newRow("diameter first") << QStringList{"225/45 R17 94W", "17x7.5J ET45"}
                                        << QStringList{"225/45 R17 94W", "7.5Jx17 ET45"};
        QTest::newRow("½") << QStringList{"225/45 R17 94W", "7½Jx17 ET45"}
                           << QStringList{"225/45 R17 94W", "7.5Jx17 ET45"};
        QTest::newRow("1/2") << QStringList{"225/45 R17 94W", "7 1/2Jx17 ET45"}
                             << QStringList{"225/45 R17 94W", "7.5Jx17 ET45"};
        QTest::newRow("diameter first, no flange")
            << QStringList{"225/45 R17 94W", "17 x 7.5 ET45"} << QStringList{"225/45 R17 94W", "7.5x17 ET45"};
        QTest::newRow("bolts with a slash") << QStringList{"225/45 R17 94W", "7.5Jx17ET45 5/112"}
                                            << QStringList{"225/45 R17 94W", "7.5Jx17 ET45 5x112"};
    }
    void sameSheet()
    {
        QFETCH(QStringList, written);
        QFETCH(QStringList, usual);
        const auto sheetOf = [](const QStringList &replacement) {
            const auto tyre = [](const QString &marking, const QString &rim) {
                const MarkingReading reading = readMarking(marking.toStdString());
                const WheelReading wheel = readWheel(rim.toStdString());
                if (!reading || !wheel)
                    return std::optional<SheetTyre>();
                return std::optional<SheetTyre>(
                    SheetTyre{{*sizeFor(reading.marking->size, SizeTables::filled()), *reading.marking}, wheel.wheel});
            };
            const std::optional<SheetTyre> original = tyre("205/55 R16 91V", "6.5Jx16 ET46");
            const std::optional<SheetTyre> candidate = tyre(replacement[0], replacement[1]);
            if (!original || !candidate)
                return QStringList{"unread"};
            return linesOf(sheetFigures(SheetInputs{
                .tyres = {*original, *candidate}, .day = std::chrono::year{2026} / std::chrono::December / 16}));
        };
        const QStringList lines = sheetOf(written);
        QCOMPARE(lines, sheetOf(usual));
        QVERIFY(lines.size() > 20);
    }

    // The wheels, worked by hand: 6.5Jx16 ET46 to 7.5Jx17 ET45. The rim's
    // outer edge goes from 82.55 - 46 = 36.55 mm outside the hub face to
    // 95.25 - 45 = 50.25 mm, 13.7 mm out; its inner edge from 128.55 to
    // 140.25 mm inside, 11.7 mm in. The ETRTO's rims: 205 x 0.70 / 25.4 =
    // 5.65 and 205 x 0.90 / 25.4 = 7.26 inches, 5.5 to 7.5; 225 x 0.80 /
    // 25.4 = 7.09 and 225 x 0.95 / 25.4 = 8.42, 7 to 8.5. A P tyre keeps
    // the estimate, 7 to 8.5 about its measuring rim of 7.5.
    void wheels_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("originalWheel");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QByteArray>("replacementWheel");
        QTest::addColumn<QStringList>("expected");

        const QString sources = "Largeurs de jante admises (ETRTO) : de 0,7 à 0,9 fois la largeur du pneu (séries 50 "
                                "à 65), de 0,8 à 0,95 fois la largeur du pneu (série 45), au demi-pouce le plus proche "
                                "et à tout diamètre, la règle des tables de l’ETRTO telles qu’un fabricant de jantes "
                                "les publie. Jante de mesure estimée d’après la série et la largeur du pneu. La liste "
                                "du fabricant du pneu prévaut.";
        QTest::newRow("both by the ETRTO")
            << QByteArray("205/55 R16") << QByteArray("6.5Jx16ET46") << QByteArray("225/45 R17")
            << QByteArray("7.5Jx17 ET45")
            << QStringList{"Jante : 6.5Jx16 ET46 ; 7.5Jx17 ET45",
                   "Largeurs de jante admises : 5,5 à 7,5 pouces (ETRTO) ; 7 à 8,5 pouces (ETRTO)",
                   "Jante de mesure : 6,5 pouces (estimé) ; 7,5 pouces (estimé)", "Admise pour ce pneu : oui ; oui",
                   "Bord extérieur de la jante : 13,7 mm vers l’extérieur",
                   "Bord intérieur de la jante : 11,7 mm plus près de la suspension",
                   "Voie : 2,0 mm plus large par essieu", sources};
        QTest::newRow("one estimated, one too narrow")
            << QByteArray("205/55 R16") << QByteArray("5Jx16 ET40") << QByteArray("P225/45 R17")
            << QByteArray("9Jx17 ET45")
            << QStringList{"Largeurs de jante admises : 5,5 à 7,5 pouces (ETRTO) ; 7 à 8,5 pouces (estimé)",
                   "Admise pour ce pneu : non ; non (estimé)",
                   "Largeurs de jante admises (ETRTO) : de 0,7 à 0,9 fois la largeur du pneu (séries 50 à 65), au "
                   "demi-pouce le plus proche et à tout diamètre, la règle des tables de l’ETRTO telles qu’un "
                   "fabricant de jantes les publie. Largeurs de jante admises estimées hors de cette règle (autres "
                   "séries, pneus C et LT, série P) d’après la série et la largeur du pneu : de 0,5 pouce sous la "
                   "jante de mesure ETRTO à 1 pouce au-dessus. Jante de mesure estimée d’après la série et la "
                   "largeur du pneu. La liste du fabricant du pneu prévaut."};
    }
    void wheels()
    {
        const auto tyre = [](const QByteArray &marking, const QByteArray &wheel) {
            const MarkingReading reading = readMarking(marking.toStdString());
            return SheetTyre{{*sizeFor(reading.marking->size, SizeTables::filled()), *reading.marking},
                readWheel(wheel.toStdString()).wheel};
        };
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, originalWheel);
        QFETCH(QByteArray, replacement);
        QFETCH(QByteArray, replacementWheel);
        QFETCH(QStringList, expected);
        const SheetFigures figures
            = sheetFigures(SheetInputs{.tyres = {tyre(original, originalWheel), tyre(replacement, replacementWheel)}});
        QVERIFY(figures.wheels);
        const QStringList lines = linesOf(figures, ",");
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line));
        // No rim line says "homologué": in France that is the car maker's or
        // the authorities' word.
        for (const QString &line : lines)
            if (line.contains("jante", Qt::CaseInsensitive) || line.startsWith("Admise"))
                QVERIFY2(!line.contains("homologu", Qt::CaseInsensitive), qPrintable(line));
        // One wheel alone makes no wheel part.
        QVERIFY(!sheetFigures(SheetInputs{.tyres = {tyre(original, originalWheel), tyre(replacement, "")}}).wheels);
    }

    // The figures of a sheet and their texts, worked by hand: 205/55 R16
    // (631.9 mm) against 225/45 R17 (634.3 mm), both ways round.
    void figures_data()
    {
        QTest::addColumn<Size>("left");
        QTest::addColumn<Size>("right");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("clearance");
        QTest::addColumn<QStringList>("actualSpeeds");
        QTest::addColumn<bool>("readsLow");

        QTest::newRow("larger right") << Size{205, 55, 16} << Size{225, 45, 17} << "."
                                      << QStringList{"Dimension|205/55 R16|225/45 R17|", "Largeur|205 mm|225 mm|+20 mm",
                                             "Hauteur de flanc|112.8 mm|101.3 mm|-11.5 mm",
                                             "Diamètre|631.9 mm|634.3 mm|+2.4 mm (+0.4 %)",
                                             "Circonférence|1985.2 mm|1992.7 mm|+7.5 mm",
                                             "Tours par kilomètre|503.7|501.8|"}
                                      << "Garde au sol : +1.2 mm (la moitié de l’écart de diamètre)."
                                      << QStringList{"30.1", "50.2", "80.3", "90.3", "110.4", "130.5"} << true;
        QTest::newRow("smaller right, French")
            << Size{225, 45, 17} << Size{205, 55, 16} << ","
            << QStringList{"Dimension|225/45 R17|205/55 R16|", "Largeur|225 mm|205 mm|-20 mm",
                   "Hauteur de flanc|101,3 mm|112,8 mm|+11,5 mm", "Diamètre|634,3 mm|631,9 mm|-2,4 mm (-0,4 %)",
                   "Circonférence|1992,7 mm|1985,2 mm|-7,5 mm", "Tours par kilomètre|501,8|503,7|"}
            << "Garde au sol : -1,2 mm (la moitié de l’écart de diamètre)."
            << QStringList{"29,9", "49,8", "79,7", "89,7", "109,6", "129,5"} << false;
        // 10.6 % larger than the original: the percent and the speeds agree.
        QTest::newRow("much larger") << Size{205, 55, 16} << Size{225, 65, 16} << "."
                                     << QStringList{"Dimension|205/55 R16|225/65 R16|", "Largeur|205 mm|225 mm|+20 mm",
                                            "Hauteur de flanc|112.8 mm|146.3 mm|+33.5 mm",
                                            "Diamètre|631.9 mm|698.9 mm|+67.0 mm (+10.6 %)",
                                            "Circonférence|1985.2 mm|2195.7 mm|+210.5 mm",
                                            "Tours par kilomètre|503.7|455.4|"}
                                     << "Garde au sol : +33.5 mm (la moitié de l’écart de diamètre)."
                                     << QStringList{"33.2", "55.3", "88.5", "99.5", "121.7", "143.8"} << true;
        QTest::newRow("same size") << Size{205, 55, 15} << Size{205, 55, 15} << "."
                                   << QStringList{"Dimension|205/55 R15|205/55 R15|", "Largeur|205 mm|205 mm|0 mm",
                                          "Hauteur de flanc|112.8 mm|112.8 mm|0.0 mm",
                                          "Diamètre|606.5 mm|606.5 mm|0.0 mm (0.0 %)",
                                          "Circonférence|1905.4 mm|1905.4 mm|0.0 mm",
                                          "Tours par kilomètre|524.8|524.8|"}
                                   << "Garde au sol : inchangée."
                                   << QStringList{"30.0", "50.0", "80.0", "90.0", "110.0", "130.0"} << false;
    }
    void figures()
    {
        QFETCH(Size, left);
        QFETCH(Size, right);
        QFETCH(QString, separator);
        QFETCH(bool, readsLow);
        const SheetFigures figures = sheetFigures(sizeOf(left), sizeOf(right), Season::Summer);
        const SheetDocument document = sheetDocument(figures, separator.toStdString());
        const QStringList lines = list(document.lines());
        QTEST(firstTable(document), "rows");
        QTEST(lineStarting(lines, "Garde au sol"), "clearance");
        QFETCH(QStringList, actualSpeeds);
        const QStringList shown = {"30", "50", "80", "90", "110", "130"};
        for (qsizetype i = 0; i < shown.size(); ++i)
            QVERIFY(lines.contains(shown[i] + " km/h au compteur : " + actualSpeeds[i] + " km/h réels"));
        QCOMPARE(figures.readsBelowActual, readsLow);
        // The remark says it plainly when the speedometer reads low, and
        // calls no replacement forbidden: that is the rule's verdict alone.
        QCOMPARE(lines.filter("le compteur indique moins que la vitesse réelle").size(), readsLow ? 1 : 0);
        const QStringList remark = lines.filter("le compteur indique", Qt::CaseInsensitive);
        QCOMPARE(remark.size(), 1);
        QVERIFY(!remark.front().contains("interdit"));
        QVERIFY(lines.contains("Écarts par rapport au pneu d’origine."));
    }

    // The speedometer remark says what the table shows: a tenth of a
    // millimetre of diameter moves no speed by a shown tenth of a km/h.
    void speedRemark_data()
    {
        QTest::addColumn<Size>("left");
        QTest::addColumn<Size>("right");
        QTest::addColumn<bool>("readsLow");
        QTest::addColumn<QString>("remark");

        QTest::newRow("larger, reads low")
            << Size{205, 55, 16} << Size{225, 65, 16} << true
            << "Attention : avec le pneu de remplacement, le compteur indique moins que la vitesse réelle : à 130 km/h "
               "au compteur, la voiture roule à 143.8 km/h, soit 13.8 km/h (10.6 %) de plus. Un compteur homologué ne "
               "doit jamais indiquer moins que la vitesse réelle (règlement ONU n° 39, § 5.3) : faites-le vérifier ou "
               "régler pour ces pneus.";
        // 0.4 % larger, inside the diameter the rule admits: said, with
        // nothing asked of the driver.
        QTest::newRow("slightly larger, reads low")
            << Size{205, 55, 16} << Size{225, 45, 17} << true
            << "Avec le pneu de remplacement, le compteur indique moins que la vitesse réelle : à 130 km/h au "
               "compteur, la voiture roule à 130.5 km/h, soit 0.5 km/h (0.4 %) de plus. Un compteur homologué indique "
               "au moins la vitesse réelle, et jusqu’à 10 % plus 4 km/h de plus (règlement ONU n° 39, § 5.3) : un "
               "écart aussi faible ne demande pas de le faire régler.";
        QTest::newRow("smaller, reads high") << Size{225, 45, 17} << Size{205, 55, 16} << false
                                             << "Le compteur indique plus que la vitesse réelle, ce qui est permis.";
        QTest::newRow("same diameter") << Size{205, 55, 15} << Size{205, 55, 15} << false
                                       << "Le compteur indique la vitesse réelle.";
        // 621.5 against 621.6 mm: 130.02 km/h, shown 130.0.
        QTest::newRow("0.1 mm larger") << Size{185, 65, 15} << Size{190, 70, 14} << false
                                       << "Le compteur indique la vitesse réelle, au dixième de km/h près.";
        // 634.5 against 634.3 mm: 129.96 km/h, shown 130.0.
        QTest::newRow("0.2 mm smaller") << Size{195, 65, 15} << Size{225, 45, 17} << false
                                        << "Le compteur indique la vitesse réelle, au dixième de km/h près.";
    }
    void speedRemark()
    {
        QFETCH(Size, left);
        QFETCH(Size, right);
        const SheetFigures figures = sheetFigures(sizeOf(left), sizeOf(right), Season::Summer);
        QTEST(figures.readsBelowActual, "readsLow");
        QFETCH(QString, remark);
        QVERIFY2(linesOf(figures).contains(remark), qPrintable(remark));
    }

    // The lead names each size as the tyre marks it: its ZR, its C, its
    // point, never only the size the tables form.
    void lead_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QStringList>("lead");
        QTest::newRow("ZR") << "205/55 R16 91V"
                            << "225/45 ZR17 94W XL"
                            << QStringList{"Pneu d’origine : 205/55 R16", "Pneu de remplacement : 225/45 ZR17"};
        QTest::newRow("light truck") << "215/65 R16C 109/107R"
                                     << "225/60 R16 C 105/103T"
                                     << QStringList{
                                            "Pneu d’origine : 215/65 R16 C", "Pneu de remplacement : 225/60 R16 C"};
        QTest::newRow("half inch, P") << "215/75 R17.5 C 126/124M"
                                      << "P205/55 R16"
                                      << QStringList{
                                             "Pneu d’origine : 215/75 R17.5 C", "Pneu de remplacement : P205/55 R16"};
    }
    void lead()
    {
        QFETCH(QString, original);
        QFETCH(QString, candidate);
        const TypedTyres typed = typedTyres(original, candidate);
        QVERIFY2(typed.error.empty(), typed.error.c_str());
        const std::array<SheetTyre, columnCount> &tyres = typed.tyres;
        QTEST(linesOf(sheetFigures(SheetInputs{.tyres = tyres})).mid(1, 2), "lead");
    }

    // Sizes as people type them, and what is refused.
    void designations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<QString>("size"); // as the tables form it, or empty

        QTest::newRow("joined") << "205/55R16" << true << "205/55 R16";
        QTest::newRow("with a space") << "205/55 R16" << true << "205/55 R16";
        QTest::newRow("half inch, lower-case r, spaces around") << " 215/75r17.5 " << true << "215/75 R17.5";
        QTest::newRow("comma in the rim") << "215/75 R17,5" << true << "215/75 R17.5";
        QTest::newRow("width not in the tables") << "200/55R16" << true << "";
        QTest::newRow("no 11-inch rim") << "205/55R11" << true << "";
        QTest::newRow("no such half inch") << "205/55R16.3" << false << "";
        QTest::newRow("dash") << "205-55R16" << true << "205/55 R16";
        QTest::newRow("no series: series 80") << "195R15" << true << "195/80 R15";
        QTest::newRow("a dash for R") << "205/55-16" << true << "205/55 R16";
        QTest::newRow("flotation, outside the tables") << "31x10.50R15" << true << "";
        QTest::newRow("a star between") << "205*55R16" << false << "";
        QTest::newRow("no rim") << "205/55" << false << "";
        QTest::newRow("R without rim") << "205/55R" << false << "";
        QTest::newRow("trailing letters") << "205/55R16x" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("two decimals") << "215/75R17.55" << false << "";
    }
    void designations()
    {
        QFETCH(QString, text);
        QFETCH(bool, wellFormed);
        QFETCH(QString, size);
        const MarkingReading read = readMarking(text.toStdString());
        QCOMPARE(bool(read), wellFormed);
        if (!read)
            return;
        const std::optional<TyreSize> found = sizeFor(read.marking->size, SizeTables::filled());
        QCOMPARE(found.has_value(), !size.isEmpty());
        if (found)
            QCOMPARE(q(sizeText(*found)), size);
    }

    // The rule in words, as the windows' tooltips give it, worded from its
    // limits.
    void ruleInWords()
    {
        QCOMPARE(q(ruleSummary()),
            "Règle TNPF : diamètre à 3 % de la hauteur de flanc près, de chaque côté ; largeur égale ou jusqu’à 50 mm "
            "plus large ; jante égale ou jusqu’à 3 pouces plus grande. En hiver, aussi une largeur jusqu’à 20 mm plus "
            "étroite et une jante jusqu’à 1 pouce plus petite.");
        QCOMPARE(q(lightTruckWheelSizesText(",")), "16,5 et 17,5 pouces");
        for (const float wheelSize : lightTruckWheelSizes)
            QVERIFY(isLightTruckWheelSize(wheelSize));
        QVERIFY(!isLightTruckWheelSize(17.0f));
    }

    // The rule as a filter over every size: the list holds exactly the
    // sizes the verdict calls equivalent, closest first; winter lists more.
    void ruleAsFilter_data()
    {
        QTest::addColumn<Size>("original");
        QTest::addColumn<bool>("any");
        QTest::newRow("265/70 R16") << Size{265, 70, 16} << true;
        QTest::newRow("205/55 R16") << Size{205, 55, 16} << true;
        // Nothing near 316.5 mm is as wide and on as large a rim.
        QTest::newRow("smallest") << Size{125, 25, 10} << false;
        QTest::newRow("light truck") << Size{215, 75, 17.5f} << false;
    }
    void ruleAsFilter()
    {
        QFETCH(Size, original);
        QFETCH(bool, any);
        const SizeTables tables = SizeTables::filled();
        const TyreSize reference = sizeOf(original);
        std::size_t summerCount = 0;
        for (const Season season : {Season::Summer, Season::Winter}) {
            QSet<QString> expected;
            tables.forEachSize([&](const TyreSize &c) {
                if (!(c == reference) && equivalenceVerdict(reference, c, season).equivalent())
                    expected.insert(q(sizeText(c)));
            });
            const std::vector<EquivalentSize> rows = findEquivalents(tables, reference, season, SizeSet::Tables);
            QSet<QString> listed;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                listed.insert(q(sizeText(rows[i].tyre.size)));
                if (i > 0)
                    QVERIFY(std::fabs(rows[i - 1].change) <= std::fabs(rows[i].change));
            }
            QCOMPARE(listed, expected);
            QCOMPARE(static_cast<int>(listed.size()), static_cast<int>(rows.size()));
            QCOMPARE(!listed.isEmpty(), any);
            if (season == Season::Summer)
                summerCount = rows.size();
            else
                QVERIFY(rows.size() >= summerCount);
        }
    }
};

QTEST_APPLESS_MAIN(TestComparisonSheet)
#include "tst_comparison_sheet.moc"
