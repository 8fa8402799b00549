// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking_rule.h"
#include "std_text.h"
#include "typed_tyres.h"
#include "tyre_marking.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace tyrecompare;
using testsupport::q;

namespace {

std::string bytes(const QByteArray &b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// -1 for nothing, in table rows.
int orNone(std::optional<int> value)
{
    return value.value_or(-1);
}

using testsupport::marked;

} // namespace

class TestTyreMarking : public QObject
{
    Q_OBJECT

private slots:
    // Each word the reader takes is named in the manual and the manual page,
    // and read: a word listed but refused, or read but not listed, fails.
    void markingWordsDocumentedAndRead_data()
    {
        QTest::addColumn<QString>("word");
        for (const MarkingWord &known : markingWords)
            QTest::newRow(std::string(known.text).c_str()) << QString::fromUtf8(known.text.data(), known.text.size());
    }
    void markingWordsDocumentedAndRead()
    {
        QFETCH(QString, word);
        for (const char *document : {"/../../docs/manual.md", "/../../docs/tyrecompare.1"}) {
            QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR) + QString::fromLatin1(document));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QString text = QString::fromUtf8(file.readAll()).replace("\\-", "-").simplified();
            QVERIFY2(text.contains(QRegularExpression(
                         QStringLiteral("(^|[^A-Z0-9+.&])%1($|[^A-Z0-9+.&])").arg(QRegularExpression::escape(word)))),
                qPrintable(word + QStringLiteral(" is not named in ") + file.fileName()));
        }
        const MarkingReading reading = readMarking(("205/55 R16 91V " + word).toStdString());
        QVERIFY2(reading.marking.has_value(), qPrintable(QString::fromStdString(reading.error)));
        QVERIFY(QString::fromStdString(markingWordsText()).contains(word));
    }

    // Markings as people write them, and what each gives.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("size"); // width/ratio/tenths of an inch
        // P, L(T), Z(R), C, X(L), ( ), M(+S), A(lpine) as present
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("load");
        QTest::addColumn<int>("dual");
        QTest::addColumn<QString>("symbol");

        QTest::newRow("size alone") << QByteArray("205/55R16") << "205/55/160"
                                    << "" << -1 << -1 << "";
        QTest::newRow("service description") << QByteArray("205/55 R16 91V") << "205/55/160"
                                             << "" << 91 << -1 << "V";
        QTest::newRow("lower case, symbol apart") << QByteArray("205/55 r16 91 v") << "205/55/160"
                                                  << "" << 91 << -1 << "V";
        QTest::newRow("spaces everywhere") << QByteArray("  205 / 55 R 16  91V  ") << "205/55/160"
                                           << "" << 91 << -1 << "V";
        QTest::newRow("French spaces") << QByteArray("205/55\xC2\xA0R16\xE2\x80\xAF"
                                                     "91V")
                                       << "205/55/160"
                                       << "" << 91 << -1 << "V";
        QTest::newRow("load index alone") << QByteArray("205/55 R16 91") << "205/55/160"
                                          << "" << 91 << -1 << "";
        QTest::newRow("ZR alone") << QByteArray("225/45 ZR17") << "225/45/170"
                                  << "Z" << -1 << -1 << "";
        QTest::newRow("ZR with W") << QByteArray("225/45ZR17 94W") << "225/45/170"
                                   << "Z" << 94 << -1 << "W";
        QTest::newRow("ZR, (Y)") << QByteArray("245/35ZR20 (Y)") << "245/35/200"
                                 << "Z(" << -1 << -1 << "Y";
        QTest::newRow("ZR, (95Y)") << QByteArray("245/35 zr20 (95y)") << "245/35/200"
                                   << "Z(" << 95 << -1 << "Y";
        QTest::newRow("XL after") << QByteArray("225/45 R17 94W XL") << "225/45/170"
                                  << "X" << 94 << -1 << "W";
        QTest::newRow("XL before") << QByteArray("225/45 R17 xl 94W") << "225/45/170"
                                   << "X" << 94 << -1 << "W";
        QTest::newRow("RF") << QByteArray("205/55 R16 94V RF") << "205/55/160"
                            << "X" << 94 << -1 << "V";
        QTest::newRow("REINF") << QByteArray("205/55 R16 94V reinf") << "205/55/160"
                               << "X" << 94 << -1 << "V";
        QTest::newRow("EXTRA LOAD") << QByteArray("205/55 R16 94V Extra Load") << "205/55/160"
                                    << "X" << 94 << -1 << "V";
        QTest::newRow("P prefix") << QByteArray("P205/55R16") << "205/55/160"
                                  << "P" << -1 << -1 << "";
        QTest::newRow("C on the rim") << QByteArray("205/55R16C") << "205/55/160"
                                      << "C" << -1 << -1 << "";
        QTest::newRow("C apart, dual index") << QByteArray("205/55 R16 C 104/102T") << "205/55/160"
                                             << "C" << 104 << 102 << "T";
        QTest::newRow("17.5 inch, C") << QByteArray("215/75 R17.5 C 110/108R") << "215/75/175"
                                      << "C" << 110 << 108 << "R";
        // A truck tyre on a 17.5 inch rim carries two indices without the C.
        QTest::newRow("17,5 inch, no C") << QByteArray("215/75 R17,5 126/124M") << "215/75/175"
                                         << "" << 126 << 124 << "M";
        QTest::newRow("16.5 inch") << QByteArray("215/85R16.5") << "215/85/165"
                                   << "" << -1 << -1 << "";
        QTest::newRow("highest index, whole rim written .0") << QByteArray("205/55 R16.0 150J") << "205/55/160"
                                                             << "" << 150 << -1 << "J";
        QTest::newRow("LT prefix, dual index") << QByteArray("LT265/75R16 123/120R") << "265/75/160"
                                               << "L" << 123 << 120 << "R";
        QTest::newRow("XL and RF together") << QByteArray("205/55 R16 94V XL RF") << "205/55/160"
                                            << "X" << 94 << -1 << "V";
        QTest::newRow("M+S, 3PMSF, TL") << QByteArray("205/55 R16 91H M+S 3PMSF TL") << "205/55/160"
                                        << "MA" << 91 << -1 << "H";
        QTest::newRow("M.S") << QByteArray("205/55 R16 91H m.s") << "205/55/160"
                             << "M" << 91 << -1 << "H";
        QTest::newRow("M&S") << QByteArray("205/55 R16 91H M&S") << "205/55/160"
                             << "M" << 91 << -1 << "H";
        QTest::newRow("3PMSF alone") << QByteArray("205/55 R16 3pmsf 91H") << "205/55/160"
                                     << "A" << 91 << -1 << "H";
        QTest::newRow("DOT with its codes") << QByteArray("225/45 R17 94W XL DOT 4B 3J 8DH 2522") << "225/45/170"
                                            << "X" << 94 << -1 << "W";
    }
    void reads()
    {
        QFETCH(QByteArray, text);
        const MarkingReading reading = readMarking(bytes(text));
        QVERIFY2(reading, reading.error.c_str());
        QVERIFY(reading.error.empty());
        const TyreMarking &m = *reading.marking;
        QTEST(QString("%1/%2/%3").arg(m.size.width).arg(m.size.ratio).arg(m.size.wheelSizeTenths), "size");
        QString flags;
        if (m.passengerPrefix)
            flags += 'P';
        if (m.lightTruckPrefix)
            flags += 'L';
        if (m.zr)
            flags += 'Z';
        if (m.commercial)
            flags += 'C';
        if (m.extraLoad)
            flags += 'X';
        if (m.bracketed)
            flags += '(';
        if (m.mudAndSnow)
            flags += 'M';
        if (m.alpine)
            flags += 'A';
        QTEST(flags, "flags");
        QTEST(orNone(m.loadIndex), "load");
        QTEST(orNone(m.dualLoadIndex), "dual");
        QTEST(m.speedSymbol ? QString(QChar(*m.speedSymbol)) : QString(), "symbol");
    }

    // Sizes as people write them read as their usual form: the same
    // marking, so the same sheet.
    void spellings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("usual");
        QTest::newRow("dashes") << QByteArray("205-55-16") << QByteArray("205/55 R16");
        QTest::newRow("spaces") << QByteArray("205 55 16") << QByteArray("205/55 R16");
        QTest::newRow("slashes") << QByteArray("205/55/16") << QByteArray("205/55 R16");
        QTest::newRow("slash then dash") << QByteArray("205/55-16") << QByteArray("205/55 R16");
        QTest::newRow("spaces and R") << QByteArray("205 55 R16") << QByteArray("205/55 R16");
        QTest::newRow("dash and R") << QByteArray("205-55R16 91V") << QByteArray("205/55 R16 91V");
        QTest::newRow("spaces round the dash") << QByteArray("205 - 55 - 16") << QByteArray("205/55 R16");
        QTest::newRow("no-break spaces") << QByteArray("205\xC2\xA0"
                                                       "55\xE2\x80\xAF"
                                                       "16")
                                         << QByteArray("205/55 R16");
        QTest::newRow("R apart") << QByteArray("205/55 R 16") << QByteArray("205/55 R16");
        QTest::newRow("ZR after a dash") << QByteArray("225-45-ZR17 94W") << QByteArray("225/45 ZR17 94W");
        QTest::newRow("half inch after a dash") << QByteArray("215-75-17,5 C") << QByteArray("215/75 R17.5 C");
        QTest::newRow("no series") << QByteArray("195R15") << QByteArray("195/80 R15");
        QTest::newRow("no series, spaced") << QByteArray("165 R13") << QByteArray("165/80 R13");
        QTest::newRow("no series, C") << QByteArray("185R14C 102/100Q") << QByteArray("185/80 R14 C 102/100Q");
        QTest::newRow("words written their usual way")
            << QByteArray("205/55 R16 94V reinforced m&s 3pmsf") << QByteArray("205/55 R16 94V XL M+S 3PMSF");
        QTest::newRow("flotation") << QByteArray("31x10.50R15") << QByteArray("31x10.50 R15");
        QTest::newRow("flotation, service") << QByteArray("31x10.50 R15 109S") << QByteArray("31x10.50 R15 109S");
        QTest::newRow("flotation, LT") << QByteArray("33x12.50R17LT") << QByteArray("33x12.50 R17LT");
        QTest::newRow("flotation, capital X, comma") << QByteArray("31X10,5R15") << QByteArray("31x10.50 R15");
    }
    void spellings()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, usual);
        const MarkingReading typed = readMarking(bytes(text));
        const MarkingReading reference = readMarking(bytes(usual));
        QVERIFY2(typed, typed.error.c_str());
        QVERIFY2(reference, reference.error.c_str());
        QCOMPARE(*typed.marking, *reference.marking);
        QCOMPARE(q(markingText(*typed.marking)), QString::fromUtf8(usual));
    }

    // The example given for a tyre already known is in its own size, as
    // the tyre marks it, with the load and speed of a tyre of its kind; it
    // reads back as that size, whole.
    void exampleMarking_data()
    {
        QTest::addColumn<QByteArray>("known");
        QTest::addColumn<QByteArray>("example");
        QTest::newRow("a car's") << QByteArray("205/55 R15") << QByteArray("205/55 R15 91V");
        QTest::newRow("whole marking, ZR") << QByteArray("225/45 ZR17 94W XL") << QByteArray("225/45 ZR17 91V");
        QTest::newRow("P before") << QByteArray("P205/55R16") << QByteArray("P205/55 R16 91V");
        QTest::newRow("C, half inch") << QByteArray("215/75 R17,5 C") << QByteArray("215/75 R17.5 C 104/102T");
        QTest::newRow("LT before") << QByteArray("LT265/75R16") << QByteArray("LT265/75 R16 104/102T");
        QTest::newRow("flotation") << QByteArray("31x10.50R15") << QByteArray("31x10.50 R15 109S");
        QTest::newRow("flotation, LT") << QByteArray("33x12.50R17LT 120Q") << QByteArray("33x12.50 R17LT 109S");
    }
    void exampleMarking()
    {
        QFETCH(QByteArray, known);
        QFETCH(QByteArray, example);
        const MarkingReading tyre = readMarking(bytes(known));
        QVERIFY2(tyre, tyre.error.c_str());
        QCOMPARE(q(exampleMarkingText(*tyre.marking)), QString::fromUtf8(example));
        const MarkingReading read = readMarking(exampleMarkingText(*tyre.marking));
        QVERIFY2(read, read.error.c_str());
        QCOMPARE(q(markedSizeText(*read.marking)), q(markedSizeText(*tyre.marking)));
        QVERIFY(read.marking->loadIndex && read.marking->speedSymbol);
    }

    // A flotation size keeps its inches; its designation is their nearest
    // millimetres and percent, and it is a light truck's.
    void flotation()
    {
        const MarkingReading reading = readMarking("33x12.50R17LT 120Q");
        QVERIFY(reading);
        QCOMPARE(*reading.marking->flotation, (FlotationSize{330, 1250, true}));
        // 12.50 in = 317.5 mm; (33 - 17) / 2 in = 203.2 mm, 64.0 % of it.
        QCOMPARE(reading.marking->size, (SizeDesignation{318, 64, 170}));
        QCOMPARE(lightTruckSignOf(*reading.marking), LightTruckSign::Flotation);
        QVERIFY(!readMarking("205/55 R16").marking->flotation);
    }

    // What the size refusals name, for sizes written every way: the part
    // itself, why, and an example.
    void sizeRefusals_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("rim 61") << QByteArray("205/55 R61")
                                << "« 61 » n’est pas un diamètre de jante : de 10 à 30 pouces, ou 16,5 ou 17,5 "
                                   "pouces, comme « 205/55 R16 ».";
        QTest::newRow("rim 61 after dashes") << QByteArray("205-55-61")
                                             << "« 61 » n’est pas un diamètre de jante : de 10 à 30 pouces, ou 16,5 "
                                                "ou 17,5 pouces, comme « 205/55 R16 ».";
        QTest::newRow("series 5, spaced")
            << QByteArray("205 5 16") << "« 5 » n’est pas une série : de 20 à 95, comme « 205/55 R16 ».";
        QTest::newRow("width 20") << QByteArray("20-55-16")
                                  << "« 20 » n’est pas une largeur de pneu : de 100 à 400 mm, comme « 205/55 R16 ».";
        QTest::newRow("separator") << QByteArray("205*55R16")
                                   << "« 205*55R16 » : après la largeur viennent « / », « - » ou une espace, puis la "
                                      "série, comme « 205/55 R16 ».";
        QTest::newRow("width alone") << QByteArray("205")
                                     << "La dimension « 205 » est incomplète : il manque la série et la jante, comme "
                                        "« 205/55 R16 ».";
        QTest::newRow("no rim after a dash") << QByteArray("205-55-")
                                             << "La dimension « 205-55- » est incomplète : il manque la jante, comme "
                                                "« 205/55 R16 ».";
        QTest::newRow("letter for a rim") << QByteArray("205/55X16")
                                          << "« X16 » n’est pas un diamètre de jante : de 10 à 30 pouces, ou 16,5 ou "
                                             "17,5 pouces, comme « 205/55 R16 ».";
        QTest::newRow("flotation diameter") << QByteArray("10x10.50R15")
                                            << "« 10 » n’est pas un diamètre en pouces : de 20 à 45, comme « 31x10.50 "
                                               "R15 ».";
        QTest::newRow("flotation width") << QByteArray("31x30R15")
                                         << "« 30 » n’est pas une largeur en pouces : de 6 à 20, comme « 31x10.50 "
                                            "R15 ».";
        QTest::newRow("flotation without R") << QByteArray("31x10.50 15")
                                             << "« 15 » : après la largeur en pouces viennent R et la jante, comme "
                                                "« 31x10.50 R15 ».";
        QTest::newRow("flotation rim") << QByteArray("31x10.50R32")
                                       << "« 32 » n’est pas un diamètre de jante : de 10 à 30 pouces, ou 16,5 ou 17,5 "
                                          "pouces, comme « 31x10.50 R15 ».";
        QTest::newRow("flotation rim above its diameter")
            << QByteArray("22x10.50R24")
            << "« 22x10.50R24 » : la jante doit être plus petite que le diamètre du pneu, comme « 31x10.50 R15 ».";
    }
    void sizeRefusals()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, sentence);
        const MarkingReading reading = readMarking(bytes(text));
        QVERIFY(!reading);
        QCOMPARE(q(reading.error), sentence);
        QVERIFY(sentence.contains(QStringLiteral(", comme « ")));
        QVERIFY2(sentence.toUcs4().size() <= 160, qPrintable(sentence));
    }

    // Texts that are not markings: each refusal quotes the part not
    // understood exactly as typed and says what is accepted, in one
    // sentence of at most 160 characters.
    void refuses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("named"); // between « and », or empty when the sentence names nothing
        QTest::addColumn<QString>("says");

        QTest::newRow("unknown symbol") << QByteArray("205/55 R16 91Ü") << "91Ü"
                                        << "« 91Ü » n’est pas un indice de charge et de vitesse : un indice de 0 à 150 "
                                           "puis un symbole de J à Y, comme « 91V » ou « 104/102T ».";
        QTest::newRow("symbol not in the table")
            << QByteArray("205/55 R16 91X") << "91X"
            << "« 91X » n’est pas un indice de charge et de vitesse : un indice de 0 à 150 puis un symbole de J à Y, "
               "comme « 91V » ou « 104/102T ».";
        QTest::newRow("farm symbol") << QByteArray("205/55 R16 91F") << "91F"
                                     << "« 91F » n’est pas un indice de charge et de vitesse : un indice de 0 à 150 "
                                        "puis un symbole de J à Y, comme « 91V » ou « 104/102T ».";
        QTest::newRow("index too high") << QByteArray("205/55 R16 151V") << "151V"
                                        << "« 151V » : l’indice de charge va de 0 à 150, comme « 91V ».";
        QTest::newRow("index of many digits") << QByteArray("205/55 R16 0000091V") << "0000091V"
                                              << "« 0000091V » : l’indice de charge va de 0 à 150, comme « 91V ».";
        QTest::newRow("empty") << QByteArray("") << ""
                               << "Le marquage est vide : tapez au moins la dimension, comme « 205/55 R16 ».";
        QTest::newRow("spaces only") << QByteArray(" \t ") << ""
                                     << "Le marquage est vide : tapez au moins la dimension, comme « 205/55 R16 ».";
        // Found by the fuzzer: French spaces alone are no marking either.
        QTest::newRow("French spaces only")
            << QByteArray("\xC2\xA0\xE2\x80\xAF") << ""
            << "Le marquage est vide : tapez au moins la dimension, comme « 205/55 R16 ».";
        QTest::newRow("garbage") << QByteArray("garbage") << "garbage"
                                 << "« garbage » n’est pas une dimension de pneu : elle commence par la largeur en mm, "
                                    "comme « 205/55 R16 ».";
        QTest::newRow("huge number")
            << QByteArray("99999999999999999999/55R16") << "99999999999999999999"
            << "« 99999999999999999999 » n’est pas une largeur de pneu : de 100 à 400 mm, comme « 205/55 R16 ».";
        QTest::newRow("ratio of four digits") << QByteArray("205/5516") << "5516"
                                              << "« 5516 » n’est pas une série : de 20 à 95, comme « 205/55 R16 ».";
        QTest::newRow("unfinished")
            << QByteArray("205/55 ") << "205/55"
            << "La dimension « 205/55 » est incomplète : il manque la jante, comme « 205/55 R16 ».";
        QTest::newRow("rim in tenths") << QByteArray("205/55 R16.3") << "16.3"
                                       << "« 16.3 » n’est pas un diamètre de jante : de 10 à 30 pouces, ou 16,5 ou "
                                          "17,5 pouces, comme « 205/55 R16 ».";
        // Found by the fuzzer: a two-digit width gave a measuring rim of nothing.
        QTest::newRow("width of two digits")
            << QByteArray("\xE2\x80\xAF"
                          "05/55R16")
            << "05"
            << "« 05 » n’est pas une largeur de pneu : de 100 à 400 mm, comme « 205/55 R16 ».";
        QTest::newRow("one-inch rim") << QByteArray("215/75R1") << "1"
                                      << "« 1 » n’est pas un diamètre de jante : de 10 à 30 pouces, ou 16,5 ou 17,5 "
                                         "pouces, comme « 205/55 R16 ».";
        QTest::newRow("rim 37.5") << QByteArray("215/75 R37.5") << "37.5"
                                  << "« 37.5 » n’est pas un diamètre de jante : de 10 à 30 pouces, ou 16,5 ou 17,5 "
                                     "pouces, comme « 205/55 R16 ».";
        QTest::newRow("series 05") << QByteArray("245/05ZR19 (Y)") << "05"
                                   << "« 05 » n’est pas une série : de 20 à 95, comme « 205/55 R16 ».";
        QTest::newRow("width 616") << QByteArray("616/75 R17.5") << "616"
                                   << "« 616 » n’est pas une largeur de pneu : de 100 à 400 mm, comme « 205/55 R16 ».";
        // Found by the fuzzer: any half inch was read as a rim.
        QTest::newRow("rim 13.5") << QByteArray("215/75 ZR13.5") << "13.5"
                                  << "« 13.5 » n’est pas un diamètre de jante : de 10 à 30 pouces, ou 16,5 ou 17,5 "
                                     "pouces, comme « 205/55 R16 ».";
        QTest::newRow("zero width") << QByteArray("000/55R16") << "000"
                                    << "« 000 » n’est pas une largeur de pneu : de 100 à 400 mm, comme « 205/55 R16 ».";
        QTest::newRow("letter after the rim") << QByteArray("205/55R16X") << "16X"
                                              << "« 16X » n’est pas un diamètre de jante : de 10 à 30 pouces, ou 16,5 "
                                                 "ou 17,5 pouces, comme « 205/55 R16 ».";
        QTest::newRow("two service descriptions")
            << QByteArray("205/55 R16 91V 94W") << "94W"
            << "« 94W » : le marquage porte déjà l’indice de charge et le symbole de vitesse « 91V ».";
        QTest::newRow("XL twice") << QByteArray("205/55 R16 XL 91V xl") << "xl"
                                  << "« xl » est écrit deux fois dans le marquage.";
        QTest::newRow("M+S twice") << QByteArray("205/55 R16 91V M+S M&S") << "M&S"
                                   << "« M&S » est écrit deux fois dans le marquage.";
        QTest::newRow("DOT week 00") << QByteArray("205/55 R16 91V DOT 4B 3J 0022") << "DOT 4B 3J 0022"
                                     << "« DOT 4B 3J 0022 » : la semaine, les deux premiers des quatre derniers "
                                        "chiffres, va de 01 à 53, comme « DOT 2522 ».";
        QTest::newRow("DOT week 54") << QByteArray("205/55 R16 91V DOT5422") << "DOT5422"
                                     << "« DOT5422 » : la semaine, les deux premiers des quatre derniers chiffres, va "
                                        "de 01 à 53, comme « DOT 2522 ».";
        QTest::newRow("DOT without its date") << QByteArray("205/55 R16 91V DOT 4B 3J") << "DOT 4B 3J"
                                              << "« DOT 4B 3J » n’est pas compris : le code DOT finit par la semaine "
                                                 "et l’année, comme « DOT 4B 3J 2522 » (semaine 25 de 2022).";
        QTest::newRow("week 53 of 2021") << QByteArray("205/55 R16 91V DOT 5321") << "DOT 5321"
                                         << "« DOT 5321 » : l’année 2021 n’a que 52 semaines.";
        QTest::newRow("a marking word inside the DOT code")
            << QByteArray("205/55 R16 DOT 4B 3J XL 2522") << "DOT 4B 3J"
            << "« DOT 4B 3J » n’est pas compris : le code DOT finit par la semaine et l’année, comme « DOT 4B 3J 2522 "
               "» (semaine 25 de 2022).";
        QTest::newRow("two DOT codes") << QByteArray("205/55 R16 DOT 2522 DOT 2622") << "DOT"
                                       << "« DOT » : le marquage porte déjà un code DOT.";
        QTest::newRow("EXTRA without LOAD")
            << QByteArray("205/55 R16 EXTRA") << "EXTRA"
            << "« EXTRA » n’est compris que suivi de LOAD, comme « 205/55 R16 94V EXTRA LOAD ».";
        QTest::newRow("brackets without ZR")
            << QByteArray("245/35 R20 (95Y)") << "(95Y)"
            << "« (95Y) » : la forme entre parenthèses ne s’emploie qu’avec ZR, comme « 245/35 ZR20 (95Y) ».";
        QTest::newRow("brackets, not Y")
            << QByteArray("245/35 ZR20 (95W)") << "(95W)"
            << "« (95W) » : entre parenthèses ne s’écrit que le symbole Y, comme « (Y) » ou « (94Y) ».";
        QTest::newRow("brackets opened")
            << QByteArray("245/35 ZR20 (95Y") << "(95Y"
            << "« (95Y » n’est pas compris ; entre parenthèses, le marquage porte « (Y) » ou « (94Y) ».";
        QTest::newRow("ZR with H") << QByteArray("225/45 ZR17 91H") << "91H"
                                   << "« 91H » : avec ZR, le symbole de vitesse est V, W ou Y.";
        QTest::newRow("dual index on a passenger tyre")
            << QByteArray("205/55 R16 104/102T") << "104/102T"
            << "« 104/102T » : deux indices de charge ne se lisent que sur un pneu C ou LT (utilitaire) ou sur une "
               "jante de 16,5 ou 17,5 pouces.";
        QTest::newRow("twin index above single")
            << QByteArray("205/55 R16 C 102/104T") << "102/104T"
            << "« 102/104T » : le second indice, celui des roues jumelées, ne peut dépasser le premier.";
        QTest::newRow("a word the reader does not know")
            << QByteArray("205/55 R16 91H SNOW") << "SNOW"
            << "« SNOW » n’est pas compris : après la dimension viennent la charge et la vitesse (« 91V »), XL, M+S, "
               "3PMSF ou le code DOT.";
        QTest::newRow("lone letter") << QByteArray("205/55 R16 V") << "V"
                                     << "« V » n’est pas compris : après la dimension viennent la charge et la vitesse "
                                        "(« 91V »), XL, M+S, 3PMSF ou le code DOT.";
        // Bytes that are not UTF-8, and control characters, are quoted as
        // U+FFFD so that the sentence stays valid text.
        QTest::newRow("not UTF-8") << QByteArray("205/55 R16 91\xFF") << "91\uFFFD"
                                   << "« 91� » n’est pas un indice de charge et de vitesse : un indice de 0 à 150 puis "
                                      "un symbole de J à Y, comme « 91V » ou « 104/102T ».";
        QTest::newRow("control character") << QByteArray("205/55 R16 \x01") << "\uFFFD"
                                           << "« � » n’est pas compris : après la dimension viennent la charge et la "
                                              "vitesse (« 91V »), XL, M+S, 3PMSF ou le code DOT.";
        QTest::newRow("long token cut")
            << QByteArray("205/55 R16 ") + QByteArray(60, 'A') << QString(40, 'A') + "…"
            << "« AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA… » n’est pas compris : après la dimension viennent la "
               "charge et la vitesse (« 91V »), XL, M+S, 3PMSF ou le code DOT.";
        QTest::newRow("too long") << QByteArray("205/55 R16") + QByteArray(91, ' ') << ""
                                  << "Le marquage est trop long : 100 caractères au plus.";
    }
    void refuses()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, named);
        QFETCH(QString, says);
        const MarkingReading reading = readMarking(bytes(text));
        QVERIFY(!reading);
        const QString error = q(reading.error);
        QCOMPARE(error, says);
        // One short sentence, counted in characters.
        QVERIFY2(error.toUcs4().size() <= 160, qPrintable(error));
        if (!named.isEmpty())
            QVERIFY2(error.startsWith("« " + named + " »") || error.contains(" « " + named + " » "), qPrintable(error));
        // A whole sentence, valid UTF-8 whatever came in.
        QCOMPARE(q(reading.error).toUtf8(), QByteArray::fromStdString(reading.error));
        QVERIFY(error.endsWith('.'));
    }

    // The DOT code's date and the tyre's age on 16 December 2026, with the
    // makers' advice at that age.
    void manufacture_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("age");
        QTest::newRow("codes apart") << QByteArray("205/55 R16 DOT 4B 3J 8DH 2522") << "semaine 25 de 2022"
                                     << "4 ans et 5 mois";
        QTest::newRow("codes joined") << QByteArray("205/55 R16 dot XXXXXXX4521") << "semaine 45 de 2021"
                                      << "5 ans et 1 mois : à faire contrôler chaque année";
        QTest::newRow("ten years") << QByteArray("205/55 R16 DOT 0116") << "semaine 1 de 2016"
                                   << "10 ans et 11 mois : à remplacer";
        QTest::newRow("under a month") << QByteArray("205/55 R16 DOT 5026") << "semaine 50 de 2026"
                                       << "moins d’un mois";
        QTest::newRow("in the future") << QByteArray("205/55 R16 DOT 0127") << "semaine 1 de 2027"
                                       << "date à venir (semaine 1 de 2027) : vérifiez le code DOT";
        QTest::newRow("before 2000") << QByteArray("205/55 R16 DOT 4B 3J 031") << "semaine 3 de 1981 ou 1991"
                                     << "au moins 35 ans (code DOT de trois chiffres, d’avant 2000) : à remplacer";
        // A plant code of digits is not the date; what follows the date is
        // the marking's again.
        QTest::newRow("digits in the plant code") << QByteArray("205/55 R16 DOT 123 ABC 2522") << "semaine 25 de 2022"
                                                  << "4 ans et 5 mois";
        QTest::newRow("service after the date") << QByteArray("205/55 R16 DOT 2522 91V") << "semaine 25 de 2022"
                                                << "4 ans et 5 mois";
        // 2020 began on a Wednesday and was a leap year: 53 weeks.
        QTest::newRow("week 53 of 2020") << QByteArray("205/55 R16 DOT 5320") << "semaine 53 de 2020"
                                         << "5 ans et 11 mois : à faire contrôler chaque année";
    }
    void manufacture()
    {
        QFETCH(QByteArray, text);
        const MarkingReading reading = readMarking(bytes(text));
        QVERIFY2(reading, reading.error.c_str());
        QVERIFY(reading.marking->made);
        QTEST(q(manufactureText(*reading.marking->made)), "made");
        using namespace std::chrono;
        QTEST(q(ageText(*reading.marking->made, year{2026} / December / 16)), "age");
    }

    // What a tyre carries at its symbol's top speed (UN Regulation No. 30):
    // 91 % of 615 kg at 240 km/h, 85 % of 670 kg at 270 km/h.
    void topSpeedLoad_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("load");
        QTest::newRow("91V") << QByteArray("205/55 R16 91V") << "560 kg à 240 km/h";
        QTest::newRow("94W") << QByteArray("225/45 ZR17 94W XL") << "570 kg à 270 km/h";
        QTest::newRow("94Y") << QByteArray("225/45 ZR17 94Y") << "570 kg à 300 km/h";
        QTest::newRow("91H, no reduction") << QByteArray("205/55 R16 91H") << "615 kg à 210 km/h";
        QTest::newRow("(Y): the maker knows") << QByteArray("245/35 ZR20 (95Y)") << "non indiqué";
        QTest::newRow("ZR alone") << QByteArray("245/35 ZR20") << "non indiqué";
    }
    void topSpeedLoad()
    {
        QFETCH(QByteArray, text);
        const MarkingReading reading = readMarking(bytes(text));
        QVERIFY2(reading, reading.error.c_str());
        QTEST(q(topSpeedLoadText(*reading.marking, ".")), "load");
    }

    // The load table against the published values, and its shape: every
    // entry rises and lies within 2 % of the series 45 kg x 10^(LI/80),
    // which a typo such as "62 165" would leave.
    void loadTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("kilograms");

        for (const auto &[index, kg] : std::initializer_list<std::pair<int, double>>{{0, 45}, {1, 46.2}, {19, 77.5},
                 {53, 206}, {60, 250}, {62, 265}, {83, 487}, {91, 615}, {94, 670}, {100, 800}, {104, 900}, {110, 1060},
                 {120, 1400}, {124, 1600}, {142, 2650}})
            QTest::addRow("LI %d", index) << index << kg;
    }
    void loadTable()
    {
        QFETCH(int, index);
        QFETCH(double, kilograms);
        QCOMPARE(loadKilograms(index).value_or(-1.0), kilograms);
    }
    void loadTableShape()
    {
        QVERIFY(!loadKilograms(-1));
        QVERIFY(!loadKilograms(maxLoadIndex + 1));
        double previous = 0;
        for (int index = 0; index <= maxLoadIndex; ++index) {
            const double kg = loadKilograms(index).value();
            QVERIFY2(kg > previous, qPrintable(QString::number(index)));
            const double series = 45.0 * std::pow(10.0, index / 80.0);
            QVERIFY2(std::fabs(kg - series) <= 0.02 * series, qPrintable(QString::number(index)));
            previous = kg;
        }
    }

    void speedSymbols_data()
    {
        QTest::addColumn<char>("symbol");
        QTest::addColumn<int>("kmh"); // -1: not a road tyre's symbol

        const std::initializer_list<std::pair<char, int>> published = {{'J', 100}, {'K', 110}, {'L', 120}, {'M', 130},
            {'N', 140}, {'P', 150}, {'Q', 160}, {'R', 170}, {'S', 180}, {'T', 190}, {'U', 200}, {'H', 210}, {'V', 240},
            {'W', 270}, {'Y', 300}, {'v', 240}, {'C', -1}, {'G', -1}, {'Z', -1}, {'\0', -1}};
        for (const auto &[symbol, kmh] : published)
            QTest::addRow("%c", symbol ? symbol : '0') << symbol << kmh;
    }
    void speedSymbols()
    {
        QFETCH(char, symbol);
        QTEST(orNone(speedSymbolKmh(symbol)), "kmh");
    }

    // UN R30's reductions for V, W and Y, with straight lines between the
    // steps; no speed beyond the symbol's.
    void loadAtSpeed_data()
    {
        QTest::addColumn<char>("symbol");
        QTest::addColumn<int>("kmh");
        QTest::addColumn<double>("percent"); // -1: no load at that speed

        QTest::newRow("V at 210") << 'V' << 210 << 100.0;
        QTest::newRow("V at 220") << 'V' << 220 << 97.0;
        QTest::newRow("V at 230") << 'V' << 230 << 94.0;
        QTest::newRow("V at 235") << 'V' << 235 << 92.5;
        QTest::newRow("V at 240") << 'V' << 240 << 91.0;
        QTest::newRow("V at 241") << 'V' << 241 << -1.0;
        QTest::newRow("W at 240") << 'W' << 240 << 100.0;
        QTest::newRow("W at 250") << 'W' << 250 << 95.0;
        QTest::newRow("W at 260") << 'W' << 260 << 90.0;
        QTest::newRow("W at 270") << 'W' << 270 << 85.0;
        QTest::newRow("Y at 250") << 'Y' << 250 << 100.0;
        QTest::newRow("Y at 280") << 'Y' << 280 << 95.0;
        QTest::newRow("Y at 290") << 'Y' << 290 << 90.0;
        QTest::newRow("Y at 300") << 'Y' << 300 << 85.0;
        QTest::newRow("H at 210") << 'H' << 210 << 100.0;
        QTest::newRow("H at 220") << 'H' << 220 << -1.0;
        QTest::newRow("negative speed") << 'V' << -1 << -1.0;
    }
    void loadAtSpeed()
    {
        QFETCH(char, symbol);
        QFETCH(int, kmh);
        QFETCH(double, percent);
        const std::optional<double> found = loadPercentAtSpeed(symbol, kmh);
        QCOMPARE(found.value_or(-1.0), percent);
        // 94 is 670 kg.
        const std::optional<double> kg = tyrecompare::loadAtSpeed(94, symbol, kmh);
        QCOMPARE(kg.has_value(), found.has_value());
        if (kg)
            QCOMPARE(*kg, 670.0 * percent / 100.0);
    }

    // What each speed marking vouches for: ZR alone more than 240, (Y)
    // more than 300, a service description its own symbol's speed.
    void speedCapacity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kmh"); // -1: none
        QTest::addColumn<bool>("above");

        QTest::newRow("V") << "205/55 R16 91V" << 240 << false;
        QTest::newRow("ZR alone") << "225/45 ZR17" << 240 << true;
        QTest::newRow("ZR with W") << "225/45 ZR17 94W" << 270 << false;
        QTest::newRow("(Y)") << "245/35 ZR20 (Y)" << 300 << true;
        QTest::newRow("(95Y)") << "245/35 ZR20 (95Y)" << 300 << true;
        QTest::newRow("no symbol") << "205/55 R16 91" << -1 << false;
    }
    void speedCapacity()
    {
        QFETCH(QString, text);
        const std::optional<SpeedCapacity> capacity = marked(qPrintable(text)).speedCapacity();
        QTEST(capacity ? capacity->kmh : -1, "kmh");
        QTEST(capacity ? capacity->above : false, "above");
    }

    // Criterion a): the single-wheel indices, unknown when one is missing.
    void loadRule_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("line");

        QTest::newRow("higher") << "205/55 R16 91V"
                                << "225/45 R17 94W"
                                << "a) Indice de charge : 91 (615 kg) contre 94 (670 kg) : oui";
        QTest::newRow("equal") << "205/55 R16 91V"
                               << "195/65 R15 91H"
                               << "a) Indice de charge : 91 (615 kg) contre 91 (615 kg) : oui";
        QTest::newRow("lower") << "225/45 R17 94W"
                               << "205/55 R16 91V"
                               << "a) Indice de charge : 94 (670 kg) contre 91 (615 kg) : non";
        QTest::newRow("dual: the first figure") << "205/65 R16 C 107/105T"
                                                << "215/65 R16 C 106/104T"
                                                << "a) Indice de charge : 107 (975 kg) contre 106 (950 kg) : non";
        QTest::newRow("candidate unmarked") << "205/55 R16 91V"
                                            << "225/45 ZR17"
                                            << "a) Indice de charge : 91 (615 kg) contre non indiqué : à vérifier "
                                               "sur les flancs";
        QTest::newRow("original unmarked") << "205/55 R16"
                                           << "205/55 R16 91V"
                                           << "a) Indice de charge : non indiqué contre 91 (615 kg) : à vérifier "
                                              "sur les flancs";
        QTest::newRow("decimal load") << "135/80 R13 19M"
                                      << "135/80 R13 20M"
                                      << "a) Indice de charge : 19 (77,5 kg) contre 20 (80 kg) : oui";
    }
    void loadRule()
    {
        QFETCH(QString, original);
        QFETCH(QString, candidate);
        const LoadCriterion criterion = loadCriterion(marked(qPrintable(original)), marked(qPrintable(candidate)));
        QTEST(q(loadCriterionText(criterion, ",")), "line");
    }

    // Criterion e), by km/h: H (210) is below V (240) though it comes after
    // it in the alphabet; in winter a lower symbol is allowed down to Q with
    // a label that reminds the driver of the speed.
    void speedRule_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("winter");
        QTest::addColumn<int>("outcome"); // Outcome
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reminder");

        QTest::newRow("H after V") << "205/55 R16 91V"
                                   << "205/55 R16 91H" << false << int(Outcome::NotMet)
                                   << "e) Vitesse : V (240 km/h) contre H (210 km/h) : non"
                                   << "";
        QTest::newRow("V after H") << "205/55 R16 91H"
                                   << "205/55 R16 91V" << false << int(Outcome::Met)
                                   << "e) Vitesse : H (210 km/h) contre V (240 km/h) : oui"
                                   << "";
        QTest::newRow("U below H") << "205/55 R16 91H"
                                   << "205/55 R16 91U" << false << int(Outcome::NotMet)
                                   << "e) Vitesse : H (210 km/h) contre U (200 km/h) : non"
                                   << "";
        QTest::newRow("same") << "205/55 R16 91T"
                              << "205/55 R16 91T" << false << int(Outcome::Met)
                              << "e) Vitesse : T (190 km/h) contre T (190 km/h) : oui"
                              << "";
        QTest::newRow("winter, T for V") << "205/55 R16 91V"
                                         << "205/55 R16 91T" << true << int(Outcome::Met)
                                         << "e) Vitesse : V (240 km/h) contre T (190 km/h) : oui, pneus hiver (M+S) "
                                            "d’au moins Q (160 km/h)"
                                         << "Une étiquette placée en vue du conducteur doit rappeler la vitesse "
                                            "maximale des pneus hiver : 190 km/h.";
        QTest::newRow("winter, down to Q") << "205/55 R16 91V"
                                           << "205/55 R16 91Q" << true << int(Outcome::Met)
                                           << "e) Vitesse : V (240 km/h) contre Q (160 km/h) : oui, pneus hiver "
                                              "(M+S) d’au moins Q (160 km/h)"
                                           << "Une étiquette placée en vue du conducteur doit rappeler la vitesse "
                                              "maximale des pneus hiver : 160 km/h.";
        QTest::newRow("winter, below Q") << "205/55 R16 91V"
                                         << "205/55 R16 91P" << true << int(Outcome::NotMet)
                                         << "e) Vitesse : V (240 km/h) contre P (150 km/h) : non, même en hiver "
                                            "(M+S) il faut au moins Q (160 km/h)"
                                         << "";
        QTest::newRow("winter, not lower")
            << "205/55 R16 91H"
            << "205/55 R16 91V" << true << int(Outcome::Met) << "e) Vitesse : H (210 km/h) contre V (240 km/h) : oui"
            << "";
        QTest::newRow("summer, T for V") << "205/55 R16 91V"
                                         << "205/55 R16 91T" << false << int(Outcome::NotMet)
                                         << "e) Vitesse : V (240 km/h) contre T (190 km/h) : non"
                                         << "";
        QTest::newRow("candidate unmarked") << "205/55 R16 91V"
                                            << "205/55 R16 91" << false << int(Outcome::Unknown)
                                            << "e) Vitesse : V (240 km/h) contre non indiqué : à vérifier sur les "
                                               "flancs"
                                            << "";
        QTest::newRow("original unmarked, winter") << "205/55 R16"
                                                   << "205/55 R16 91Q" << true << int(Outcome::Unknown)
                                                   << "e) Vitesse : non indiqué contre Q (160 km/h) : à vérifier sur "
                                                      "les flancs"
                                                   << "";
        // ZR alone is more than 240 km/h: it meets V, and W cannot be
        // proven to meet it.
        QTest::newRow("ZR against V") << "225/45 R17 94V"
                                      << "225/45 ZR17" << false << int(Outcome::Met)
                                      << "e) Vitesse : V (240 km/h) contre ZR, plus de 240 km/h : oui"
                                      << "";
        QTest::newRow("W against ZR") << "225/45 ZR17"
                                      << "225/45 ZR17 94W" << false << int(Outcome::Unknown)
                                      << "e) Vitesse : ZR, plus de 240 km/h contre W (270 km/h) : à vérifier auprès "
                                         "du fabricant du pneu"
                                      << "";
        QTest::newRow("V against ZR") << "225/45 ZR17"
                                      << "225/45 R17 94V" << false << int(Outcome::NotMet)
                                      << "e) Vitesse : ZR, plus de 240 km/h contre V (240 km/h) : non"
                                      << "";
        QTest::newRow("(Y) against Y") << "245/35 ZR20 95Y"
                                       << "245/35 ZR20 (95Y)" << false << int(Outcome::Met)
                                       << "e) Vitesse : Y (300 km/h) contre (Y), plus de 300 km/h : oui"
                                       << "";
        QTest::newRow("winter, H for ZR") << "225/45 ZR17"
                                          << "225/45 R17 94H" << true << int(Outcome::Met)
                                          << "e) Vitesse : ZR, plus de 240 km/h contre H (210 km/h) : oui, pneus "
                                             "hiver (M+S) d’au moins Q (160 km/h)"
                                          << "Une étiquette placée en vue du conducteur doit rappeler la vitesse "
                                             "maximale des pneus hiver : 210 km/h.";
    }
    void speedRule()
    {
        QFETCH(QString, original);
        QFETCH(QString, candidate);
        QFETCH(bool, winter);
        const SpeedCriterion criterion = speedCriterion(
            marked(qPrintable(original)), marked(qPrintable(candidate)), winter ? Season::Winter : Season::Summer);
        QTEST(int(criterion.outcome), "outcome");
        QTEST(q(speedCriterionText(criterion)), "line");
        QTEST(q(speedReminderText(criterion)), "reminder");
    }

    // Light-truck tyres take the pair out of the passenger rule.
    void scope_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("reason"); // empty: the rule applies

        QTest::newRow("passenger tyres") << "205/55 R16 91V"
                                         << "225/45 R17 94W"
                                         << "";
        QTest::newRow("candidate marked C") << "205/55 R16 91V"
                                            << "205/55 R16 C 104/102T"
                                            << "La règle ne vaut que pour les pneus de tourisme : le pneu de "
                                               "remplacement est marqué C (utilitaire).";
        QTest::newRow("original on 16.5") << "215/85 R16.5"
                                          << "215/85 R16 91V"
                                          << "La règle ne vaut que pour les pneus de tourisme : le pneu d’origine va "
                                             "sur une jante de 16,5 pouces, propre aux utilitaires.";
        QTest::newRow("both") << "205/55 R16C"
                              << "215/75 R17.5 126/124M"
                              << "La règle ne vaut que pour les pneus de tourisme : le pneu d’origine est marqué C "
                                 "(utilitaire) et le pneu de remplacement va sur une jante de 17,5 pouces, propre "
                                 "aux utilitaires.";
    }
    void scope()
    {
        QFETCH(QString, original);
        QFETCH(QString, candidate);
        QFETCH(QString, reason);
        const RuleScope scope = passengerRuleScope(marked(qPrintable(original)), marked(qPrintable(candidate)), ",");
        QCOMPARE(scope.applies, reason.isEmpty());
        QCOMPARE(q(scope.reason), reason);
    }
};

QTEST_APPLESS_MAIN(TestTyreMarking)
#include "tst_tyre_marking.moc"
