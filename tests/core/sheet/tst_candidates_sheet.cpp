// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet of one original and the tyres proposed in its place.
#include "candidates_sheet.h"
#include "comparison_sheet.h"
#include "sheet_lines.h"
#include "std_text.h"

#include <QTest>

#include <algorithm>
#include <variant>

using namespace tyrecompare;
using testsupport::q;

namespace {

SheetTyre tyre(const char *text)
{
    const TyreReading reading = readSheetTyre(text, SizeTables::filled());
    if (!reading)
        qFatal("test tyre not read: %s", reading.error.c_str());
    return SheetTyre{*reading.tyre};
}

CandidatesInputs inputs(const char *original, const QStringList &candidates)
{
    CandidatesInputs read;
    read.shared.tyres[LeftColumn] = tyre(original);
    for (const QString &candidate : candidates)
        read.candidates.push_back(tyre(candidate.toUtf8().constData()));
    return read;
}

QStringList linesOf(const SheetDocument &document)
{
    QStringList lines;
    for (const std::string &line : document.lines())
        lines << q(line);
    return lines;
}

QStringList summaryLines(const SheetDocument &document)
{
    for (const SheetSection &section : document.sections) {
        if (std::holds_alternative<SummarySection>(section)) {
            QStringList lines;
            for (const std::string &line : sectionLines(section))
                lines << q(line);
            return lines;
        }
    }
    return {};
}

// The summary's texts are written with a no-break space between a figure
// and its unit; the expected lines here with a plain one.
QStringList plainSpaces(QStringList lines)
{
    for (QString &line : lines)
        line.replace(QChar(0x00A0), QLatin1Char(' '));
    return lines;
}

} // namespace

