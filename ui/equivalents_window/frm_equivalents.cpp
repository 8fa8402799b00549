// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_equivalents.h"

#include "core_text.h"
#include "equivalents_model.h"
#include "screen_placement.h"
#include "tyre_picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tyrecompare {

namespace {

QString toleranceText(int percent)
{
    return QStringLiteral("±%1\u00A0%").arg(percent);
}

QString criterionText(int criterion)
{
    if (criterion == frmEquivalents::summerRule)
        return QStringLiteral("Règle TNPF, pneus été");
    if (criterion == frmEquivalents::winterRule)
        return QStringLiteral("Règle TNPF, pneus hiver");
    return toleranceText(criterion);
}

} // namespace

frmEquivalents::frmEquivalents(QWidget *parent)
    : QDialog(parent)
    , m_decimalSeparator(userDecimalSeparator())
{
    setObjectName(QStringLiteral("frmEquivalents"));
    setWindowTitle(QStringLiteral("Dimensions équivalentes"));

    lblReference = new QLabel(this);
    lblReference->setObjectName(QStringLiteral("lblReference"));
    lblReference->setTextFormat(Qt::PlainText);
    QFont referenceFont = lblReference->font();
    referenceFont.setBold(true);
    lblReference->setFont(referenceFont);

    cboTolerance = new QComboBox(this);
    cboTolerance->setObjectName(QStringLiteral("cboTolerance"));
    for (const int criterion : {summerRule, winterRule})
        cboTolerance->addItem(criterionText(criterion), criterion);
    for (const int percent : tolerances)
        cboTolerance->addItem(criterionText(percent), percent);
    cboTolerance->setCurrentIndex(cboTolerance->findData(defaultCriterion));
    cboTolerance->setToolTip(QStringLiteral(
        "Règle TNPF\u00A0: diamètre à ±3\u00A0% de la hauteur de flanc près, largeur égale ou jusqu’à 50\u00A0mm "
        "de plus, jante égale ou jusqu’à 3 pouces de plus (hiver\u00A0: jusqu’à 20\u00A0mm plus étroit et un pouce "
        "plus petit). Tolérance\u00A0: écart de diamètre seul."));
    auto *lblTolerance = new QLabel(QStringLiteral("&Critère\u00A0:"), this);
    lblTolerance->setBuddy(cboTolerance);

    cboWheelSize = new QComboBox(this);
    cboWheelSize->setObjectName(QStringLiteral("cboWheelSize"));
    cboWheelSize->addItem(QStringLiteral("Toutes les jantes"), EquivalentsFilter::allWheelSizes);
    for (Position p = m_tables.WheelSizeTable.lowerBound(); p <= m_tables.WheelSizeTable.upperBound(); ++p)
        cboWheelSize->addItem(
            QStringLiteral("R") + fromUtf8(formatGeneral(m_tables.WheelSizeTable(p), decimalSeparator())), p);
    auto *lblWheelSize = new QLabel(QStringLiteral("&Jante\u00A0:"), this);
    lblWheelSize->setBuddy(cboWheelSize);

    m_model = new EquivalentsModel(m_decimalSeparator, this);
    m_filter = new EquivalentsFilter(this);
    m_filter->setSourceModel(m_model);

    grdSizes = new QTableView(this);
    grdSizes->setObjectName(QStringLiteral("grdSizes"));
    grdSizes->setAccessibleName(QStringLiteral("Dimensions équivalentes"));
    grdSizes->setModel(m_filter);
    grdSizes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSizes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSizes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSizes->setTabKeyNavigation(false);
    grdSizes->setAlternatingRowColors(true);
    grdSizes->setWordWrap(false);
    grdSizes->verticalHeader()->hide();
    grdSizes->verticalHeader()->setMinimumSectionSize(0);
    grdSizes->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    grdSizes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdSizes->horizontalHeader()->setHighlightSections(false);
    // Closest first until the user sorts by a column; a third click on the
    // same header goes back to that order.
    grdSizes->horizontalHeader()->setSortIndicatorClearable(true);
    grdSizes->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grdSizes->setSortingEnabled(true);
    // No English scroll-bar menu in a French window.
    for (QScrollBar *bar : {grdSizes->horizontalScrollBar(), grdSizes->verticalScrollBar()})
        bar->setContextMenuPolicy(Qt::NoContextMenu);

    lblNoResult = new QLabel(this);
    lblNoResult->setObjectName(QStringLiteral("lblNoResult"));
    lblNoResult->setTextFormat(Qt::PlainText);
    lblNoResult->setWordWrap(true);
    lblNoResult->setAlignment(Qt::AlignCenter);

    stkResults = new QStackedWidget(this);
    stkResults->addWidget(grdSizes);
    stkResults->addWidget(lblNoResult);

    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->setTextFormat(Qt::PlainText);
    lblCount->setWordWrap(true);

    picScale = new TyrePicture(m_decimalSeparator, this);
    picScale->setObjectName(QStringLiteral("picScale"));
    chkOverlay = new QCheckBox(QStringLiteral("&Superposer les deux pneus"), this);
    chkOverlay->setObjectName(QStringLiteral("chkOverlay"));
    cmdSheet = new QPushButton(QStringLiteral("&Fiche de comparaison…"), this);
    cmdSheet->setObjectName(QStringLiteral("cmdSheet"));
    cmdSheet->setToolTip(QStringLiteral("La fiche de la dimension choisie contre le pneu de gauche"));
    cmdSheet->setAutoDefault(false);

    auto *choices = new QHBoxLayout;
    choices->addWidget(lblTolerance);
    choices->addWidget(cboTolerance);
    choices->addSpacing(fontMetrics().height());
    choices->addWidget(lblWheelSize);
    choices->addWidget(cboWheelSize);
    choices->addStretch();

    // One column: the list, then the picture under it, so that a chosen row
    // shows in the picture right below where it was chosen, and the window
    // stays narrow enough to sit beside the main window.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblReference);
    layout->addLayout(choices);
    layout->addWidget(stkResults, 3);
    layout->addWidget(lblCount);
    layout->addWidget(picScale, 2);
    auto *under = new QHBoxLayout;
    under->addWidget(chkOverlay);
    under->addStretch();
    under->addWidget(cmdSheet);
    layout->addLayout(under);

    setTabOrder(cboTolerance, cboWheelSize);
    setTabOrder(cboWheelSize, grdSizes);
    setTabOrder(grdSizes, chkOverlay);
    setTabOrder(chkOverlay, cmdSheet);

    connect(cboTolerance, &QComboBox::currentIndexChanged, this, [this] {
        search(m_reference);
        markRightColumn();
    });
    connect(cboWheelSize, &QComboBox::currentIndexChanged, this, [this] {
        m_filter->setWheelSize(static_cast<Position>(cboWheelSize->currentData().toInt()));
        showResults();
        markRightColumn();
    });
    connect(grdSizes, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        emit sizeChosen(m_model->sizeAt(m_filter->mapToSource(index).row()).tyre.size);
    });
    connect(chkOverlay, &QCheckBox::toggled, picScale, &TyrePicture::setOverlaid);
    connect(cmdSheet, &QPushButton::clicked, this, [this] {
        const QModelIndex current = grdSizes->currentIndex();
        if (current.isValid())
            emit sheetRequested(m_model->sizeAt(m_filter->mapToSource(current).row()).tyre.size);
    });
    // Only a current row has a sheet.
    connect(grdSizes->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current) { cmdSheet->setEnabled(current.isValid()); });
    cmdSheet->setEnabled(false);
    connect(grdSizes->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &frmEquivalents::showResults);
}

