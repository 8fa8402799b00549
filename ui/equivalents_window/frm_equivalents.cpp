// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_equivalents.h"

#include "candidates_sheet.h"
#include "core_text.h"
#include "equivalents_list.h"
#include "equivalents_model.h"
#include "number_text.h"
#include "output_dialogs.h"
#include "screen_placement.h"
#include "sheet_output.h"
#include "sheet_page.h"
#include "size_list.h"
#include "tyre_picture.h"
#include "units.h"
#include "window_shortcuts.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tyrecompare {

namespace {

// The criterion's name in the window's choice: the rule or a tolerance.
// The percent sign is held to its figure, as in every figure the list
// shows ("+2.4\u00A0%"): the count line never breaks between them.
QString criterionName(const EquivalenceCriterion &criterion)
{
    if (const auto *season = std::get_if<Season>(&criterion))
        return *season == Season::Summer ? QStringLiteral("Règle TNPF")
                                         : QStringLiteral("Règle TNPF ") + fromUtf8(seasonWord(Season::Winter));
    return QStringLiteral("±") + fromUtf8(wholePercentText(std::get<Tolerance>(criterion).percent, heldUnitSpace));
}

// The sheet of the rows chosen: Ctrl+F opens the sheet window, Shift makes
// it the list's.
constexpr QKeyCombination selectionSheetKeys = Qt::CTRL | Qt::SHIFT | Qt::Key_F;

} // namespace

// The window's tolerances are among those a person may type.
static_assert([] {
    for (const EquivalenceCriterion &criterion : frmEquivalents::criteria)
        // std::get rather than get_if: GCC does not evaluate get_if's null
        // test on a static member in a constant expression under the
        // sanitizers.
        if (std::holds_alternative<Tolerance>(criterion)) {
            const int percent = std::get<Tolerance>(criterion).percent;
            if (percent < toleranceRule.lowest || percent > toleranceRule.highest)
                return false;
        }
    return true;
}());

frmEquivalents::frmEquivalents(QWidget *parent)
    : QDialog(parent)
    , m_decimalSeparator(userDecimalSeparator())
    , m_chooseFile([](QWidget *window, const QString &suggested) {
        return askPdfFile(window, QStringLiteral("Enregistrer la liste en PDF"), suggested);
    })
    , m_choosePrinter([](QWidget *window, QPrinter &printer) {
        return askPrinter(window, QStringLiteral("Imprimer la liste"), printer);
    })
{
    setObjectName(QStringLiteral("frmEquivalents"));
    setWindowTitle(QStringLiteral("Dimensions équivalentes"));
    createControls();
    layOut();
    connectControls();
}

void frmEquivalents::createControls()
{
    createChoices();
    createList();
    createActions();
}

void frmEquivalents::createChoices()
{
    referenceLabel = new QLabel(this);
    referenceLabel->setObjectName(QStringLiteral("referenceLabel"));
    referenceLabel->setTextFormat(Qt::PlainText);
    QFont referenceFont = referenceLabel->font();
    referenceFont.setBold(true);
    referenceLabel->setFont(referenceFont);

    toleranceChoice = new QComboBox(this);
    toleranceChoice->setObjectName(QStringLiteral("toleranceChoice"));
    for (const EquivalenceCriterion &criterion : criteria)
        toleranceChoice->addItem(criterionName(criterion));
    toleranceChoice->setToolTip(fromUtf8(ruleSummary()) + QStringLiteral(" Tolérance\u00A0: écart de diamètre seul."));

    wheelSizeChoice = new QComboBox(this);
    wheelSizeChoice->setObjectName(QStringLiteral("wheelSizeChoice"));
    wheelSizeChoice->addItem(QStringLiteral("Toutes les jantes"), EquivalentsFilter::allWheelSizes);
    wheelSizeChoice->setToolTip(QStringLiteral("Les jantes qui donnent au moins une dimension selon le critère"));
}

