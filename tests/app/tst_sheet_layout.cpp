// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets the real program writes, read back as a PDF reader reads them:
// every word's box from Poppler's pdftotext -bbox. On no page do two words
// overlap or a word leave the page, and every figure of the text sheet for
// the same command line is on the PDF.
#include <QMap>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <utility>

namespace {

struct Run
{
    int status = -1;
    QByteArray out, err;
};

Run run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As a script runs it: no display at all.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    Run result;
    if (!process.waitForFinished(60000))
        return result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

struct Word
{
    int page;
    QRectF box;
    QString text;
};

struct Page
{
    QSizeF size;
    QList<Word> words;
};

// pdftotext -bbox writes one <page> per page and one <word> per word.
QList<Page> pagesOf(const QByteArray &xhtml)
{
    static const QRegularExpression element(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" "
                       "xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>"));
    QList<Page> pages;
    for (const QRegularExpressionMatch &match : element.globalMatch(QString::fromUtf8(xhtml))) {
        if (!match.captured(1).isEmpty()) {
            pages.append({QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()), {}});
        } else if (!pages.isEmpty()) {
            const QRectF box(QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()),
                QPointF(match.captured(5).toDouble(), match.captured(6).toDouble()));
            QString text = match.captured(7);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            pages.last().words.append({static_cast<int>(pages.size()) - 1, box, text});
        }
    }
    return pages;
}

// The figures a text holds, "631.9", "+2.4", "2026", each as often as it
// appears.
QMap<QString, int> figuresIn(const QStringList &words)
{
    static const QRegularExpression figure(QStringLiteral("[0-9]+(?:[.,][0-9]+)?"));
    QMap<QString, int> figures;
    for (const QString &word : words) {
        for (const QRegularExpressionMatch &match : figure.globalMatch(word))
            ++figures[match.captured()];
    }
    return figures;
}

// The text sheet's words. A summary row there repeats its grid's headings,
// "1. 225/45 R17 — Diamètre : 634,3 mm ; …", which the grid prints once:
// each heading's words are counted once.
QStringList textWords(const QByteArray &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression summaryRow(QStringLiteral("^([0-9]+\\. .*?) — (.*)$"));
    QStringList words;
    QSet<QString> headings;
    for (const QString &line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch row = summaryRow.match(line);
        if (!row.hasMatch()) {
            words << line.split(space);
            continue;
        }
        words << row.captured(1).split(space);
        for (const QString &cell : row.captured(2).split(QStringLiteral(" ; "))) {
            const qsizetype colon = cell.indexOf(QStringLiteral(" : "));
            const QString heading = cell.left(colon);
            if (!headings.contains(heading)) {
                headings.insert(heading);
                words << heading.split(space);
            }
            words << cell.mid(colon + 3).split(space);
        }
    }
    return words;
}

} // namespace

