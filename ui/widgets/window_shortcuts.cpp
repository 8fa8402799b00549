// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_shortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

namespace tyrecompare {

namespace {

class ShortcutsThrough : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *field = static_cast<QLineEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) && field->hasSelectedText())
            return false;
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *action : field->window()->actions()) {
            if (action->shortcut() == pressed) {
                // Not taken: the shortcut fires.
                event->ignore();
                return true;
            }
        }
        return false;
    }
};

} // namespace

QString keysText(const QKeySequence &keys)
{
    return keys.toString(QKeySequence::NativeText);
}

void letWindowShortcutsThrough(QLineEdit *field)
{
    field->installEventFilter(new ShortcutsThrough(field));
}

} // namespace tyrecompare