void frmEquivalents::createList()
{
    m_model = new EquivalentsModel(m_decimalSeparator, this);
    m_filter = new EquivalentsFilter(this);
    m_filter->setSourceModel(m_model);

    sizeList = new SizeList(this);
    sizeList->setObjectName(QStringLiteral("sizeList"));
    sizeList->setAccessibleName(QStringLiteral("Dimensions équivalentes"));
    sizeList->setModel(m_filter);
    sizeList->setAlternatingRowColors(true);
    sizeList->verticalHeader()->hide();
    sizeList->verticalHeader()->setMinimumSectionSize(0);
    sizeList->verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    sizeList->horizontalHeader()->setHighlightSections(false);
    // Closest first until the user sorts by a column; a third click on the
    // same header goes back to that order.
    sizeList->horizontalHeader()->setSortIndicatorClearable(true);
    sizeList->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    sizeList->setSortingEnabled(true);
    // The list's menu: the rows chosen on one sheet, then the program's
    // other windows, as the main window's menu offers them.
    selectionSheetAction = new QAction(QStringLiteral("Fiche pour la sélection"), this);
    selectionSheetAction->setObjectName(QStringLiteral("selectionSheetAction"));
    selectionSheetAction->setShortcut(QKeySequence(selectionSheetKeys));
    selectionSheetAction->setShortcutVisibleInContextMenu(true);
    addAction(selectionSheetAction);
    sizeList->setContextMenuPolicy(Qt::CustomContextMenu);

    noResultLabel = new QLabel(this);
    noResultLabel->setObjectName(QStringLiteral("noResultLabel"));
    noResultLabel->setTextFormat(Qt::PlainText);
    noResultLabel->setWordWrap(true);
    noResultLabel->setAlignment(Qt::AlignCenter);

    resultPages = new QStackedWidget(this);
    resultPages->addWidget(sizeList);
    resultPages->addWidget(noResultLabel);

    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setTextFormat(Qt::PlainText);
    countLabel->setWordWrap(true);
}

