// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_main.h"

#include "accessibility.h"
#include "build_info.h"
#include "core_text.h"
#include "equivalents_menu.h"
#include "line_control.h"
#include "metrics.h"
#include "number_text.h"
#include "readout_label.h"
#include "screen_placement.h"
#include "vertical_scroll_bar.h"
#include "welcome_text.h"

#include "tyrecompare-32.xpm"
#include "tyrecompare-64.xpm"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace tyrecompare {

namespace {

constexpr QColor textColour(64, 0, 64);
// The face colour of a Windows dialog, which the design puts behind the text.
constexpr QColor faceColour(240, 240, 240);
constexpr qreal windowFontPoints = 8.25;
constexpr qreal largeFontPoints = 18;
constexpr TwipsRect clientArea{0, 0, 2910, 4575};

enum class FontRole { Window, Large };

QString controlName(const char *name, int column, int count)
{
    const QString base = QString::fromLatin1(name);
    return count == 1 ? base : base + QString::number(column);
}

// What a screen reader says for a control of a column, e.g.
// "Largeur en millimètres, pneu de gauche".
QString spokenName(const char *what, int column, int count)
{
    const QString base = QString::fromUtf8(what);
    if (count == 1)
        return base;
    return base + (column == LeftColumn ? QStringLiteral(", pneu de gauche") : QStringLiteral(", pneu de droite"));
}

} // namespace

// One row per label; a group row describes both columns. A row with a
// read-out name shows a computed value and is a ReadoutLabel.
struct frmMain::LabelRow
{
    const char *name;
    int count;
    std::array<TwipsRect, columnCount> rects;
    const char *caption; // nullptr: written at start-up or by a refresh
    // The values whose longest texts decide the label's width; with neither
    // this nor a caption, the label shows the maker line.
    std::vector<std::string> LongestTexts::*longest;
    FontRole font;
    Qt::Alignment alignment;
    const char *readoutName;
    std::array<QPointer<ReadoutLabel>, columnCount> frmMain::*group;
    QPointer<ReadoutLabel> frmMain::*readout;
    QPointer<QLabel> frmMain::*single;
};

struct frmMain::ScrollBarRow
{
    const char *name;
    std::array<TwipsRect, columnCount> rects;
    const char *accessibleName;
    std::array<QPointer<VerticalScrollBar>, columnCount> frmMain::*group;
};

const std::array<frmMain::LabelRow, 10> &frmMain::labelRows()
{
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    static const std::array<LabelRow, 10> rows = {{
        {"lblTitle", 1, {{{0, 120, 2895, 255}}}, nullptr, nullptr, FontRole::Window, centred, nullptr, nullptr, nullptr,
            &frmMain::lblTitle},
        {"lblWidth", 2, {{{600, 480, 735, 375}, {2160, 480, 735, 375}}}, nullptr, &LongestTexts::width, FontRole::Large,
            left, "Largeur", &frmMain::lblWidth, nullptr, nullptr},
        {"lblRatio", 2, {{{600, 960, 855, 375}, {2160, 960, 735, 375}}}, nullptr, &LongestTexts::ratio, FontRole::Large,
            left, "Série", &frmMain::lblRatio, nullptr, nullptr},
        {"lblWheelSize", 2, {{{600, 1440, 855, 375}, {2160, 1440, 735, 375}}}, nullptr, &LongestTexts::wheelSize,
            FontRole::Large, left, "Jante", &frmMain::lblWheelSize, nullptr, nullptr},
        {"lblLabelDiameter", 2, {{{120, 2280, 1095, 255}, {1680, 2280, 1095, 255}}}, "Diamètre", nullptr,
            FontRole::Window, centred, nullptr, nullptr, nullptr, nullptr},
        {"lblDiameter", 2, {{{120, 2520, 1335, 375}, {1440, 2520, 1335, 375}}}, nullptr, &LongestTexts::diameter,
            FontRole::Large, centred, "Diamètre en millimètres", &frmMain::lblDiameter, nullptr, nullptr},
        {"lblLabelPerimeter", 2, {{{120, 3000, 1095, 255}, {1680, 3000, 1095, 255}}}, "Circonférence", nullptr,
            FontRole::Window, centred, nullptr, nullptr, nullptr, nullptr},
        {"lblPerimeter", 2, {{{120, 3240, 1335, 375}, {1440, 3240, 1335, 375}}}, nullptr, &LongestTexts::perimeter,
            FontRole::Large, centred, "Circonférence en millimètres", &frmMain::lblPerimeter, nullptr, nullptr},
        {"lblLabelPctError", 1, {{{720, 3840, 1455, 255}}}, "% Erreur", nullptr, FontRole::Window, centred, nullptr,
            nullptr, nullptr, nullptr},
        {"lblPctError", 1, {{{720, 4080, 1455, 375}}}, nullptr, &LongestTexts::pctError, FontRole::Large, centred,
            "Écart de diamètre", nullptr, &frmMain::lblPctError, nullptr},
    }};
    return rows;
}

