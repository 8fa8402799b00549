// SPDX-License-Identifier: GPL-3.0-or-later
#include "welcome_text.h"

#include <QTest>

using namespace tyrecompare;

class TestWelcomeText : public QObject
{
    Q_OBJECT

private slots:
    void version_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("this release") << 1 << 0 << 0 << "A.00.00";
        QTest::newRow("two digits") << 2 << 3 << 14 << "B.03.14";
        QTest::newRow("never truncated") << 1 << 2 << 123 << "A.02.123";
        QTest::newRow("last letter") << 26 << 0 << 1 << "Z.00.01";
        QTest::newRow("code page character") << 64 << 0 << 0 << "\u20AC.00.00"; // 0x80 is the euro sign
        QTest::newRow("upper half") << 128 << 0 << 0 << "\u00C0.00.00";
        QTest::newRow("gap in code page") << 65 << 0 << 0 << "65.00.00"; // 0x81 has no character
        QTest::newRow("DEL") << 63 << 0 << 0 << "63.00.00";
        QTest::newRow("last single byte") << 191 << 0 << 0 << "\u00FF.00.00";
        QTest::newRow("beyond one byte") << 192 << 5 << 0 << "192.05.00";
    }
    void version()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QTEST(QString::fromStdString(versionText(major, minor, revision)), "expected");
    }

    void message()
    {
        QCOMPARE(QString::fromStdString(welcomeMessage("tyrecompare", "A.00.00", "© 2026 tyrecompare")),
            QString::fromUtf8("tyrecompare\r\nA.00.00\r\n© 2026 tyrecompare"));
    }

    void programName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/usr/bin/tyrecompare"
                               << "tyrecompare";
        QTest::newRow("renamed") << "/tmp/x/pneus"
                                 << "pneus";
        QTest::newRow("dots kept") << "/opt/tyre.compare-1.0"
                                   << "tyre.compare-1.0";
        QTest::newRow("windows extension") << "/tmp/pneus.exe"
                                           << "pneus";
        QTest::newRow("windows extension in capitals") << "C:/Jeux/PNEUS.EXE"
                                                       << "PNEUS";
        QTest::newRow("windows extension in mixed case") << "/tmp/Pneus.Exe"
                                                         << "Pneus";
        QTest::newRow("only extension in capitals") << "/tmp/.EXE"
                                                    << ".EXE";
        QTest::newRow("extension-like ending kept") << "/tmp/pneus.exe2"
                                                    << "pneus.exe2";
        QTest::newRow("only extension") << "/tmp/.exe"
                                        << ".exe";
        QTest::newRow("no directory") << "pneus"
                                      << "pneus";
    }
    void programName()
    {
        QFETCH(QString, path);
        QTEST(QString::fromStdString(programNameFromPath(path.toStdString())), "expected");
    }
};

QTEST_APPLESS_MAIN(TestWelcomeText)
#include "tst_welcome_text.moc"