class TestCandidatesSheet : public QObject
{
    Q_OBJECT

private slots:
    // Diameters by hand: 205/55 R16 2 x 112.75 + 406.4 = 631.9 mm; 225/45
    // R17 2 x 101.25 + 431.8 = 634.3 (+0.38 %); 215/50 R17 2 x 107.5 + 431.8
    // = 646.8 (+2.36 %, beyond 631.9 + 6 % of 112.75 = 638.7); 225/40 R18
    // 2 x 90 + 457.2 = 637.2 (+0.84 %). At 130 km/h shown: 130 x D / 631.9.
    void summary_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("the fitter's three")
            << "205/55 R16 91V" << QStringList{"225/45 R17 94W XL", "215/50 R17 95W XL", "225/40 R18 92Y XL"} << ""
            << QStringList{
                   "1. 225/45 R17 94W XL — Diamètre : 634,3 mm (+0,4 %) ; Vitesse réelle à "
                   "130 km/h au compteur : 130,5 km/h ; Garde au sol : +1,2 mm ; "
                   "Équivalence TNPF : oui ; Le flanc doit porter : au moins 91 (615 kg), "
                   "au moins V ; Jantes admises : 7 à 8,5 pouces",
                   "2. 215/50 R17 95W XL — Diamètre : 646,8 mm (+2,4 %) ; Vitesse réelle à "
                   "130 km/h au compteur : 133,1 km/h ; Garde au sol : +7,4 mm ; "
                   "Équivalence TNPF : non : diamètre (b) ; Le flanc doit porter : au "
                   "moins 91 (615 kg), au moins V ; Jantes admises : 6 à 7,5 pouces",
                   "3. 225/40 R18 92Y XL — Diamètre : 637,2 mm (+0,8 %) ; Vitesse réelle à "
                   "130 km/h au compteur : 131,1 km/h ; Garde au sol : +2,6 mm ; "
                   "Équivalence TNPF : oui ; Le flanc doit porter : au moins 91 (615 kg), "
                   "au moins V ; Jantes admises : 7,5 à 9 pouces",
               };
        // 88 carries 560 kg at most (2,5 bar): enough for the front's 555 kg,
        // not for the rear's 615.
        QTest::newRow("a load index too low, and four options with the placard")
            << "205/55 R16 91V"
            << QStringList{"225/45 R17 94W XL", "225/45 R17 88W", "195/55 R16 87V", "225/45 R17 91W"} << "2,2/2,5"
            << QStringList{
                   "1. 225/45 R17 94W XL — Diamètre : 634,3 mm (+0,4 %) ; Vitesse réelle à 130 km/h au compteur : "
                   "130,5 km/h ; Garde au sol : +1,2 mm ; Équivalence TNPF : oui ; Le flanc doit porter : au moins 91 "
                   "(615 kg), au moins V ; Jantes admises : 7 à 8,5 pouces ; Pression conseillée : 2,3 bar avant, "
                   "2,6 bar arrière",
                   "2. 225/45 R17 88W — Diamètre : 634,3 mm (+0,4 %) ; Vitesse réelle à 130 km/h au compteur : "
                   "130,5 km/h ; Garde au sol : +1,2 mm ; Équivalence TNPF : non : charge (a) ; Le flanc doit porter : "
                   "au moins 91 (615 kg), au moins V ; Jantes admises : 7 à 8,5 pouces ; Pression conseillée : 2,5 bar "
                   "avant, ne porte pas la charge arrière",
                   "3. 195/55 R16 87V — Diamètre : 620,9 mm (-1,7 %) ; Vitesse réelle à 130 km/h au compteur : "
                   "127,7 km/h ; Garde au sol : -5,5 mm ; Équivalence TNPF : non : charge (a), diamètre (b), largeur "
                   "(c) ; Le flanc doit porter : au moins 91 (615 kg), au moins V ; Jantes admises : 5,5 à 7 pouces ; "
                   "Pression conseillée : ne porte pas la charge",
                   "4. 225/45 R17 91W — Diamètre : 634,3 mm (+0,4 %) ; Vitesse réelle à 130 km/h au compteur : "
                   "130,5 km/h ; Garde au sol : +1,2 mm ; Équivalence TNPF : oui ; Le flanc doit porter : au moins 91 "
                   "(615 kg), au moins V ; Jantes admises : 7 à 8,5 pouces ; Pression conseillée : 2,2 bar avant, "
                   "2,5 bar arrière",
               };
        // Sizes alone: the rule waits on the sidewalls, the pressure on the
        // load indexes.
        QTest::newRow("sizes alone")
            << "205/55 R16" << QStringList{"225/45 R17", "215/50 R17"} << "2,2"
            << QStringList{
                   "1. 225/45 R17 — Diamètre : 634,3 mm (+0,4 %) ; Vitesse réelle à 130 km/h au "
                   "compteur : 130,5 km/h ; Garde au sol : +1,2 mm ; Équivalence TNPF : oui, "
                   "sous réserve : charge (a), vitesse (e) ; Le flanc doit porter : au moins "
                   "l’indice et la vitesse du pneu d’origine ; Jantes admises : 7 à 8,5 pouces "
                   "; Pression conseillée : non calculée",
                   "2. 215/50 R17 — Diamètre : 646,8 mm (+2,4 %) ; Vitesse réelle à 130 km/h au "
                   "compteur : 133,1 km/h ; Garde au sol : +7,4 mm ; Équivalence TNPF : non : "
                   "diamètre (b) ; Le flanc doit porter : au moins l’indice et la vitesse du "
                   "pneu d’origine ; Jantes admises : 6 à 7,5 pouces ; Pression conseillée : "
                   "non calculée",
               };
        // A winter tyre takes the winter rule: down to Q on its sidewall.
        QTest::newRow("a winter tyre among them")
            << "205/55 R16 91V" << QStringList{"205/55 R16 91H M+S 3PMSF", "225/45 R17 91W"} << ""
            << QStringList{
                   "1. 205/55 R16 91H M+S 3PMSF — Diamètre : 631,9 mm (0,0 %) ; Vitesse réelle à 130 km/h au compteur "
                   ": 130,0 km/h ; Garde au sol : inchangée ; Équivalence TNPF : oui ; Le flanc doit porter : au "
                   "moins 91 (615 kg), au moins Q ; Jantes admises : 5,5 à 7,5 pouces",
                   "2. 225/45 R17 91W — Diamètre : 634,3 mm (+0,4 %) ; Vitesse réelle à 130 km/h au compteur : "
                   "130,5 km/h ; Garde au sol : +1,2 mm ; Équivalence TNPF : oui ; Le flanc doit porter : au moins 91 "
                   "(615 kg), au moins V ; Jantes admises : 7 à 8,5 pouces",
               };
    }
    void summary()
    {
        QFETCH(QString, original);
        QFETCH(QStringList, candidates);
        QFETCH(QString, pressure);
        CandidatesInputs read = inputs(original.toUtf8().constData(), candidates);
        if (!pressure.isEmpty())
            read.shared.placard = readPlacard(pressure.toStdString(), "--pressure").placard;
        const SheetDocument document = candidatesDocument(candidatesFigures(read), ",");
        QTEST(plainSpaces(summaryLines(document)), "lines");
    }

    // A summary's cell is narrow: every figure there is held to its unit by
    // a no-break space, which the page's wrapping never breaks; the figures
    // without a unit keep their ordinary spaces.
    void figuresHeldToUnits_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<int>("candidate");
        QTest::addColumn<QStringList>("cells");

        QTest::newRow("whole markings, two axles")
            << "205/55 R16 91V" << QStringList{"225/45 R17 94W XL", "215/50 R17 95W XL"} << "2.2/2.5" << 0
            << QStringList{"1. 225/45 R17 94W XL", "634,3\u00A0mm (+0,4\u00A0%)", "130,5\u00A0km/h", "+1,2\u00A0mm",
                   "oui", "au moins 91 (615\u00A0kg), au moins V", "7 à 8,5\u00A0pouces",
                   "2,3\u00A0bar avant, 2,6\u00A0bar arrière"};
        QTest::newRow("sizes alone, an estimate, one axle")
            << "205/55 R16" << QStringList{"205/55 R16", "31x10.50 R15 109S"} << "2.2" << 1
            << QStringList{"2. 31x10.50 R15 109S", "787,4\u00A0mm (+24,6\u00A0%)", "162,0\u00A0km/h", "+77,7\u00A0mm",
                   "non applicable", "au moins l’indice et la vitesse du pneu d’origine",
                   "7 à 8,5\u00A0pouces (estimé)", "non calculée"};
    }
    void figuresHeldToUnits()
    {
        QFETCH(QString, original);
        QFETCH(QStringList, candidates);
        QFETCH(QString, pressure);
        QFETCH(int, candidate);
        QFETCH(QStringList, cells);
        CandidatesInputs read = inputs(original.toUtf8().constData(), candidates);
        read.shared.placard = readPlacard(pressure.toStdString(), "--pressure").placard;
        const SheetDocument document = candidatesDocument(candidatesFigures(read), ",");
        const auto summary = std::find_if(document.sections.begin(), document.sections.end(),
            [](const SheetSection &section) { return std::holds_alternative<SummarySection>(section); });
        QVERIFY(summary != document.sections.end());
        QStringList written;
        for (const std::string &cell : std::get<SummarySection>(*summary).rows.at(candidate).cells)
            written << q(cell);
        QCOMPARE(written, cells);
    }

    // Each candidate's conclusion under the summary, by its name: the one
    // that fails says what it would need.
    void conclusions()
    {
        const SheetDocument document = candidatesDocument(
            candidatesFigures(inputs("205/55 R16 91V", {"225/45 R17 94W XL", "225/45 R17 88W"})), ",");
        const QStringList lines = linesOf(document);
        const qsizetype summaryEnd = lines.indexOf(
            "Écarts par rapport au pneu d’origine ; vitesse réelle avec le compteur réglé pour le pneu d’origine.");
        QVERIFY(summaryEnd > 0);
        QCOMPARE(lines.mid(summaryEnd + 1, 4),
            (QStringList{"Proposition 1 (225/45 R17 94W XL) : oui.",
                "Selon la table TNPF, ce pneu peut être monté à la place du pneu d’origine.",
                "Proposition 2 (225/45 R17 88W) : non.",
                "Selon la table TNPF, ce pneu ne peut pas être monté à la place du pneu d’origine : il lui faudrait "
                "un indice de charge d’au moins 91 (615 kg)."}));
        // The rule's caveat once, under the last conclusion.
        QCOMPARE(lines.filter(QRegularExpression("^TNPF : Travaux de Normalisation")).size(), 1);
        QVERIFY(lines.at(summaryEnd + 5).startsWith("TNPF : Travaux de Normalisation"));
    }

    // The original's figures once, in its own part; each candidate's rows
    // give its figure and the change only.
    void originalOnce()
    {
        const SheetDocument document = candidatesDocument(
            candidatesFigures(
                inputs("205/55 R16 91V", {"225/45 R17 94W XL", "215/50 R17 95W XL", "225/40 R18 92Y XL"})),
            ",");
        const QStringList lines = linesOf(document);
        const qsizetype original = lines.indexOf("Pneu d’origine : 205/55 R16 91V");
        QVERIFY(original > 0);
        QCOMPARE(lines.mid(original + 1, 9),
            (QStringList{"Dimension : 205/55 R16 91V", "Largeur : 205 mm", "Hauteur de flanc : 112,8 mm",
                "Diamètre : 631,9 mm", "Circonférence : 1985,2 mm", "Tours par kilomètre : 503,7",
                "Charge par pneu : 91 (615 kg)", "Vitesse maximale : V (240 km/h)",
                "Charge à la vitesse maximale : 560 kg à 240 km/h"}));
        // Nowhere else: the lines that name the original's figures.
        for (const QString &line : lines.mid(original + 1, 9))
            QCOMPARE(lines.count(line), 1);
        QCOMPARE(lines.filter("631,9").size(), 1);
        QCOMPARE(lines.filter("1985,2").size(), 1);
        const qsizetype second = lines.indexOf("Proposition 2 : 215/50 R17 95W XL");
        QVERIFY(second > original);
        QCOMPARE(lines.mid(second + 1, 9),
            (QStringList{"Dimension : 215/50 R17 95W XL", "Largeur : 215 mm ; Écart +10 mm",
                "Hauteur de flanc : 107,5 mm ; Écart -5,3 mm", "Diamètre : 646,8 mm ; Écart +14,9 mm (+2,4 %)",
                "Circonférence : 2032,0 mm ; Écart +46,8 mm", "Tours par kilomètre : 492,1",
                "Charge par pneu : 95 (690 kg)", "Vitesse maximale : W (270 km/h)",
                "Charge à la vitesse maximale : 587 kg à 270 km/h"}));
        // Each part's headings name its candidate; small print once.
        QCOMPARE(lines.filter(QRegularExpression("^Proposition \\d — Règle d’équivalence TNPF, pneus été$")).size(), 3);
        QCOMPARE(lines.filter(QRegularExpression("^a\\) et e\\) : arrêté du 24 octobre 1994")).size(), 1);
        QCOMPARE(lines.filter(QRegularExpression("^Pression pour la même charge : donnez")).size(), 1);
    }

    // The original's table lists every row a part shows, the mountain law
    // among them; each part's figures' table leaves the mountain law to the
    // section under its own heading, which gives the candidate's alone.
    void originalListsEveryRow()
    {
        CandidatesInputs read
            = inputs("205/55 R16 91V DOT 4B3J8DH2522", {"225/45 R17 94W XL M+S 3PMSF", "225/40 R18 92Y XL"});
        read.shared.day = std::chrono::year{2026} / 5 / 4;
        const QStringList lines = linesOf(candidatesDocument(candidatesFigures(read), ","));
        const qsizetype original = lines.indexOf("Pneu d’origine : 205/55 R16 91V");
        QVERIFY2(original > 0, qPrintable(lines.join('\n')));
        QCOMPARE(lines.mid(original + 7, 7),
            (QStringList{"Charge par pneu : 91 (615 kg)", "Vitesse maximale : V (240 km/h)",
                "Charge à la vitesse maximale : 560 kg à 240 km/h", "Fabrication (DOT) : semaine 25 de 2022",
                "Âge au 4 mai 2026 : 3 ans et 10 mois", "Équipement d’hiver (loi montagne) : non (ni M+S ni 3PMSF)",
                "Proposition 1 : 225/45 R17 94W XL M+S 3PMSF"}));
        const qsizetype first = lines.indexOf("Proposition 1 : 225/45 R17 94W XL M+S 3PMSF");
        QVERIFY2(first > original, qPrintable(lines.join('\n')));
        QCOMPARE(lines.mid(first + 10, 3),
            (QStringList{"Fabrication (DOT) : non indiqué", "Âge au 4 mai 2026 : non indiqué",
                "Écarts par rapport au pneu d’origine."}));
        const qsizetype law = lines.indexOf(QRegularExpression("^Proposition 1 — .* en montagne$"));
        QVERIFY2(law > first, qPrintable(lines.join('\n')));
        QCOMPARE(lines.at(law + 1), "Équipement d’hiver (loi montagne) : oui (3PMSF et M+S)");
        // The original's and the winter candidate's: the summer pair says none.
        QCOMPARE(lines.filter(QRegularExpression("^Équipement d’hiver \\(loi montagne\\)")).size(), 2);
    }

    // Each part says "ce pneu" of its candidate, never "le pneu de
    // remplacement" among several; a note of one candidate's stays in its
    // part even where another's reads the same, and what the notes explain
    // of every candidate is said once.
    void partsNameTheirCandidate_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("rims"); // the original's first; or none
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("counts"); // how often each line is said

        const QString loadNote = q(loadReductionNote());
        const QString pressureNote = q(fastTyrePressureNote());
        QTest::newRow("speedometer, wheels, pressures")
            << QStringList{"225/45 R17 94W XL", "225/40 R18 92Y XL"}
            << QStringList{"6.5Jx16ET46", "7.5Jx17ET45", "8Jx18ET45"}
            << QStringList{"Roues : la roue de ce pneu se place 13,5 mm plus à l’extérieur que celle d’origine, plus "
                           "que l’usuel (voyez « Jantes »).",
                   "Avec ce pneu, le compteur indique moins que la vitesse réelle : à 130 km/h au compteur, la voiture "
                   "roule à 130,5 km/h, soit 0,5 km/h (0,4 %) de plus. Un compteur homologué indique au moins la "
                   "vitesse réelle, et jusqu’à 10 % plus 4 km/h de plus (règlement ONU n° 39, § 5.3) : un écart "
                   "aussi faible ne demande pas de le faire régler.",
                   "Attention : par la cale et le déport, la roue de ce pneu se place 13,5 mm plus à l’extérieur que "
                   "celle d’origine, au-delà des 10 mm par roue que le programme tient pour usuels (estimé) : "
                   "vérifiez que la jante et le pneu restent sous l’aile (une jante ou un pneu qui dépasse de la "
                   "carrosserie est une défaillance majeure au contrôle technique depuis le 20 mai 2018), et que la "
                   "voie reste celle de la réception du véhicule (certificat de conformité), faute de quoi il faut "
                   "l’accord du constructeur ou une nouvelle réception.",
                   "Écarts par rapport au pneu d’origine.", loadNote, pressureNote}
            << QList<int>{2, 1, 2, 1, 1, 1};
        // 85 carries 515 kg at most: less than the 555 kg of the front.
        QTest::newRow("winter marks, one too weak")
            << QStringList{"225/45 ZR17 94W XL M+S 3PMSF", "225/45 R17 85V", "205/55 R16 91H M+S 3PMSF"}
            << QStringList{}
            << QStringList{"Ce pneu est marqué M+S et 3PMSF : la règle des pneus hiver s’applique.",
                   "Ce pneu n’est pas assez fort : même à sa pression de référence, il porte moins que le pneu "
                   "d’origine à la pression de la plaque.",
                   loadNote, pressureNote}
            << QList<int>{2, 1, 1, 1};
    }
    void partsNameTheirCandidate()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, rims);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, counts);
        CandidatesInputs read = inputs("205/55 R16 91V", candidates);
        read.shared.placard = PlacardPressures{2.2, 2.5};
        if (!rims.isEmpty()) {
            read.shared.tyres[LeftColumn].wheel = readWheel(rims[0].toStdString()).wheel;
            for (qsizetype c = 1; c < rims.size(); ++c)
                read.candidates[static_cast<std::size_t>(c - 1)].wheel = readWheel(rims[c].toStdString()).wheel;
            read.shared.spacer = 12.5;
        }
        const QStringList document = linesOf(candidatesDocument(candidatesFigures(read), ","));
        QCOMPARE(document.filter("remplacement"), QStringList{});
        for (qsizetype l = 0; l < lines.size(); ++l)
            QVERIFY2(document.count(lines[l]) == counts[l], qPrintable(lines[l]));
        // Said once for all, of any candidate.
        QCOMPARE(
            document.filter("la pression conseillée est la plus basse à laquelle le pneu proposé y porte").size(), 1);
    }

    // One candidate: the comparison sheet as it was, whatever is given.
    void oneCandidate_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("everything");
        QTest::newRow("sizes alone") << "205/55 R16"
                                     << "225/45 R17" << false;
        QTest::newRow("markings, wheels, spacer, placard, winter, handout") << "205/55 R16 91V DOT 4B 3J 8DH 2522"
                                                                            << "225/45 ZR17 94W XL M+S 3PMSF" << true;
    }
    void oneCandidate()
    {
        QFETCH(QString, original);
        QFETCH(QString, candidate);
        QFETCH(bool, everything);
        CandidatesInputs read = inputs(original.toUtf8().constData(), {candidate});
        if (everything) {
            read.shared.tyres[LeftColumn].wheel = readWheel("6.5Jx16ET46").wheel;
            read.candidates[0].wheel = readWheel("7.5Jx17ET45").wheel;
            read.shared.spacer = 12.5;
            read.shared.placard = PlacardPressures{2.2, 2.5};
            read.shared.season = Season::Winter;
            read.shared.handout.text = {"Garage Martin, Lyon", "M. Dupont", "Peugeot 308, AB-123-CD"};
            read.shared.day = std::chrono::year{2026} / 5 / 4;
        }
        const SheetDocument alone = sheetDocument(sheetFigures(read.inputsFor(0)), ",");
        const SheetDocument document = candidatesDocument(candidatesFigures(read), ",");
        QCOMPARE(document.sections.size(), alone.sections.size());
        for (std::size_t s = 0; s < alone.sections.size(); ++s)
            QCOMPARE(document.sections[s].index(), alone.sections[s].index());
        QCOMPARE(linesOf(document), linesOf(alone));
        QVERIFY(summaryLines(document).isEmpty());
    }

    // The name a PDF file and a print queue give the sheet: each size as
    // the sheet's head writes it, the original first; with one candidate,
    // the comparison sheet's own.
    void titles_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("title");
        QTest::newRow("one") << "205/55R16" << QStringList{"225/45R17"}
                             << "Fiche de comparaison 205/55 R16 / 225/45 R17";
        QTest::newRow("three") << "205/55R16" << QStringList{"225/45R17", "215/50R17", "205/60R16"}
                               << "Fiche de comparaison 205/55 R16 / 225/45 R17, 215/50 R17, 205/60 R16";
        QTest::newRow("inches, as marked") << "205/55R16" << QStringList{"31x10.50R15", "225/45R17"}
                                           << "Fiche de comparaison 205/55 R16 / 31x10.50 R15, 225/45 R17";
        QTest::newRow("one in inches") << "31x10.50R15" << QStringList{"225/45R17"}
                                       << "Fiche de comparaison 31x10.50 R15 / 225/45 R17";
        QTest::newRow("P, ZR, C") << "P205/55 R16 91V" << QStringList{"225/45 ZR17 94W", "215/65 R16C 109/107R"}
                                  << "Fiche de comparaison P205/55 R16 / 225/45 ZR17, 215/65 R16 C";
    }
    void titles()
    {
        QFETCH(QString, original);
        QFETCH(QStringList, candidates);
        const CandidatesFigures figures = candidatesFigures(inputs(original.toUtf8().constData(), candidates));
        QTEST(q(candidatesTitle(figures)), "title");
        if (candidates.size() == 1)
            QTEST(q(comparisonSheetTitle(figures.candidates.front())), "title");
    }

    // The shared inputs go to every candidate, each tyre keeps its wheel.
    void sharedInputs()
    {
        CandidatesInputs read = inputs("205/55 R16 91V", {"225/45 R17 94W XL", "225/40 R18 92Y XL"});
        read.shared.tyres[LeftColumn].wheel = readWheel("6.5Jx16ET46").wheel;
        read.candidates[1].wheel = readWheel("8Jx18ET45").wheel;
        read.shared.spacer = 10;
        read.shared.placard = PlacardPressures{2.2, std::nullopt};
        read.shared.season = Season::Winter;
        const CandidatesFigures figures = candidatesFigures(read);
        QCOMPARE(figures.candidates.size(), std::size_t{2});
        for (std::size_t c = 0; c < 2; ++c) {
            const SheetInputs &given = figures.candidates[c].inputs;
            QVERIFY(given.tyres[LeftColumn] == read.shared.tyres[LeftColumn]);
            QVERIFY(given.tyres[RightColumn] == read.candidates[c]);
            QCOMPARE(given.spacer, 10.0);
            QVERIFY(given.placard == read.shared.placard);
            QCOMPARE(figures.candidates[c].verdict.season, Season::Winter);
        }
        // Both wheels for the second only: only its sheet has the wheels.
        QVERIFY(!figures.candidates[0].wheels);
        QVERIFY(figures.candidates[1].wheels);
        QCOMPARE(figures.candidates[1].wheels->spacer, 10.0);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("none") << 0
                              << "Aucun pneu proposé : donnez de 1 à 4 pneus à comparer au pneu d’origine, comme "
                                 "225/45 R17 94W XL.";
        QTest::newRow("one") << 1 << "";
        QTest::newRow("four") << 4 << "";
        QTest::newRow("five") << 5
                              << "5 pneus proposés : une fiche en compare au plus 4 au pneu d’origine, faites-en une "
                                 "seconde pour les autres.";
    }
    void refusals()
    {
        QFETCH(int, count);
        QTEST(q(candidateCountRefusal(static_cast<std::size_t>(count))), "refusal");
    }
};

QTEST_APPLESS_MAIN(TestCandidatesSheet)
#include "tst_candidates_sheet.moc"
