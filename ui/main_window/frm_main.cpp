// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_main.h"

#include "accessibility.h"
#include "build_info.h"
#include "colours.h"
#include "core_text.h"
#include "equivalent_sizes.h"
#include "inputs.h"
#include "line_control.h"
#include "metrics.h"
#include "number_text.h"
#include "readout_label.h"
#include "screen_placement.h"
#include "size_designation.h"
#include "vertical_scroll_bar.h"
#include "welcome_text.h"
#include "window_shortcuts.h"

#include "tyrecompare-32.xpm"
#include "tyrecompare-64.xpm"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <tuple>
#include <variant>

namespace tyrecompare {

namespace {

constexpr QColor textColour(64, 0, 64);
// The face colour of a Windows dialog, which the design puts behind the text.
constexpr QColor faceColour = faceGrey;
constexpr qreal windowFontPoints = 8.25;
constexpr qreal largeFontPoints = 18;
constexpr TwipsRect clientArea{0, 0, 2910, 4575};
// What opens the size field, as the tooltips say.
constexpr QKeyCombination typeSizeKeys = Qt::CTRL | Qt::Key_L;

// The title has a role of its own: a long maker line shrinks it alone, never
// the captions that share its designed size.
enum class FontRole { Window, Large, Title };

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;

QString controlName(const char *name, int column, int count)
{
    const QString base = QString::fromLatin1(name);
    return count == 1 ? base : base + QString::number(column);
}

// What a screen reader says for a control of a column, e.g.
// "Largeur en millimètres", then the tyre by its side.
QString spokenName(const char *what, int column, int count)
{
    const QString base = QString::fromUtf8(what);
    if (count == 1)
        return base;
    return base + QStringLiteral(", ") + fromUtf8(sideTyreName(column));
}

QStringList toStringList(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

void setTextColour(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    label->setPalette(palette);
}

} // namespace

// One row per label group: a group describes both columns, or one label
// with a count of 1. A row either shows a fixed caption or is a read-out of
// a computed value, kept by the window in its target.
struct frmMain::LabelRow
{
    using Target = std::variant<std::monostate, ReadoutGroup frmMain::*, ReadoutLabel * frmMain::*>;

