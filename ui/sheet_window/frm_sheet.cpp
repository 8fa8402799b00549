// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_sheet.h"

#include "colours.h"
#include "core_text.h"
#include "equivalent_sizes.h"
#include "example_field.h"
#include "inputs.h"
#include "labelled_fields_layout.h"
#include "number_text.h"
#include "output_dialogs.h"
#include "reader_text.h"
#include "screen_placement.h"
#include "sheet_document.h"
#include "sheet_output.h"
#include "tyre_content.h"
#include "tyre_marking.h"
#include "window_shortcuts.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tyrecompare {

namespace {

// Each zoom step, and how far the zoom goes, in logical pixels per point.
constexpr qreal zoomStep = 1.25;
constexpr qreal smallestScale = 0.4;
constexpr qreal largestScale = 4;

// The placard's pressure fields: the front axle's under the original's
// column, the rear's under the replacement's.
QString axleName(SizeColumn column)
{
    return fromUtf8(axleWord(column));
}

// A handout field as the page names it, for its label, its spoken name and
// its tooltip.
QString handoutName(HandoutField field)
{
    return fromUtf8(handoutTerms[field].label);
}

// What each field takes, for its tooltip; a marking's example in the size
// of the tyre shown, to be copied. The right-hand column may list the tyres
// a fitter proposes, whose rims only the command line takes, one per tyre.
QString markingTip(SizeColumn column, const TyreMarking &shown)
{
    const QString several = column == LeftColumn
        ? QString()
        : QStringLiteral("\u00A0; jusqu’à %1 pneus proposés séparés par «\u00A0;\u00A0», comme 225/45 R17 ; 215/50 R17")
              .arg(maximumCandidates);
    return QStringLiteral("Ce qui est écrit sur le flanc, par exemple %1 ou 225/45 ZR17 94W XL%2\u00A0; "
                          "Entrée pour l’appliquer")
        .arg(fromUtf8(exampleMarkingText(shown)), several);
}

QString wheelExample(SizeColumn column)
{
    return column == LeftColumn ? QStringLiteral("6.5Jx16 ET46") : QStringLiteral("7.5Jx17 ET45");
}

QString rimTip(SizeColumn column)
{
    return QStringLiteral("La jante, largeur J x diamètre ET déport, par exemple %1\u00A0; les deux jantes données, la "
                          "fiche dit où vont les bords%2")
        .arg(wheelExample(column),
            column == LeftColumn ? QString()
                                 : QStringLiteral("\u00A0; plusieurs pneus proposés, leurs jantes se donnent en ligne "
                                                  "de commande, une par pneu (--rim)"));
}

// `pressures`: the range the reader takes.
QString pressureTip(SizeColumn column, const QString &pressures)
{
    return QStringLiteral(
        "La pression %1 que la plaque du véhicule donne pour %2, en bar, %3 ; la fiche donne celle %4 "
        "pour la même charge%5")
        .arg(axleName(column), fromUtf8(theTyre(LeftColumn)), pressures, fromUtf8(ofTheTyre(RightColumn)),
            column == RightColumn ? QStringLiteral(" (vide : celle de l’avant)") : QString());
}

// Who the sheet is for: printed in its head, never saved.
QString handoutTip(HandoutField field)
{
    return QStringLiteral("%1, imprimé en tête de la fiche, au plus %2 caractères\u00A0; rien n’est enregistré")
        .arg(handoutName(field))
        .arg(handoutFieldLimit);
}

// The window's own keys, which its tooltips name with the platform's Save,
// Print and zoom keys.
constexpr QKeyCombination previewKeys = Qt::CTRL | Qt::SHIFT | Qt::Key_P;
constexpr QKeyCombination fitPageKeys = Qt::CTRL | Qt::Key_0;

// A strip of each side margin stays, so that the page still reads as one.
constexpr qreal shownSideMargin = sheetMarginPoints - 8;

// What the right-hand column holds once it lists several tyres.
const QString proposedTitle = QStringLiteral("Pneus proposés");

// How the window names a tyre's size, an inch size as it is written.
QString shownSize(const SheetTyre &tyre)
{
    return fromUtf8(tyre.marking.flotation ? sizeDesignationText(tyre.marking) : sizeText(tyre.size));
}

} // namespace

qreal SheetPreview::shownWidth()
{
    return a4Points.width() - 2 * shownSideMargin;
}

QRectF SheetPreview::shownPart() const
{
    return QRectF(shownSideMargin, 0, shownWidth(), layout().pageSize().height());
}

const SheetLayout &SheetPreview::layout() const
{
    if (!m_layout || m_layoutDpi != logicalDpiY()) {
        m_layout.emplace(m_content, *this, false);
        m_layoutDpi = logicalDpiY();
    }
    return *m_layout;
}

SheetPreview::SheetPreview(QWidget *parent)
    : QWidget(parent)
{
    installAccessibility();
    setAccessibleName(fromUtf8(comparisonTitle));
    // Tab reaches the page, so that a screen reader reads it from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
}

void SheetPreview::setContent(const SheetContent &content)
{
    // The page read as text, for screen readers only when one listens: it is
    // worth a tenth of a refresh.
    const bool heard = QAccessible::isActive();
    const QString before = heard ? documentText() : QString();
    m_content = content;
    m_layout.reset();
    // The page's height follows the sheet, once the changes at hand are
    // all made.
    if (!m_resizePending) {
        m_resizePending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_resizePending = false;
                resize(sizeHint());
            },
            Qt::QueuedConnection);
    }
    if (heard)
        announceTextChange(this, before, documentText());
    update();
}

