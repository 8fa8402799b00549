// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_coordinator.h"

#include "core_text.h"
#include "frm_equivalents.h"
#include "frm_main.h"
#include "frm_sheet.h"
#include "sheet_document.h"
#include "toolkit_language.h"
#include "window_shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

namespace tyrecompare {

WindowCoordinator::WindowCoordinator(frmMain *main)
    : QObject(main)
    , m_main(*main)
{
    // Every request for a menu, from the mouse or the keyboard, on the
    // window or on a control that passes it on, arrives here.
    m_main.setContextMenuPolicy(Qt::DefaultContextMenu);
    m_main.installEventFilter(this);
    // The platform turns the Menu key into a request; Shift+F10 is ours.
    auto *keyboardMenu = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &m_main);
    connect(keyboardMenu, &QShortcut::activated, this, [this] { showMenu(keyboardMenuPosition(), true); });

    QAction *sheet
        = addMenuEntry(fromUtf8(comparisonTitle) + QStringLiteral("…"), QKeySequence(sheetWindowKeys), "mnuSheet");
    connect(sheet, &QAction::triggered, this, &WindowCoordinator::openSheet);
    QAction *equivalents = addMenuEntry(
        QStringLiteral("Dimensions équivalentes…"), QKeySequence(equivalentsWindowKeys), "mnuEquivalents");
    connect(equivalents, &QAction::triggered, this, &WindowCoordinator::openEquivalents);
    QAction *copy = addMenuEntry(QStringLiteral("Copier la comparaison"), QKeySequence::Copy, "mnuCopy");
    connect(copy, &QAction::triggered, this, &WindowCoordinator::copyComparison);
    QAction *swap = addMenuEntry(QStringLiteral("Échanger les pneus"), QKeySequence(), "mnuSwap");
    connect(swap, &QAction::triggered, this, &WindowCoordinator::swapTyres);
    m_windows = {sheet, equivalents};
    m_shared = {sheet, equivalents, copy};
    m_main.setWindowsHint(windowsHint());
}

WindowCoordinator::~WindowCoordinator() = default;

QAction *WindowCoordinator::addMenuEntry(const QString &text, const QKeySequence &shortcut, const char *name)
{
    auto *action = new QAction(text, &m_main);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutVisibleInContextMenu(true);
    // On the window too, so that the shortcut works while the menu is shut.
    m_main.addAction(action);
    m_entries.append(action);
    return action;
}

bool WindowCoordinator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_main && event->type() == QEvent::ContextMenu) {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        const bool fromKeyboard = request->reason() == QContextMenuEvent::Keyboard;
        showMenu(fromKeyboard ? keyboardMenuPosition() : request->globalPos(), fromKeyboard);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WindowCoordinator::showMenu(const QPoint &at, bool fromKeyboard)
{
    // Made the first time it is asked for: nothing at start-up.
    if (!m_menu) {
        m_menu = new QMenu(&m_main);
        m_menu->setObjectName(QStringLiteral("mnuContext"));
        // The windows, then what acts on the comparison.
        m_menu->addActions(m_windows);
        m_menu->addSeparator();
        for (QAction *entry : std::as_const(m_entries)) {
            if (!m_windows.contains(entry))
                m_menu->addAction(entry);
        }
    }
    m_menu->popup(at);
    if (fromKeyboard && !m_entries.isEmpty())
        m_menu->setActiveAction(m_entries.constFirst());
}

// Where the user is looking: the focused control, not wherever the pointer
// happens to rest.
QPoint WindowCoordinator::keyboardMenuPosition() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != &m_main)
        focus = &m_main;
    return focus->mapToGlobal(focus->rect().center());
}

QString WindowCoordinator::windowsHint() const
{
    return windowsHint(m_shared);
}

QString WindowCoordinator::windowsHint(const QList<QAction *> &entries) const
{
    // Shift+F10 written out: the main window's hint is made at start-up,
    // before Qt's French, which would name Shift "Maj", is installed.
    QString hint = QStringLiteral("Clic droit, touche Menu ou Maj+F10\u00A0: autres fenêtres");
    for (const QAction *entry : entries) {
        QString name = entry->text();
        name.remove(QStringLiteral("…"));
        hint += QStringLiteral("\n%1\u00A0: %2").arg(keysText(entry->shortcut()), name);
    }
    return hint;
}