void frmEquivalents::createActions()
{
    tyrePicture = new TyrePicture(m_decimalSeparator, this);
    tyrePicture->setObjectName(QStringLiteral("tyrePicture"));
    overlayBox = new QCheckBox(QStringLiteral("&Superposer les deux pneus"), this);
    overlayBox->setObjectName(QStringLiteral("overlayBox"));
    sheetButton = new QPushButton(QStringLiteral("&%1…").arg(fromUtf8(comparisonTitle)), this);
    sheetButton->setObjectName(QStringLiteral("sheetButton"));
    sheetButton->setToolTip(QStringLiteral("La fiche de la dimension choisie contre le %1\u00A0; plusieurs lignes "
                                           "choisies (Ctrl+clic, Maj+clic), jusqu’à %2, sur une même fiche (%3)")
                                .arg(fromUtf8(sideTyreName(LeftColumn)))
                                .arg(maximumCandidates)
                                .arg(keysText(selectionSheetKeys)));
    sheetButton->setAutoDefault(false);
    // Only a current row has a sheet.
    sheetButton->setEnabled(false);

    allSizesBox = new QCheckBox(QStringLiteral("&Toutes les dimensions des tables"), this);
    allSizesBox->setObjectName(QStringLiteral("allSizesBox"));
    allSizesBox->setToolTip(QStringLiteral("Cherche aussi parmi les dimensions des tables que l’ETRTO ne normalise "
                                           "pas et que presque personne ne fabrique"));
    saveButton = new QPushButton(QStringLiteral("&Enregistrer en PDF…"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setToolTip(
        QStringLiteral("Enregistrer la liste dans un fichier PDF (%1)").arg(keysText(QKeySequence::Save)));
    printButton = new QPushButton(QStringLiteral("&Imprimer…"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    printButton->setToolTip(QStringLiteral("Imprimer la liste (%1)").arg(keysText(QKeySequence::Print)));
    for (QPushButton *button : {saveButton, printButton})
        button->setAutoDefault(false);
}

void frmEquivalents::layOut()
{
    auto *toleranceCaption = new QLabel(QStringLiteral("&Critère\u00A0:"), this);
    toleranceCaption->setBuddy(toleranceChoice);
    auto *wheelSizeCaption = new QLabel(QStringLiteral("&Jante\u00A0:"), this);
    wheelSizeCaption->setBuddy(wheelSizeChoice);

    // The two choices one under the other, so that the window stays narrow
    // enough to sit beside the main window.
    auto *choices = new QFormLayout;
    choices->addRow(toleranceCaption, toleranceChoice);
    choices->addRow(wheelSizeCaption, wheelSizeChoice);
    choices->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    // Beside the choices, where to search and what to do with the list.
    auto *outputs = new QVBoxLayout;
    // Two lines, as the choices beside: the window no taller than before
    // the box came (at scale 2 a 1280 x 1024 screen has no height to spare).
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(printButton);
    outputs->addLayout(buttons);
    outputs->addWidget(allSizesBox, 0, Qt::AlignRight);
    outputs->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(choices);
    top->addStretch();
    top->addLayout(outputs);

    // Under the picture: how it is drawn, and the sheet of the current row.
    auto *under = new QHBoxLayout;
    under->addWidget(overlayBox);
    under->addStretch();
    under->addWidget(sheetButton);

    // One column: the list, then the picture under it, so that a chosen row
    // shows in the picture right below where it was chosen, and the window
    // stays narrow enough to sit beside the main window.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(referenceLabel);
    layout->addLayout(top);
    layout->addWidget(resultPages, 3);
    layout->addWidget(countLabel);
    layout->addWidget(tyrePicture, 2);
    layout->addLayout(under);

    setTabOrder(toleranceChoice, wheelSizeChoice);
    setTabOrder(wheelSizeChoice, allSizesBox);
    setTabOrder(allSizesBox, saveButton);
    setTabOrder(saveButton, printButton);
    setTabOrder(printButton, sizeList);
    setTabOrder(sizeList, overlayBox);
    setTabOrder(overlayBox, sheetButton);
}

void frmEquivalents::connectControls()
{
    // A new list starts at its best match.
    connect(toleranceChoice, &QComboBox::currentIndexChanged, this, [this] {
        search(m_reference);
        showTop();
    });
    connect(allSizesBox, &QCheckBox::toggled, this, [this] {
        search(m_reference);
        showTop();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { saveAsPdf(); });
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, [this] { copyList(); });
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] { saveAsPdf(); });
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, [this] { print(); });
    connect(wheelSizeChoice, &QComboBox::currentIndexChanged, this, [this] {
        m_filter->setWheelSize(static_cast<Position>(wheelSizeChoice->currentData().toInt()));
        showResults();
        showTop();
    });
    connect(sizeList, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        emit sizeChosen(m_model->sizeAt(m_filter->mapToSource(index).row()).tyre.size);
    });
    connect(overlayBox, &QCheckBox::toggled, tyrePicture, &TyrePicture::setOverlaid);
    connect(sheetButton, &QPushButton::clicked, this, &frmEquivalents::requestSheet);
    connect(selectionSheetAction, &QAction::triggered, this, &frmEquivalents::requestSheet);
    connect(sizeList, &QWidget::customContextMenuRequested, this, &frmEquivalents::showListMenu);
    // The platform turns the Menu key into a request; Shift+F10 is ours, at
    // the current row.
    auto *keyboardMenu = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), sizeList);
    keyboardMenu->setContext(Qt::WidgetShortcut);
    connect(keyboardMenu, &QShortcut::activated, this, [this] {
        const QRect row = sizeList->visualRect(sizeList->currentIndex());
        showListMenu(row.isValid() ? row.center() : sizeList->viewport()->rect().center());
    });
    connect(sizeList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmEquivalents::showChoice);
    connect(sizeList->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &frmEquivalents::showResults);
}

frmEquivalents::~frmEquivalents() = default;

std::string_view frmEquivalents::decimalSeparator() const
{
    return viewOf(m_decimalSeparator);
}

