// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

namespace tyrecompare {

// A text field takes keys such as Ctrl+E (end of line) for itself, so that
// the window's own shortcuts would never fire while it has the focus. From
// now on the field lets through every shortcut of its window's actions,
// but Ctrl+C while some of its text is selected, which copies that text.
void letWindowShortcutsThrough(QLineEdit *field);

} // namespace tyrecompare
