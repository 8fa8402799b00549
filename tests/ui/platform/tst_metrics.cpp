// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test_main.h"
#include "metrics.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

using namespace tyrecompare;

namespace {

QFont face(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// Whether the texts fit the box as a label would show them.
bool fits(const QFont &font, const TextBox &box)
{
    const QFontMetricsF metrics(font);
    if (metrics.height() > box.size.height())
        return false;
    for (const QString &text : box.texts) {
        if (metrics.horizontalAdvance(text) > box.size.width())
            return false;
    }
    return true;
}

} // namespace

class TestMetrics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *family : {"FreeSans", "DejaVu Sans"}) {
            if (!QFontDatabase::families().contains(QString::fromLatin1(family)))
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(family)));
        }
    }

    void designFaceFirst()
    {
        // The design face where the system has it, and FreeSans, both ahead
        // of the generic stand-ins.
        const QStringList families = interfaceFontFamilies();
        const qsizetype generic = families.indexOf("Liberation Sans");
        for (const char *face : {"FreeSans", "MS Sans Serif", "Microsoft Sans Serif"})
            QVERIFY2(families.indexOf(face) >= 0 && families.indexOf(face) < generic, face);
        QCOMPARE(interfaceFont(18).pixelSize(), 24);
        QCOMPARE(QFontInfo(interfaceFont(18)).family(), "FreeSans");
    }

    // The result is the largest size at which everything fits: one pixel more
    // would clip, in width or in height.
    void fitting_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("designed");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("shrinks");
        // The right-hand rim label of the window, 49 by 25 pixels.
        QTest::newRow("FreeSans keeps its size")
            << "FreeSans" << 24 << QSize(49, 25) << QStringList{"17.5", "345"} << false;
        QTest::newRow("DejaVu Sans shrinks")
            << "DejaVu Sans" << 24 << QSize(49, 25) << QStringList{"17.5", "345"} << true;
        QTest::newRow("a wide text in a low box")
            << "DejaVu Sans" << 24 << QSize(97, 40) << QStringList{"72.4%", "-261.9%"} << true;
        QTest::newRow("a caption") << "DejaVu Sans" << 11 << QSize(73, 17) << QStringList{"Circonférence"} << true;
        QTest::newRow("the widest of several")
            << "DejaVu Sans" << 24 << QSize(60, 40) << QStringList{"1", "11.1", "345.5", "2"} << true;
    }
    void fitting()
    {
        QFETCH(QString, family);
        QFETCH(int, designed);
        QFETCH(QSize, box);
        QFETCH(QStringList, texts);
        QFETCH(bool, shrinks);
        const QFont font = face(family, designed);
        QCOMPARE(QFontInfo(font).family(), family);
        const TextBox textBox{box, texts};
        const int size = fittingPixelSize(font, {textBox}, nullptr);
        QVERIFY2(fits(face(family, size), textBox), qPrintable(QString::number(size)));
        if (shrinks) {
            QVERIFY(size < designed);
            QVERIFY2(!fits(face(family, size + 1), textBox), qPrintable(QString::number(size)));
        } else {
            QCOMPARE(size, designed);
        }
    }

    // A result may show other digits than the sample's: where a face's digits
    // differ in width, every digit counts as the widest.
    void anyDigits()
    {
        const QFont font = face("DejaVu Sans", 24);
        const QFontMetricsF metrics(font);
        qreal widest = 0;
        for (char digit = '0'; digit <= '9'; ++digit)
            widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
        const int width = static_cast<int>(std::ceil(widest * 4));
        QCOMPARE(fittingPixelSize(font, {{QSize(width, 40), {"1111"}}}, nullptr), 24);
        QVERIFY(fittingPixelSize(font, {{QSize(width - 1, 40), {"1111"}}}, nullptr) < 24);
    }

    void floor()
    {
        const QFont font = face("DejaVu Sans", 24);
        QCOMPARE(fittingPixelSize(font, {{QSize(3, 3), {"3598.1"}}}, nullptr), minimumFittedPixelSize);
        QCOMPARE(fittingPixelSize(font, {}, nullptr), 24);
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestMetrics)
#include "tst_metrics.moc"
