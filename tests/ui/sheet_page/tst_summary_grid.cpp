// SPDX-License-Identifier: GPL-3.0-or-later
// The candidates' summary on an A4 page: inside the page, no cell over
// another.
#include "candidates_sheet.h"
#include "gui_test_main.h"
#include "page_style.h"
#include "sheet_page.h"
#include "summary_grid.h"

#include <QPdfWriter>

using namespace tyrecompare;

namespace {

SheetTyre tyre(const QString &text)
{
    const TyreReading reading = readSheetTyre(text.toStdString(), SizeTables::filled());
    if (!reading)
        qFatal("test tyre not read: %s", reading.error.c_str());
    return SheetTyre{*reading.tyre};
}

SheetDocument fourCandidates(const QStringList &tyres)
{
    CandidatesInputs inputs;
    inputs.shared.tyres[LeftColumn] = tyre(tyres.front());
    for (const QString &candidate : tyres.mid(1))
        inputs.candidates.push_back(tyre(candidate));
    inputs.shared.placard = PlacardPressures{2.2, 2.5};
    return candidatesDocument(candidatesFigures(inputs), ",");
}

const SummarySection *summaryOf(const SheetDocument &document, std::size_t *index = nullptr)
{
    for (std::size_t s = 0; s < document.sections.size(); ++s) {
        if (const auto *summary = std::get_if<SummarySection>(&document.sections[s])) {
            if (index)
                *index = s;
            return summary;
        }
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(SummarySection)

class TestSummaryGrid : public QObject
{
    Q_OBJECT

private slots:
    void grid_data()
    {
        QTest::addColumn<SummarySection>("summary");
        const auto summary = [](const QStringList &tyres) { return *summaryOf(fourCandidates(tyres)); };
        QTest::newRow("four whole markings, the placard") << summary(
            {"205/55 R16 91V", "225/45 R17 94W XL", "215/50 R17 95W XL", "225/40 R18 92Y XL", "195/55 R16 87V"});
        QTest::newRow("long markings") << summary(
            {"205/55 R16 91V DOT 4B 3J 8DH 2522", "225/45 ZR17 94W XL M+S 3PMSF DOT XXXXXXX0316", "275/30 ZR20 97Y XL",
                "P125/80 R12 65T XL", "345/25 ZR22 (104Y) XL"});
        // Words too long for any column: each shrinks alike, its words broken.
        SummarySection wide;
        wide.heading = std::vector<std::string>(8, std::string(30, 'W'));
        wide.rows = std::vector<SummaryRow>(4, SummaryRow{std::vector<std::string>(8, std::string(40, 'M'))});
        wide.verdictColumn = 4;
        QTest::newRow("words wider than the page") << wide;
    }
    void grid()
    {
        QFETCH(SummarySection, summary);
        QPdfWriter pdf(QStringLiteral("/dev/null"));
        pdf.setResolution(1200);
        const qreal pt = pdf.logicalDpiY() / 72.0;
        const qreal width = (a4Points.width() - 2 * sheetMarginPoints) * pt;
        QFont plain(QStringLiteral("FreeSans"));
        plain.setPointSizeF(9);
        QFont bold = plain;
        bold.setBold(true);
        const pagestyle::SummaryStyle &style = pagestyle::pageStyle.summary;
        const SummaryGrid grid(summary,
            {.plain = plain,
                .bold = bold,
                .ink = Qt::black,
                .rule = Qt::gray,
                .verdictColour = {},
                .gap = style.gap * pt,
                .padding = style.padding * pt,
                .ruleWidth = style.ruleWidth * pt,
                .slack = pagestyle::pageStyle.slack * pt},
            pdf, width);
        const std::vector<std::vector<QRectF>> boxes = grid.textBoxes();
        QCOMPARE(boxes.size(), summary.rows.size() + 1);
        const QRectF area(0, 0, width, grid.height());
        // On a page, under its heading, with room to spare.
        QVERIFY(grid.height() < (a4Points.height() - 2 * sheetMarginPoints) * pt / 2);
        std::vector<QRectF> all;
        for (const std::vector<QRectF> &row : boxes) {
            QCOMPARE(row.size(), summary.heading.size());
            for (const QRectF &box : row) {
                QVERIFY(!box.isEmpty());
                QVERIFY2(area.contains(box),
                    qPrintable(QStringLiteral("%1 %2 %3 %4 outside %5")
                                   .arg(box.left())
                                   .arg(box.top())
                                   .arg(box.width())
                                   .arg(box.height())
                                   .arg(width)));
                all.push_back(box);
            }
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j)
                QVERIFY2(!all[i].intersects(all[j]), qPrintable(QStringLiteral("cells %1 and %2").arg(i).arg(j)));
        }
    }

    // The whole sheet of four on A4: the summary on the first page inside
    // its margins, no section over another.
    void onThePage()
    {
        const SheetDocument document
            = fourCandidates({"205/55 R16 91V DOT 4B 3J 8DH 2522", "225/45 ZR17 94W XL M+S 3PMSF DOT XXXXXXX0316",
                "275/30 ZR20 97Y XL", "P125/80 R12 65T XL", "345/25 ZR22 (104Y) XL"});
        std::size_t index = 0;
        QVERIFY(summaryOf(document, &index));
        QPdfWriter pdf(QStringLiteral("/dev/null"));
        pdf.setResolution(1200);
        const SheetLayout layout(
            documentContent(document, QStringLiteral("Propositions"), QDate(2026, 5, 4)), pdf, true);
        const qreal pt = pdf.logicalDpiY() / 72.0;
        const QRectF text(sheetMarginPoints * pt, sheetMarginPoints * pt,
            (a4Points.width() - 2 * sheetMarginPoints) * pt, (a4Points.height() - 2 * sheetMarginPoints) * pt);
        const std::vector<SheetLayout::Block> &blocks = layout.blocks();
        QVERIFY(blocks.size() > index);
        QCOMPARE(blocks[index].page, 0);
        QVERIFY(text.contains(blocks[index].rect));
        QVERIFY(blocks[index].rect.bottom() <= layout.footerTop());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            QVERIFY(text.contains(blocks[i].rect));
            for (std::size_t j = i + 1; j < blocks.size(); ++j) {
                if (blocks[i].page == blocks[j].page)
                    QVERIFY2(!blocks[i].rect.adjusted(0, 0.5, 0, -0.5).intersects(blocks[j].rect),
                        qPrintable(QStringLiteral("blocks %1 and %2").arg(i).arg(j)));
            }
        }
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestSummaryGrid)
#include "tst_summary_grid.moc"
