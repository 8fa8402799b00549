// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalents_model.h"

#include "comparison.h"
#include "core_text.h"
#include "number_text.h"
#include "rim_size.h"
#include "terms.h"
#include "units.h"

#include <array>

namespace tyrecompare {

namespace {

struct Header
{
    std::string title;
    std::string toolTip;
};

// The speedometer's reading the true speeds are given at.
const std::string reading = std::to_string(trueSpeedReadingKmh) + "\u00A0km/h";

const std::array<Header, EquivalentsModel::ColumnCount> headers = {{
    {"Dimension", "Largeur/série et jante en pouces"},
    {"Diamètre", "Diamètre extérieur en millimètres"},
    {"Circonférence", "Circonférence en millimètres"},
    {"Écart de\ndiamètre",
        "Écart de diamètre par rapport au " + sideTyreName(LeftColumn) + ", le " + tyreName(LeftColumn)},
    {"Vitesse\nréelle à\n" + reading,
        "La vitesse réelle quand le compteur, réglé pour le " + sideTyreName(LeftColumn) + ", indique " + reading},
    {"Le flanc doit\nporter",
        "L’indice de charge et le symbole de vitesse que le flanc doit porter au moins pour remplacer le "
            + tyreName(LeftColumn)},
    {"Jantes\nadmises", "Les largeurs de jante admises, en pouces"},
}};

} // namespace

EquivalentsModel::EquivalentsModel(QByteArray decimalSeparator, QObject *parent)
    : QAbstractTableModel(parent)
    , m_decimalSeparator(std::move(decimalSeparator))
{ }

void EquivalentsModel::setSizes(std::vector<EquivalentSize> sizes, const TyreMarking &original, Season season)
{
    beginResetModel();
    m_sizes = std::move(sizes);
    m_original = original;
    m_season = season;
    endResetModel();
}

SidewallNeeds EquivalentsModel::needsAt(int row) const
{
    return sidewallNeeds(m_original, sizeAt(row).tyre.size, m_season);
}

int EquivalentsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_sizes.size());
}

int EquivalentsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString EquivalentsModel::text(const EquivalentSize &size, int column) const
{
    const std::string_view separator = viewOf(m_decimalSeparator);
    switch (column) {
    case SizeText:
        return fromUtf8(sizeText(size.tyre.size));
    case Diameter:
        return fromUtf8(formatOneDecimal(size.tyre.diameter, separator));
    case Circumference:
        return fromUtf8(formatOneDecimal(size.tyre.circumference, separator));
    case Change:
        // Held, as every percent the window shows.
        return fromUtf8(signedPercentText(size.change, separator, heldUnitSpace));
    case TrueSpeed:
        return fromUtf8(formatOneDecimal(size.trueSpeed, separator));
    case Sidewall: {
        // As the candidates' summary words it, the same on every row.
        const std::string marks = sidewallMarksText(sidewallNeeds(m_original, size.tyre.size, m_season), separator);
        return fromUtf8(marks.empty() ? "au moins l’indice et la vitesse " + ofTheTyre(LeftColumn) : marks);
    }
    case Rims: {
        const RimRange rims = sidewallNeeds(m_original, size.tyre.size, m_season).rims;
        return fromUtf8(rimSizeFigure(RimSize::ofHalfInches(rims.lowestHalfInches), separator) + " à "
            + rimSizeFigure(RimSize::ofHalfInches(rims.highestHalfInches), separator));
    }
    default:
        return {};
    }
}

QVariant EquivalentsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EquivalentSize &size = sizeAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return text(size, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter
            | (index.column() == SizeText || index.column() == Sidewall ? Qt::AlignLeft : Qt::AlignRight));
    case Qt::ToolTipRole:
        if (index.column() != Sidewall && index.column() != Rims)
            return {};
        return fromUtf8(sidewallSentences(needsAt(index.row()), m_original, viewOf(m_decimalSeparator)));
    case WheelSizePositionRole:
        return size.tyre.size.wheelSizePosition;
    case SortRole:
        switch (index.column()) {
        case SizeText: {
            // As the designation reads: width, then ratio, then rim.
            const TyreSize &tyre = size.tyre.size;
            return (tyre.widthPosition * 100 + tyre.ratioPosition) * 100 + tyre.wheelSizePosition;
        }
        case Diameter:
            return size.tyre.diameter;
        case Circumference:
            return size.tyre.circumference;
        case Change:
            return size.change;
        case TrueSpeed:
            return size.trueSpeed;
        case Rims:
            return needsAt(index.row()).rims.lowestHalfInches;
        default:
            return {};
        }
    default:
        return {};
    }
}

QVariant EquivalentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const Header &header = headers[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return fromUtf8(header.title);
    case Qt::ToolTipRole:
        return fromUtf8(header.toolTip);
    default:
        return {};
    }
}

EquivalentsFilter::EquivalentsFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(EquivalentsModel::SortRole);
}

void EquivalentsFilter::setWheelSize(Position position)
{
    if (position == m_wheelSize)
        return;
    m_wheelSize = position;
    invalidateFilter();
}

bool EquivalentsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_wheelSize == allWheelSizes)
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.data(EquivalentsModel::WheelSizePositionRole).toInt() == m_wheelSize;
}

} // namespace tyrecompare
