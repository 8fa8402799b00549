// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

namespace tyrecompare {

// Registers the accessible interfaces of the scroll bars, read-out labels,
// lines and marked widgets. Safe to call more than once.
void installAccessibility();

// Marks a widget made straight from QWidget with the role assistive
// technology should read it as (a window, a picture), which Qt cannot tell
// from its class. Call before the widget is first shown.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace tyrecompare
