// SPDX-License-Identifier: GPL-3.0-or-later
#include "build_info.h"
#include "maker_line_rows.h"

#include <QTest>

// The maker line is a build setting written into a generated header: the
// program must show exactly the bytes that were configured.
class TestMakerLine : public QObject
{
    Q_OBJECT

private slots:
    void generatedHeader_data()
    {
        QTest::addColumn<QByteArray>("generated");
        QTest::addColumn<QByteArray>("expected");
        for (const MakerLineRow &row : makerLineRows)
            QTest::newRow(row.name) << QByteArray(row.generated) << QByteArray::fromHex(row.expectedHex);
        QTest::newRow("this build") << QByteArray(tyrecompare::buildinfo::makerLine)
                                    << QByteArray::fromHex(configuredMakerLineHex);
    }
    void generatedHeader()
    {
        QFETCH(QByteArray, generated);
        QFETCH(QByteArray, expected);
        QCOMPARE(generated, expected);
    }
};

QTEST_APPLESS_MAIN(TestMakerLine)
#include "tst_maker_line.moc"
