// SPDX-License-Identifier: GPL-3.0-or-later
#include "readout_label.h"

#include "accessibility.h"

namespace tyrecompare {

void ReadoutLabel::setReadout(const QString &text)
{
    if (text == this->text())
        return;
    const QString previous = this->text();
    setText(text);
    announceTextChange(this, previous, text);
}

} // namespace tyrecompare
