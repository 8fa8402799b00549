// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet_figures.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tyrecompare {

// A sheet as a document: its sections in reading order, made once from
// the figures, in French with the user's decimal separator. The text the
// command line writes, the page painted on screen, in a PDF file and on
// paper, and what screen readers read all walk this one list; every sheet
// (two tyres, several candidates, one tyre, the equivalent sizes) is made
// of these sections.

// The rule's answer in a word or two, as every sheet begins it: "oui, sous
// réserve" then what it is on.
inline constexpr std::array<std::string_view, 4> verdictWords = {"oui", "oui, sous réserve", "non", "non applicable"};

inline std::string verdictWord(Verdict verdict)
{
    return std::string(verdictWords[static_cast<std::size_t>(verdict)]);
}

// How a piece of text stands on the page.
enum class TextTone {
    Body, // the page's text
    Quiet, // the same, in grey
    Lead, // larger, in grey: what the sheet is about
    Warning, // in red: why the rule does not apply
    Note, // smaller: what is left to check or to do
    Fine, // smallest, in grey: sources and caveats
};

struct TitleSection
{
    std::string text;
};

struct HeadingSection
{
    std::string text;
};

struct ParagraphSection
{
    std::string text;
    TextTone tone = TextTone::Body;
};

// The rule's answer, coloured by what it says.
struct VerdictSection
{
    std::string text;
    Verdict verdict = Verdict::NotEquivalent;
};

// The title of the sheet that compares tyres, of one candidate or several.
inline constexpr std::string_view comparisonTitle = "Fiche de comparaison";

// A column of the true speeds, at one reading for the original's
// speedometer: "Vitesse réelle à 100 km/h au compteur".
inline std::string trueSpeedHeading(int readingKmh)
{
    return "Vitesse réelle à " + std::to_string(readingKmh) + " km/h au compteur";
}

// A column of what each size's sidewall must carry (sidewallNeeds()).
inline constexpr std::string_view sidewallNeedsHeading = "Le flanc doit porter";

// What a conclusion's answer starts with.
inline constexpr std::string_view conclusionLead = "Conclusion : ";

// What the sheet concludes, before any figure: the rule's answer, with
// what would turn a no into a yes; whatever else the sheet found that
// changes it (the mountain law, a tyre's age, a rim, the pressure, the
// speedometer, the wheels); and the rule's own caveat. Its verdict colours
// it: a yes that something else qualifies is a conditional one.
struct ConclusionSection
{
    std::string answer; // "Conclusion : non.", conclusionLead then the answer
    std::string reason; // the rule's answer in a sentence
    std::vector<std::string> findings;
    std::string caveat; // none where another conclusion gives it
    Verdict verdict = Verdict::NotEquivalent;
};

// Lines side by side in columns, each column read down before the next.
struct ColumnsSection
{
    std::vector<std::vector<std::string>> columns;
    TextTone tone = TextTone::Body;
};

// A row of a table: what it is, each tyre's figure, and the change.
struct SheetRow
{
    std::string label;
    std::string left;
    std::string right;
    std::string change; // empty where a change says nothing
};

// What a list's column holds: the label that names its row, figures read
// down the column against each other, or text read along its row.
enum class ColumnContent { Label, Figures, Text };

struct TableSection
{
    SheetRow heading; // the columns' names
    std::vector<SheetRow> rows;
    // A list of like rows (the equivalent sizes) says what each column holds,
    // the label's first, and may run over several pages. The sheet's tables
    // leave it out: each row of theirs is read across, and they stand under
    // one another down the sheet.
    std::optional<std::array<ColumnContent, 4>> listColumns;
};

// The speeds on the speedometer and the true ones, side by side.
struct SpeedometerSection
{
    std::string shownLabel, actualLabel;
    std::vector<std::string> shown, actual;
};

// Both tyres drawn to scale, and with both wheels their front view; the
// legend names each tyre beside its colour.
struct DrawingSection
{
    std::array<std::string, columnCount> legend;
    std::array<TyreFigures, columnCount> tyres;
    std::optional<WheelFigures> wheels;
};

// A row of a summary: its cells, the first naming it, and the verdict that
// colours its verdict's cell.
struct SummaryRow
{
    std::vector<std::string> cells;
    Verdict verdict = Verdict::NotEquivalent;
};

// Like things side by side, a row each, read across: the columns' names,
// the first naming what the rows are, and under them as many cells a row.
// A screen reader may read it as a table; as lines, each cell is said with
// its column's name.
struct SummarySection
{
    std::vector<std::string> heading;
    std::vector<SummaryRow> rows;
    std::optional<std::size_t> verdictColumn; // the cell each row's verdict colours
};

using SheetSection = std::variant<TitleSection, HeadingSection, ParagraphSection, VerdictSection, ConclusionSection,
    ColumnsSection, TableSection, SpeedometerSection, DrawingSection, SummarySection>;

// A section's lines as they are read: a table row "Diamètre : 631.9 mm ;
// 634.3 mm ; Écart +2.4 mm (+0.4 %)", a speed "130 km/h au compteur :
// 130.5 km/h réels", a summary's row "1. 225/45 R17 94W XL — Diamètre :
// 634.3 mm (+0.4 %) ; …"; a drawing has none. A table's cell left empty
// is not read.
std::vector<std::string> sectionLines(const SheetSection &section);

struct SheetDocument
{
    std::vector<SheetSection> sections;

    // Every line in reading order, for screen readers and plain text.
    std::vector<std::string> lines() const;
};

} // namespace tyrecompare
