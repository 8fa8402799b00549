// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout_label.h"

#include <QAccessible>

namespace tyrecompare {

void ReadoutLabel::setReadout(const QString &text)
{
    if (text == this->text())
        return;
    const QString previous = this->text();
    setText(text);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, previous, text);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace tyrecompare