QString SheetPreview::documentText() const
{
    return sheetLines(m_content).join(QLatin1Char('\n'));
}

QList<AccessibleTable> SheetPreview::documentTables() const
{
    QList<AccessibleTable> tables;
    const std::vector<SheetSection> &sections = m_content.document.sections;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const auto *summary = std::get_if<SummarySection>(&sections[s]);
        if (!summary)
            continue;
        AccessibleTable table;
        const auto *heading = s > 0 ? std::get_if<HeadingSection>(&sections[s - 1]) : nullptr;
        table.name = heading ? fromUtf8(heading->text) : QString();
        for (const std::string &name : summary->heading)
            table.heading << fromUtf8(name);
        for (const SummaryRow &row : summary->rows) {
            QStringList cells;
            for (const std::string &cell : row.cells)
                cells << fromUtf8(cell);
            table.rows << cells;
        }
        // Each section is one block of the page, in the sections' order.
        const std::vector<SheetLayout::Block> &blocks = layout().blocks();
        if (s < blocks.size()) {
            const qreal unitsPerPoint = logicalDpiY() / 72.0;
            const QPointF origin = shownPart().topLeft() * unitsPerPoint;
            const qreal zoom = m_scale / unitsPerPoint;
            const QRectF &rect = blocks[s].rect;
            table.rect = QRectF((rect.topLeft() - origin) * zoom, rect.size() * zoom).toAlignedRect();
        }
        tables << table;
    }
    return tables;
}

void SheetPreview::setScale(qreal pixelsPerPoint)
{
    m_scale = pixelsPerPoint;
    resize(sizeHint());
    update();
}

QSize SheetPreview::sizeHint() const
{
    return (shownPart().size() * m_scale).toSize();
}

void SheetPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The page is laid out in the device's logical units at its dots per
    // inch, as the fonts are; the painter then scales it to the zoom. On a
    // scaled screen it is drawn at the device's own pixels.
    const SheetLayout &page = layout();
    const qreal unitsPerPoint = logicalDpiY() / 72.0;
    painter.scale(m_scale / unitsPerPoint, m_scale / unitsPerPoint);
    painter.translate(-shownPart().topLeft() * unitsPerPoint);
    page.paintPage(painter, 0);
    if (hasFocus()) {
        painter.resetTransform();
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void SheetPreview::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    // A notch is 120 eighths of a degree.
    if (const int steps = event->angleDelta().y() / 120; steps != 0)
        emit zoomRequested(steps);
    event->accept();
}

frmSheet::frmSheet(QWidget *parent)
    : QDialog(parent)
    , m_decimalSeparator(userDecimalSeparator())
    , m_chooseFile([](QWidget *window, const QString &suggested) {
        return askPdfFile(window, QStringLiteral("Enregistrer la fiche en PDF"), suggested);
    })
    , m_choosePrinter([](QWidget *window, QPrinter &printer) {
        return askPrinter(window, QStringLiteral("Imprimer la fiche"), printer);
    })
    , m_showPreview([](QPrintPreviewDialog &dialog) { dialog.exec(); })
{
    setObjectName(QStringLiteral("frmSheet"));
    setWindowTitle(fromUtf8(comparisonTitle));
    setSizeGripEnabled(true);
    for (const SizeColumn c : {LeftColumn, RightColumn})
        firstTyre(c) = SheetTyre{markedTyre(SizeTables::filled().defaultSize())};
    createControls();
    nameFields();
    layOut();
    connectControls();
}

// A field of the tyres' grid, with an example of what it takes shown and
// the window's shortcuts let through; its row names it.
QLineEdit *frmSheet::createField(const QString &example)
{
    auto *field = new ExampleField(example, this);
    letWindowShortcutsThrough(field);
    return field;
}

void frmSheet::createControls()
{
    spacerField = new NumberField(spacerRule, this);
    m_fieldRows = fieldRows();
    createFields();
    typedLabel = new QLabel(this);
    typedLabel->setObjectName(QStringLiteral("typedLabel"));
    typedLabel->setTextFormat(Qt::PlainText);
    typedLabel->setWordWrap(true);
    typedLabel->hide();

    createChoicesAndPage();
}

// The rows' line fields, as each row describes them; a row may come with a
// field of another kind, as the spacer's number field.
void frmSheet::createFields()
{
    for (FieldRow &row : m_fieldRows) {
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            if (row.fields[c] || (c == RightColumn && !row.twoFields()))
                continue;
            QLineEdit *field = createField(row.examples[c]);
            if (row.maxLength > 0)
                field->setMaxLength(row.maxLength);
            row.fields[c] = field;
            if (row.kept)
                (this->*row.kept)[c] = field;
        }
    }
}

