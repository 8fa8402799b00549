// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_list.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace tyrecompare {

SizeList::SizeList(QWidget *parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Every column shows whole: the minimum width makes room for them all.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // No English scroll-bar menu in a French window.
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->setContextMenuPolicy(Qt::NoContextMenu);
}

void SizeList::fitColumns()
{
    if (!model())
        return;
    const int columns = model()->columnCount();
    m_contentWidths.resize(static_cast<std::size_t>(columns), 0);
    const QAbstractItemView *view = this; // where sizeHintForColumn is public
    for (int column = 0; column < columns; ++column) {
        int &width = m_contentWidths[static_cast<std::size_t>(column)];
        width = std::max(
            {width, horizontalHeader()->sectionSizeHint(column), view->sizeHintForColumn(column)});
    }
    const int contents = std::accumulate(m_contentWidths.begin(), m_contentWidths.end(), 0);
    setMinimumWidth(std::max(minimumWidth(), 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + contents));
    shareWidth();
}

void SizeList::shareWidth()
{
    const int columns = static_cast<int>(m_contentWidths.size());
    if (columns == 0)
        return;
    const int contents = std::accumulate(m_contentWidths.begin(), m_contentWidths.end(), 0);
    // The spare width goes to every column alike, the odd pixels to the first.
    const int spare = std::max(0, viewport()->width() - contents);
    for (int column = 0; column < columns; ++column) {
        const int share = spare / columns + (column < spare % columns ? 1 : 0);
        horizontalHeader()->resizeSection(column, m_contentWidths[static_cast<std::size_t>(column)] + share);
    }
}

QSize SizeList::minimumSizeHint() const
{
    const int rows = shownRows * verticalHeader()->defaultSectionSize();
    return {QTableView::minimumSizeHint().width(),
        2 * frameWidth() + horizontalHeader()->sizeHint().height() + rows};
}

QModelIndex SizeList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The rows are whole: Home and End mean the first and the last one.
    if (cursorAction == MoveHome || cursorAction == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(cursorAction, modifiers);
}

bool SizeList::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        shareWidth();
    return QTableView::viewportEvent(event);
}

} // namespace tyrecompare