const EquivalenceCriterion &frmEquivalents::criterion() const
{
    return criteria[static_cast<std::size_t>(std::max(0, toleranceChoice->currentIndex()))];
}

// " à ±3 % de 205/55 R16", " à 205/55 R16 selon la règle TNPF" and the
// season's tyres: what the count line and the no-result sentence say.
QString frmEquivalents::criterionWords(const QString &reference) const
{
    if (const auto *season = std::get_if<Season>(&criterion()))
        return QStringLiteral(" à %1 selon la règle TNPF des %2").arg(reference, fromUtf8(seasonTyres(*season)));
    return QStringLiteral(" à %1 de %2").arg(criterionName(criterion()), reference);
}

void frmEquivalents::showSizes(const TyreSize &left, const TyreSize &right)
{
    showSizes(markedTyre(left), right);
}

void frmEquivalents::showSizes(const MarkedTyre &left, const TyreSize &right)
{
    const bool rightMoved = right != m_right;
    m_left = left.size;
    m_leftMarking = left.marking;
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
    sizeList->setFocus();
}

// A new left-hand size makes a new list, which starts at its top; a new
// right-hand size alone (a row chosen, or the right-hand bars moved) marks
// its row, so that the keys go on from the choice.
void frmEquivalents::follow(bool rightMoved)
{
    if (m_left != m_reference || m_leftMarking != m_referenceMarking || m_model->rowCount() == 0) {
        search(m_left);
        showTop();
    } else if (rightMoved) {
        markRightColumn();
    }
    tyrePicture->setTyres(figuresOf(m_left), figuresOf(m_right));
}

void frmEquivalents::search(const TyreSize &reference)
{
    m_referenceMarking = reference == m_left ? m_leftMarking : markedTyre(reference).marking;
    m_reference = reference;
    m_model->setSizes(
        findEquivalents(m_tables, reference, criterion(), sizeSet()), m_referenceMarking, sidewallSeason(criterion()));
    offerWheelSizes();
    referenceLabel->setText(
        fromUtf8(sideTyreTitle(LeftColumn)) + QStringLiteral("\u00A0: ") + fromUtf8(sizeText(reference)));
    showResults();
}

// Only the rims that give at least one size, and the one chosen, which then
// gives none and says so.
void frmEquivalents::offerWheelSizes()
{
    std::vector<bool> found(static_cast<std::size_t>(m_tables.wheelSizes.upperBound()) + 1, false);
    for (int row = 0; row < m_model->rowCount(); ++row)
        found[static_cast<std::size_t>(m_model->sizeAt(row).tyre.size.wheelSizePosition)] = true;
    const QVariant chosen = wheelSizeChoice->currentData();
    const QSignalBlocker held(wheelSizeChoice);
    while (wheelSizeChoice->count() > 1)
        wheelSizeChoice->removeItem(1);
    for (Position p = m_tables.wheelSizes.lowerBound(); p <= m_tables.wheelSizes.upperBound(); ++p) {
        if (found[static_cast<std::size_t>(p)] || chosen.toInt() == p)
            wheelSizeChoice->addItem(fromUtf8(wheelSizeText(m_tables.wheelSizes(p))), p);
    }
    wheelSizeChoice->setCurrentIndex(std::max(0, wheelSizeChoice->findData(chosen)));
}

// Why an empty list is empty, or what else to try; empty when nothing is
// left to try.
QString frmEquivalents::noResultAdvice() const
{
    const bool oneRim = m_filter->wheelSize() != EquivalentsFilter::allWheelSizes;
    const bool rule = std::holds_alternative<Season>(criterion());
    QString advice;
    if (rule && !isPassengerSize(m_reference)) {
        advice = QStringLiteral(" La règle TNPF n’est pas applicable\u00A0: elle ne vaut que pour les pneus "
                                "de tourisme, pas pour les pneus d’utilitaires des jantes de %1.")
                     .arg(fromUtf8(lightTruckWheelSizesText(decimalSeparator())));
    } else {
        QStringList tries;
        if (criterion() == EquivalenceCriterion(Season::Summer))
            tries << QStringLiteral("la règle des %1").arg(fromUtf8(seasonTyres(Season::Winter)));
        if (rule)
            tries << QStringLiteral("une tolérance");
        else if (criterion() != criteria.back())
            tries << QStringLiteral("une tolérance plus large");
        if (oneRim)
            tries << QStringLiteral("toutes les jantes");
        if (sizeSet() == SizeSet::Etrto)
            tries << QStringLiteral("toutes les dimensions des tables");
        if (!tries.isEmpty()) {
            const QString last = tries.takeLast();
            advice = QStringLiteral(" Essayez ")
                + (tries.isEmpty() ? last : tries.join(QStringLiteral(", ")) + QStringLiteral(" ou ") + last)
                + QLatin1Char('.');
        }
    }
    return advice;
}