void frmSheet::createChoicesAndPage()
{
    winterBox = new QCheckBox(QStringLiteral("Pneus &%1 (M+S)").arg(fromUtf8(seasonWord(Season::Winter))), this);
    winterBox->setObjectName(QStringLiteral("winterBox"));
    m_winterTip = QStringLiteral("La règle TNPF des %1 admet aussi %2.")
                      .arg(fromUtf8(seasonTyres(Season::Winter)), fromUtf8(winterAllowance()));
    winterBox->setToolTip(m_winterTip);
    saveButton = new QPushButton(QStringLiteral("&Enregistrer en PDF…"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setToolTip(
        QStringLiteral("Enregistrer la fiche dans un fichier PDF (%1)").arg(keysText(QKeySequence::Save)));
    printButton = new QPushButton(QStringLiteral("&Imprimer…"), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    printButton->setToolTip(QStringLiteral("Imprimer la fiche (%1)").arg(keysText(QKeySequence::Print)));
    previewButton = new QPushButton(QStringLiteral("&Aperçu avant impression…"), this);
    previewButton->setObjectName(QStringLiteral("previewButton"));
    previewButton->setToolTip(
        QStringLiteral("Voir les pages telles qu’elles seront imprimées (%1)").arg(keysText(previewKeys)));
    // The buttons act on demand, never as the dialog's default on Enter.
    for (QPushButton *button : {saveButton, previewButton, printButton})
        button->setAutoDefault(false);
    pagePreview = new SheetPreview(this);
    pagePreview->setObjectName(QStringLiteral("pagePreview"));
    pageScroll = new QScrollArea(this);
    pageScroll->setObjectName(QStringLiteral("pageScroll"));
    pageScroll->setWidget(pagePreview);
    pageScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The page takes the focus, for the keys and screen readers, not its frame.
    pageScroll->setFocusPolicy(Qt::NoFocus);
    pageScroll->setBackgroundRole(QPalette::Dark);
    pageScroll->viewport()->installEventFilter(this);
}

std::vector<frmSheet::FieldRow> frmSheet::fieldRows()
{
    const std::array<QString, columnCount> whose = {fromUtf8(ofTheTyre(LeftColumn)), fromUtf8(ofTheTyre(RightColumn))};
    const auto pressure
        = [](SizeColumn c) { return QStringLiteral("Pression %1 de la plaque, en bar").arg(axleName(c)); };
    const QString pressures = fromUtf8(rangeText(pressureRule, viewOf(m_decimalSeparator)));
    return {
        {.name = QStringLiteral("markingField"),
            .spoken
            = {QStringLiteral("Marquage ") + whose[LeftColumn], QStringLiteral("Marquage ") + whose[RightColumn]},
            .label = QStringLiteral("&Marquage"),
            .tips = {markingTip(LeftColumn, firstTyre(LeftColumn).marking),
                markingTip(RightColumn, firstTyre(RightColumn).marking)},
            .read = [this](SizeColumn c, const Typed &typed) { return readMarking(c, typed[c]); },
            .kept = &frmSheet::markingField},
        {.name = QStringLiteral("rimField"),
            .spoken = {QStringLiteral("Jante ") + whose[LeftColumn], QStringLiteral("Jante ") + whose[RightColumn]},
            .label = QStringLiteral("&Jante"),
            .examples = {wheelExample(LeftColumn), wheelExample(RightColumn)},
            .tips = {rimTip(LeftColumn), rimTip(RightColumn)},
            .read = [this](SizeColumn c, const Typed &typed) { return readRim(c, typed[c]); },
            .kept = &frmSheet::rimField},
        // Under the replacement's wheel, which it moves out; the field holds
        // the last value its reader took.
        {.name = QStringLiteral("spacerField"),
            .spoken = {QStringLiteral("Cale sous chaque roue %1").arg(fromUtf8(tyreRole(RightColumn)))},
            .label = QStringLiteral("&Cale"),
            .holds = FieldRow::Replacement,
            .tips
            = {QStringLiteral("L’épaisseur d’une cale sous chaque roue %1, %2")
                    .arg(fromUtf8(tyreRole(RightColumn)), fromUtf8(rangeText(spacerRule, viewOf(m_decimalSeparator))))},
            .read =
                [this](SizeColumn, const Typed &) {
                    m_inputs.shared.spacer = spacerField->value();
                    return Refusal{spacerField->error()};
                },
            .fields = {spacerField}},
        // Per axle, not per tyre; the label beside each field names the
        // axle. Both fields read as the front axle's and, when it differs,
        // the rear's; the refusal names the axle.
        {
            .name = QStringLiteral("pressureField"),
            .spoken = {pressure(LeftColumn), pressure(RightColumn)},
            .label = QStringLiteral("&Pression (bar)"),
            .holds = FieldRow::EachAxle,
            // In the separator the rest of the window writes.
            .examples = {fromUtf8(generalText(2.2, viewOf(m_decimalSeparator))),
                fromUtf8(generalText(2.5, viewOf(m_decimalSeparator)))},
            .tips = {pressureTip(LeftColumn, pressures), pressureTip(RightColumn, pressures)},
            .read =
                [this](SizeColumn, const Typed &typed) {
                    const PlacardReading reading = readPlacardFields(typed[LeftColumn], typed[RightColumn]);
                    if (reading)
                        m_inputs.shared.placard = reading.placard;
                    return Refusal{fromUtf8(reading.error), true};
                },
        },
        // The handout on one line under the tyres'.
        handoutRow(ShopField, QStringLiteral("shopField"), 1, FieldRow::Across),
        handoutRow(CustomerField, QStringLiteral("customerField"), 1, FieldRow::Beside),
        handoutRow(VehicleField, QStringLiteral("vehicleField"), 0, FieldRow::Beside),
    };
}

// A handout field's row, its label the core's word with the letter Alt
// takes marked.
frmSheet::FieldRow frmSheet::handoutRow(
    HandoutField field, const QString &name, qsizetype letter, FieldRow::Holding holds)
{
    const QString words = handoutName(field);
    return {.name = name,
        .spoken = {words},
        .label = QString(words).insert(letter, QLatin1Char('&')),
        .holds = holds,
        .examples = {fromUtf8(handoutTerms[field].example)},
        .tips = {handoutTip(field)},
        .maxLength = static_cast<int>(handoutFieldLimit),
        .read = [this, field](SizeColumn, const Typed &typed) { return readHandout(field, typed[LeftColumn]); }};
}

void frmSheet::nameFields()
{
    for (const FieldRow &row : m_fieldRows) {
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            if (!row.fields[c])
                continue;
            row.fields[c]->setObjectName(row.twoFields() ? row.name + QString::number(c) : row.name);
            row.fields[c]->setAccessibleName(row.spoken[c]);
            row.fields[c]->setToolTip(row.tips[c]);
        }
    }
}

QGridLayout *frmSheet::layOutTyres()
{
    // The two tyres side by side, as on the page: the original on the left.
    auto *tyres = new QGridLayout;
    const std::array<QString, columnCount> headings
        = {fromUtf8(tyreTitle(LeftColumn)), fromUtf8(tyreTitle(RightColumn))};
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        auto *heading = new QLabel(headings[c], this);
        heading->setObjectName(QStringLiteral("headingLabel%1").arg(c));
        headingLabel[c] = heading;
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        tyres->addWidget(heading, 0, 1 + c);
    }
    int line = 0;
    QList<QWidget *> labels;
    LabelledFieldsLayout *across = nullptr;
    for (const FieldRow &row : m_fieldRows) {
        auto *label = new QLabel(row.label + QStringLiteral("\u00A0:"), this);
        label->setBuddy(row.fields[LeftColumn]);
        // The fields across the tyres go on one line while the width holds
        // them, then under each other, each label in the labels' column.
        if (row.holds == FieldRow::Across) {
            across = new LabelledFieldsLayout;
            across->addField(label, row.fields[LeftColumn]);
            tyres->addLayout(across, ++line, 0, 1, 3);
            continue;
        }
        if (row.holds == FieldRow::Beside) {
            across->addField(label, row.fields[LeftColumn]);
            continue;
        }
        tyres->addWidget(label, ++line, 0);
        labels << label;
        switch (row.holds) {
        case FieldRow::EachTyre:
            for (const SizeColumn c : {LeftColumn, RightColumn})
                tyres->addWidget(row.fields[c], line, 1 + c);
            break;
        case FieldRow::Replacement:
            tyres->addWidget(row.fields[LeftColumn], line, 1 + RightColumn, Qt::AlignLeft);
            break;
        case FieldRow::EachAxle: {
            auto *axles = new QHBoxLayout;
            for (const SizeColumn c : {LeftColumn, RightColumn}) {
                auto *axle = new QLabel(axleName(c), this);
                axle->setBuddy(row.fields[c]);
                axles->addWidget(axle);
                axles->addWidget(row.fields[c]);
            }
            // Across both tyres, so that a narrow window still shows their
            // examples; no wider than they ask.
            axles->addStretch(1);
            tyres->addLayout(axles, line, 1, 1, 2);
            break;
        }
        case FieldRow::Across:
        case FieldRow::Beside:
            break;
        }
    }
    if (across)
        across->alignWith(labels);
    tyres->setColumnStretch(1, 1);
    tyres->setColumnStretch(2, 1);
    return tyres;
}

void frmSheet::layOut()
{
    // The rule's box, then the outputs on a row of their own, so that the
    // window stays as narrow as the tyres' fields.
    auto *choices = new QVBoxLayout;
    choices->addWidget(winterBox);
    auto *outputs = new QHBoxLayout;
    outputs->addStretch();
    outputs->addWidget(saveButton);
    outputs->addWidget(previewButton);
    outputs->addWidget(printButton);
    choices->addLayout(outputs);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(layOutTyres());
    layout->addWidget(typedLabel);
    layout->addLayout(choices);
    layout->addWidget(pageScroll, 1);

    // The rows' fields as they read, left to right, then the choices, the
    // outputs and the page.
    std::vector<QWidget *> order;
    for (const FieldRow &row : m_fieldRows)
        for (QWidget *field : row.fields)
            if (field)
                order.push_back(field);
    order.insert(order.end(), {winterBox, saveButton, previewButton, printButton, pagePreview});
    for (std::size_t w = 1; w < order.size(); ++w)
        setTabOrder(order[w - 1], order[w]);
}

void frmSheet::connectControls()
{
    // A field is read when left, a number field when it takes a value or
    // refuses one, which leaves the page as it was and says why.
    for (const FieldRow &row : m_fieldRows) {
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            const auto read = [this, tyre = row.holds == FieldRow::EachTyre ? std::optional(c) : std::nullopt] {
                readFields(tyre);
            };
            if (auto *line = qobject_cast<QLineEdit *>(row.fields[c]))
                connect(line, &QLineEdit::editingFinished, &m_listening, read);
            if (auto *number = qobject_cast<NumberField *>(row.fields[c])) {
                connect(number, &QDoubleSpinBox::valueChanged, &m_listening, read);
                connect(number, &NumberField::errorChanged, &m_listening, read);
            }
        }
    }
    connect(winterBox, &QCheckBox::toggled, &m_listening, [this] { readSeason(); });
    connect(saveButton, &QPushButton::clicked, &m_listening, [this] { saveAsPdf(); });
    connect(printButton, &QPushButton::clicked, &m_listening, [this] { print(); });
    connect(previewButton, &QPushButton::clicked, &m_listening, [this] { previewPrint(); });
    connect(new QShortcut(previewKeys, this), &QShortcut::activated, &m_listening, [this] { previewPrint(); });
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, &m_listening, [this] { saveAsPdf(); });
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, &m_listening, [this] { print(); });
    connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, &m_listening, [this] { zoomIn(); });
    // Ctrl+= too: on many keyboards "+" needs Shift.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), this), &QShortcut::activated, &m_listening,
        [this] { zoomIn(); });
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, &m_listening, [this] { zoomOut(); });
    connect(new QShortcut(fitPageKeys, this), &QShortcut::activated, &m_listening, [this] { fitPage(); });
    connect(pagePreview, &SheetPreview::zoomRequested, &m_listening,
        [this](int steps) { zoomBy(std::pow(zoomStep, steps)); });
}

