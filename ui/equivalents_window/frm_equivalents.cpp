// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_equivalents.h"

#include "core_text.h"
#include "equivalents_model.h"
#include "screen_placement.h"
#include "size_list.h"
#include "tyre_picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tyrecompare {

namespace {

// The percent sign follows the number directly, as in every figure the
// list shows ("2.4%").
QString criterionText(const EquivalenceCriterion &criterion)
{
    if (const auto *season = std::get_if<Season>(&criterion))
        return *season == Season::Summer ? QStringLiteral("Règle TNPF") : QStringLiteral("Règle TNPF hiver");
    return QStringLiteral("±%1%").arg(std::get<Tolerance>(criterion).percent);
}

} // namespace

frmEquivalents::frmEquivalents(QWidget *parent)
    : QDialog(parent)
    , m_decimalSeparator(userDecimalSeparator())
{
    setObjectName(QStringLiteral("frmEquivalents"));
    setWindowTitle(QStringLiteral("Dimensions équivalentes"));
    createControls();
    layOut();
    connectControls();
}

void frmEquivalents::createControls()
{
    // The texts the window writes into, as a table: the reference in bold,
    // the count and the empty list's message wrapped.
    struct LabelRow
    {
        const char *name;
        QLabel *frmEquivalents::*label;
        bool bold = false;
        bool wrapped = false;
        Qt::Alignment alignment = {};
    };
    const LabelRow labelRows[] = {
        {.name = "lblReference", .label = &frmEquivalents::lblReference, .bold = true},
        {.name = "lblNoResult", .label = &frmEquivalents::lblNoResult, .wrapped = true, .alignment = Qt::AlignCenter},
        {.name = "lblCount", .label = &frmEquivalents::lblCount, .wrapped = true},
    };
    for (const LabelRow &row : labelRows) {
        auto *label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(row.wrapped);
        if (row.alignment)
            label->setAlignment(row.alignment);
        if (row.bold) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        this->*row.label = label;
    }

    const auto named = [this](auto *control, const char *name, const QString &toolTip = {}) {
        control->setObjectName(QString::fromLatin1(name));
        if (!toolTip.isEmpty())
            control->setToolTip(toolTip);
        return control;
    };
    cboTolerance = named(new QComboBox(this), "cboTolerance",
        fromUtf8(ruleSummary()) + QStringLiteral(" Tolérance\u00A0: écart de diamètre seul."));
    for (const EquivalenceCriterion &criterion : criteria)
        cboTolerance->addItem(criterionText(criterion));
    cboWheelSize = named(new QComboBox(this), "cboWheelSize",
        QStringLiteral("Les jantes qui donnent au moins une dimension selon le critère"));
    cboWheelSize->addItem(QStringLiteral("Toutes les jantes"), EquivalentsFilter::allWheelSizes);

    createList();
    picScale = named(new TyrePicture(m_decimalSeparator, this), "picScale");
    chkOverlay = named(new QCheckBox(QStringLiteral("&Superposer les deux pneus"), this), "chkOverlay");
    cmdSheet = named(new QPushButton(QStringLiteral("&Fiche de comparaison…"), this), "cmdSheet",
        QStringLiteral("La fiche de la dimension choisie contre le pneu de gauche"));
    cmdSheet->setAutoDefault(false);
    // Only a current row has a sheet.
    cmdSheet->setEnabled(false);
}

// The sizes found, sorted and filtered by a proxy, in place of which the
// empty list's message shows.
void frmEquivalents::createList()
{
    m_model = new EquivalentsModel(m_decimalSeparator, this);
    m_filter = new EquivalentsFilter(this);
    m_filter->setSourceModel(m_model);
    grdSizes = new SizeList(this);
    grdSizes->setObjectName(QStringLiteral("grdSizes"));
    grdSizes->setAccessibleName(QStringLiteral("Dimensions équivalentes"));
    grdSizes->setModel(m_filter);
    grdSizes->setAlternatingRowColors(true);
    grdSizes->verticalHeader()->hide();
    grdSizes->verticalHeader()->setMinimumSectionSize(0);
    grdSizes->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    grdSizes->horizontalHeader()->setHighlightSections(false);
    // Closest first until the user sorts by a column; a third click on the
    // same header goes back to that order.
    grdSizes->horizontalHeader()->setSortIndicatorClearable(true);
    grdSizes->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grdSizes->setSortingEnabled(true);

    stkResults = new QStackedWidget(this);
    stkResults->addWidget(grdSizes);
    stkResults->addWidget(lblNoResult);
}