frmEquivalents::~frmEquivalents() = default;

std::string_view frmEquivalents::decimalSeparator() const
{
    return viewOf(m_decimalSeparator);
}

int frmEquivalents::criterion() const
{
    return cboTolerance->currentData().toInt();
}

// " à ±3 % de 205/55 R16", " équivalente(s) à 205/55 R16 selon la règle TNPF
// des pneus été": what the count line and the no-result sentence say.
QString frmEquivalents::criterionWords(const QString &reference) const
{
    if (criterion() == summerRule || criterion() == winterRule)
        return QStringLiteral(" à %1 selon la règle TNPF des pneus %2")
            .arg(reference, criterion() == summerRule ? QStringLiteral("été") : QStringLiteral("hiver"));
    return QStringLiteral(" à %1 de %2").arg(toleranceText(criterion()), reference);
}

void frmEquivalents::showSizes(const TyreSize &left, const TyreSize &right)
{
    m_left = left;
    m_right = right;
    if (isVisible())
        follow();
}

void frmEquivalents::present(const QWidget *beside)
{
    follow();
    if (!m_placed) {
        adjustSize();
        resize(size()
                   .expandedTo(QSize(width(), fontMetrics().height() * 36))
                   .boundedTo(beside->screen()->availableGeometry().size()));
        placeBeside(this, beside);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    grdSizes->setFocus();
}

void frmEquivalents::follow()
{
    if (m_left != m_reference || m_model->rowCount() == 0)
        search(m_left);
    picScale->setTyres(figuresOf(m_left), figuresOf(m_right));
    markRightColumn();
}

void frmEquivalents::search(const TyreSize &reference)
{
    m_reference = reference;
    if (criterion() == summerRule || criterion() == winterRule)
        m_model->setSizes(
            findRuleEquivalents(m_tables, reference, criterion() == summerRule ? Season::Summer : Season::Winter));
    else
        m_model->setSizes(findEquivalentSizes(m_tables, reference, static_cast<float>(criterion()) / 100.0f));
    lblReference->setText(QStringLiteral("Pneu de gauche\u00A0: ") + fromUtf8(sizeText(reference, decimalSeparator())));
    showResults();
}

void frmEquivalents::showResults()
{
    const int count = m_filter->rowCount();
    const QString reference = fromUtf8(sizeText(m_reference, decimalSeparator()));
    const bool oneRim = m_filter->wheelSize() != EquivalentsFilter::allWheelSizes;
    const QString rim = oneRim ? QStringLiteral(" en ") + cboWheelSize->currentText() : QString();
    const bool rule = criterion() == summerRule || criterion() == winterRule;
    const QString within = rim + (rule ? QStringLiteral(" équivalentes") : QString()) + criterionWords(reference);
    if (count == 0) {
        const bool widest = criterion() == tolerances.back();
        QString advice;
        if (rule && isLightTruckRim(m_reference.wheelSize))
            advice = QStringLiteral(" La règle ne vaut que pour les pneus de tourisme, pas pour les pneus "
                                    "d’utilitaires des jantes de %1 et %2 pouces.")
                         .arg(fromUtf8(formatGeneral(16.5f, decimalSeparator())),
                             fromUtf8(formatGeneral(17.5f, decimalSeparator())));
        else if (!widest && oneRim)
            advice = QStringLiteral(" Essayez une tolérance plus large ou toutes les jantes.");
        else if (!widest)
            advice = QStringLiteral(" Essayez une tolérance plus large.");
        else if (oneRim)
            advice = QStringLiteral(" Essayez toutes les jantes.");
        lblNoResult->setText(QStringLiteral("Aucune autre dimension%1 n’est%2%3.")
                                 .arg(rim, rule ? QStringLiteral(" équivalente") : QString(), criterionWords(reference))
            + advice);
        stkResults->setCurrentWidget(lblNoResult);
        lblCount->clear();
        return;
    }
    stkResults->setCurrentWidget(grdSizes);
    fitTableWidth();
    const QString found = count == 1 ? QStringLiteral("1 dimension") : QStringLiteral("%1 dimensions").arg(count);
    // Sorted by a column, the closest is no longer first.
    const bool closestFirst = grdSizes->horizontalHeader()->sortIndicatorSection() < 0;
    lblCount->setText(found + within
        + (closestFirst ? QStringLiteral(", la plus proche en tête.") : QStringLiteral("."))
        + QStringLiteral(" Double-clic ou Entrée\u00A0: la comparer dans la colonne de droite."));
    grdSizes->setAccessibleDescription(found + within);
}

// The row of the size in the right-hand column, if listed, is the current
// one: after a choice it stays marked, and the keys go on from there.
void frmEquivalents::markRightColumn()
{
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const QModelIndex index = m_filter->index(row, 0);
        if (m_model->sizeAt(m_filter->mapToSource(index).row()).tyre.size == m_right) {
            grdSizes->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            grdSizes->scrollTo(index);
            cmdSheet->setEnabled(true);
            return;
        }
    }
    // No current row either: Enter must not put an unmarked, stale row into
    // the right-hand column.
    grdSizes->selectionModel()->clear();
    cmdSheet->setEnabled(false);
}

// Every column in full, with no sideways scrolling; the width only grows, so
// that the window does not jump as the list changes.
void frmEquivalents::fitTableWidth()
{
    const QAbstractItemView *view = grdSizes; // where sizeHintForColumn is public
    int width = 2 * grdSizes->frameWidth() + grdSizes->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < EquivalentsModel::ColumnCount; ++column)
        width += std::max(grdSizes->horizontalHeader()->sectionSizeHint(column), view->sizeHintForColumn(column));
    grdSizes->setMinimumWidth(std::max(width, grdSizes->minimumWidth()));
}

} // namespace tyrecompare