void frmSheet::zoomIn()
{
    zoomBy(zoomStep);
}

void frmSheet::zoomOut()
{
    zoomBy(1 / zoomStep);
}

void frmSheet::zoomBy(qreal factor)
{
    m_fitted = false;
    pagePreview->setScale(std::clamp(pagePreview->scale() * factor, smallestScale, largestScale));
}

void frmSheet::fitPage()
{
    m_fitted = true;
    fitScale();
}

void frmSheet::fitScale()
{
    if (!m_fitted)
        return;
    // The width the page has, less a scroll bar where the page is taller
    // than the room: it always is at a readable scale.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pageScroll);
    const int width = pageScroll->maximumViewportSize().width() - bar;
    pagePreview->setScale(std::max(SheetPreview::readableScale, width / SheetPreview::shownWidth()));
}

bool frmSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pageScroll->viewport() && event->type() == QEvent::Resize)
        fitScale();
    return QDialog::eventFilter(watched, event);
}

void frmSheet::showSizes(const TyreSize &left, const TyreSize &right)
{
    showTyres(markedTyre(left), markedTyre(right));
}

// Tyres from the main window: a tyre it has not given before takes the
// place of what was typed here (a marking of another size was another
// tyre's); one given again leaves what was typed since.
void frmSheet::showTyres(const MarkedTyre &left, const MarkedTyre &right)
{
    const std::array<MarkedTyre, columnCount> tyres = {left, right};
    bool changed = m_content.document.sections.empty();
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        TyreFields &fields = m_tyreFields[c];
        if (fields.given == tyres[c])
            continue;
        fields.given = tyres[c];
        // Another tyre from the main window fills an emptied field, and
        // takes the place of the tyres proposed.
        if (fields.emptied) {
            fields.emptied = false;
            changed = true;
        }
        const bool wereSeveral = columnTyres(c).size() > 1;
        if (tyres[c] == firstTyre(c) && !wereSeveral)
            continue;
        // The tyre given, on the wheel typed here.
        holdTyres(c, {&tyres[c], 1});
        SheetTyre &shown = firstTyre(c);
        // The rim typed, refused beside several tyres, is read for this one.
        if (wereSeveral) {
            rereadRim(c);
        } else if (shown.wheel && !sameDiameter(*shown.wheel, shown.marking.size)) {
            // A wheel of the old diameter no longer takes the tyre, and its
            // field says so.
            refusalOf(rimField[c])
                = {fromUtf8(diameterMismatchText(*shown.wheel, shown.marking.size, viewOf(m_decimalSeparator)))};
            shown.wheel.reset();
        }
        refusalOf(markingField[c]) = {};
        changed = true;
    }
    showErrors();
    // A field that still reads as its tyres keeps what was typed, the DOT
    // code and every spelling with it; an emptied one stays so.
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const TyresReading typed = readSheetTyres(markingField[c]->text().toStdString(), SizeTables::filled());
        std::vector<TyreMarking> read, shown;
        for (const MarkedTyre &tyre : typed.tyres)
            read.push_back(tyre.marking);
        for (const SheetTyre &tyre : columnTyres(c))
            shown.push_back(tyre.marking);
        if (!m_tyreFields[c].emptied && refusalOf(markingField[c]).sentence.isEmpty() && !(typed && read == shown))
            markingField[c]->setText(columnText(c));
    }
    if (changed)
        refresh();
}

