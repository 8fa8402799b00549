// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace tyrecompare {

// Registers the accessible interfaces of the scroll bars, read-out labels,
// lines and marked widgets. Safe to call more than once.
void installAccessibility();

// A table among what a document paints: its name, its columns' names and
// its rows of cells, the first cell naming its row; where it stands, in the
// widget's coordinates.
struct AccessibleTable
{
    QString name;
    QStringList heading;
    QList<QStringList> rows;
    QRect rect;
};

// A widget that paints a text itself, such as a page: assistive technology
// reads that text, a line per line of the page, and its tables as tables,
// each cell with its column's name.
class AccessibleDocument
{
public:
    virtual ~AccessibleDocument() = default;
    virtual QString documentText() const = 0;
    // In reading order.
    virtual QList<AccessibleTable> documentTables() const { return {}; }
};

// Tells assistive technology that a widget's text changed.
void announceTextChange(QWidget *widget, const QString &before, const QString &after);

// Marks a widget made straight from QWidget with the role assistive
// technology should read it as (a window, a picture), which Qt cannot tell
// from its class. Call before the widget is first shown.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace tyrecompare
