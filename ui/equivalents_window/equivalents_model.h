// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equivalent_sizes.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QSortFilterProxyModel>

#include <vector>

namespace tyrecompare {

// The sizes found for a reference, one row each, with the texts the main
// window would show for them in its right-hand column.
class EquivalentsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column : int { SizeText, Diameter, Circumference, Change, TrueSpeed, Sidewall, Rims, ColumnCount };
    enum Role : int {
        // A number to sort by: the value itself, or width, ratio and rim
        // for the size.
        SortRole = Qt::UserRole + 1,
        WheelSizePositionRole,
    };

    explicit EquivalentsModel(QByteArray decimalSeparator, QObject *parent = nullptr);

    // The sizes found for the original, whose marking and the season's rule
    // say what each replacement's sidewall must carry.
    void setSizes(std::vector<EquivalentSize> sizes, const TyreMarking &original = {}, Season season = Season::Summer);
    // What the sidewall of the row's size must carry.
    SidewallNeeds needsAt(int row) const;
    const EquivalentSize &sizeAt(int row) const { return m_sizes.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(const EquivalentSize &size, int column) const;

    QByteArray m_decimalSeparator;
    std::vector<EquivalentSize> m_sizes;
    TyreMarking m_original;
    Season m_season = Season::Summer;
};

// Sorts by the numeric role and keeps the sizes on one rim, or all.
class EquivalentsFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit EquivalentsFilter(QObject *parent = nullptr);

    static constexpr Position allWheelSizes = 0;
    void setWheelSize(Position position);
    Position wheelSize() const { return m_wheelSize; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    Position m_wheelSize = allWheelSizes;
};

} // namespace tyrecompare
