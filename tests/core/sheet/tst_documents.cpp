// SPDX-License-Identifier: GPL-3.0-or-later
// The figures the manual and the manual page repeat, checked against where
// the program keeps them, so that a change to a rule cannot leave a sentence
// behind.
#include "comparison_sheet.h"
#include "equivalence_rule.h"
#include "inflation.h"
#include "marking_rule.h"
#include "tyre_marking.h"
#include "wheel_fit.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <utility>

using namespace tyrecompare;

namespace {

const QString manual = QStringLiteral("docs/manual.md");
const QString manualPage = QStringLiteral("docs/tyrecompare.1");

// A document as a reader sees it: the manual page's escapes for dashes,
// unbreakable spaces and the French letters and signs it writes, the
// typographic minus, the no-break spaces and every line break read as plain
// text, so that a figure split over two lines is still found.
QString documentText(const QString &document)
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../") + document);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    static const std::pair<const char *, const char *> escapes[] = {{"\\-", "-"}, {"\\~", " "}, {"\\ ", " "},
        {"\\%", ""}, {"\\&", ""}, {"\\('e", "é"}, {"\\(`e", "è"}, {"\\(^e", "ê"}, {"\\(`a", "à"}, {"\\(^a", "â"},
        {"\\(^i", "î"}, {"\\(^o", "ô"}, {"\\(`u", "ù"}, {"\\(^u", "û"}, {"\\(,c", "ç"}, {"\\('E", "É"}, {"\\(`A", "À"},
        {"\\(cq", "’"}, {"\\(Fo", "«"}, {"\\(Fc", "»"}, {"\\(mu", "×"}, {"\\(+-", "±"}, {"\\(sc", "§"}, {"\\(de", "°"},
        {"\\(dq", "\""}, {"\\(ti", "~"}, {"\\(ha", "^"}};
    for (const auto &[escape, character] : escapes)
        text.replace(QString::fromUtf8(escape), QString::fromUtf8(character));
    return text.replace(QChar(0x2212), '-').replace(QChar(0x00A0), ' ').replace(QChar(0x202F), ' ').simplified();
}

// "1,5": figures in the documents' prose take the decimal comma.
QString decimal(double value)
{
    return QString::number(value).replace('.', ',');
}

QString signedNumber(int value)
{
    return (value > 0 ? "+" : "") + QString::number(value);
}

// "30, 50, 80, 90, 110 et 130"
QString speedList()
{
    QStringList speeds;
    for (const int speed : speedometerReadings)
        speeds << QString::number(speed);
    const QString last = speeds.takeLast();
    return speeds.join(", ") + " et " + last;
}

