// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colours.h"
#include "sheet_document.h"

#include <QColor>
#include <QtGlobal>

#include <array>
#include <cstddef>

// The sheet page's look, read and changed here alone: its colours, the kinds
// of style, then pageStyle, the one table of values, in points. A new kind
// of section takes one row there and one measuring function in the page's
// Measurer.
namespace tyrecompare::pagestyle {

// Text, grey text, the tables' rules, and the verdicts' yes, no and
// perhaps.
inline constexpr QColor ink(0, 0, 0);
inline constexpr QColor quiet(90, 90, 90);
inline constexpr QColor rule(170, 170, 170);
inline constexpr QColor yes(0x1b, 0x5e, 0x20);
inline constexpr QColor no = errorRed;
inline constexpr QColor conditional(0x8a, 0x5a, 0x00);

struct TextStyle
{
    qreal points = 0;
    bool bold = false;
    QColor colour = ink;
};

// The room around a section, and what it stays on a page with: a part runs
// from its heading to the next one, its table, notes and small print on one
// page with it.
struct Spacing
{
    qreal before = 0; // dropped at the top of a page
    qreal after = 0;
    bool keepWithNext = false;
    bool keepWithPrevious = true;
};

struct TextBlockStyle
{
    TextStyle text{};
    Spacing spacing{};
};

struct ToneStyles
{
    TextBlockStyle body{}, quiet{}, lead{}, warning{}, note{}, fine{};
};

struct VerdictColours
{
    QColor equivalent, conditional, notEquivalent, notApplicable;
};

// The answer in the verdict's colour over the reason and the findings (in
// the body's tone) and the caveat (in small print), indented beside a bar
// of the same colour.
struct ConclusionStyle
{
    qreal bar = 0; // its width
    qreal indent = 0; // the text's, from the bar's left
    TextStyle answer{}; // in the verdict's colour
    qreal underAnswer = 0;
    qreal between = 0; // under the reason and each finding
    qreal underFindings = 0;
    Spacing spacing{};
};

// Lines side by side, in their section's tone.
struct ColumnsStyle
{
    qreal gap = 0; // between columns
    qreal between = 0; // between items
};

// A heading in bold between rules over the rows, or rows alone.
struct TableStyle
{
    qreal points = 0;
    QColor colour = ink;
    qreal padding = 0; // right of each cell's text
    qreal rowGap = 0; // under each row
    qreal ruleWidth = 0; // under the heading and the last row
    QColor ruleColour = rule;
    qreal ruleGap = 0; // under the heading's rule
    qreal foot = 0; // under the closing rule
    Spacing spacing{};
};

// The sheet's tables, on the grid they all share.
struct GridStyle
{
    TableStyle table{};
    std::array<qreal, 4> shares{}; // of the width, column by column
};

// A list's columns take the room their content needs.
struct ListStyle
{
    TableStyle table{};
    std::size_t headingLines = 0; // at most, over a column of figures
};

// The candidates side by side, a row each, in a grid of wrapping cells.
struct SummaryStyle
{
    qreal points = 0;
    QColor colour = ink;
    qreal gap = 0; // between columns
    qreal padding = 0; // above and below each row's text
    qreal ruleWidth = 0; // under the heading and each row
    QColor ruleColour = rule;
    Spacing spacing{};
};

// Two rows across: the speeds shown, then the true ones.
struct SpeedometerStyle
{
    TableStyle table{};
    qreal labelShare = 0; // of the width
    qreal speedsShare = 0; // shared by the speeds
    bool actualBold = false;
};

// The tyres drawn, beside their front view when there are wheels, over a
// legend that gives each tyre's colour and marking in its half of the width.
struct DrawingStyle
{
    qreal height = 0; // where the page has room
    qreal readableHeight = 0; // the least
    qreal sideShare = 0; // of the width, for the tyres beside the front view
    qreal widthPerHeight = 0; // the tyres' widest
    qreal gap = 0; // between the tyres and the front view
    qreal margin = 0; // inside the tyres' drawing
    qreal marginBesideWheels = 0;
    qreal pixel = 0; // the finest line
    qreal labelPoints = 0; // the front view's
    TextStyle legend{};
    qreal legendGap = 0; // under the drawing
    qreal legendMargin = 0; // the legend's text keeps this from its half's edge
    qreal swatch = 0;
    qreal swatchGap = 0;
    Spacing spacing{};
};

// The program, its version, the maker line and the date at every page's foot.
struct FooterStyle
{
    TextStyle text{};
    qreal gap = 0; // above it
};

struct PageStyle
{
    // Measures are rounded on the device: a little room keeps a text
    // measured on one line from wrapping where its column is that wide.
    qreal slack = 0;
    ToneStyles tones{};
    VerdictColours verdicts{};
    TextBlockStyle title{}, heading{};
    TextBlockStyle verdict{}; // in its verdict's colour
    ConclusionStyle conclusion{};
    ColumnsStyle columns{};
    GridStyle table{};
    ListStyle list{};
    SummaryStyle summary{};
    SpeedometerStyle speedometer{};
    DrawingStyle drawing{};
    FooterStyle footer{};
};

inline constexpr PageStyle pageStyle{
    .slack = 0.5,
    .tones = {.body = {.text = {.points = 10}, .spacing = {.after = 4}},
        .quiet = {.text = {.points = 10, .colour = quiet}, .spacing = {.after = 4}},
        .lead = {.text = {.points = 12, .colour = quiet}, .spacing = {.after = 14}},
        .warning = {.text = {.points = 10, .colour = no}, .spacing = {.after = 4}},
        .note = {.text = {.points = 9}, .spacing = {.after = 3}},
        .fine = {.text = {.points = 8, .colour = quiet}, .spacing = {.after = 6}}},
    .verdicts = {.equivalent = yes, .conditional = conditional, .notEquivalent = no, .notApplicable = quiet},
    .title = {.text = {.points = 20, .bold = true}, .spacing = {.after = 4, .keepWithPrevious = false}},
    .heading = {.text = {.points = 12, .bold = true},
        .spacing = {.before = 14, .after = 6, .keepWithNext = true, .keepWithPrevious = false}},
    .verdict = {.text = {.points = 14, .bold = true}, .spacing = {.after = 6}},
    .conclusion = {.bar = 3,
        .indent = 10,
        .answer = {.points = 12, .bold = true},
        .underAnswer = 2,
        .between = 3,
        .underFindings = 2,
        .spacing = {.before = 4, .after = 8}},
    .columns = {.gap = 12, .between = 2},
    .table = {.table
        = {.points = 10, .padding = 4, .rowGap = 3, .ruleWidth = 0.5, .ruleGap = 4, .foot = 1, .spacing = {.after = 6}},
        .shares = {0.25, 0.25, 0.27, 0.23}},
    .list = {.table
        = {.points = 10, .padding = 8, .rowGap = 3, .ruleWidth = 0.5, .ruleGap = 4, .foot = 1, .spacing = {.after = 6}},
        .headingLines = 3},
    .summary = {.points = 9, .gap = 6, .padding = 3, .ruleWidth = 0.5, .spacing = {.after = 6}},
    .speedometer = {.table = {.points = 10, .padding = 4, .rowGap = 3, .spacing = {.after = 3}},
        .labelShare = 0.31,
        .speedsShare = 0.69,
        .actualBold = true},
    .drawing = {.height = 190,
        // 120 points still show a 13-inch tyre's sidewall and the wheels'
        // edges apart; it keeps the drawing on the page of the rest where a
        // little more would send it alone to a page of its own.
        .readableHeight = 120,
        .sideShare = 0.45,
        .widthPerHeight = 2.6,
        .gap = 12,
        .margin = 12,
        .marginBesideWheels = 8,
        .pixel = 0.75,
        .labelPoints = 8,
        .legend = {.points = 10},
        .legendGap = 6,
        .legendMargin = 12,
        .swatch = 8,
        .swatchGap = 4,
        // A drawing stands on its own.
        .spacing = {.before = 12, .after = 4, .keepWithPrevious = false}},
    .footer = {.text = {.points = 8, .colour = quiet}, .gap = 8},
};

inline const TextBlockStyle &toneStyle(TextTone tone)
{
    switch (tone) {
    case TextTone::Body:
        break;
    case TextTone::Quiet:
        return pageStyle.tones.quiet;
    case TextTone::Lead:
        return pageStyle.tones.lead;
    case TextTone::Warning:
        return pageStyle.tones.warning;
    case TextTone::Note:
        return pageStyle.tones.note;
    case TextTone::Fine:
        return pageStyle.tones.fine;
    }
    return pageStyle.tones.body;
}

inline QColor verdictColour(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Equivalent:
        return pageStyle.verdicts.equivalent;
    case Verdict::Conditional:
        return pageStyle.verdicts.conditional;
    case Verdict::NotEquivalent:
        break;
    case Verdict::NotApplicable:
        return pageStyle.verdicts.notApplicable;
    }
    return pageStyle.verdicts.notEquivalent;
}

} // namespace tyrecompare::pagestyle
