// SPDX-License-Identifier: GPL-3.0-or-later
// One tyre's sheet says each figure as the comparison sheet's column of
// that tyre says it.
#include "comparison_sheet.h"
#include "sheet_lines.h"
#include "std_text.h"
#include "tyre_sheet.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace tyrecompare;
using testsupport::lineStarting;
using testsupport::q;

namespace {

constexpr std::chrono::year_month_day someDay{std::chrono::year{2027}, std::chrono::month{1}, std::chrono::day{5}};

SheetTyre tyre(const QString &text)
{
    const TyreReading reading = readSheetTyre(text.toStdString(), SizeTables::filled());
    if (!reading)
        qFatal("test tyre not read: %s", reading.error.c_str());
    return SheetTyre{*reading.tyre};
}

// The comparison's tables, their left column as the one-tyre sheet writes
// a figure ("Diamètre : 631.9 mm"), the marking's row aside.
QStringList leftColumn(const SheetDocument &document)
{
    QStringList lines;
    for (const SheetSection &section : document.sections) {
        if (const auto *table = std::get_if<TableSection>(&section)) {
            for (const SheetRow &row : table->rows) {
                if (row.label != "Dimension")
                    lines << q(row.label) + " : " + q(row.left);
            }
        }
    }
    return lines;
}

// The one-tyre sheet's lines of figures whose label is one of `labels`,
// its paragraphs aside.
QStringList figureLines(const SheetDocument &document, const QSet<QString> &labels)
{
    QStringList lines;
    for (const SheetSection &section : document.sections) {
        if (!std::holds_alternative<ColumnsSection>(section))
            continue;
        for (const std::string &line : sectionLines(section)) {
            const QString text = q(line);
            if (labels.contains(text.section(" : ", 0, 0)))
                lines << text;
        }
    }
    return lines;
}

} // namespace

class TestTyreSheet : public QObject
{
    Q_OBJECT

private slots:
    void figuresAsOnTheComparison_data()
    {
        QTest::addColumn<QString>("marking");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("shared"); // how many figures both sheets give

        QTest::newRow("passenger, dated") << "205/55 R16 91V DOT 4B3J8DH2522"
                                          << ","
                                          << "Diamètre : 631,9 mm" << 10;
        QTest::newRow("flotation") << "31x10.50R15LT"
                                   << "."
                                   << "Diamètre : 787.4 mm (31.0 in)" << 5;
        QTest::newRow("light truck, two indexes") << "215/65 R16C 109/107R"
                                                  << "."
                                                  << "Diamètre : 685.9 mm" << 7;
        QTest::newRow("winter, undated") << "225/45 R17 94Y XL M+S 3PMSF"
                                         << ","
                                         << "Diamètre : 634,3 mm" << 9;
        QTest::newRow("size alone") << "195/65 R15"
                                    << "."
                                    << "Diamètre : 634.5 mm" << 5;
    }
    // The tyre as the original of a comparison, against a size that says
    // nothing more: every figure the comparison's tables give of it, the
    // one-tyre sheet gives alike, in the same order but for the mountain
    // law, which stands apart on each.
    void figuresAsOnTheComparison()
    {
        QFETCH(QString, marking);
        QFETCH(QString, separator);
        QFETCH(int, shared);
        const SheetTyre read = tyre(marking);
        SheetInputs inputs{.tyres = {read, tyre("235/35 R19")}, .day = someDay};
        const SheetDocument comparison = sheetDocument(sheetFigures(inputs), separator.toStdString());
        const SheetDocument alone = tyreDocument(read, {}, someDay, separator.toStdString());

        const QStringList column = leftColumn(comparison);
        QSet<QString> labels;
        for (const QString &line : column)
            labels.insert(line.section(" : ", 0, 0));
        QStringList lines = figureLines(alone, labels);
        QCOMPARE(lines.size(), shared);
        const auto mountain = [](const QString &line) { return line.startsWith("Équipement d’hiver"); };
        QStringList expected = column;
        std::stable_partition(lines.begin(), lines.end(), [&](const QString &line) { return !mountain(line); });
        std::stable_partition(expected.begin(), expected.end(), [&](const QString &line) { return !mountain(line); });
        QCOMPARE(lines, expected);
        QTEST(lineStarting(lines, "Diamètre"), "diameter");
    }

    // The rows beyond the size, as the one-tyre sheet and the comparisons
    // decide them by the same rule: a tyre alone gives its load at its top
    // speed, two side by side only when a load falls with the speed.
    void shownRows_data()
    {
        QTest::addColumn<QStringList>("markings");
        QTest::addColumn<bool>("onADay");
        QTest::addColumn<bool>("winterRule");
        QTest::addColumn<QStringList>("shown"); // by FigureRow's names
        QTest::newRow("an H alone") << QStringList{"205/55 R16 91H"} << true << false
                                    << QStringList{"Load", "Speed", "TopSpeedLoad"};
        QTest::newRow("two H") << QStringList{"205/55 R16 91H", "205/55 R16 91H"} << true << false
                               << QStringList{"Load", "Speed"};
        QTest::newRow("a V beside an H") << QStringList{"205/55 R16 91V", "205/55 R16 91H"} << true << false
                                         << QStringList{"Load", "Speed", "TopSpeedLoad"};
        QTest::newRow("sizes alone") << QStringList{"205/55 R16", "225/45 R17"} << true << false << QStringList{};
        QTest::newRow("the winter rule asked")
            << QStringList{"205/55 R16", "225/45 R17"} << true << true << QStringList{"MountainLaw"};
        QTest::newRow("M+S alone") << QStringList{"205/55 R16 M+S"} << true << false << QStringList{"MountainLaw"};
        QTest::newRow("dated, on a day") << QStringList{"205/55 R16", "205/55 R16 DOT 2522"} << true << false
                                         << QStringList{"Made", "Age"};
        QTest::newRow("dated, no day") << QStringList{"205/55 R16 DOT 2522"} << false << false << QStringList{"Made"};
    }
    void shownRows()
    {
        QFETCH(QStringList, markings);
        QFETCH(bool, onADay);
        QFETCH(bool, winterRule);
        static const std::array<QString, figureRowCount> names
            = {"Load", "Speed", "TopSpeedLoad", "Made", "Age", "MountainLaw"};
        std::vector<TyreMarking> read;
        for (const QString &marking : markings)
            read.push_back(tyre(marking).marking);
        const ShownRows shown = tyrecompare::shownRows(
            read, onADay ? someDay : std::chrono::year_month_day{}, winterRule ? Season::Winter : Season::Summer);
        QStringList rows;
        for (const FigureRow row : shown.inOrder())
            rows << names[static_cast<std::size_t>(row)];
        QTEST(rows, "shown");
    }
};

QTEST_APPLESS_MAIN(TestTyreSheet)
#include "tst_tyre_sheet.moc"
