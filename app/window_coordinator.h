// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace tyrecompare {

class frmMain;
class frmEquivalents;
class frmSheet;

// The windows around the main window and what connects them: the main
// window's French context menu (right click, the Menu key or Shift+F10,
// anywhere in it), the windows its entries open, and what each window
// reports to the others. The windows themselves know nothing of each other.
// A child of the main window, like the windows it opens: it goes with them.
class WindowCoordinator : public QObject
{
    Q_OBJECT

public:
    explicit WindowCoordinator(frmMain *main);
    ~WindowCoordinator() override;

    // "Dimensions équivalentes" and "Fiche de comparaison", each made the
    // first time it is asked for; they follow the main window.
    void openEquivalents();
    void openSheet();
    // The comparison as the command line writes it, on the clipboard: the
    // sheet's, with what was typed in it, when it is open.
    void copyComparison();
    // The two tyres change columns, in one refresh.
    void swapTyres();
    frmEquivalents *equivalents() const { return m_equivalents; }
    frmSheet *sheet() const { return m_sheet; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addMenuEntry(const QString &text, const QKeySequence &shortcut, const char *name);
    // The windows' shortcuts work from every window of the program.
    void shareShortcuts(QWidget *window);
    // Brought up from the keyboard, the menu opens at the focused control
    // with its first entry active, so that Enter chooses it.
    void showMenu(const QPoint &at, bool fromKeyboard);
    QPoint keyboardMenuPosition() const;
    // How to reach the menu's windows, for the main window's tooltips.
    QString windowsHint() const;
    QString windowsHint(const QList<QAction *> &entries) const;

    frmMain &m_main;
    QList<QAction *> m_entries;
    // The entries that open a window; those whose shortcuts every window
    // shares.
    QList<QAction *> m_windows;
    QList<QAction *> m_shared;
    // Children of the main window, made when first asked for.
    QMenu *m_menu = nullptr;
    frmEquivalents *m_equivalents = nullptr;
    frmSheet *m_sheet = nullptr;
};

} // namespace tyrecompare