void WindowCoordinator::shareShortcuts(QWidget *window)
{
    // An action's shortcut works wherever a widget it was added to is active.
    window->addActions(m_shared);
}

void WindowCoordinator::copyComparison()
{
    const QByteArray separator = userDecimalSeparator();
    const SheetInputs inputs{.tyres = {SheetTyre{m_main.tyre(LeftColumn)}, SheetTyre{m_main.tyre(RightColumn)}},
        .day = coreDay(QDate::currentDate())};
    const SheetContent content
        = m_sheet && m_sheet->isVisible() ? m_sheet->content() : sheetContent(inputs, viewOf(separator));
    QGuiApplication::clipboard()->setText(sheetLines(content).join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void WindowCoordinator::swapTyres()
{
    // The sheet's tyres first, markings and wheels with them: it then finds
    // the swapped sizes its own when the main window refreshes.
    if (m_sheet)
        m_sheet->swapTyres();
    m_main.selectTyres(m_main.tyre(RightColumn), m_main.tyre(LeftColumn));
}

void WindowCoordinator::openSheet()
{
    if (!m_sheet) {
        speakFrenchInToolkitDialogs();
        m_sheet = new frmSheet(&m_main);
        connect(&m_main, &frmMain::refreshed, m_sheet,
            [this] { m_sheet->showTyres(m_main.tyre(LeftColumn), m_main.tyre(RightColumn)); });
        connect(m_sheet, &frmSheet::tyreTyped, &m_main,
            [main = &m_main](SizeColumn column, const MarkedTyre &tyre) { main->selectTyre(column, tyre); });
        shareShortcuts(m_sheet);
        m_sheet->setWindowsHint(windowsHint());
    }
    m_sheet->showTyres(m_main.tyre(LeftColumn), m_main.tyre(RightColumn));
    m_sheet->present(&m_main, m_equivalents);
}

void WindowCoordinator::openEquivalents()
{
    if (!m_equivalents) {
        speakFrenchInToolkitDialogs();
        // Owned by the main window, above which it stays.
        m_equivalents = new frmEquivalents(&m_main);
        connect(&m_main, &frmMain::refreshed, m_equivalents, [this](const ComparisonFigures &figures) {
            m_equivalents->showSizes(m_main.tyre(LeftColumn), figures.tyres[RightColumn].size);
        });
        connect(m_equivalents, &frmEquivalents::sizeChosen, &m_main,
            [main = &m_main](const TyreSize &size) { main->selectSize(RightColumn, size); });
        // The sheet of a row compares it in the right-hand column, where the
        // sheet, which follows the main window, then finds it.
        connect(m_equivalents, &frmEquivalents::sheetRequested, this, [this](const TyreSize &size, Season season) {
            m_main.selectSize(RightColumn, size);
            openSheet();
            m_sheet->setSeason(season);
        });
        // Several rows go on one sheet, the main window's columns as they
        // are: the list's original is its left-hand tyre.
        connect(m_equivalents, &frmEquivalents::candidatesRequested, this,
            [this](const std::vector<TyreSize> &sizes, Season season) {
                openSheet();
                std::vector<MarkedTyre> candidates;
                for (const TyreSize &size : sizes)
                    candidates.push_back(markedTyre(size));
                m_sheet->showCandidates(candidates);
                m_sheet->setSeason(season);
            });
        // Its own Ctrl+C copies the list, not the comparison.
        m_equivalents->addActions(m_windows);
        m_equivalents->setWindowsHint(windowsHint(m_windows));
    }
    const ComparisonFigures &figures = m_main.figures();
    m_equivalents->showSizes(m_main.tyre(LeftColumn), figures.tyres[RightColumn].size);
    m_equivalents->present(&m_main, m_sheet);
}

} // namespace tyrecompare