// "10 000", as the documents group thousands.
QString grouped(int value)
{
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ' ');
    return digits;
}

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    // Each row: a document, a pattern that finds the figure wherever the
    // document gives it, with any numbers, and what the program's own
    // figures make of it. Every match must read so, and there must be one.
    void documentsGiveTheProgramsFigures_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("near");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        const RuleLimits summer = ruleLimits(Season::Summer);
        const RuleLimits winter = ruleLimits(Season::Winter);
        const QString summerWidth = QStringLiteral("largeur de %1 à %2 mm")
                                        .arg(signedNumber(summer.widthChangeLow), signedNumber(summer.widthChangeHigh));
        const QString summerRim
            = QStringLiteral("diamètre de jante de %1 à %2 pouces")
                  .arg(signedNumber(summer.wheelSizeChangeLow), signedNumber(summer.wheelSizeChangeHigh));
        const QString winterLimits
            = QStringLiteral("%1 à %2 mm, de %3 à %4 pouces")
                  .arg(signedNumber(winter.widthChangeLow), signedNumber(winter.widthChangeHigh),
                      signedNumber(winter.wheelSizeChangeLow), signedNumber(winter.wheelSizeChangeHigh));
        const QString lowestWinter = QString(QChar::fromLatin1(lowestWinterSymbol));
        for (const QString &document : {manual, manualPage}) {
            const auto row = [&document](const char *name, const char *pattern, const QString &expected) {
                QTest::newRow(qPrintable(document + ": " + name))
                    << document << QString() << QString::fromUtf8(pattern) << expected;
            };
            row("speedometer", R"(vitesse réelle à ([0-9]+, )*[0-9]+ et [0-9]+ km/h)",
                "vitesse réelle à " + speedList() + " km/h");
            row("odometer", R"(pour [0-9][0-9 ]* km au compteur)",
                "pour " + grouped(odometerReading) + " km au compteur");
            row("summer width", R"(largeur de [+-]?[0-9]+ à [+-]?[0-9]+ mm)", summerWidth);
            row("summer rim", R"(diamètre de jante de [+-]?[0-9]+ à [+-]?[0-9]+ pouces)", summerRim);
            row("winter limits", R"([+-]?[0-9]+ à [+-]?[0-9]+ mm, de [+-]?[0-9]+ à [+-]?[0-9]+ pouces)", winterLimits);
        }
        QTest::newRow("docs/manual.md: tolerance")
            << manual << QString() << QString::fromUtf8(R"(±[0-9]+ % de la hauteur de flanc)")
            << QStringLiteral("±%1 % de la hauteur de flanc").arg(sidewallTolerancePercent);
        QTest::newRow("docs/tyrecompare.1: tolerance")
            << manualPage << QString() << QString::fromUtf8(R"(à [0-9]+ % près de la hauteur de flanc)")
            << QStringLiteral("à %1 % près de la hauteur de flanc").arg(sidewallTolerancePercent);
        QTest::newRow("docs/manual.md: lowest winter symbol")
            << manual << QString() << QString::fromUtf8(R"(pas en dessous de [A-Z] \([0-9]+ km/h\))")
            << QStringLiteral("pas en dessous de %1 (%2 km/h)")
                   .arg(lowestWinter)
                   .arg(speedSymbolKmh(lowestWinterSymbol).value_or(0));
        QTest::newRow("docs/tyrecompare.1: lowest winter symbol")
            << manualPage << QString() << QString::fromUtf8(R"(jusqu’au symbole [A-Z]\b)")
            << QStringLiteral("jusqu’au symbole ") + lowestWinter;
        QTest::newRow("docs/manual.md: tyre ages")
            << manual << QString() << QString::fromUtf8(R"(chaque année dès [0-9]+ ans, un pneu neuf à [0-9]+ ans)")
            << QStringLiteral("chaque année dès %1 ans, un pneu neuf à %2 ans")
                   .arg(inspectedTyreAgeYears)
                   .arg(maximumTyreAgeYears);
        // The ranges typed numbers are read in, wherever a document gives
        // one close after the option.
        const auto range = [](const char *option, const NumberRule &rule) {
            const QString unit = QString::fromUtf8(rule.unit.data(), static_cast<qsizetype>(rule.unit.size()));
            for (const QString &document : {manual, manualPage}) {
                QTest::newRow(qPrintable(document + ": " + option))
                    << document << option
                    << QStringLiteral(R"(de [0-9,]+ à [0-9,]+ %1\b)").arg(QRegularExpression::escape(unit))
                    << QStringLiteral("de %1 à %2 %3").arg(decimal(rule.lowest), decimal(rule.highest), unit);
            }
        };
        range("--spacer", spacerRule);
        range("--pressure", pressureRule);
        // The handout fields' limit, wherever a document gives one.
        for (const QString &document : {manual, manualPage})
            QTest::newRow(qPrintable(document + ": handout fields"))
                << document << QString() << QStringLiteral(R"(chacun d’au plus [0-9]+ caractères)")
                << QStringLiteral("chacun d’au plus %1 caractères").arg(handoutFieldLimit);
    }
    void documentsGiveTheProgramsFigures()
    {
        QFETCH(QString, document);
        QFETCH(QString, near);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        const QString text = documentText(document);
        QVERIFY2(!text.isEmpty(), qPrintable(document));
        const QRegularExpression figure(pattern);
        QStringList found;
        if (near.isEmpty()) {
            for (const QRegularExpressionMatch &match : figure.globalMatch(text))
                found << match.captured(0);
        } else {
            for (qsizetype at = text.indexOf(near); at >= 0; at = text.indexOf(near, at + 1)) {
                if (const QRegularExpressionMatch match = figure.match(text.mid(at, 160)); match.hasMatch())
                    found << match.captured(0);
            }
        }
        for (const QString &given : found)
            QCOMPARE(given, expected);
        QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("%1 gives no \"%2\"").arg(document, expected)));
    }
};

QTEST_APPLESS_MAIN(TestDocuments)
#include "tst_documents.moc"