    const char *name;
    std::array<TwipsRect, columnCount> rects;
    int count = columnCount;
    FontRole font = FontRole::Large;
    Qt::Alignment alignment = centred;
    const char *caption = nullptr;
    // A read-out: what its number is, for screen readers; the values whose
    // longest texts decide the fit; where the window keeps it.
    const char *readout = nullptr;
    std::vector<std::string> LongestTexts::*longest = nullptr;
    Target target = {};
};

struct frmMain::ScrollBarRow
{
    const char *name;
    std::array<TwipsRect, columnCount> rects;
    const char *spokenName;
    ScrollBarGroup frmMain::*group;
};

const std::array<frmMain::LabelRow, 9> &frmMain::labelRows()
{
    static const std::array<LabelRow, 9> rows = {{
        {.name = "lblWidth",
            .rects = {{{600, 480, 735, 375}, {2160, 480, 735, 375}}},
            .alignment = left,
            .readout = "Largeur",
            .longest = &LongestTexts::width,
            .target = &frmMain::lblWidth},
        {.name = "lblRatio",
            .rects = {{{600, 960, 855, 375}, {2160, 960, 735, 375}}},
            .alignment = left,
            .readout = "Série",
            .longest = &LongestTexts::ratio,
            .target = &frmMain::lblRatio},
        {.name = "lblWheelSize",
            .rects = {{{600, 1440, 855, 375}, {2160, 1440, 735, 375}}},
            .alignment = left,
            .readout = "Jante",
            .longest = &LongestTexts::wheelSize,
            .target = &frmMain::lblWheelSize},
        {.name = "lblLabelDiameter",
            .rects = {{{120, 2280, 1095, 255}, {1680, 2280, 1095, 255}}},
            .font = FontRole::Window,
            .caption = "Diamètre"},
        {.name = "lblDiameter",
            .rects = {{{120, 2520, 1335, 375}, {1440, 2520, 1335, 375}}},
            .readout = "Diamètre en millimètres",
            .longest = &LongestTexts::diameter,
            .target = &frmMain::lblDiameter},
        {.name = "lblLabelPerimeter",
            .rects = {{{120, 3000, 1095, 255}, {1680, 3000, 1095, 255}}},
            .font = FontRole::Window,
            .caption = "Circonférence"},
        {.name = "lblPerimeter",
            .rects = {{{120, 3240, 1335, 375}, {1440, 3240, 1335, 375}}},
            .readout = "Circonférence en millimètres",
            .longest = &LongestTexts::circumference,
            .target = &frmMain::lblPerimeter},
        {.name = "lblLabelPctError",
            .rects = {{{720, 3840, 1455, 255}}},
            .count = 1,
            .font = FontRole::Window,
            .caption = "% Erreur"},
        {.name = "lblPctError",
            .rects = {{{720, 4080, 1455, 375}}},
            .count = 1,
            .readout = "Écart de diamètre",
            .longest = &LongestTexts::difference,
            .target = &frmMain::lblPctError},
    }};
    return rows;
}

const std::array<frmMain::ScrollBarRow, 3> &frmMain::scrollBarRows()
{
    static const std::array<ScrollBarRow, 3> rows = {{
        {.name = "vscWidth",
            .rects = {{{240, 480, 255, 375}, {1800, 480, 255, 375}}},
            .spokenName = "Largeur en millimètres",
            .group = &frmMain::vscWidth},
        {.name = "vscRatio",
            .rects = {{{240, 960, 255, 375}, {1800, 960, 255, 375}}},
            .spokenName = "Série en pour cent",
            .group = &frmMain::vscRatio},
        {.name = "vscWheelSize",
            .rects = {{{240, 1440, 255, 375}, {1800, 1440, 255, 375}}},
            .spokenName = "Jante en pouces",
            .group = &frmMain::vscWheelSize},
    }};
    return rows;
}

frmMain::frmMain(QWidget *parent)
    : QWidget(parent)
    , m_decimalSeparator(userDecimalSeparator())
    , m_makerLine(QString::fromUtf8(buildinfo::makerLine))
{
    // Qt would read a plain QWidget as a filler, not as the application's window.
    setAccessibleRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(designIcon());
    setFont(interfaceFont(windowFontPoints));
    // The text colour is fixed, so the face behind it is too: a dark desktop
    // palette would otherwise put dark purple on dark grey.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, faceColour);
    setPalette(palette);
    resize(clientArea.toPixels().size());
}

frmMain::~frmMain() = default;

QIcon frmMain::designIcon()
{
    // Built from XPM data: Qt reads that directly, where a PNG would make it
    // load every image-format plugin first. The 64-pixel picture keeps the
    // icon sharp on screens scaled by two.
    QIcon icon;
    icon.addPixmap(QPixmap(tyrecompare_32_xpm));
    icon.addPixmap(QPixmap(tyrecompare_64_xpm));
    return icon;
}

void frmMain::Load(const std::function<void()> &greeting)
{
    if (greeting)
        greeting();
    createControls();
    InitControls();
    watchScreen();
}

void frmMain::createControls()
{
    // In the design's order, which is the order the children stack in.
    createScrollBars();
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(TwipsRect{0, 120, 2895, 255}.toPixels());
    lblTitle->setAlignment(centred);
    lblTitle->setTextFormat(Qt::PlainText);
    setTextColour(lblTitle);
    m_fitted[static_cast<std::size_t>(FontRole::Title)].append({lblTitle, {m_makerLine}});

    createLabels();

    Line1 = new LineControl(
        TwipsRect{1440, 480, 0, 0}.toPixels().topLeft(), TwipsRect{1440, 3720, 0, 0}.toPixels().topLeft(), this);
    Line1->setObjectName(QStringLiteral("Line1"));

    // Right-hand column first, top to bottom, then the left-hand one bottom
    // to top, then round again.
    const std::array<QWidget *, 6> focusOrder = {vscWidth[RightColumn], vscRatio[RightColumn],
        vscWheelSize[RightColumn], vscWheelSize[LeftColumn], vscRatio[LeftColumn], vscWidth[LeftColumn]};
    for (std::size_t i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    setTabOrder(focusOrder.back(), focusOrder.front());

    auto *typeSize = new QShortcut(typeSizeKeys, this);
    connect(typeSize, &QShortcut::activated, this, [this] { openSizeField(focusedColumn()); });

    m_controlsMade = true;
    fitFonts();
    // A face installed or bundled later may have other widths.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &frmMain::fitFonts);
}

void frmMain::createScrollBars()
{
    for (const ScrollBarRow &row : scrollBarRows()) {
        for (int column = 0; column < columnCount; ++column) {
            auto *bar = new VerticalScrollBar(this);
            bar->setObjectName(controlName(row.name, column, columnCount));
            bar->setGeometry(row.rects[column].toPixels());
            bar->setAccessibleName(spokenName(row.spokenName, column, columnCount));
            // No menu of its own: a request passes on to the window's.
            bar->setContextMenuPolicy(Qt::NoContextMenu);
            // Any change of any bar refreshes everything, whichever it was.
            connect(bar, &VerticalScrollBar::changed, this, &frmMain::UpdateControls);
            (this->*row.group)[column] = bar;
        }
    }
}

void frmMain::createLabels()
{
    const LongestTexts longest = longestTexts(SizeTables::filled(), decimalSeparator());
    for (const LabelRow &row : labelRows()) {
        for (int column = 0; column < row.count; ++column) {
            QLabel *label = nullptr;
            QStringList texts;
            if (row.readout) {
                auto *readout = new ReadoutLabel(this);
                readout->setAccessibleName(spokenName(row.readout, column, row.count));
                if (const auto *group = std::get_if<ReadoutGroup frmMain::*>(&row.target))
                    (this->*(*group))[column] = readout;
                else if (const auto *single = std::get_if<ReadoutLabel * frmMain::*>(&row.target))
                    this->*(*single) = readout;
                label = readout;
                texts = toStringList(longest.*row.longest);
            } else {
                label = new QLabel(QString::fromUtf8(row.caption), this);
                texts = {label->text()};
            }
            label->setObjectName(controlName(row.name, column, row.count));
            label->setGeometry(row.rects[column].toPixels());
            label->setAlignment(row.alignment);
            label->setTextFormat(Qt::PlainText);
            setTextColour(label);
            m_fitted[static_cast<std::size_t>(row.font)].append({label, texts});
        }
    }
}

void frmMain::fitFonts()
{
    // Each font role keeps one size for all its labels: the largest, up to
    // the designed one, at which every label of the role shows its longest
    // texts whole. The labels centre their text vertically at any size.
    const std::array<qreal, 3> designPoints = {windowFontPoints, largeFontPoints, windowFontPoints};
    for (std::size_t role = 0; role < m_fitted.size(); ++role) {
        QList<TextBox> boxes;
        for (const FittedLabel &fitted : std::as_const(m_fitted[role]))
            boxes.append({fitted.label->contentsRect().size(), fitted.longest});
        QFont font = interfaceFont(designPoints[role]);
        font.setPixelSize(fittingPixelSize(font, boxes, this));
        if (static_cast<FontRole>(role) == FontRole::Window) {
            setFont(font);
            continue;
        }
        for (const FittedLabel &fitted : std::as_const(m_fitted[role]))
            fitted.label->setFont(font);
    }
}

void frmMain::watchScreen()
{
    QWindow *window = windowHandle();
    if (!window)
        return;
    // Another screen, or another scale, may render the same face at other
    // widths.
    const auto followScreen = [this](QScreen *screen) {
        disconnect(m_screenDpi);
        if (screen)
            m_screenDpi = connect(screen, &QScreen::logicalDotsPerInchChanged, this, &frmMain::fitFonts);
    };
    connect(window, &QWindow::screenChanged, this, [this, followScreen](QScreen *screen) {
        followScreen(screen);
        fitFonts();
    });
    followScreen(window->screen());
}

void frmMain::InitControls()
{
    setWindowTitle(QString::fromStdString(programNameFromPath(QCoreApplication::applicationFilePath().toStdString())));
    setWindowIcon(QIcon());
    centreOnScreen(this);

    m_comparison.tables.fill();
    m_comparison.initialising = true;
    lblTitle->setText(m_makerLine);

    // Min is the last entry so that the top end of a bar is the largest size.
    // The bars outlive this window's members: what they present is copied
    // into them, tables and separator alike.
    const std::string separator(decimalSeparator());
    const auto configure = [&separator](VerticalScrollBar *bar, const auto &table) {
        bar->setMin(table.upperBound());
        bar->setMax(table.lowerBound());
        bar->setSmallChange(1);
        bar->setPosition(table.defaultPosition());
        // Assistive technology hears the size a position stands for.
        bar->setPresentation({[table](Position p) { return static_cast<double>(table(p)); },
            [table, separator](
                Position p) { return fromUtf8(formatGeneral(static_cast<float>(table(p)), separator)); }});
    };
    const SizeTables &tables = m_comparison.tables;
    for (int i = 0; i < columnCount; ++i) {
        configure(vscWidth[i], tables.widths);
        configure(vscWheelSize[i], tables.wheelSizes);
        configure(vscRatio[i], tables.ratios);
    }

    m_comparison.initialising = false;
    UpdateControls();
    // The design starts on the replacement's width, the first thing changed.
    vscWidth[RightColumn]->setFocus();
}

void frmMain::UpdateControls()
{
    if (!m_controlsMade)
        return;
    const std::optional<ComparisonFigures> figures = m_comparison.refresh(*this);
    if (!figures)
        return;
    m_figures = *figures;
    // A bar that took a column to another size leaves the marking typed
    // for the old one behind.
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        if (m_markings[c] && !(m_markings[c]->size == m_figures.tyres[c].size))
            m_markings[c].reset();
    }
    showDetails(m_figures);
    emit refreshed(m_figures);
}

void frmMain::selectSize(SizeColumn column, const TyreSize &size)
{
    if (m_controlsMade && moveBars(column, size))
        UpdateControls();
}

void frmMain::selectSizes(const TyreSize &left, const TyreSize &right)
{
    if (!m_controlsMade)
        return;
    const bool leftMoved = moveBars(LeftColumn, left);
    if (moveBars(RightColumn, right) || leftMoved)
        UpdateControls();
}

void frmMain::selectTyre(SizeColumn column, const MarkedTyre &tyre)
{
    selectTyres(
        column == LeftColumn ? tyre : this->tyre(LeftColumn), column == RightColumn ? tyre : this->tyre(RightColumn));
}

void frmMain::selectTyres(const MarkedTyre &left, const MarkedTyre &right)
{
    if (!m_controlsMade)
        return;
    const std::array<MarkedTyre, columnCount> tyres = {left, right};
    bool changed = false;
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        changed = moveBars(c, tyres[c].size) || changed;
        // A marking of the size alone is no marking to keep.
        std::optional<MarkedTyre> kept;
        if (!(tyres[c] == markedTyre(tyres[c].size)))
            kept = tyres[c];
        changed = changed || kept != m_markings[c];
        m_markings[c] = kept;
    }
    // Refreshed for a new marking of the same size too: the other windows
    // hear of it through refreshed().
    if (changed)
        UpdateControls();
}

MarkedTyre frmMain::tyre(SizeColumn column) const
{
    if (m_markings[column] && m_markings[column]->size == m_figures.tyres[column].size)
        return *m_markings[column];
    return markedTyre(m_figures.tyres[column].size);
}

bool frmMain::moveBars(SizeColumn column, const TyreSize &size)
{
    const std::array<std::pair<VerticalScrollBar *, Position>, 3> moves = {{{vscWidth[column], size.widthPosition},
        {vscRatio[column], size.ratioPosition}, {vscWheelSize[column], size.wheelSizePosition}}};
    bool moved = false;
    for (const auto &[bar, position] : moves) {
        // One size, one refresh: the in-between sizes of a bar moved before
        // the others must reach neither the labels nor screen readers.
        const QSignalBlocker held(bar);
        const Position before = bar->position();
        bar->setPosition(position);
        moved = moved || bar->position() != before;
    }
    return moved;
}

Position frmMain::widthPosition(SizeColumn column) const
{
    return vscWidth[column]->position();
}

Position frmMain::ratioPosition(SizeColumn column) const
{
    return vscRatio[column]->position();
}

Position frmMain::wheelSizePosition(SizeColumn column) const
{
    return vscWheelSize[column]->position();
}

std::string_view frmMain::decimalSeparator() const
{
    return viewOf(m_decimalSeparator);
}

void frmMain::setWidthText(SizeColumn column, std::string_view text)
{
    lblWidth[column]->setReadout(fromUtf8(text));
}

void frmMain::setRatioText(SizeColumn column, std::string_view text)
{
    lblRatio[column]->setReadout(fromUtf8(text));
}

void frmMain::setWheelSizeText(SizeColumn column, std::string_view text)
{
    lblWheelSize[column]->setReadout(fromUtf8(text));
}

void frmMain::setDiameterText(SizeColumn column, std::string_view text)
{
    lblDiameter[column]->setReadout(fromUtf8(text));
}

void frmMain::setCircumferenceText(SizeColumn column, std::string_view text)
{
    lblPerimeter[column]->setReadout(fromUtf8(text));
}

void frmMain::setDifferenceText(std::string_view text)
{
    lblPctError->setReadout(fromUtf8(text));
}

void frmMain::setWindowsHint(const QString &hint)
{
    m_windowsHint = hint;
    if (m_controlsMade)
        showDetails(m_figures);
}

QString frmMain::oneDecimal(float value) const
{
    return fromUtf8(formatOneDecimal(value, decimalSeparator()));
}

// French typography: a no-break space (U+00A0) before the colon and before
// units, so that a line never breaks there.
void frmMain::showDetails(const ComparisonFigures &figures)
{
    // How to type a size, then how to reach the other windows.
    const QString hint = QStringLiteral("\n%1 ou un chiffre\u00A0: taper un marquage").arg(keysText(typeSizeKeys))
        + (m_windowsHint.isEmpty() ? QString() : QLatin1Char('\n') + m_windowsHint);
    for (const SizeColumn c : {LeftColumn, RightColumn}) {
        const TyreFigures &tyre = figures.tyres[c];
        const TyreTexts texts = tyreTexts(tyre, decimalSeparator());
        // The percent sign follows the number, as in the difference below
        // ("1.8%").
        const std::array<std::tuple<ScrollBarGroup frmMain::*, ReadoutGroup frmMain::*, QString>, 3> selectors = {{
            {&frmMain::vscWidth, &frmMain::lblWidth,
                QStringLiteral("Largeur\u00A0: %1\u00A0mm").arg(fromUtf8(texts.width))},
            {&frmMain::vscRatio, &frmMain::lblRatio,
                QStringLiteral("Série\u00A0: %1% de la largeur").arg(fromUtf8(texts.ratio))},
            {&frmMain::vscWheelSize, &frmMain::lblWheelSize,
                QStringLiteral("Jante\u00A0: %1\u00A0pouces").arg(fromUtf8(texts.wheelSize))},
        }};
        for (const auto &[bars, values, text] : selectors) {
            (this->*bars)[c]->setToolTip(text + hint);
            (this->*values)[c]->setToolTip(text + hint);
        }
        lblDiameter[c]->setToolTip(
            QStringLiteral("Hauteur de flanc\u00A0: %1\u00A0mm").arg(oneDecimal(tyre.sidewallHeight)));
        lblPerimeter[c]->setToolTip(
            QStringLiteral("Tours par kilomètre\u00A0: %1").arg(oneDecimal(tyre.revolutionsPerKilometre)));
    }
    lblPctError->setToolTip(
        QStringLiteral("Écart de diamètre relatif au %1\nCompteur réglé pour le %2\u00A0: à %3\u00A0km/h au compteur, "
                       "%4\u00A0km/h réels")
            .arg(fromUtf8(sideTyreName(RightColumn)), fromUtf8(sideTyreName(LeftColumn)),
                QString::number(trueSpeedReadingKmh), oneDecimal(figures.trueSpeedAtHundred)));
}

SizeColumn frmMain::focusedColumn() const
{
    const QWidget *focus = focusWidget();
    for (const ScrollBarGroup *group : {&vscWidth, &vscRatio, &vscWheelSize}) {
        if (focus == (*group)[LeftColumn])
            return LeftColumn;
    }
    return RightColumn;
}

void frmMain::keyPressEvent(QKeyEvent *event)
{
    // A digit typed on a bar (which takes none) starts a size.
    const bool digit = event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
    if (m_controlsMade && digit && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        openSizeField(focusedColumn(), event->text());
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMain::openSizeField(SizeColumn column, const QString &typed)
{
    if (!m_controlsMade)
        return;
    if (!sizeField) {
        sizeField = new QLineEdit(this);
        sizeField->setObjectName(QStringLiteral("sizeField"));
        // Over the bars, out of the Tab order, which stays the bars'.
        sizeField->setFocusPolicy(Qt::ClickFocus);
        sizeField->installEventFilter(this);
        letWindowShortcutsThrough(sizeField);
        connect(sizeField, &QLineEdit::returnPressed, this, &frmMain::applySizeField);
    }
    m_sizeColumn = column;
    if (focusWidget() != sizeField)
        m_focusBeforeSize = focusWidget();
    // Across both columns, on their first row: a whole marking is wider
    // than one column, and its start must stay in sight while it is typed.
    // Which column it is for, the words say.
    sizeField->setGeometry(TwipsRect{120, 480, 2655, 375}.toPixels());
    sizeField->setAccessibleName(spokenName("Marquage à saisir", column, columnCount));
    sizeField->setPlaceholderText(QStringLiteral("225/45 R17 94W XL"));
    sizeField->setToolTip(QStringLiteral("Un marquage comme sur le pneu, par exemple 225/45 R17 94W XL, pour le ")
        + fromUtf8(sideTyreName(column)) + QStringLiteral("\u00A0; Entrée pour le choisir, Échap pour laisser"));
    sizeField->setAccessibleDescription(sizeField->toolTip());
    if (m_sizeRefusal)
        m_sizeRefusal->hide();
    sizeField->setText(typed.isEmpty() ? fromUtf8(sizeText(m_figures.tyres[column].size)) : typed);
    sizeField->show();
    sizeField->raise();
    // A reason that selects nothing by itself: the column's size is
    // selected to be typed over, a first digit kept to be typed after.
    sizeField->setFocus(Qt::OtherFocusReason);
    if (typed.isEmpty())
        sizeField->selectAll();
    else
        sizeField->deselect();
}

void frmMain::applySizeField()
{
    const TyreReading reading = readTyre(sizeField->text().toStdString(), m_comparison.tables);
    if (!reading) {
        const std::string wayOut = "la fiche de comparaison (" + keysText(sheetWindowKeys).toStdString() + ") la lit";
        showSizeRefusal(fromUtf8(reading.inInches ? withWayOut(reading.error, wayOut) : reading.error));
        return;
    }
    closeSizeField();
    selectTyre(m_sizeColumn, *reading.tyre);
}

void frmMain::showSizeRefusal(const QString &refusal)
{
    // Said where the user looks, and to a screen reader. A label under the
    // field, wrapped to its width, rather than a tooltip: a refusal is one
    // long sentence, which a one-line tip would spread wider than a screen.
    sizeField->setAccessibleDescription(refusal);
    if (!m_sizeRefusal) {
        m_sizeRefusal = new QLabel(this);
        m_sizeRefusal->setObjectName(QStringLiteral("sizeRefusal"));
        m_sizeRefusal->setTextFormat(Qt::PlainText);
        m_sizeRefusal->setWordWrap(true);
        m_sizeRefusal->setFrameShape(QFrame::Box);
        m_sizeRefusal->setMargin(2);
        m_sizeRefusal->setPalette(QToolTip::palette());
        m_sizeRefusal->setBackgroundRole(QPalette::ToolTipBase);
        m_sizeRefusal->setForegroundRole(QPalette::ToolTipText);
        m_sizeRefusal->setAutoFillBackground(true);
    }
    m_sizeRefusal->setText(refusal);
    const QRect field = sizeField->geometry();
    const int top = field.bottom() + 1;
    const int height = std::min(m_sizeRefusal->heightForWidth(field.width()), this->height() - top);
    m_sizeRefusal->setGeometry(field.left(), top, field.width(), height);
    m_sizeRefusal->show();
    m_sizeRefusal->raise();
}

void frmMain::closeSizeField()
{
    if (m_sizeRefusal)
        m_sizeRefusal->hide();
    sizeField->hide();
    // Back where the user was, on the column's bar.
    if (m_focusBeforeSize && m_focusBeforeSize->isVisible())
        m_focusBeforeSize->setFocus(Qt::OtherFocusReason);
    else
        vscWidth[m_sizeColumn]->setFocus(Qt::OtherFocusReason);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sizeField) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            closeSizeField();
            return true;
        }
        // Left by a click or Tab elsewhere: nothing typed is taken.
        if (event->type() == QEvent::FocusOut && sizeField->isVisible()
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            if (m_sizeRefusal)
                m_sizeRefusal->hide();
            sizeField->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tyrecompare