void frmSheet::swapTyres()
{
    std::swap(firstTyre(LeftColumn), firstTyre(RightColumn));
    std::swap(m_tyreFields[LeftColumn], m_tyreFields[RightColumn]);
    // Each tyre's fields go with it, with what they refused.
    for (FieldRow &row : m_fieldRows) {
        if (row.holds != FieldRow::EachTyre)
            continue;
        auto *left = qobject_cast<QLineEdit *>(row.fields[LeftColumn]);
        auto *right = qobject_cast<QLineEdit *>(row.fields[RightColumn]);
        const QString text = left->text();
        left->setText(right->text());
        right->setText(text);
        std::swap(row.refused[LeftColumn], row.refused[RightColumn]);
    }
    // With several tyres proposed, the first changes places with the
    // original; the others stay proposed. The fields then say what they
    // hold, and the rims are read again for their new tyres.
    if (several()) {
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            refusalOf(markingField[c]) = {};
            markingField[c]->setText(columnText(c));
            rereadRim(c);
        }
    }
    showErrors();
    refresh();
}

// A tyre's field left reads that tyre's rows, any other field all the rows
// but the tyres'; in the rows' order, so that a rim is read for the
// marking read before it.
void frmSheet::readFields(std::optional<SizeColumn> tyre)
{
    const SizeColumn column = tyre.value_or(LeftColumn);
    // A field left as it was, as when the focus only passes through, makes
    // the page again for nothing.
    const CandidatesInputs before = m_inputs;
    const SheetTyre tyreBefore = firstTyre(column);
    const bool emptiedBefore = m_tyreFields[column].emptied;
    for (FieldRow &row : m_fieldRows) {
        if ((row.holds == FieldRow::EachTyre) != tyre.has_value())
            continue;
        Typed typed;
        for (const SizeColumn c : {LeftColumn, RightColumn})
            if (const auto *line = qobject_cast<const QLineEdit *>(row.fields[c]))
                typed[c] = line->text().toStdString();
        row.refusal(column) = row.read(column, typed);
    }
    // The note line follows the tyre read.
    showErrors();
    if (m_inputs == before && m_tyreFields[column].emptied == emptiedBefore)
        return;
    // The main window moves its bars, keeps the marking and comes back with
    // the tyre; its tables have no inch size, for which it keeps its own.
    // Several tyres proposed are the sheet's alone.
    const SheetTyre &shown = firstTyre(column);
    const bool oneTyped = tyre && !m_tyreFields[column].emptied && columnTyres(column).size() == 1
        && refusalOf(markingField[column]).sentence.isEmpty();
    if (oneTyped && !shown.marking.flotation
        && !(tyreBefore.size == shown.size && tyreBefore.marking == shown.marking && before.candidates.size() == 1))
        emit tyreTyped(column, shown);
    refresh();
}

