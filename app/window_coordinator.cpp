// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_coordinator.h"

#include "frm_equivalents.h"
#include "frm_main.h"
#include "frm_sheet.h"

#include <QAction>

namespace tyrecompare {

WindowCoordinator::WindowCoordinator(frmMain &main)
    : QObject(&main)
    , m_main(main)
{
    m_main.setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction *sheet
        = addMenuEntry(QStringLiteral("Fiche de comparaison…"), QKeySequence(Qt::CTRL | Qt::Key_F), "mnuSheet");
    connect(sheet, &QAction::triggered, this, &WindowCoordinator::openSheet);
    QAction *equivalents = addMenuEntry(
        QStringLiteral("Dimensions équivalentes…"), QKeySequence(Qt::CTRL | Qt::Key_E), "mnuEquivalents");
    connect(equivalents, &QAction::triggered, this, &WindowCoordinator::openEquivalents);
}

WindowCoordinator::~WindowCoordinator() = default;

QAction *WindowCoordinator::addMenuEntry(const QString &text, const QKeySequence &shortcut, const char *name)
{
    auto *action = new QAction(text, &m_main);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutVisibleInContextMenu(true);
    m_main.addAction(action);
    return action;
}

frmSheet *WindowCoordinator::sheet() const
{
    return m_sheet;
}

void WindowCoordinator::openSheet()
{
    if (!m_sheet) {
        m_sheet = new frmSheet(&m_main);
        connect(&m_main, &frmMain::refreshed, m_sheet, [this](const ComparisonFigures &figures) {
            m_sheet->showSizes(figures.tyres[LeftColumn].size, figures.tyres[RightColumn].size);
        });
    }
    const ComparisonFigures &figures = m_main.figures();
    m_sheet->showSizes(figures.tyres[LeftColumn].size, figures.tyres[RightColumn].size);
    m_sheet->present(&m_main);
}

frmEquivalents *WindowCoordinator::equivalents() const
{
    return m_equivalents;
}

void WindowCoordinator::openEquivalents()
{
    if (!m_equivalents) {
        // Owned by the main window, above which it stays.
        m_equivalents = new frmEquivalents(&m_main);
        connect(&m_main, &frmMain::refreshed, m_equivalents, [this](const ComparisonFigures &figures) {
            m_equivalents->showSizes(figures.tyres[LeftColumn].size, figures.tyres[RightColumn].size);
        });
        connect(m_equivalents, &frmEquivalents::sizeChosen, &m_main,
            [this](const TyreSize &size) { m_main.selectSize(RightColumn, size); });
        // The sheet of a row compares it in the right-hand column, where the
        // sheet, which follows the main window, then finds it.
        connect(m_equivalents, &frmEquivalents::sheetRequested, this, [this](const TyreSize &size) {
            m_main.selectSize(RightColumn, size);
            openSheet();
        });
    }
    const ComparisonFigures &figures = m_main.figures();
    m_equivalents->showSizes(figures.tyres[LeftColumn].size, figures.tyres[RightColumn].size);
    m_equivalents->present(&m_main);
}

} // namespace tyrecompare
