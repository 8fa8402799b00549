// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace tyrecompare {

class frmMain;
class frmEquivalents;
class frmSheet;

// The windows around the main window and what connects them: the main
// window's French context menu (right click or the Menu key, anywhere in
// it), the windows its entries open, and what each window reports to the
// others. The windows themselves know nothing of each other.
class WindowCoordinator : public QObject
{
    Q_OBJECT

public:
    explicit WindowCoordinator(frmMain &main);
    ~WindowCoordinator() override;

    // "Dimensions équivalentes" and "Fiche de comparaison", each made the
    // first time it is asked for; they follow the main window.
    void openEquivalents();
    void openSheet();
    frmEquivalents *equivalents() const;
    frmSheet *sheet() const;

private:
    QAction *addMenuEntry(const QString &text, const QKeySequence &shortcut, const char *name);

    frmMain &m_main;
    QPointer<frmEquivalents> m_equivalents;
    QPointer<frmSheet> m_sheet;
};

} // namespace tyrecompare