// Emptied, the field leaves the page to the other tyre; both emptied, the
// second is refused as the reader refuses an empty marking, and so is the
// original's beside several tyres proposed, which need it.
frmSheet::Refusal frmSheet::readMarking(SizeColumn column, const std::string &marking)
{
    TyreFields &fields = m_tyreFields[column];
    const SizeColumn other = column == LeftColumn ? RightColumn : LeftColumn;
    fields.emptied = blank(marking) && !m_tyreFields[other].emptied && columnTyres(other).size() == 1;
    // Every size a sheet takes, the inch sizes with the tables' ones; on
    // the right, the tyres proposed.
    std::vector<MarkedTyre> typed;
    std::string error;
    bool named = false;
    if (fields.emptied) {
    } else if (column == LeftColumn) {
        TyreReading reading = readSheetTyre(marking, SizeTables::filled());
        if (reading)
            typed.push_back(*reading.tyre);
        error = std::move(reading.error);
    } else if (const TyresReading reading = readSheetTyres(marking, SizeTables::filled()); !reading) {
        // Among several, the refusal says which tyre it is about.
        named = marking.find(';') != std::string::npos;
        error = named ? candidateName(reading.refused) + " : " + afterColon(reading.error) : reading.error;
    } else if (reading.tyres.empty()) {
        // Nothing but separators.
        error = readSheetTyre(marking, SizeTables::filled()).error;
    } else if (const std::string refusal = candidateCountRefusal(reading.tyres.size()); !refusal.empty()) {
        named = true;
        error = refusal;
    } else {
        typed = reading.tyres;
    }
    // An emptied field leaves its column the first tyre alone.
    if (fields.emptied)
        holdTyres(column, std::vector<MarkedTyre>{firstTyre(column)});
    else if (!typed.empty())
        holdTyres(column, typed);
    return {fromUtf8(error), named};
}

// A rim that cannot be taken leaves the page with the wheel it last read,
// while that one still takes the tyre.
frmSheet::Refusal frmSheet::readRim(SizeColumn column, const std::string &rim)
{
    SheetTyre &tyre = firstTyre(column);
    if (tyre.wheel && !sameDiameter(*tyre.wheel, tyre.marking.size))
        tyre.wheel.reset();
    if (blank(rim)) {
        tyre.wheel.reset();
        return {};
    }
    if (columnTyres(column).size() > 1) {
        // One rim for several tyres would be a guess for all but one.
        tyre.wheel.reset();
        return {QStringLiteral("une jante ne va qu’à un pneu\u00A0: videz ce champ, ou donnez en ligne de commande "
                               "une jante par pneu proposé, par exemple --rim 7.5Jx17ET45.")};
    }
    const WheelReading wheel = readWheelFor(rim, tyre.marking.size, viewOf(m_decimalSeparator));
    if (!wheel)
        return {fromUtf8(wheel.error)};
    tyre.wheel = wheel.wheel;
    return {};
}

void frmSheet::rereadRim(SizeColumn column)
{
    refusalOf(rimField[column]) = readRim(column, rimField[column]->text().toStdString());
}

std::span<const SheetTyre> frmSheet::columnTyres(SizeColumn column) const
{
    if (column == LeftColumn)
        return {&m_inputs.shared.tyres[LeftColumn], 1};
    return m_inputs.candidates;
}

