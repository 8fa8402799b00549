// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalent_sizes.h"
#include "fake_view.h"
#include "inputs.h"
#include "std_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <set>
#include <tuple>

using namespace tyrecompare;
using testsupport::q;

namespace {

using testsupport::sizeOf;

// One row as the window lists it: size, diameter, circumference, change of
// diameter and the true speed at 100 km/h on the speedometer.
QString rowText(const EquivalentSize &row)
{
    return QStringList{q(sizeText(row.tyre.size)), q(formatOneDecimal(row.tyre.diameter, ".")),
        q(formatOneDecimal(row.tyre.circumference, ".")), q(formatPercent(row.change, ".")),
        q(formatOneDecimal(row.trueSpeed, "."))}
        .join(' ');
}

// The diameter and change written out again here, from the tables'
// plain values, so that the search is checked against arithmetic it does
// not share.
float independentDiameter(double width, double ratio, float rim)
{
    return static_cast<float>(width * ratio / 50.0 + static_cast<double>(rim) * 25.4);
}

// {width, ratio, rim in tenths of an inch}
using Designation = std::tuple<int, int, int>;

Designation writtenSize(const TyreSize &size)
{
    return {
        static_cast<int>(size.width), static_cast<int>(size.ratio), static_cast<int>(std::lround(size.wheelSize * 10))};
}

QString designationText(const Designation &size)
{
    const auto [width, ratio, rimTenths] = size;
    return QStringLiteral("%1/%2 R%3").arg(width).arg(ratio).arg(rimTenths / 10.0);
}

// The project's list of the ETRTO's sizes, read here from its file, not
// from the table the build makes of it.
std::set<Designation> etrtoFile()
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../core/sizes/etrto_sizes.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("the ETRTO's sizes cannot be read");
    static const QRegularExpression line(QStringLiteral("^(\\d+)/(\\d+)R(\\d+)$"));
    std::set<Designation> sizes;
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(file.readLine()).trimmed());
        if (match.hasMatch())
            sizes.insert({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt() * 10});
    }
    return sizes;
}

// The TNPF rule worked out again, in whole ten-thousandths of a mm: the
// diameter within twice 3 % of the original's section height (3 % on each
// sidewall) either side, the
// width 0 to +50 mm (winter -20 to +50), the rim 0 to +3 inches (winter
// -1 to +3). Or, for a tolerance, the change of diameter alone.
bool independentlyEquivalent(const Designation &original, const Designation &candidate, const QString &criterion)
{
    const auto [width, ratio, rimTenths] = original;
    const auto [candidateWidth, candidateRatio, candidateRimTenths] = candidate;
    const auto diameter = [](int w, int r, int rim) { return std::int64_t{w} * r * 200 + std::int64_t{rim} * 25400; };
    const std::int64_t originalDiameter = diameter(width, ratio, rimTenths);
    const std::int64_t change = diameter(candidateWidth, candidateRatio, candidateRimTenths) - originalDiameter;
    if (criterion.endsWith('%'))
        return std::abs(change) * 100 <= criterion.chopped(1).toInt() * originalDiameter;
    // Not made for the light-truck sizes, those of the tables' 16.5 and
    // 17.5 inch rims.
    if (candidateRimTenths % 10 != 0 || rimTenths % 10 != 0)
        return false;
    const bool winter = criterion == "winter";
    const int widthChange = candidateWidth - width;
    const int rimChange = candidateRimTenths - rimTenths;
    return std::abs(change) <= std::int64_t{width} * ratio * 6 && widthChange >= (winter ? -20 : 0) && widthChange <= 50
        && rimChange >= (winter ? -10 : 0) && rimChange <= 30;
}

EquivalenceCriterion criterionOf(const QString &criterion)
{
    if (criterion.endsWith('%'))
        return Tolerance{criterion.chopped(1).toInt()};
    return criterion == "winter" ? Season::Winter : Season::Summer;
}

} // namespace