void frmEquivalents::showResults()
{
    const int count = m_filter->rowCount();
    const QString reference = fromUtf8(sizeText(m_reference));
    const bool oneRim = m_filter->wheelSize() != EquivalentsFilter::allWheelSizes;
    const QString rim = oneRim ? QStringLiteral(" en ") + wheelSizeChoice->currentText() : QString();
    const bool rule = std::holds_alternative<Season>(criterion());
    const QString within = rim + (rule ? QStringLiteral(" équivalentes") : QString()) + criterionWords(reference);
    // The box says when every size of the tables is searched; unticked, the
    // line says what the copy and the PDF say.
    const QString among = sizeSet() == SizeSet::Etrto ? fromUtf8(sizeSetWords(SizeSet::Etrto)) : QString();
    if (count == 0) {
        noResultLabel->setText(
            QStringLiteral("Aucune autre dimension%1 n’est%2%3.")
                .arg(rim, rule ? QStringLiteral(" équivalente") : QString(), criterionWords(reference))
            + noResultAdvice());
        resultPages->setCurrentWidget(noResultLabel);
        countLabel->clear();
        fitMinimumHeight();
        return;
    }
    resultPages->setCurrentWidget(sizeList);
    sizeList->fitColumns();
    // The stack in between keeps the list's old width until told.
    resultPages->updateGeometry();
    // Every column in view: wider where the screen has room, never over the
    // window it stands beside.
    if (m_sized && isVisible()) {
        layout()->activate();
        widenBeside(this, parentWidget(), sizeHint().width());
    }
    const QString found = count == 1 ? QStringLiteral("1 dimension") : QStringLiteral("%1 dimensions").arg(count);
    // Sorted by a column, the closest is no longer first.
    const bool closestFirst = sizeList->horizontalHeader()->sortIndicatorSection() < 0;
    m_found
        = found + within + among + (closestFirst ? QStringLiteral(", la plus proche en tête.") : QStringLiteral("."));
    sizeList->setAccessibleDescription(found + within + among);
    showChoice();
}

// One row chosen is compared in the right-hand column or on a sheet;
// several go on one sheet, as many as it holds: more are said to be too
// many, never left out unsaid.
void frmEquivalents::showChoice()
{
    const std::size_t chosen = chosenSizes().size();
    sheetButton->setEnabled(chosen >= 1 && chosen <= maximumCandidates);
    selectionSheetAction->setEnabled(sheetButton->isEnabled());
    if (m_filter->rowCount() == 0)
        return;
    QString choice;
    if (chosen > maximumCandidates)
        choice = QStringLiteral(" %1 dimensions choisies\u00A0: une fiche en propose au plus %2, Ctrl+clic en retire "
                                "une.")
                     .arg(chosen)
                     .arg(maximumCandidates);
    else if (chosen > 1)
        choice = QStringLiteral(" %1 dimensions choisies\u00A0: %2 ou «\u00A0%3\u00A0» pour la fiche qui les "
                                "propose.")
                     .arg(chosen)
                     .arg(keysText(selectionSheetKeys), fromUtf8(comparisonTitle));
    else
        choice = QStringLiteral(" Double-clic ou Entrée\u00A0: la comparer dans la colonne de %1.")
                     .arg(fromUtf8(tyreSide(RightColumn)));
    countLabel->setText(m_found + choice);
    fitMinimumHeight();
}

