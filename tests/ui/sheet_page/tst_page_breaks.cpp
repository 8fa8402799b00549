// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's page breaks from section heights alone, on pages whose text
// runs from 0 to 100.
#include "page_breaks.h"

#include <QStringList>
#include <QTest>

using namespace tyrecompare;

using Sections = std::vector<SectionHeights>;
Q_DECLARE_METATYPE(Sections)

namespace {

// "page 0 at 40, 30 tall" for each section, as the breaks place it, and
// "page 1 at 0, 60 tall, rows 5 to 10" for each part of a list broken
// between its rows.
QStringList placesOf(const PageBreaks &breaks)
{
    QStringList places;
    for (const SectionPlace &place : breaks.places) {
        if (place.parts.empty())
            places << QStringLiteral("page %1 at %2, %3 tall").arg(place.page).arg(place.top).arg(place.height);
        for (const SectionPlace::Part &part : place.parts)
            places << QStringLiteral("page %1 at %2, %3 tall, rows %4 to %5")
                          .arg(part.page)
                          .arg(part.top)
                          .arg(part.height)
                          .arg(part.first)
                          .arg(part.end);
    }
    return places;
}

// A list whose heading takes 10 and each of its rows 10.
SectionHeights list(std::size_t rows)
{
    RowHeights heights{.head = 10, .rows = std::vector<double>(rows, 10), .foot = 0};
    return {.height = heights.height(0, rows), .rows = heights};
}

constexpr SectionHeights heading(double height)
{
    return {.height = height, .keepWithNext = true};
}

constexpr SectionHeights smallPrint(double height)
{
    return {.height = height, .keepWithPrevious = true};
}

} // namespace

