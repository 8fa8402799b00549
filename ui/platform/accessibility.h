// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace tyrecompare {

// Registers the accessible interfaces of the scroll bars, read-out labels,
// lines and marked widgets. Safe to call more than once.
void installAccessibility();

// A widget that paints a text itself, such as a page: assistive technology
// reads that text, a line per line of the page.
class AccessibleDocument
{
public:
    virtual ~AccessibleDocument() = default;
    virtual QString documentText() const = 0;
};

// Tells assistive technology that a widget's text changed.
void announceTextChange(QWidget *widget, const QString &before, const QString &after);

// Marks a widget made straight from QWidget with the role assistive
// technology should read it as (a window, a picture), which Qt cannot tell
// from its class. Call before the widget is first shown.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace tyrecompare
