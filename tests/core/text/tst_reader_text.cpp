// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader_text.h"
#include "std_text.h"

#include <QTest>

using namespace tyrecompare;
using testsupport::q;

class TestReaderText : public QObject
{
    Q_OBJECT

private slots:
    // A refusal after "Proposition 2 :" or the program's name goes on in
    // lower case, but a word in capitals or a lone letter stays as typed.
    void afterColon_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("after");
        QTest::newRow("ASCII capital") << "La largeur « 200 »."
                                       << "la largeur « 200 ».";
        QTest::newRow("accented capital") << "Écrivez la jante."
                                          << "écrivez la jante.";
        QTest::newRow("capital A grave") << "À la jante."
                                         << "à la jante.";
        QTest::newRow("a word in capitals") << "DOT illisible."
                                            << "DOT illisible.";
        QTest::newRow("a lone letter") << "V est trop lent."
                                       << "V est trop lent.";
        QTest::newRow("already lower") << "la série."
                                       << "la série.";
        QTest::newRow("a quotation first") << "« 91 » : indice."
                                           << "« 91 » : indice.";
        QTest::newRow("the multiplication sign") << "×2."
                                                 << "×2.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void afterColon()
    {
        QFETCH(QString, sentence);
        QTEST(q(tyrecompare::afterColon(sentence.toStdString())), "after");
    }
};

QTEST_APPLESS_MAIN(TestReaderText)
#include "tst_reader_text.moc"