const std::array<frmMain::ScrollBarRow, 3> &frmMain::scrollBarRows()
{
    static const std::array<ScrollBarRow, 3> rows = {{
        {"vscWidth", {{{240, 480, 255, 375}, {1800, 480, 255, 375}}}, "Largeur en millimètres", &frmMain::vscWidth},
        {"vscRatio", {{{240, 960, 255, 375}, {1800, 960, 255, 375}}}, "Série en pour cent", &frmMain::vscRatio},
        {"vscWheelSize", {{{240, 1440, 255, 375}, {1800, 1440, 255, 375}}}, "Jante en pouces", &frmMain::vscWheelSize},
    }};
    return rows;
}

frmMain::frmMain(QWidget *parent)
    : QWidget(parent)
    , m_decimalSeparator(userDecimalSeparator())
{
    installAccessibility();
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

void frmMain::createControls()
{
    for (const ScrollBarRow &row : scrollBarRows()) {
        for (int column = 0; column < columnCount; ++column) {
            auto *bar = new VerticalScrollBar(this);
            bar->setObjectName(controlName(row.name, column, 2));
            bar->setGeometry(row.rects[column].toPixels());
            bar->setAccessibleName(spokenName(row.accessibleName, column, 2));
            // Any change of any bar refreshes everything, whichever it was.
            connect(bar, &VerticalScrollBar::changed, this, &frmMain::UpdateControls);
            (this->*row.group)[column] = bar;
        }
    }

    for (const LabelRow &row : labelRows()) {
        for (int column = 0; column < row.count; ++column) {
            QLabel *label = nullptr;
            if (row.readoutName) {
                auto *readout = new ReadoutLabel(this);
                readout->setAccessibleName(spokenName(row.readoutName, column, row.count));
                if (row.group)
                    (this->*row.group)[column] = readout;
                if (row.readout)
                    this->*row.readout = readout;
                label = readout;
            } else {
                label = new QLabel(this);
                if (row.single)
                    this->*row.single = label;
            }
            label->setObjectName(controlName(row.name, column, row.count));
            label->setGeometry(row.rects[column].toPixels());
            label->setAlignment(row.alignment);
            label->setTextFormat(Qt::PlainText);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, textColour);
            label->setPalette(palette);
            if (row.caption)
                label->setText(QString::fromUtf8(row.caption));
        }
    }

    Line1 = new LineControl(
        TwipsRect{1440, 480, 0, 0}.toPixels().topLeft(), TwipsRect{1440, 3720, 0, 0}.toPixels().topLeft(), this);
    Line1->setObjectName(QStringLiteral("Line1"));

    // Right-hand column first, top to bottom, then the left-hand one bottom
    // to top, then round again.
    const std::array<QWidget *, 6> focusOrder
        = {vscWidth[1], vscRatio[1], vscWheelSize[1], vscWheelSize[0], vscRatio[0], vscWidth[0]};
    for (std::size_t i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    setTabOrder(focusOrder.back(), focusOrder.front());

    fitFonts();
    // A face installed or bundled later may have other widths.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &frmMain::fitFonts);
    watchScreen();

    addEquivalentsMenu(*this);
}

QStringList frmMain::longestTextsOf(const LabelRow &row, const LongestTexts &longest)
{
    if (row.caption)
        return {QString::fromUtf8(row.caption)};
    if (!row.longest)
        return {QString::fromUtf8(buildinfo::makerLine)};
    QStringList texts;
    for (const std::string &text : longest.*row.longest)
        texts << QString::fromStdString(text);
    return texts;
}

void frmMain::fitFonts()
{
    if (lblTitle.isNull())
        return;
    // Each font role keeps one size for all its labels: the largest, up to
    // the designed one, at which every label of the role shows its longest
    // texts whole. The labels centre their text vertically at any size.
    const LongestTexts longest = longestTexts(SizeTables::filled(), decimalSeparator());
    std::array<QList<TextBox>, 2> boxes;
    std::array<QList<QLabel *>, 2> labels;
    for (const LabelRow &row : labelRows()) {
        const auto role = static_cast<std::size_t>(row.font);
        for (int column = 0; column < row.count; ++column) {
            auto *label = findChild<QLabel *>(controlName(row.name, column, row.count), Qt::FindDirectChildrenOnly);
            if (!label)
                continue;
            boxes[role].append({label->contentsRect().size(), longestTextsOf(row, longest)});
            labels[role].append(label);
        }
    }
    const std::array<qreal, 2> designPoints = {windowFontPoints, largeFontPoints};
    for (std::size_t role = 0; role < boxes.size(); ++role) {
        QFont font = interfaceFont(designPoints[role]);
        font.setPixelSize(fittingPixelSize(font, boxes[role], this));
        if (static_cast<FontRole>(role) == FontRole::Window)
            setFont(font);
        else
            for (QLabel *label : labels[role])
                label->setFont(font);
    }
}

void frmMain::watchScreen()
{
    disconnect(m_screenDpi);
    if (QScreen *current = screen())
        m_screenDpi = connect(current, &QScreen::logicalDotsPerInchChanged, this, &frmMain::fitFonts);
}

bool frmMain::event(QEvent *event)
{
    // Another screen, or another scale, may render the same face at other
    // widths.
    if (event->type() == QEvent::ScreenChangeInternal) {
        watchScreen();
        fitFonts();
    }
    return QWidget::event(event);
}

void frmMain::InitControls()
{
    setWindowTitle(QString::fromStdString(programNameFromPath(QCoreApplication::applicationFilePath().toStdString())));
    setWindowIcon(QIcon());
    centreOnScreen(this);

    m_comparison.tables.fill();
    m_comparison.Initialising = true;
    lblTitle->setText(QString::fromUtf8(buildinfo::makerLine));

    // Min is the last entry so that the top end of a bar is the largest size.
    const auto configure = [this](VerticalScrollBar *bar, const auto &table) {
        bar->setMin(table.upperBound());
        bar->setMax(table.lowerBound());
        bar->setSmallChange(1);
        bar->setPosition(table.defaultPosition());
        // Assistive technology hears the size a position stands for.
        bar->setPresentation({[&table](Position p) { return static_cast<double>(table(p)); },
            [this, &table](
                Position p) { return fromUtf8(formatGeneral(static_cast<float>(table(p)), decimalSeparator())); }});
    };
    const SizeTables &tables = m_comparison.tables;
    for (int i = 0; i < columnCount; ++i) {
        configure(vscWidth[i], tables.WidthTable);
        configure(vscWheelSize[i], tables.WheelSizeTable);
        configure(vscRatio[i], tables.RatioTable);
    }

    m_comparison.Initialising = false;
    UpdateControls();
    vscWidth[1]->setFocus();
}

bool frmMain::controlsPresent() const
{
    const auto present = [](const auto &group) {
        return std::none_of(group.begin(), group.end(), [](const auto &control) { return control.isNull(); });
    };
    return present(vscWidth) && present(vscRatio) && present(vscWheelSize) && present(lblWidth) && present(lblRatio)
        && present(lblWheelSize) && present(lblDiameter) && present(lblPerimeter) && !lblPctError.isNull();
}

void frmMain::UpdateControls()
{
    if (!controlsPresent())
        return;
    m_comparison.UpdateControls(*this);
    m_comparison.UpdateDetails(*this, *this);
    if (!m_comparison.Initialising)
        emit refreshed();
}

void frmMain::selectSize(SizeColumn column, Position width, Position ratio, Position wheelSize)
{
    if (!controlsPresent())
        return;
    const std::array<std::pair<VerticalScrollBar *, Position>, 3> moves
        = {{{vscWidth[column], width}, {vscRatio[column], ratio}, {vscWheelSize[column], wheelSize}}};
    for (const auto &[bar, position] : moves)
        bar->setPosition(position);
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

void frmMain::setPerimeterText(SizeColumn column, std::string_view text)
{
    lblPerimeter[column]->setReadout(fromUtf8(text));
}

void frmMain::setPctErrorText(std::string_view text)
{
    lblPctError->setReadout(fromUtf8(text));
}

QString frmMain::oneDecimal(float value) const
{
    return fromUtf8(formatOneDecimal(value, decimalSeparator()));
}

// French typography: a no-break space (U+00A0) before the colon and before
// units, so that a line never breaks there.

void frmMain::setSidewallHeight(SizeColumn column, float millimetres)
{
    lblDiameter[column]->setToolTip(QStringLiteral("Hauteur de flanc\u00A0: %1\u00A0mm").arg(oneDecimal(millimetres)));
}

void frmMain::setRevolutionsPerKilometre(SizeColumn column, float revolutions)
{
    lblPerimeter[column]->setToolTip(QStringLiteral("Tours par kilomètre\u00A0: %1").arg(oneDecimal(revolutions)));
}

void frmMain::setSpeedometerAtHundred(float kilometresPerHour)
{
    lblPctError->setToolTip(
        QStringLiteral("À 100\u00A0km/h réels, le compteur indique %1\u00A0km/h").arg(oneDecimal(kilometresPerHour)));
}

} // namespace tyrecompare