std::vector<TyreSize> frmEquivalents::chosenSizes() const
{
    QModelIndexList rows = sizeList->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    std::vector<TyreSize> sizes;
    for (const QModelIndex &row : std::as_const(rows))
        sizes.push_back(m_model->sizeAt(m_filter->mapToSource(row).row()).tyre.size);
    return sizes;
}

void frmEquivalents::showListMenu(const QPoint &at)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("listMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(selectionSheetAction);
    QList<QAction *> windows = actions();
    windows.removeAll(selectionSheetAction);
    if (!windows.isEmpty()) {
        menu->addSeparator();
        menu->addActions(windows);
    }
    menu->popup(sizeList->viewport()->mapToGlobal(at));
    // From the keyboard, Enter chooses the first entry.
    menu->setActiveAction(selectionSheetAction);
}

void frmEquivalents::requestSheet()
{
    const std::vector<TyreSize> sizes = chosenSizes();
    // The sheet follows the rule the list was drawn up by, summer by default.
    const auto *rule = std::get_if<Season>(&criterion());
    const Season season = rule ? *rule : Season::Summer;
    if (sizes.size() == 1)
        emit sheetRequested(sizes.front(), season);
    else if (!sizes.empty() && sizes.size() <= maximumCandidates)
        emit candidatesRequested(sizes, season);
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
    sizeList->scrollToTop();
    if (m_filter->rowCount() > 0)
        sizeList->selectionModel()->setCurrentIndex(
            m_filter->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        sizeList->selectionModel()->clear();
}

// The row of the size in the right-hand column, if listed, is the current
// one: after a choice it stays marked, and the keys go on from there.
void frmEquivalents::markRightColumn()
{
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const QModelIndex index = m_filter->index(row, 0);
        if (m_model->sizeAt(m_filter->mapToSource(index).row()).tyre.size == m_right) {
            sizeList->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            sizeList->scrollTo(index);
            return;
        }
    }
    // No current row either: Enter must not put an unmarked, stale row into
    // the right-hand column.
    sizeList->selectionModel()->clear();
}

SizeSet frmEquivalents::sizeSet() const
{
    return allSizesBox->isChecked() ? SizeSet::Tables : SizeSet::Etrto;
}

SheetContent frmEquivalents::content() const
{
    EquivalentsList list{{m_reference, m_referenceMarking}, criterion(), sizeSet(), {}};
    for (int row = 0; row < m_filter->rowCount(); ++row)
        list.rows.push_back(m_model->sizeAt(m_filter->mapToSource(m_filter->index(row, 0)).row()));
    return documentContent(
        equivalentsDocument(list, decimalSeparator()), fromUtf8(equivalentsTitle(list.original)), QDate::currentDate());
}

void frmEquivalents::copyList() const
{
    QGuiApplication::clipboard()->setText(sheetLines(content()).join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void frmEquivalents::saveAsPdf()
{
    saveToChosenPdf(this, m_chooseFile,
        suggestedFile(QStringLiteral("equivalences-%1.pdf").arg(fromUtf8(sizeText(m_reference)))),
        QStringLiteral("La liste"), [this](const QString &path) { return writeSheetPdf(path, content()); });
}

void frmEquivalents::print()
{
    printOnChosenPrinter(this, m_choosePrinter, QStringLiteral("La liste"),
        [this](QPrinter &printer) { return printSheet(printer, content()); });
}

void frmEquivalents::setWindowsHint(const QString &hint)
{
    sizeList->setToolTip(hint + QStringLiteral("\n%1\u00A0: copier la liste").arg(keysText(QKeySequence::Copy))
        + QStringLiteral("\nCtrl+clic, Maj+clic\u00A0: plusieurs lignes, jusqu’à %1\n%2\u00A0: fiche pour la sélection")
              .arg(maximumCandidates)
              .arg(keysText(selectionSheetKeys)));
}

} // namespace tyrecompare