SheetTyre &frmSheet::firstTyre(SizeColumn column)
{
    return column == LeftColumn ? m_inputs.shared.tyres[LeftColumn] : m_inputs.candidates.front();
}

void frmSheet::holdTyres(SizeColumn column, std::span<const MarkedTyre> tyres)
{
    static_cast<MarkedTyre &>(firstTyre(column)) = tyres.front();
    // Only the tyres proposed are ever several.
    if (column == RightColumn) {
        m_inputs.candidates.resize(1);
        for (const MarkedTyre &tyre : tyres.subspan(1))
            static_cast<MarkedTyre &>(m_inputs.candidates.emplace_back()) = tyre;
    }
}

QString frmSheet::columnText(SizeColumn column) const
{
    QStringList markings;
    for (const SheetTyre &tyre : columnTyres(column))
        markings << fromUtf8(markingText(tyre.marking));
    return markings.join(fromUtf8(tyresSeparator));
}

void frmSheet::showCandidates(const std::vector<MarkedTyre> &tyres)
{
    if (tyres.empty())
        return;
    m_tyreFields[RightColumn].emptied = false;
    // Never more on the page than it holds; the field says so.
    holdTyres(RightColumn, std::span(tyres).first(std::min(tyres.size(), maximumCandidates)));
    refusalOf(markingField[RightColumn]) = {fromUtf8(candidateCountRefusal(tyres.size())), true};
    markingField[RightColumn]->setText(columnText(RightColumn));
    // The list read from its first tyre, the field narrower than it.
    markingField[RightColumn]->home(false);
    rereadRim(RightColumn);
    showErrors();
    refresh();
}

void frmSheet::nameWhatIsShown()
{
    const std::size_t shown = aloneColumn() ? 1 : m_inputs.candidates.size();
    headingLabel[RightColumn]->setText(shown > 1 ? proposedTitle : fromUtf8(tyreTitle(RightColumn)));
    markingField[RightColumn]->setAccessibleName(shown > 1
            ? QStringLiteral("Marquages des pneus proposés, séparés par des points-virgules")
            : QStringLiteral("Marquage ") + fromUtf8(ofTheTyre(RightColumn)));
    for (const SizeColumn c : {LeftColumn, RightColumn})
        markingField[c]->setToolTip(markingTip(c, firstTyre(c).marking));
    const QString title = fromUtf8(comparisonTitle);
    setWindowTitle(shown > 1 ? QStringLiteral("%1 — %2 pneus proposés").arg(title).arg(shown) : title);
}

// Each field read alone; one that cannot be read keeps the page as it was.
frmSheet::Refusal frmSheet::readHandout(HandoutField field, const std::string &text)
{
    std::string &held = m_inputs.shared.handout.text[field];
    if (blank(text)) {
        held.clear();
        return {};
    }
    const HandoutReading reading = readHandoutField(text, field, handoutTerms[field].label);
    if (!reading)
        return {fromUtf8(reading.error), true};
    held = *reading.text;
    return {};
}

void frmSheet::readSeason()
{
    m_inputs.shared.season = winterBox->isChecked() ? Season::Winter : Season::Summer;
    refresh();
}

std::optional<SizeColumn> frmSheet::aloneColumn() const
{
    if (m_tyreFields[LeftColumn].emptied)
        return RightColumn;
    if (m_tyreFields[RightColumn].emptied)
        return LeftColumn;
    return std::nullopt;
}

frmSheet::Refusal &frmSheet::refusalOf(const QWidget *field)
{
    for (FieldRow &row : m_fieldRows)
        for (const SizeColumn c : {LeftColumn, RightColumn})
            if (row.fields[c] == field)
                return row.refusal(c);
    Q_UNREACHABLE();
}

// Each field says its refusal to a screen reader; a tyre's field also turns
// red.
void frmSheet::markRefusedFields()
{
    for (const FieldRow &row : m_fieldRows) {
        for (const SizeColumn c : {LeftColumn, RightColumn}) {
            if (!row.fields[c])
                continue;
            const QString &refusal = row.refusal(c).sentence;
            row.fields[c]->setAccessibleDescription(refusal);
            if (row.holds != FieldRow::EachTyre)
                continue;
            QPalette palette = row.fields[c]->palette();
            palette.setColor(QPalette::Text, refusal.isEmpty() ? QPalette().color(QPalette::Text) : errorRed);
            row.fields[c]->setPalette(palette);
        }
    }
}

