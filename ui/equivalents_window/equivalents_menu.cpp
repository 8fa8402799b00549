// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalents_menu.h"

#include "frm_equivalents.h"
#include "frm_main.h"

#include <QAction>
#include <QScrollBar>

namespace tyrecompare {

void addEquivalentsMenu(frmMain &window)
{
    auto *openEquivalents = new QAction(QStringLiteral("Dimensions équivalentes…"), &window);
    openEquivalents->setObjectName(QStringLiteral("mnuEquivalents"));
    openEquivalents->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    openEquivalents->setShortcutVisibleInContextMenu(true);
    QObject::connect(openEquivalents, &QAction::triggered, &window, [&window] {
        auto *equivalents = window.findChild<frmEquivalents *>();
        if (!equivalents)
            equivalents = new frmEquivalents(window);
        equivalents->present();
    });
    window.addAction(openEquivalents);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    // A bar without a menu of its own passes the request on to the window.
    for (QScrollBar *bar : window.findChildren<QScrollBar *>())
        bar->setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace tyrecompare
