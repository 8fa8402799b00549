// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_list.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <numeric>

namespace tyrecompare {

namespace {

// Qt keeps room for the sort arrow in every section, as wide as the header
// is high, which headers of several lines make far wider than the arrow;
// only the sorted section draws it. Here each section is as wide as its
// words, and the list keeps room for one arrow, as wide as it is drawn,
// wherever it goes.
class SizeListHeader : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

    int sortIndicatorWidth() const
    {
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        return style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this) + 2 * margin;
    }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        if (isSortIndicatorShown() && orientation() == Qt::Horizontal) {
            const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
            size.rwidth() -= size.height() + margin;
            // Windows' style measures a header of several lines narrower
            // than its words: never narrower than they are.
            const QString words = model()->headerData(logicalIndex, orientation()).toString();
            size.setWidth(std::max(size.width(), fontMetrics().size(0, words).width() + 2 * margin));
            if (logicalIndex == sortIndicatorSection())
                size.rwidth() += sortIndicatorWidth();
        }
        return size;
    }
};

} // namespace

SizeList::SizeList(QWidget *parent)
    : QTableView(parent)
{
    setHorizontalHeader(new SizeListHeader(Qt::Horizontal, this));
    // As the table's own header is: a click sorts by the column.
    horizontalHeader()->setSectionsClickable(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows may be chosen, to propose them on one sheet.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Sideways by the pixel: a column shows whole whichever it is.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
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
    const auto *header = static_cast<const SizeListHeader *>(horizontalHeader());
    for (int column = 0; column < columns; ++column) {
        int &width = m_contentWidths[static_cast<std::size_t>(column)];
        // The header as it is when unsorted, its arrow counted apart.
        const int unsorted = header->sectionSizeHint(column)
            - (header->sortIndicatorSection() == column ? header->sortIndicatorWidth() : 0);
        width = std::max({width, unsorted, view->sizeHintForColumn(column)});
    }
    updateGeometry();
    shareWidth();
}

// Room for every column, the sort arrow of one and the vertical scroll bar,
// whether or not it shows now: so that neither the arrow nor the bar
// coming ever hides a column.
int SizeList::widthFor(int contents) const
{
    const auto *header = static_cast<const SizeListHeader *>(horizontalHeader());
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + header->sortIndicatorWidth() + contents;
}

void SizeList::shareWidth()
{
    const int columns = static_cast<int>(m_contentWidths.size());
    if (columns == 0)
        return;
    // The sorted column takes its arrow's room first; the spare width then
    // goes to every column alike, the odd pixels to the first.
    const auto *header = static_cast<const SizeListHeader *>(horizontalHeader());
    std::vector<int> widths = m_contentWidths;
    const int sorted = header->sortIndicatorSection();
    if (sorted >= 0 && sorted < columns)
        widths[static_cast<std::size_t>(sorted)] += header->sortIndicatorWidth();
    const int contents = std::accumulate(widths.begin(), widths.end(), 0);
    const int spare = std::max(0, viewport()->width() - contents);
    for (int column = 0; column < columns; ++column) {
        const int share = spare / columns + (column < spare % columns ? 1 : 0);
        horizontalHeader()->resizeSection(column, widths[static_cast<std::size_t>(column)] + share);
    }
}

QSize SizeList::sizeHint() const
{
    return {
        widthFor(std::accumulate(m_contentWidths.begin(), m_contentWidths.end(), 0)), QTableView::sizeHint().height()};
}

// Narrower than its columns (a small screen, the window beside another),
// the list scrolls sideways; it always shows its first column whole, and
// five rows under the header and that scroll bar.
QSize SizeList::minimumSizeHint() const
{
    const int rows = shownRows * verticalHeader()->defaultSectionSize();
    return {2 * frameWidth() + verticalScrollBar()->sizeHint().width()
            + (m_contentWidths.empty() ? 0 : m_contentWidths.front()),
        2 * frameWidth() + horizontalHeader()->sizeHint().height() + rows + horizontalScrollBar()->sizeHint().height()};
}

QModelIndex SizeList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The rows are whole: Home and End mean the first and the last one.
    if (cursorAction == MoveHome || cursorAction == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(cursorAction, modifiers);
}

// A row made current by the program, with no key or click, is the one
// chosen: Qt would read the modifiers last reported, which the Ctrl of the
// shortcut that opened the window may leave held, and add the row to the
// others.
QItemSelectionModel::SelectionFlags SizeList::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    if (!event)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return QTableView::selectionCommand(index, event);
}

bool SizeList::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        shareWidth();
    return QTableView::viewportEvent(event);
}

} // namespace tyrecompare