class TestEquivalentSizes : public QObject
{
    Q_OBJECT

private slots:
    // Expected rows worked out apart from this program; the first rows only
    // when the list is long.
    void knownReferences_data()
    {
        QTest::addColumn<Size>("reference");
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("firstRows");

        QTest::newRow("smallest size, 1 %: nothing fits") << Size{125, 25, 10} << 0.01f << 0 << QStringList{};
        QTest::newRow("smallest size, 2 %")
            << Size{125, 25, 10} << 0.02f << 1 << QStringList{"135/25 R10 321.5 1010.0 1.6% 101.6"};
        QTest::newRow("largest size, 1 %: nothing fits") << Size{345, 85, 22} << 0.01f << 0 << QStringList{};
        // 1111.3 mm against 1145.3 mm is 2.97 % smaller: on the edge, in.
        QTest::newRow("largest size, 3 %")
            << Size{345, 85, 22} << 0.03f << 3
            << QStringList{"335/85 R22 1128.3 3544.7 -1.5% 98.5", "345/85 R21 1119.9 3518.3 -2.2% 97.8",
                   "325/85 R22 1111.3 3491.3 -3.0% 97.0"};
        // Equal changes are ordered by rim, then width, then ratio; a small
        // negative change is written without its sign.
        QTest::newRow("205/55 R16, 1 %") << Size{205, 55, 16} << 0.01f << 167
                                         << QStringList{"315/60 R10 632.0 1985.5 0.0% 100.0",
                                                "125/75 R17.5 632.0 1985.5 0.0% 100.0",
                                                "155/40 R20 632.0 1985.5 0.0% 100.0",
                                                "125/80 R17 631.8 1984.9 0.0% 100.0",
                                                "335/45 R13 631.7 1984.5 0.0% 100.0"};
        QTest::newRow("205/55 R15, 3 %: same diameter first")
            << Size{205, 55, 15} << 0.03f << 459
            << QStringList{"235/75 R10 606.5 1905.4 0.0% 100.0", "135/60 R17.5 606.5 1905.4 0.0% 100.0",
                   "125/80 R16 606.4 1905.1 0.0% 100.0"};
    }
    void knownReferences()
    {
        QFETCH(Size, reference);
        QFETCH(float, tolerance);
        QFETCH(int, count);
        QFETCH(QStringList, firstRows);
        const auto found = findEquivalentSizes(SizeTables::filled(), sizeOf(reference), tolerance);
        QCOMPARE(static_cast<int>(found.size()), count);
        for (int i = 0; i < firstRows.size(); ++i)
            QCOMPARE(rowText(found[static_cast<std::size_t>(i)]), firstRows[i]);
    }

    // One reference checked against every size the tables can form: all
    // those within the tolerance are listed, none outside it, each once, in
    // order, and each shows what the refresh shows for that pair.
    void exhaustivePass()
    {
        const SizeTables tables = SizeTables::filled();
        const Size reference{205, 55, 16};
        const TyreSize referenceSize = sizeOf(reference);
        const float tolerance = 0.03f;
        const float referenceDiameter = independentDiameter(reference.width, reference.ratio, reference.rim);

        std::set<std::tuple<int, int, int>> expected;
        for (Position w = 1; w <= 26; ++w) {
            for (Position r = 1; r <= 13; ++r) {
                for (Position s = 1; s <= 14; ++s) {
                    if (tables.lookUpSize(w, r, s) == referenceSize)
                        continue;
                    const float diameter
                        = independentDiameter(tables.widths(w), tables.ratios(r), tables.wheelSizes(s));
                    const auto change
                        = static_cast<float>((static_cast<double>(diameter) - static_cast<double>(referenceDiameter))
                            / static_cast<double>(referenceDiameter));
                    if (std::fabs(change) <= tolerance)
                        expected.insert({w, r, s});
                }
            }
        }

        const auto found = findEquivalentSizes(tables, referenceSize, tolerance);
        std::set<std::tuple<int, int, int>> listed;
        const Comparison comparison{tables, false};
        FakeView view;
        view.place(LeftColumn, referenceSize);
        const auto order = [](const EquivalentSize &row) {
            const TyreSize &size = row.tyre.size;
            return std::tuple(std::fabs(row.change), size.wheelSizePosition, size.widthPosition, size.ratioPosition);
        };
        for (std::size_t i = 0; i < found.size(); ++i) {
            const EquivalentSize &row = found[i];
            const TyreSize &size = row.tyre.size;
            listed.insert({size.widthPosition, size.ratioPosition, size.wheelSizePosition});
            QVERIFY(std::fabs(row.change) <= tolerance);
            const QString percent = q(formatPercent(row.change, "."));
            QVERIFY2(std::fabs(percent.chopped(1).toDouble()) <= 3.0, qPrintable(percent));

            view.place(RightColumn, size);
            const std::optional<ComparisonFigures> figures = comparison.refresh(view);
            QVERIFY(figures);
            QCOMPARE(row.change, figures->change);
            QCOMPARE(row.trueSpeed, figures->trueSpeedAtHundred);
            QCOMPARE(q(formatOneDecimal(row.tyre.diameter, ".")), q(view.columns[RightColumn].diameterText));
            QCOMPARE(q(formatOneDecimal(row.tyre.circumference, ".")), q(view.columns[RightColumn].circumferenceText));
            QCOMPARE(q(formatGeneral(size.wheelSize, ".")), q(view.columns[RightColumn].wheelSizeText));

            if (i > 0)
                QVERIFY(order(found[i - 1]) < order(row));
        }
        QCOMPARE(listed.size(), found.size());
        QCOMPARE(listed, expected);
        QCOMPARE(found.size(), std::size_t{500});
    }