void frmSheet::showErrors()
{
    QStringList errors;
    const auto list = [&errors](const Refusal &refusal, const QString &heading) {
        if (!refusal.sentence.isEmpty())
            errors << (refusal.named ? refusal.sentence : heading + refusal.sentence);
    };
    // Each tyre's refusals together, after its title; then the others',
    // after their label's words.
    const std::array<QString, columnCount> whose = {fromUtf8(tyreTitle(LeftColumn)) + QStringLiteral("\u00A0: "),
        (several() ? proposedTitle : fromUtf8(tyreTitle(RightColumn))) + QStringLiteral("\u00A0: ")};
    for (const SizeColumn c : {LeftColumn, RightColumn})
        for (const FieldRow &row : m_fieldRows)
            if (row.holds == FieldRow::EachTyre)
                list(row.refused[c], whose[c]);
    for (const FieldRow &row : m_fieldRows)
        if (row.holds != FieldRow::EachTyre)
            list(row.refusal(LeftColumn), QString(row.label).remove(QLatin1Char('&')) + QStringLiteral("\u00A0: "));
    markRefusedFields();
    // Not an error: what the main window does not follow.
    QStringList notes;
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const TyreMarking &marking = firstTyre(c).marking;
        if (!m_tyreFields[c].emptied && marking.flotation)
            notes << whose[c]
                    + QStringLiteral("%1 est une dimension en pouces, hors des tables de la fenêtre principale, qui "
                                     "garde la sienne.")
                          .arg(fromUtf8(tyrecompare::quoted(sizeDesignationText(marking))));
    }
    QPalette palette = typedLabel->palette();
    palette.setColor(QPalette::WindowText, errors.isEmpty() ? QPalette().color(QPalette::WindowText) : errorRed);
    typedLabel->setPalette(palette);
    typedLabel->setText((errors + notes).join(QLatin1Char('\n')));
    typedLabel->setVisible(!errors.isEmpty() || !notes.isEmpty());
}

void frmSheet::setSeason(Season season)
{
    if (winterBox->isEnabled())
        winterBox->setChecked(season == Season::Winter);
    else
        m_winterChosen = season == Season::Winter;
}

void frmSheet::refresh()
{
    // The replacement's marking may decide the rule before the page is made.
    followWinterMarking();
    const QDate today = QDate::currentDate();
    m_inputs.shared.day = coreDay(today);
    // The sheet and its title as the command line makes them.
    if (const std::optional<SizeColumn> alone = aloneColumn())
        m_content = tyreContent(firstTyre(*alone), m_inputs.shared.handout, viewOf(m_decimalSeparator), today);
    else
        m_content = candidatesContent(m_inputs, viewOf(m_decimalSeparator));
    nameWhatIsShown();
    pagePreview->setContent(m_content);
    emit contentChanged();
}

// A replacement marked M+S or 3PMSF is a winter tyre: the box says so and
// cannot say otherwise; the user's own choice comes back with another tyre.
void frmSheet::followWinterMarking()
{
    const TyreMarking &replacement = firstTyre(RightColumn).marking;
    const bool marked = replacement.winter();
    if (marked == !winterBox->isEnabled())
        return;
    const QSignalBlocker quiet(winterBox);
    if (marked) {
        m_winterChosen = winterBox->isChecked();
        winterBox->setChecked(true);
        winterBox->setToolTip(fromUtf8(winterMarkingText(replacement)));
    } else {
        winterBox->setChecked(m_winterChosen);
        winterBox->setToolTip(m_winterTip);
    }
    winterBox->setEnabled(!marked);
    // The box as the marking leaves it is the rule asked for.
    m_inputs.shared.season = winterBox->isChecked() ? Season::Winter : Season::Summer;
}

void frmSheet::present(QWidget *beside, QWidget *other)
{
    if (m_content.document.sections.empty())
        refresh();
    // Placed beside the other window at every opening, which may have moved;
    // sized once, then as the user leaves it.
    if (!isVisible()) {
        if (!m_sized) {
            ensurePolished();
            layout()->activate();
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pageScroll);
            const int page = static_cast<int>(std::ceil(SheetPreview::shownWidth() * SheetPreview::comfortableScale));
            const int around = width() - pageScroll->maximumViewportSize().width();
            const QRect area = beside->screen()->availableGeometry();
            resize(std::max(minimumSizeHint().width(), page + bar + around), area.height());
            m_sized = true;
        }
        placeBeside(this, beside, other);
    }
    show();
    raise();
    activateWindow();
    // Where people type the tyre they consider buying; nothing selected, so
    // that Ctrl+C still copies the sheet.
    markingField[RightColumn]->setFocus();
    markingField[RightColumn]->end(false);
}

QString frmSheet::suggestedFileName() const
{
    // The sizes the page shows; an inch size as it is written.
    QStringList sizes;
    for (const SizeColumn c : {LeftColumn, RightColumn})
        if (!m_tyreFields[c].emptied)
            for (const SheetTyre &tyre : columnTyres(c))
                sizes << shownSize(tyre);
    return suggestedFile(QStringLiteral("fiche %1.pdf").arg(sizes.join(QLatin1Char(' '))));
}

void frmSheet::saveAsPdf()
{
    saveToChosenPdf(this, m_chooseFile, suggestedFileName(), QStringLiteral("La fiche"),
        [this](const QString &path) { return writeSheetPdf(path, m_content); });
}

void frmSheet::print()
{
    printOnChosenPrinter(this, m_choosePrinter, QStringLiteral("La fiche"),
        [this](QPrinter &printer) { return printSheet(printer, m_content); });
}

// The pages the printer gets, painted by the same routine as the print and
// the PDF.
void frmSheet::previewPrint()
{
    showPrintPreview(this, m_showPreview, QStringLiteral("Aperçu de la fiche"), QStringLiteral("La fiche"),
        [this](QPrinter &printer) { return printSheet(printer, m_content); });
}

void frmSheet::setWindowsHint(const QString &hint)
{
    pagePreview->setToolTip(
        QStringLiteral("%1, %2 et %3 ou Ctrl+molette\u00A0: agrandir, réduire, ajuster la page\n")
            .arg(keysText(QKeySequence::ZoomIn), keysText(QKeySequence::ZoomOut), keysText(fitPageKeys))
        + hint);
}

} // namespace tyrecompare