void frmEquivalents::layOut()
{
    auto *lblTolerance = new QLabel(QStringLiteral("&Critère\u00A0:"), this);
    lblTolerance->setBuddy(cboTolerance);
    auto *lblWheelSize = new QLabel(QStringLiteral("&Jante\u00A0:"), this);
    lblWheelSize->setBuddy(cboWheelSize);

    // The two choices one under the other, so that the window stays narrow
    // enough to sit beside the main window.
    auto *choices = new QFormLayout;
    choices->addRow(lblTolerance, cboTolerance);
    choices->addRow(lblWheelSize, cboWheelSize);
    choices->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    // Under the picture: how it is drawn, and the sheet of the current row.
    auto *under = new QHBoxLayout;
    under->addWidget(chkOverlay);
    under->addStretch();
    under->addWidget(cmdSheet);

    // One column: the list, then the picture under it, so that a chosen row
    // shows in the picture right below where it was chosen, and the window
    // stays narrow enough to sit beside the main window.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblReference);
    layout->addLayout(choices);
    layout->addWidget(stkResults, 3);
    layout->addWidget(lblCount);
    layout->addWidget(picScale, 2);
    layout->addLayout(under);

    setTabOrder(cboTolerance, cboWheelSize);
    setTabOrder(cboWheelSize, grdSizes);
    setTabOrder(grdSizes, chkOverlay);
    setTabOrder(chkOverlay, cmdSheet);
}

void frmEquivalents::connectControls()
{
    // A new list starts at its best match.
    connect(cboTolerance, &QComboBox::currentIndexChanged, this, [this] {
        search(m_reference);
        showTop();
    });
    connect(cboWheelSize, &QComboBox::currentIndexChanged, this, [this] {
        m_filter->setWheelSize(static_cast<Position>(cboWheelSize->currentData().toInt()));
        showResults();
        showTop();
    });
    connect(grdSizes, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        emit sizeChosen(m_model->sizeAt(m_filter->mapToSource(index).row()).tyre.size);
    });
    connect(chkOverlay, &QCheckBox::toggled, picScale, &TyrePicture::setOverlaid);
    connect(cmdSheet, &QPushButton::clicked, this, [this] {
        const QModelIndex current = grdSizes->currentIndex();
        // The sheet follows the rule the list was drawn up by, summer by default.
        const auto *season = std::get_if<Season>(&criterion());
        if (current.isValid())
            emit sheetRequested(
                m_model->sizeAt(m_filter->mapToSource(current).row()).tyre.size, season ? *season : Season::Summer);
    });
    connect(grdSizes->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current) { cmdSheet->setEnabled(current.isValid()); });
    connect(grdSizes->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &frmEquivalents::showResults);
}

frmEquivalents::~frmEquivalents() = default;

std::string_view frmEquivalents::decimalSeparator() const
{
    return viewOf(m_decimalSeparator);
}

const EquivalenceCriterion &frmEquivalents::criterion() const
{
    return criteria[static_cast<std::size_t>(std::max(0, cboTolerance->currentIndex()))];
}

// " à ±3% de 205/55 R16", " à 205/55 R16 selon la règle TNPF des pneus
// été": what the count line and the no-result sentence say.
QString frmEquivalents::criterionWords(const QString &reference) const
{
    if (const auto *season = std::get_if<Season>(&criterion()))
        return QStringLiteral(" à %1 selon la règle TNPF des pneus %2")
            .arg(reference, *season == Season::Summer ? QStringLiteral("été") : QStringLiteral("hiver"));
    return QStringLiteral(" à %1 de %2").arg(criterionText(criterion()), reference);
}

void frmEquivalents::showSizes(const TyreSize &left, const TyreSize &right)
{
    const bool rightMoved = right != m_right;
    m_left = left;
    m_right = right;
    if (isVisible())
        follow(rightMoved);
}

void frmEquivalents::present(QWidget *beside, QWidget *other)
{
    follow(false);
    // Already open, the window only comes to the front: the user's place in
    // the list stays.
    if (!isVisible()) {
        if (!m_sized) {
            // The list has just measured its columns: the layout must hear
            // of them before the window takes its size from it.
            ensurePolished();
            layout()->activate();
            const int preferred = sizeHint().width();
            resize(preferred, std::max(heightForWidth(preferred), fontMetrics().height() * 36));
            m_sized = true;
        }
        // Beside the main window at every opening: it may have moved since.
        placeBeside(this, beside, other);
        showTop();
    }
    show();
    raise();
    activateWindow();
    grdSizes->setFocus();
}

// A new left-hand size makes a new list, which starts at its top; a new
// right-hand size alone (a row chosen, or the right-hand bars moved) marks
// its row, so that the keys go on from the choice.
void frmEquivalents::follow(bool rightMoved)
{
    if (m_left != m_reference || m_model->rowCount() == 0) {
        search(m_left);
        showTop();
    } else if (rightMoved) {
        markRightColumn();
    }
    picScale->setTyres(figuresOf(m_left), figuresOf(m_right));
}

void frmEquivalents::search(const TyreSize &reference)
{
    m_reference = reference;
    m_model->setSizes(findEquivalents(m_tables, reference, criterion()));
    offerWheelSizes();
    lblReference->setText(QStringLiteral("Pneu de gauche\u00A0: ") + fromUtf8(sizeText(reference)));
    showResults();
}