class TestSheetLayout : public QObject
{
    Q_OBJECT

private slots:
    void pdfPages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Whether the sheet has the mountain law's part: winter tyres asked
        // for or marked.
        QTest::addColumn<bool>("mountainLaw");
        QTest::newRow("plain sizes") << QStringList{"--compare", "205/55R16", "225/45R17"} << false;
        QTest::newRow("plain sizes, winter, not equivalent")
            << QStringList{"--compare", "265/70R16", "245/75R15", "--winter"} << true;
        QTest::newRow("whole markings, both rims, a spacer, winter") << QStringList{"--compare", "205/55 R16 91V",
            "225/45 ZR17 94W XL", "--rim", "6.5Jx16ET46", "--rim", "7.5Jx17ET45", "--spacer", "12,5", "--winter"}
                                                                     << true;
        QTest::newRow("light trucks, both rims") << QStringList{"--compare", "195/70 R15C 104/102R",
            "205/65 R15C 102/100T", "--rim", "6Jx15ET50", "--rim", "6.5Jx15ET45"}
                                                 << false;
        QTest::newRow("narrowest and widest, long markings")
            << QStringList{"--compare", "155/80 R13 79T", "275/30 ZR20 97Y XL"} << false;
        QTest::newRow("every field: dates, winter marks, bolts, spacer, pressures") << QStringList{"--compare",
            "205/55 R16 91V DOT 4B 3J 8DH 2522", "225/45 ZR17 94W XL M+S 3PMSF DOT XXXXXXX0316", "--rim", "6.5Jx16ET46",
            "--rim", "17x7.5J ET45 5x112", "--spacer", "12,5", "--pressure", "2,2/2,5"}
                                                                                    << true;
        QTest::newRow("every field, the handout's three") << QStringList{"--compare", "205/55 R16 91V",
            "225/45 ZR17 94W XL", "--pressure", "2.2/2.5", "--rim", "6.5Jx16ET46", "--rim", "7.5Jx17 ET45", "--atelier",
            "Garage Martin, Lyon", "--client", "M. Dupont", "--vehicule", "Peugeot 308, AB-123-CD"}
                                                          << false;
        // Each at its limit, in wide letters and narrow ones.
        QTest::newRow("every field, the handout's at their limit") << QStringList{"--compare",
            "205/55 R16 91V DOT 4B 3J 8DH 2522", "225/45 ZR17 94W XL M+S 3PMSF DOT XXXXXXX0316", "--rim", "6.5Jx16ET46",
            "--rim", "17x7.5J ET45 5x112", "--spacer", "12,5", "--pressure", "2,2/2,5", "--atelier",
            "Garage Martin Frères, 12 avenue des Frères Lumière, 69008 Ly", "--client", QString(60, 'W'), "--vehicule",
            "Peugeot 308 SW 1.5 BlueHDi 130 EAT8 Allure, AB-123-CD, 2021"}
                                                                   << true;
        QTest::newRow("light trucks, winter, too weak")
            << QStringList{"--compare", "LT265/75R16 123/120R", "245/75 R16 109T M+S", "--pressure", "3.5"} << true;
        QTest::newRow("smallest against largest, both rims") << QStringList{"--compare", "P125/80 R12 65T XL",
            "345/25 ZR22 (104Y) XL", "--rim", "3.5Jx12ET35", "--rim", "12Jx22ET-10", "--spacer", "50"}
                                                             << false;
        // The conclusion's cases.
        QTest::newRow("load index too low") << QStringList{"--compare", "185/65 R15 88H", "195/55 R16 87V", "--rim",
            "6Jx15ET40", "--rim", "6.5Jx16 ET45", "--spacer", "12.5", "--pressure", "2.2"}
                                            << false;
        QTest::newRow("TNPF yes, mountain law no")
            << QStringList{"--compare", "205/55 R16 91V", "205/55 R16 91T M+S"} << true;
        QTest::newRow("a tyre of 2016") << QStringList{"--compare", "205/55 R16 91V DOT 2516", "205/55 R16 91V"}
                                        << false;
        QTest::newRow("+0.4 %") << QStringList{"--compare", "205/55R16", "225/45R17"} << false;
        QTest::newRow("+7.5 %") << QStringList{"--compare", "205/55R16", "225/55R17"} << false;
        QTest::newRow("a 50 mm spacer") << QStringList{"--compare", "205/55R16", "205/55R16", "--rim", "6.5Jx16ET46",
            "--rim", "6.5Jx16ET46", "--spacer", "50"}
                                        << false;
        // Several tyres proposed: the summary's grid, then each one's part.
        QTest::newRow("three proposed") << QStringList{"--compare", "205/55 R16 91V", "225/45 R17 94W XL",
            "215/50 R17 95W XL", "225/40 R18 92Y XL"}
                                        << false;
        QTest::newRow("four proposed, every field") << QStringList{"--compare", "205/55 R16 91V DOT 4B 3J 8DH 2522",
            "225/45 ZR17 94W XL M+S 3PMSF DOT XXXXXXX0316", "215/50 R17 95W XL DOT XXXX 1224", "225/40 R18 92Y XL",
            "205/60 R16 92H", "--rim", "6.5Jx16ET46", "--rim", "17x7.5J ET45 5x112", "--rim", "7Jx17ET45", "--rim",
            "8Jx18ET45", "--rim", "6.5Jx16ET46", "--spacer", "12,5", "--pressure", "2,2/2,5", "--atelier",
            "Garage Martin, Lyon", "--client", "M. Dupont", "--vehicule", "Peugeot 308, AB-123-CD"}
                                                    << true;
        QTest::newRow("light trucks proposed, rims and placard") << QStringList{"--compare", "215/65 R16C 109/107R",
            "225/65 R16C 112/110R", "205/75 R16C 110/108R", "215/60 R17C 109/107T", "--rim", "6.5Jx16ET50", "--rim",
            "6.5Jx16ET50", "--rim", "6Jx16ET50", "--rim", "7Jx17ET45", "--pressure", "4.5"}
                                                                 << false;
        // Lists: one page, and 500 sizes over many.
        QTest::newRow("equivalent sizes") << QStringList{"--equivalents", "205/55 R16 91V"} << false;
        QTest::newRow("equivalent sizes, winter, every size of the tables")
            << QStringList{"--equivalents", "205/55 R16 91V", "--winter", "--all-sizes"} << false;
        QTest::newRow("within 3 %, every size of the tables")
            << QStringList{"--equivalents", "205/55R16", "--tolerance", "3", "--all-sizes"} << false;
    }
    void pdfPages()
    {
        QFETCH(QStringList, arguments);
        const Run text = run(QStringLiteral(TYRECOMPARE_PROGRAM), arguments);
        QCOMPARE(text.status, 0);
        const Run pdf = run(QStringLiteral(TYRECOMPARE_PROGRAM), arguments + QStringList{"--pdf", "-"});
        QCOMPARE(pdf.status, 0);
        QVERIFY(pdf.out.startsWith("%PDF-"));
        const Run boxes = run(QStringLiteral(PDFTOTEXT), {"-bbox", "-enc", "UTF-8", "-", "-"}, pdf.out);
        QCOMPARE(boxes.status, 0);
        const QList<Page> pages = pagesOf(boxes.out);
        QVERIFY(!pages.isEmpty());

        QStringList pdfWords;
        for (const Page &page : pages) {
            QVERIFY(!page.words.isEmpty());
            const QRectF paper(QPointF(), page.size);
            for (qsizetype i = 0; i < page.words.size(); ++i) {
                const Word &word = page.words[i];
                pdfWords << word.text;
                QVERIFY2(paper.contains(word.box), qPrintable(word.text));
                // Boxes are a font's height tall: lines set at the font's
                // own spacing may touch, by a hundredth of a point.
                const QRectF inner = word.box.adjusted(0.05, 0.05, -0.05, -0.05);
                for (qsizetype j = i + 1; j < page.words.size(); ++j) {
                    const Word &other = page.words[j];
                    QVERIFY2(!inner.intersects(other.box),
                        qPrintable(QStringLiteral("page %1: « %2 » over « %3 »")
                                       .arg(word.page + 1)
                                       .arg(word.text, other.text)));
                }
            }
        }

        // A part's small print stays on the page of what it explains: the
        // mountain law's note with its heading and table (words of the note
        // alone: the footer's date may hold a month). The last of a word: the
        // conclusion, at the top, names the mountain law too.
        const auto pageOf = [&pages](const QString &text) {
            int found = -1;
            for (const Page &page : pages) {
                for (const Word &word : page.words) {
                    if (word.text == text)
                        found = word.page;
                }
            }
            return found;
        };
        QFETCH(bool, mountainLaw);
        QCOMPARE(pageOf("montagne") >= 0, mountainLaw);
        if (mountainLaw)
            QCOMPARE(pageOf("chaussettes"), pageOf("montagne"));

        // A part stays on the page of its heading: the wheels' table with
        // the edge moves under it.
        if (arguments.contains("--rim")) {
            QVERIFY(pageOf("Voie") >= 0);
            QCOMPARE(pageOf("Voie"), pageOf("Jantes"));
        }
        // The handout fields in the head of the first page, when given.
        for (const auto &[option, label] :
            {std::pair("--atelier", "Atelier"), std::pair("--client", "Client"), std::pair("--vehicule", "Véhicule")})
            QCOMPARE(pageOf(label), arguments.contains(option) ? 0 : -1);
        // Paper names the tyres by their roles: there are no sides on it.
        for (const char *side : {"(gauche)", "(droite)"})
            QCOMPARE(pageOf(side), -1);

        const QMap<QString, int> onPaper = figuresIn(pdfWords);
        const QMap<QString, int> inText = figuresIn(textWords(text.out));
        for (auto figure = inText.cbegin(); figure != inText.cend(); ++figure) {
            QVERIFY2(onPaper.value(figure.key()) >= figure.value(),
                qPrintable(QStringLiteral("%1: %2 times in the text, %3 on the PDF")
                               .arg(figure.key())
                               .arg(figure.value())
                               .arg(onPaper.value(figure.key()))));
        }
    }

    // A list longer than a page fills each page, its heading on top of
    // every one, and its sidewall column reads from the left.
    void listOverPages()
    {
        const Run pdf = run(QStringLiteral(TYRECOMPARE_PROGRAM),
            {"--equivalents", "205/55R16", "--tolerance", "3", "--all-sizes", "--pdf", "-"});
        QCOMPARE(pdf.status, 0);
        const Run boxes = run(QStringLiteral(PDFTOTEXT), {"-bbox", "-enc", "UTF-8", "-", "-"}, pdf.out);
        QCOMPARE(boxes.status, 0);
        const QList<Page> pages = pagesOf(boxes.out);
        QVERIFY(pages.size() > 2);
        static const QRegularExpression size(QStringLiteral("^[0-9]+/[0-9]+$"));
        int sizes = 0;
        for (const Page &page : pages) {
            const int number = page.words.first().page + 1;
            qreal footerTop = page.size.height();
            qreal lowest = 0;
            qreal rowHeight = 0;
            qreal lastRowTop = -1;
            QList<qreal> sidewallLefts;
            int headings = 0;
            for (qsizetype i = 0; i < page.words.size(); ++i) {
                const Word &word = page.words[i];
                if (word.text == "tyrecompare")
                    footerTop = std::min(footerTop, word.box.top());
                else
                    lowest = std::max(lowest, word.box.bottom());
                headings += word.text == "Dimension" ? 1 : 0;
                if (size.match(word.text).hasMatch()) {
                    ++sizes;
                    if (lastRowTop >= 0)
                        rowHeight = std::max(rowHeight, word.box.top() - lastRowTop);
                    lastRowTop = word.box.top();
                }
                // Each sidewall cell starts "au moins", on the line of the
                // row's speed (the heading's "au compteur" goes under it).
                if (word.text == "au" && i > 0 && page.words[i - 1].text == "km/h"
                    && qAbs(page.words[i - 1].box.top() - word.box.top()) < 1)
                    sidewallLefts << word.box.left();
            }
            QVERIFY2(headings == 1, qPrintable(QStringLiteral("page %1: %2 headings").arg(number).arg(headings)));
            QVERIFY(!sidewallLefts.isEmpty());
            for (const qreal left : sidewallLefts)
                QVERIFY2(qAbs(left - sidewallLefts.first()) < 0.5, qPrintable(QStringLiteral("page %1").arg(number)));
            // Every page but the last is full: no room left for another row.
            if (number < pages.size())
                QVERIFY2(footerTop - lowest < 2 * rowHeight + 40,
                    qPrintable(QStringLiteral("page %1: %2 pt free above the footer, rows %3 pt apart")
                                   .arg(number)
                                   .arg(footerTop - lowest)
                                   .arg(rowHeight)));
        }
        // Every row once, and the original in the title and the lead.
        QCOMPARE(sizes, 500 + 2);
    }
};

QTEST_APPLESS_MAIN(TestSheetLayout)
#include "tst_sheet_layout.moc"
