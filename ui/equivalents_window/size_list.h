// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

#include <vector>

namespace tyrecompare {

// The list of sizes: a table of whole rows whose columns share out the
// width it is given, never narrower than their contents (it asks for room
// for all of them, and scrolls sideways when it gets less), and which is
// never so low that fewer than shownRows rows show. Home and End go to the
// first and the last row, as Ctrl+Home and Ctrl+End do. Several rows may
// be chosen, with Ctrl, Shift and Ctrl+A.
class SizeList : public QTableView
{
    Q_OBJECT

public:
    static constexpr int shownRows = 5;

    explicit SizeList(QWidget *parent = nullptr);

    // Measures the columns' contents again (they only ever widen, so that
    // the window does not jump as the list changes) and shares the width out.
    void fitColumns();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event = nullptr) const override;
    bool viewportEvent(QEvent *event) override;

private:
    void shareWidth();
    int widthFor(int contents) const;

    std::vector<int> m_contentWidths;
};

} // namespace tyrecompare
