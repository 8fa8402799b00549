// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

class QLineEdit;

namespace tyrecompare {

// The keys that open the program's windows from any of them; the main
// window names the sheet's where it sends an inch size there.
inline constexpr QKeyCombination sheetWindowKeys = Qt::CTRL | Qt::Key_F;
inline constexpr QKeyCombination equivalentsWindowKeys = Qt::CTRL | Qt::Key_E;

// Keys as a tooltip names them, read from the shortcut itself so that the
// two always agree, written as the system's menus write them: "Ctrl+S",
// and "Maj" for Shift once the toolkit speaks French.
QString keysText(const QKeySequence &keys);

// A text field takes keys such as Ctrl+E (end of line) for itself, so that
// the window's own shortcuts would never fire while it has the focus. From
// now on the field lets through every shortcut of its window's actions,
// but Ctrl+C while some of its text is selected, which copies that text.
void letWindowShortcutsThrough(QLineEdit *field);

} // namespace tyrecompare