    // Among the ETRTO's sizes, the list holds every one the tables form that
    // the rule (or the tolerance) allows, and nothing the ETRTO does not
    // standardise; among every size of the tables, it is the list of old.
    // The sizes and the rule are worked out here, from the data file.
    void amongEtrtoSizes_data()
    {
        QTest::addColumn<Size>("original");
        QTest::addColumn<QString>("criterion");
        // Counted apart from the program, where known; 0: not counted.
        QTest::addColumn<int>("etrtoCount");
        QTest::addColumn<int>("tablesCount");
        QTest::addColumn<QList<int>>("widthsLeftOut"); // made by the tables, not the ETRTO

        QTest::newRow("215/60 R16, summer") << Size{215, 60, 16} << "summer" << 0 << 0 << QList<int>{220, 230};
        QTest::newRow("215/60 R16, winter") << Size{215, 60, 16} << "winter" << 0 << 0 << QList<int>{220, 230};
        QTest::newRow("205/55 R16, summer") << Size{205, 55, 16} << "summer" << 14 << 21 << QList<int>{220, 230};
        QTest::newRow("205/55 R16, winter") << Size{205, 55, 16} << "winter" << 19 << 37 << QList<int>{190, 220};
        QTest::newRow("155/70 R13, winter") << Size{155, 70, 13} << "winter" << 0 << 0 << QList<int>{};
        QTest::newRow("255/35 R19, summer") << Size{255, 35, 19} << "summer" << 0 << 0 << QList<int>{};
        QTest::newRow("205/55 R16, 1%") << Size{205, 55, 16} << "1%" << 0 << 167 << QList<int>{190, 220, 230};
        QTest::newRow("195/65 R15, 3%") << Size{195, 65, 15} << "3%" << 0 << 0 << QList<int>{190, 220, 230};
        QTest::newRow("a size the ETRTO does not list, 5%")
            << Size{190, 60, 16} << "5%" << 0 << 0 << QList<int>{220, 230};
    }
    void amongEtrtoSizes()
    {
        QFETCH(Size, original);
        QFETCH(QString, criterion);
        QFETCH(int, etrtoCount);
        QFETCH(int, tablesCount);
        QFETCH(QList<int>, widthsLeftOut);
        const SizeTables tables = SizeTables::filled();
        const TyreSize reference = sizeOf(original);
        const Designation designation = writtenSize(reference);
        const std::set<Designation> etrto = etrtoFile();
        QVERIFY(etrto.size() > 600);

        std::set<Designation> allowed;
        std::set<Designation> allowedEtrto;
        for (Position w = tables.widths.lowerBound(); w <= tables.widths.upperBound(); ++w)
            for (Position r = tables.ratios.lowerBound(); r <= tables.ratios.upperBound(); ++r)
                for (Position s = tables.wheelSizes.lowerBound(); s <= tables.wheelSizes.upperBound(); ++s) {
                    const Designation candidate{
                        tables.widths(w), tables.ratios(r), static_cast<int>(std::lround(tables.wheelSizes(s) * 10))};
                    if (candidate == designation || !independentlyEquivalent(designation, candidate, criterion))
                        continue;
                    allowed.insert(candidate);
                    if (etrto.contains(candidate))
                        allowedEtrto.insert(candidate);
                }

        const auto listed = [&](SizeSet sizes) {
            std::set<Designation> found;
            int rows = 0;
            for (const EquivalentSize &row : findEquivalents(tables, reference, criterionOf(criterion), sizes)) {
                found.insert(writtenSize(row.tyre.size));
                ++rows;
            }
            // Each size once.
            return static_cast<int>(found.size()) == rows ? found : std::set<Designation>{};
        };
        QVERIFY(!allowedEtrto.empty());
        const std::set<Designation> amongEtrto = listed(SizeSet::Etrto);
        for (const Designation &size : amongEtrto)
            QVERIFY2(etrto.contains(size), qPrintable(designationText(size)));
        for (const Designation &size : allowedEtrto)
            QVERIFY2(amongEtrto.contains(size), qPrintable(designationText(size) + " left out"));
        for (const Designation &size : amongEtrto)
            QVERIFY2(allowedEtrto.contains(size), qPrintable(designationText(size) + " not allowed"));
        QCOMPARE(amongEtrto, allowedEtrto);
        QCOMPARE(listed(SizeSet::Tables), allowed);
        if (etrtoCount > 0)
            QCOMPARE(static_cast<int>(amongEtrto.size()), etrtoCount);
        if (tablesCount > 0)
            QCOMPARE(static_cast<int>(allowed.size()), tablesCount);
        for (const int width : widthsLeftOut) {
            QVERIFY(std::ranges::none_of(
                amongEtrto, [width](const Designation &size) { return std::get<0>(size) == width; }));
            QVERIFY2(
                std::ranges::any_of(allowed, [width](const Designation &size) { return std::get<0>(size) == width; }),
                qPrintable(QStringLiteral("the tables give no width %1 here: a row that proves nothing").arg(width)));
        }
    }

