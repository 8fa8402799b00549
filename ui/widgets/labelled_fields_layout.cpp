// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelled_fields_layout.h"

#include <QGridLayout>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace tyrecompare {

namespace {

// Each field its minimum width, then the same share of its way to its
// preferred width, then an equal share of what is left.
std::vector<int> shareOut(const std::vector<int> &least, const std::vector<int> &preferred, int room)
{
    const int base = std::accumulate(least.begin(), least.end(), 0);
    const int wanted = std::accumulate(preferred.begin(), preferred.end(), 0) - base;
    const int extra = std::max(0, room - base);
    const auto n = static_cast<int>(least.size());
    std::vector<int> widths(least.size());
    int given = 0;
    for (int i = 0; i < n; ++i) {
        const auto f = static_cast<std::size_t>(i);
        if (extra <= wanted)
            widths[f] = least[f] + (wanted > 0 ? (preferred[f] - least[f]) * extra / wanted : 0);
        else
            widths[f] = preferred[f] + (extra - wanted) / n;
        given += widths[f];
    }
    // What the divisions leave goes to the last field.
    if (n > 0 && room > given)
        widths.back() += room - given;
    return widths;
}

} // namespace

LabelledFieldsLayout::LabelledFieldsLayout(QWidget *parent)
    : QLayout(parent)
{ }

LabelledFieldsLayout::~LabelledFieldsLayout()
{
    qDeleteAll(m_items);
}

void LabelledFieldsLayout::addField(QWidget *label, QWidget *field)
{
    addWidget(label);
    addWidget(field);
}

void LabelledFieldsLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int LabelledFieldsLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem *LabelledFieldsLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *LabelledFieldsLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations LabelledFieldsLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool LabelledFieldsLayout::hasHeightForWidth() const
{
    return true;
}

int LabelledFieldsLayout::columnWidth() const
{
    int width = 0;
    for (const QWidget *label : m_column)
        if (!label->isHidden())
            width = std::max(width, label->sizeHint().width());
    for (int p = 0; p < pairCount(); ++p)
        width = std::max(width, label(p)->sizeHint().width());
    return width;
}

int LabelledFieldsLayout::gap(Qt::Orientation orientation) const
{
    const bool across = orientation == Qt::Horizontal;
    if (const auto *grid = qobject_cast<const QGridLayout *>(parent())) {
        if (const int spacing = across ? grid->horizontalSpacing() : grid->verticalSpacing(); spacing >= 0)
            return spacing;
    }
    const QWidget *owner = parentWidget();
    if (!owner)
        return 0;
    const QStyle *style = owner->style();
    int spacing = style->pixelMetric(
        across ? QStyle::PM_LayoutHorizontalSpacing : QStyle::PM_LayoutVerticalSpacing, nullptr, owner);
    // A style that spaces each pair of controls by their kinds.
    if (spacing < 0)
        spacing = across ? style->combinedLayoutSpacing(QSizePolicy::Label, QSizePolicy::LineEdit, orientation)
                         : style->combinedLayoutSpacing(QSizePolicy::LineEdit, QSizePolicy::LineEdit, orientation);
    return std::max(spacing, 0);
}

std::vector<int> LabelledFieldsLayout::lineCounts(int width) const
{
    const int column = columnWidth();
    const int between = gap(Qt::Horizontal);
    std::vector<int> counts;
    int used = 0;
    for (int p = 0; p < pairCount(); ++p) {
        const int least = field(p)->minimumSize().width();
        const int after = between + label(p)->sizeHint().width() + between + least;
        if (!counts.empty() && used + after <= width) {
            used += after;
            ++counts.back();
        } else {
            used = column + between + least;
            counts.push_back(1);
        }
    }
    return counts;
}

int LabelledFieldsLayout::lineHeight(int first, int count) const
{
    int height = 0;
    for (int p = first; p < first + count; ++p)
        height = std::max({height, label(p)->sizeHint().height(), field(p)->sizeHint().height()});
    return height;
}

int LabelledFieldsLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int column = columnWidth();
    const int between = gap(Qt::Horizontal);
    int y = area.top();
    int first = 0;
    for (const int count : lineCounts(area.width())) {
        const int height = lineHeight(first, count);
        if (place) {
            std::vector<int> least, preferred;
            int labels = 0;
            for (int p = first; p < first + count; ++p) {
                least.push_back(field(p)->minimumSize().width());
                preferred.push_back(std::max(least.back(), field(p)->sizeHint().width()));
                labels += (p == first ? column : label(p)->sizeHint().width()) + between;
            }
            const std::vector<int> widths = shareOut(least, preferred, area.width() - labels - (count - 1) * between);
            int x = area.left();
            for (int p = first; p < first + count; ++p) {
                const int labelWidth = p == first ? column : label(p)->sizeHint().width();
                label(p)->setGeometry(QRect(x, y, labelWidth, height));
                x += labelWidth + between;
                const int width = widths[static_cast<std::size_t>(p - first)];
                const int fieldHeight = std::min(height, field(p)->sizeHint().height());
                field(p)->setGeometry(QRect(x, y + (height - fieldHeight) / 2, width, fieldHeight));
                x += width + between;
            }
        }
        y += height + gap(Qt::Vertical);
        first += count;
    }
    return first == 0 ? 0 : y - gap(Qt::Vertical) - area.top();
}

int LabelledFieldsLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return arrange(QRect(0, 0, width, 0), false) + margins.top() + margins.bottom();
}

QSize LabelledFieldsLayout::minimumSize() const
{
    int least = 0;
    for (int p = 0; p < pairCount(); ++p)
        least = std::max(least, field(p)->minimumSize().width());
    const QMargins margins = contentsMargins();
    const int width = columnWidth() + gap(Qt::Horizontal) + least + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize LabelledFieldsLayout::sizeHint() const
{
    int width = columnWidth();
    for (int p = 0; p < pairCount(); ++p)
        width += (p == 0 ? 0 : gap(Qt::Horizontal) + label(p)->sizeHint().width()) + gap(Qt::Horizontal)
            + std::max(field(p)->minimumSize().width(), field(p)->sizeHint().width());
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), lineHeight(0, pairCount()) + margins.top() + margins.bottom()};
}

void LabelledFieldsLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

} // namespace tyrecompare
