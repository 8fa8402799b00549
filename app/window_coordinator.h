// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace tyrecompare {

class frmMain;
class frmEquivalents;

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

    // "Dimensions équivalentes", made the first time it is asked for.
    void openEquivalents();
    frmEquivalents *equivalents() const;

private:
    QAction *addMenuEntry(const QString &text, const QKeySequence &shortcut, const char *name);

    frmMain &m_main;
    QPointer<frmEquivalents> m_equivalents;
};

} // namespace tyrecompare