    // What a replacement's sidewall must carry, in the list's text and
    // its tooltip: at least the original's load index and speed symbol,
    // in winter at least Q unless the original's is lower; the rims the
    // ETRTO admits (tests/core/data/etrto_rim_sample.csv: 225/45R15 on 7
    // to 8.5, 195/60R15 on 5.5 to 7).
    void sidewall_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<Size>("candidate");
        QTest::addColumn<bool>("winter");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("sentences");

        QTest::newRow("summer")
            << "205/55 R16 91V" << Size{225, 45, 15} << false << "au moins 91 (615 kg), au moins V"
            << "Indice de charge d’au moins 91 (615 kg), celui du pneu d’origine. Symbole de vitesse "
               "d’au moins V (240 km/h), celui du pneu d’origine. Jantes admises : de 7 à 8,5 pouces "
               "(ETRTO).";
        QTest::newRow("winter, V lowered to Q")
            << "205/55 R16 91V" << Size{195, 60, 15} << true << "au moins 91 (615 kg), au moins Q"
            << "Indice de charge d’au moins 91 (615 kg), celui du pneu d’origine. Symbole de vitesse d’au moins Q "
               "(160 km/h) pour des pneus hiver (M+S), s’il est plus bas que celui d’origine : une étiquette en vue du "
               "conducteur rappelle alors leur vitesse maximale. Jantes admises : de 5,5 à 7 pouces (ETRTO).";
        QTest::newRow("winter, N stays N")
            << "175/70 R13 82N" << Size{195, 60, 15} << true << "au moins 82 (475 kg), au moins N"
            << "Indice de charge d’au moins 82 (475 kg), celui du pneu d’origine. "
               "Symbole de vitesse d’au moins N (140 km/h), celui du pneu d’origine. "
               "Jantes admises : de 5,5 à 7 pouces (ETRTO).";
        // The example to copy in the original's own size.
        QTest::newRow("size alone") << "205/55 R15" << Size{225, 45, 15} << false << ""
                                    << "Indice de charge d’au moins celui du pneu d’origine, qui n’est pas indiqué : "
                                       "tapez son marquage entier, comme 205/55 R15 91V. Symbole de vitesse d’au moins "
                                       "celui du pneu d’origine, qui n’est pas indiqué. Jantes admises : de 7 à 8,5 "
                                       "pouces (ETRTO).";
        QTest::newRow("size alone, winter")
            << "205/55 R16" << Size{225, 45, 15} << true << "au moins l’indice d’origine (non indiqué), au moins Q"
            << "Indice de charge d’au moins celui du pneu d’origine, qui n’est pas "
               "indiqué : tapez son marquage entier, comme 205/55 R16 91V. Symbole de "
               "vitesse d’au moins Q (160 km/h) pour des pneus hiver (M+S), s’il est "
               "plus bas que celui d’origine : une étiquette en vue du conducteur "
               "rappelle alors leur vitesse maximale. Jantes admises : de 7 à 8,5 "
               "pouces (ETRTO).";
    }
    void sidewall()
    {
        QFETCH(QString, original);
        QFETCH(Size, candidate);
        QFETCH(bool, winter);
        const TyreReading reading = readTyre(original.toStdString(), SizeTables::filled());
        QVERIFY(reading);
        const SidewallNeeds needs
            = sidewallNeeds(reading.tyre->marking, sizeOf(candidate), winter ? Season::Winter : Season::Summer);
        QTEST(q(sidewallMarksText(needs, ",")), "marks");
        QTEST(q(sidewallSentences(needs, reading.tyre->marking, ",")), "sentences");
    }

    void sizeTexts_data()
    {
        QTest::addColumn<Size>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rim");
        QTest::newRow("default") << Size{205, 55, 15} << "205/55 R15"
                                 << "R15";
        QTest::newRow("half-inch rim") << Size{225, 45, 16.5f} << "225/45 R16.5"
                                       << "R16.5";
        QTest::newRow("largest") << Size{345, 85, 22} << "345/85 R22"
                                 << "R22";
    }
    void sizeTexts()
    {
        QFETCH(Size, size);
        QTEST(q(sizeText(sizeOf(size))), "text");
        QTEST(q(wheelSizeText(sizeOf(size).wheelSize)), "rim");
    }
};

QTEST_APPLESS_MAIN(TestEquivalentSizes)
#include "tst_equivalent_sizes.moc"
