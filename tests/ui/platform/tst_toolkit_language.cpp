// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test_main.h"
#include "toolkit_language.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedPointer>

using namespace tyrecompare;

class TestToolkitLanguage : public QObject
{
    Q_OBJECT

private slots:
    // The toolkit's own words in French whatever the system's language:
    // the standard buttons of the dialogs and a text field's menu.
    void toolkitSpeaksFrench()
    {
        QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(), "Cancel");
        QVERIFY(speakFrenchInToolkitDialogs());

        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), "Annuler");
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), "Enregistrer");
        QLineEdit field;
        const QScopedPointer<QMenu> menu(field.createStandardContextMenu());
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << action->text();
        QVERIFY2(entries.join('|').contains("Cop&ier"), qPrintable(entries.join(", ")));
    }
};

TYRECOMPARE_GUI_TEST_MAIN(TestToolkitLanguage)
#include "tst_toolkit_language.moc"
