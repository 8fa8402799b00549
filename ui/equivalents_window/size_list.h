// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

#include <vector>

namespace tyrecompare {

// The list of sizes: a table of whole rows whose columns share out the
// width it is given, never narrower than their contents, and which is never
// so low that fewer than shownRows rows show. Home and End go to the first
// and the last row, as Ctrl+Home and Ctrl+End do.
class SizeList : public QTableView
{
    Q_OBJECT

public:
    static constexpr int shownRows = 5;

    explicit SizeList(QWidget *parent = nullptr);

    // Measures the columns' contents again (they only ever widen, so that
    // the window does not jump as the list changes) and shares the width out.
    void fitColumns();

    QSize minimumSizeHint() const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool viewportEvent(QEvent *event) override;

private:
    void shareWidth();

    std::vector<int> m_contentWidths;
};

} // namespace tyrecompare