class TestPageBreaks : public QObject
{
    Q_OBJECT

private slots:
    void breaks_data()
    {
        QTest::addColumn<Sections>("sections");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<int>("pages");

        QTest::newRow("sections that fit")
            << Sections{{.height = 30}, {.height = 30}, {.height = 40}}
            << QStringList{"page 0 at 0, 30 tall", "page 0 at 30, 30 tall", "page 0 at 60, 40 tall"} << 1;
        QTest::newRow("spaces between sections")
            << Sections{{.height = 30, .spaceAfter = 5}, {.spaceBefore = 10, .height = 30}}
            << QStringList{"page 0 at 0, 30 tall", "page 0 at 45, 30 tall"} << 1;
        QTest::newRow("one that does not fit starts the next page, without its space before")
            << Sections{{.height = 40}, {.height = 40}, {.spaceBefore = 10, .height = 40}}
            << QStringList{"page 0 at 0, 40 tall", "page 0 at 40, 40 tall", "page 1 at 0, 40 tall"} << 2;
        QTest::newRow("a heading goes with what it heads")
            << Sections{{.height = 50}, heading(10), {.height = 45}}
            << QStringList{"page 0 at 0, 50 tall", "page 1 at 0, 10 tall", "page 1 at 10, 45 tall"} << 2;
        // Heading and table would fit below the first section, their small
        // print not: the three move together.
        QTest::newRow("small print kept with what it explains")
            << Sections{{.height = 50}, heading(10), {.height = 30}, smallPrint(20)}
            << QStringList{"page 0 at 0, 50 tall", "page 1 at 0, 10 tall", "page 1 at 10, 30 tall",
                   "page 1 at 40, 20 tall"}
            << 2;
        QTest::newRow("a run that fits whole stays where it is")
            << Sections{{.height = 40}, heading(10), {.height = 30}, smallPrint(20)}
            << QStringList{"page 0 at 0, 40 tall", "page 0 at 40, 10 tall", "page 0 at 50, 30 tall",
                   "page 0 at 80, 20 tall"}
            << 1;
        // 110 in all: placed section by section, its heading still with the
        // table, the small print on the next page.
        QTest::newRow("a run taller than a page")
            << Sections{{.height = 20}, heading(10), {.height = 70}, smallPrint(30)}
            << QStringList{"page 0 at 0, 20 tall", "page 0 at 20, 10 tall", "page 0 at 30, 70 tall",
                   "page 1 at 0, 30 tall"}
            << 2;
        QTest::newRow("a run taller than a page, its heading moved with the table")
            << Sections{{.height = 40}, heading(10), {.height = 55}, smallPrint(40)}
            << QStringList{"page 0 at 0, 40 tall", "page 1 at 0, 10 tall", "page 1 at 10, 55 tall",
                   "page 2 at 0, 40 tall"}
            << 3;
        QTest::newRow("a section taller than a page has one to itself")
            << Sections{{.height = 30}, {.height = 150}, {.height = 10}}
            << QStringList{"page 0 at 0, 30 tall", "page 1 at 0, 150 tall", "page 2 at 0, 10 tall"} << 3;
        QTest::newRow("a drawing takes the room left")
            << Sections{{.height = 40}, {.height = 80, .minimumHeight = 50}}
            << QStringList{"page 0 at 0, 40 tall", "page 0 at 40, 60 tall"} << 1;
        QTest::newRow("a drawing that would fall below its readable size moves on")
            << Sections{{.height = 60}, {.height = 80, .minimumHeight = 50}}
            << QStringList{"page 0 at 0, 60 tall", "page 1 at 0, 80 tall"} << 2;
        QTest::newRow("a heading goes with a drawing at its readable size")
            << Sections{{.height = 35}, heading(10), {.height = 80, .minimumHeight = 50}}
            << QStringList{"page 0 at 0, 35 tall", "page 0 at 35, 10 tall", "page 0 at 45, 55 tall"} << 1;
        // A part's table, its notes and its small print all keep with the
        // part's heading: the wheels' table never leaves its edge moves.
        QTest::newRow("a part stays on the page of its heading and table")
            << Sections{{.height = 50}, heading(10), {.height = 25, .keepWithPrevious = true},
                   {.height = 10, .keepWithPrevious = true}, smallPrint(10)}
            << QStringList{"page 0 at 0, 50 tall", "page 1 at 0, 10 tall", "page 1 at 10, 25 tall",
                   "page 1 at 35, 10 tall", "page 1 at 45, 10 tall"}
            << 2;
        // Page 1 has no room left for it, page 0 has: it goes there rather
        // than to a page 2 of its own, at the most the room allows.
        QTest::newRow("a drawing goes back to a page with room for it")
            << Sections{{.height = 40}, heading(10), {.height = 55, .keepWithPrevious = true},
                   {.spaceBefore = 5, .height = 80, .minimumHeight = 50}}
            << QStringList{"page 0 at 0, 40 tall", "page 1 at 0, 10 tall", "page 1 at 10, 55 tall",
                   "page 0 at 45, 55 tall"}
            << 2;
        QTest::newRow("a drawing takes a page of its own where no page before it has room")
            << Sections{{.height = 60}, heading(10), {.height = 55, .keepWithPrevious = true},
                   {.spaceBefore = 5, .height = 80, .minimumHeight = 50}}
            << QStringList{"page 0 at 0, 60 tall", "page 1 at 0, 10 tall", "page 1 at 10, 55 tall",
                   "page 2 at 0, 80 tall"}
            << 3;
        // The section after it then follows the one before it.
        QTest::newRow("a drawing alone on a page between others goes back too")
            << Sections{{.height = 40}, heading(10), {.height = 55, .keepWithPrevious = true},
                   {.height = 80, .minimumHeight = 50}, {.height = 30}}
            << QStringList{"page 0 at 0, 40 tall", "page 1 at 0, 10 tall", "page 1 at 10, 55 tall",
                   "page 0 at 40, 60 tall", "page 1 at 65, 30 tall"}
            << 2;
        // Each tyre proposed has its part, ending with its drawing: the
        // second drawing does not go back to page 0, into the first's part.
        QTest::newRow("a drawing does not go back before the drawing before it")
            << Sections{{.height = 40}, heading(10), {.height = 55, .keepWithPrevious = true},
                   {.height = 30, .minimumHeight = 30}, heading(10), {.height = 55, .keepWithPrevious = true},
                   {.spaceBefore = 5, .height = 80, .minimumHeight = 50}}
            << QStringList{"page 0 at 0, 40 tall", "page 1 at 0, 10 tall", "page 1 at 10, 55 tall",
                   "page 1 at 65, 30 tall", "page 2 at 0, 10 tall", "page 2 at 10, 55 tall", "page 3 at 0, 80 tall"}
            << 4;
        QTest::newRow("a drawing with its heading is not alone and stays")
            << Sections{{.height = 40}, heading(10), {.height = 55, .keepWithPrevious = true}, heading(10),
                   {.height = 80, .minimumHeight = 50}}
            << QStringList{"page 0 at 0, 40 tall", "page 1 at 0, 10 tall", "page 1 at 10, 55 tall",
                   "page 2 at 0, 10 tall", "page 2 at 10, 80 tall"}
            << 3;
    }
    void breaks()
    {
        QFETCH(Sections, sections);
        QFETCH(QStringList, places);
        QFETCH(int, pages);
        const PageBreaks breaks = pageBreaks(sections, 0, 100);
        QCOMPARE(placesOf(breaks), places);
        QCOMPARE(breaks.pageCount, pages);
    }

