// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one way of giving columns their widths and of wrapping text,
// shared by the list's table and the candidates' summary.
#include "gui_test_main.h"
#include "page_style.h"
#include "text_layout.h"

#include <QPdfWriter>
#include <QTextLayout>

#include <numeric>

using namespace tyrecompare;

Q_DECLARE_METATYPE(std::vector<ColumnRoom>)
Q_DECLARE_METATYPE(std::vector<qreal>)

class TestTextLayout : public QObject
{
    Q_OBJECT

private slots:
    void widths_data()
    {
        QTest::addColumn<std::vector<ColumnRoom>>("columns");
        QTest::addColumn<qreal>("available");
        QTest::addColumn<std::vector<qreal>>("expected");
        // Shared alike, not by what each lacks: the short column gets its
        // whole line and the long one wraps in the rest.
        QTest::newRow("the short text on one line first")
            << std::vector<ColumnRoom>{{10, 20, true}, {10, 100, true}} << qreal(60) << std::vector<qreal>{20, 40};
        QTest::newRow("text before figures' headings")
            << std::vector<ColumnRoom>{{30, 50, false}, {10, 40, true}} << qreal(70) << std::vector<qreal>{30, 40};
        QTest::newRow("every column on one line, the rest to the text")
            << std::vector<ColumnRoom>{{30, 50, false}, {10, 40, true}} << qreal(120) << std::vector<qreal>{50, 70};
        QTest::newRow("no text: the rest to all alike")
            << std::vector<ColumnRoom>{{10, 20, false}, {10, 30, false}} << qreal(60) << std::vector<qreal>{25, 35};
        QTest::newRow("narrower than the least: all shrink alike")
            << std::vector<ColumnRoom>{{40, 50, true}, {20, 20, false}} << qreal(30) << std::vector<qreal>{20, 10};
    }
    void widths()
    {
        QFETCH(std::vector<ColumnRoom>, columns);
        QFETCH(qreal, available);
        QFETCH(std::vector<qreal>, expected);
        const std::vector<qreal> widths = columnWidths(columns, available);
        QCOMPARE(widths.size(), expected.size());
        for (std::size_t c = 0; c < widths.size(); ++c)
            QVERIFY2(qAbs(widths[c] - expected[c]) < 1e-6,
                qPrintable(QStringLiteral("column %1: %2, not %3").arg(c).arg(widths[c]).arg(expected[c])));
        QVERIFY(qAbs(std::accumulate(widths.begin(), widths.end(), qreal(0)) - available) < 1e-6);
    }

    // What the widths are made of holds on the device it was measured on:
    // a text given its one-line width stays on one line, and given its
    // widest word it breaks only between words.
    void measures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("marking") << QStringLiteral("225/45 ZR17 94W XL M+S 3PMSF") << false;
        QTest::newRow("load, bold") << QStringLiteral("au moins 91 (615 kg), au moins V") << true;
        QTest::newRow("no-break spaces") << QStringLiteral(
            "2,2\u00a0bar avant, 2,5\u00a0bar arri\u00e8re, 11,5\u202fpouces")
                                         << false;
        QTest::newRow("French quotes and colons")
            << QStringLiteral("Roues : la jante admise (voyez « Jantes admises ») ; pourquoi ? voyez !") << false;
    }
    void measures()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QPdfWriter pdf(QStringLiteral("/dev/null"));
        pdf.setResolution(1200);
        const qreal slack = pagestyle::pageStyle.slack * pdf.logicalDpiY() / 72.0;
        QFont font(QStringLiteral("FreeSans"));
        font.setPointSizeF(9);
        font.setBold(bold);
        const PageFace face(font, pdf);

        const qreal whole = naturalWidth(text, face, slack);
        QCOMPARE(TextLines(text, face, Qt::black, whole).advances.size(), std::size_t(1));

        const qreal least = widestWord(text, face, slack);
        QVERIFY(least < whole);
        const TextLines narrow(text, face, Qt::black, least);
        QVERIFY(narrow.advances.size() > 1);
        for (int i = 0; i < narrow.layout->lineCount(); ++i) {
            const QTextLine line = narrow.layout->lineAt(i);
            QVERIFY(narrow.advances[static_cast<std::size_t>(i)] <= least);
            if (i > 0)
                QVERIFY2(text.at(line.textStart() - 1) == QLatin1Char(' '),
                    qPrintable(QStringLiteral("line %1 starts inside a word: %2")
                                   .arg(i)
                                   .arg(text.mid(line.textStart(), line.textLength()))));
            // French spaces hold: no line ends on "«" nor starts on "»", ":", ";", "?" or "!".
            const QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
            QVERIFY2(!shown.endsWith(QChar(0x00AB)) && !QStringLiteral("\u00bb:;?!").contains(shown.front()),
                qPrintable(QStringLiteral("line %1: %2").arg(i).arg(shown)));
        }
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestTextLayout)
#include "tst_text_layout.moc"
