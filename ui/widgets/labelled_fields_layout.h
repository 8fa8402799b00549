// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>

#include <vector>

namespace tyrecompare {

// Fields, each after its label, side by side while the width holds them
// all at their minimum widths, else on as many lines as they need. A label
// that begins a line takes the width of the form's labels' column, so that
// its field lines up with the form's; a label is never narrower than its
// text. Meant for a row of a form's grid that spans all its columns.
class LabelledFieldsLayout : public QLayout
{
    Q_OBJECT

public:
    explicit LabelledFieldsLayout(QWidget *parent = nullptr);
    ~LabelledFieldsLayout() override;

    void addField(QWidget *label, QWidget *field);
    // The form's labels, whose column the labels that begin a line take.
    void alignWith(const QList<QWidget *> &labels) { m_column = labels; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // As narrow as a field on a line of its own and, for the window that
    // holds the form, as tall as every field on its own line.
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // The label then the field of each, in the order added.
    QLayoutItem *label(int pair) const { return m_items[2 * pair]; }
    QLayoutItem *field(int pair) const { return m_items[2 * pair + 1]; }
    int pairCount() const { return static_cast<int>(m_items.size()) / 2; }
    int columnWidth() const;
    // How many fields each line holds at that width.
    std::vector<int> lineCounts(int width) const;
    // The gaps between a label and its field, and between lines: the grid's
    // that holds this layout, else the style's.
    int gap(Qt::Orientation orientation) const;
    int lineHeight(int first, int count) const;
    // Lays the lines out in the rectangle, or only measures them; their
    // height.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
    QList<QWidget *> m_column;
};

} // namespace tyrecompare