    void listBreaks_data()
    {
        QTest::addColumn<Sections>("sections");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<int>("pages");

        QTest::newRow("a list that fits stays whole")
            << Sections{{.height = 30}, list(6)} << QStringList{"page 0 at 0, 30 tall", "page 0 at 30, 70 tall"} << 1;
        // Each part of it under its heading again: 10 for the heading, then
        // as many rows as the page holds.
        QTest::newRow("a list fills the page and goes on on the next")
            << Sections{{.height = 40}, list(10)}
            << QStringList{"page 0 at 0, 40 tall", "page 0 at 40, 60 tall, rows 0 to 5",
                   "page 1 at 0, 60 tall, rows 5 to 10"}
            << 2;
        QTest::newRow("never one row alone under its heading")
            << Sections{{.height = 75}, list(5)}
            << QStringList{"page 0 at 0, 75 tall", "page 1 at 0, 60 tall, rows 0 to 5"} << 2;
        // Nine rows would fill page 1, leaving the small print a page of its
        // own: two of them go over with it.
        QTest::newRow("the last page keeps two rows for the small print")
            << Sections{{.height = 20}, list(16), smallPrint(30)}
            << QStringList{"page 0 at 0, 20 tall", "page 0 at 20, 80 tall, rows 0 to 7",
                   "page 1 at 0, 80 tall, rows 7 to 14", "page 2 at 0, 30 tall, rows 14 to 16", "page 2 at 30, 30 tall"}
            << 3;
        // The drawing would stand alone on page 3; page 1 ends where the
        // list does, at 40, not where its first part would.
        QTest::newRow("a drawing goes back below the end of a broken list")
            << Sections{list(12), {.height = 70}, {.height = 80, .minimumHeight = 50}}
            << QStringList{"page 0 at 0, 100 tall, rows 0 to 9", "page 1 at 0, 40 tall, rows 9 to 12",
                   "page 2 at 0, 70 tall", "page 1 at 40, 60 tall"}
            << 3;
    }
    void listBreaks() { breaks(); }

    // On screen a list stays whole, however long.
    void unboundedList()
    {
        const PageBreaks breaks = pageBreaks({{.height = 40}, list(100)}, 0, 1e300);
        QCOMPARE(placesOf(breaks), QStringList({"page 0 at 0, 40 tall", "page 0 at 40, 1010 tall"}));
        QCOMPARE(breaks.pageCount, 1);
    }

    // On screen the page has no foot: everything on one page, and the end
    // below the last section's space after, which sizes the page.
    void unboundedPage()
    {
        const PageBreaks breaks = pageBreaks(
            {{.height = 500}, heading(10), {.height = 80, .spaceAfter = 4, .minimumHeight = 50}}, 50, 1e300);
        QCOMPARE(placesOf(breaks),
            QStringList({"page 0 at 50, 500 tall", "page 0 at 550, 10 tall", "page 0 at 560, 80 tall"}));
        QCOMPARE(breaks.pageCount, 1);
        QCOMPARE(breaks.end, 644.0);
    }
};

QTEST_APPLESS_MAIN(TestPageBreaks)
#include "tst_page_breaks.moc"
