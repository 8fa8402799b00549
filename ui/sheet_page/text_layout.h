// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextLayout;

// How the page's texts are measured, wrapped and given their columns'
// widths: one way for every table of the page, in the device's units.
namespace tyrecompare {

// A face and its measures on the device: made once for a layout, for the
// few sizes the page uses.
struct PageFace
{
    QFont font;
    QFontMetricsF metrics;
    const QPaintDevice *device;

    PageFace(const QFont &face, const QPaintDevice &on);
};

// French puts a space inside « » and before : ; ? !, and a line never
// breaks there ("(voyez «" at a line's end): those spaces made `held`, the
// no-break space, or a mark a wrapper of its own turns back.
QString frenchSpacesHeld(QString text, QChar held = QChar(0x00A0));

// Text broken into lines that each fit the width, at the places Unicode
// allows (a no-break space holds its words together), inside a word only
// when the word alone is wider than the line; shaped once, when measured,
// and drawn from its glyphs as often as the page is painted.
struct TextLines
{
    std::shared_ptr<QTextLayout> layout;
    QColor colour;
    qreal lineHeight = 0;
    std::vector<qreal> advances; // each line's width

    TextLines() = default;
    TextLines(const QString &text, const PageFace &face, const QColor &c, qreal width);

    qreal height() const { return lineHeight * static_cast<qreal>(advances.size()); }
    qreal widest() const;

    // Each line from the left of the box, from its right, or centred.
    void draw(QPainter &painter, const QRectF &box, Qt::Alignment alignment = Qt::AlignLeft) const;
};

// The width a text takes on one line, and the least it takes (its widest
// run between spaces), each with `slack` added: measures are rounded on the
// device, and a little room keeps a text measured on one line from
// wrapping in a column that wide.
qreal naturalWidth(const QString &text, const PageFace &face, qreal slack);
qreal widestWord(const QString &text, const PageFace &face, qreal slack);

// What a table's column needs: the least width that holds it, the width of
// its widest cell on one line, and whether it is text that may wrap (and so
// is served first and takes what is left).
struct ColumnRoom
{
    qreal least = 0;
    qreal wanted = 0;
    bool wraps = false;
};

// Each column's text width, from its least upwards: the spare room shared
// alike among the columns that wrap until each has one line a row (the
// short ones get theirs first, the long ones wrap in what is left), then
// among all the columns up to one line, then what is left of `available`
// alike to the columns that wrap, or to all where none does. Too narrow a
// width for even the least: every column shrinks alike, its words broken.
std::vector<qreal> columnWidths(const std::vector<ColumnRoom> &columns, qreal available);

} // namespace tyrecompare