// Only the rims that give at least one size, and the one chosen, which then
// gives none and says so.
void frmEquivalents::offerWheelSizes()
{
    std::vector<bool> found(static_cast<std::size_t>(m_tables.WheelSizeTable.upperBound()) + 1, false);
    for (int row = 0; row < m_model->rowCount(); ++row)
        found[static_cast<std::size_t>(m_model->sizeAt(row).tyre.size.wheelSizePosition)] = true;
    const QVariant chosen = cboWheelSize->currentData();
    const QSignalBlocker held(cboWheelSize);
    while (cboWheelSize->count() > 1)
        cboWheelSize->removeItem(1);
    for (Position p = m_tables.WheelSizeTable.lowerBound(); p <= m_tables.WheelSizeTable.upperBound(); ++p) {
        if (found[static_cast<std::size_t>(p)] || chosen.toInt() == p)
            cboWheelSize->addItem(fromUtf8(wheelSizeText(m_tables.WheelSizeTable(p))), p);
    }
    cboWheelSize->setCurrentIndex(std::max(0, cboWheelSize->findData(chosen)));
}

void frmEquivalents::showResults()
{
    const int count = m_filter->rowCount();
    const QString reference = fromUtf8(sizeText(m_reference));
    const bool oneRim = m_filter->wheelSize() != EquivalentsFilter::allWheelSizes;
    const QString rim = oneRim ? QStringLiteral(" en ") + cboWheelSize->currentText() : QString();
    const bool rule = std::holds_alternative<Season>(criterion());
    const QString within = rim + (rule ? QStringLiteral(" équivalentes") : QString()) + criterionWords(reference);
    if (count == 0) {
        QString advice;
        if (rule && !isPassengerSize(m_reference)) {
            advice = QStringLiteral(" La règle TNPF n’est pas applicable\u00A0: elle ne vaut que pour les pneus "
                                    "de tourisme, pas pour les pneus d’utilitaires des jantes de %1.")
                         .arg(fromUtf8(lightTruckWheelSizesText(decimalSeparator())));
        } else {
            QStringList tries;
            if (criterion() == EquivalenceCriterion(Season::Summer))
                tries << QStringLiteral("la règle des pneus hiver");
            if (rule)
                tries << QStringLiteral("une tolérance");
            else if (criterion() != criteria.back())
                tries << QStringLiteral("une tolérance plus large");
            if (oneRim)
                tries << QStringLiteral("toutes les jantes");
            if (!tries.isEmpty()) {
                const QString last = tries.takeLast();
                advice = QStringLiteral(" Essayez ")
                    + (tries.isEmpty() ? last : tries.join(QStringLiteral(", ")) + QStringLiteral(" ou ") + last)
                    + QLatin1Char('.');
            }
        }
        lblNoResult->setText(QStringLiteral("Aucune autre dimension%1 n’est%2%3.")
                                 .arg(rim, rule ? QStringLiteral(" équivalente") : QString(), criterionWords(reference))
            + advice);
        stkResults->setCurrentWidget(lblNoResult);
        lblCount->clear();
        fitMinimumHeight();
        return;
    }
    stkResults->setCurrentWidget(grdSizes);
    grdSizes->fitColumns();
    // The stack in between keeps the list's old width until told.
    stkResults->updateGeometry();
    // Every column in view: wider where the screen has room, never over the
    // window it stands beside.
    if (m_sized && isVisible()) {
        layout()->activate();
        widenBeside(this, parentWidget(), sizeHint().width());
    }
    const QString found = count == 1 ? QStringLiteral("1 dimension") : QStringLiteral("%1 dimensions").arg(count);
    // Sorted by a column, the closest is no longer first.
    const bool closestFirst = grdSizes->horizontalHeader()->sortIndicatorSection() < 0;
    lblCount->setText(found + within
        + (closestFirst ? QStringLiteral(", la plus proche en tête.") : QStringLiteral("."))
        + QStringLiteral(" Double-clic ou Entrée\u00A0: la comparer dans la colonne de droite."));
    grdSizes->setAccessibleDescription(found + within);
    fitMinimumHeight();
}

// A window's layout takes a wrapped sentence for one line when it sets the
// window's smallest height; at the window's width it may take more, which
// would come out of the list and the picture.
void frmEquivalents::fitMinimumHeight()
{
    // Not before the window has a width of its own.
    if (!m_sized)
        return;
    setMinimumHeight(layout()->totalMinimumHeightForWidth(width()));
}

void frmEquivalents::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitMinimumHeight();
}

// The top row, closest first or first in the chosen order, is the current
// one and in view.
void frmEquivalents::showTop()
{
    grdSizes->scrollToTop();
    if (m_filter->rowCount() > 0)
        grdSizes->selectionModel()->setCurrentIndex(
            m_filter->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        grdSizes->selectionModel()->clear();
    cmdSheet->setEnabled(m_filter->rowCount() > 0);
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

void frmEquivalents::setWindowsHint(const QString &hint)
{
    grdSizes->setToolTip(hint);
}

} // namespace tyrecompare
