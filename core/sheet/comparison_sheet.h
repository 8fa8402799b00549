// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet_figures.h"
#include "terms.h"

#include <array>
#include <bitset>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tyrecompare {

// The sheet as a document: its sections in reading order, made once from
// the figures, in French with the user's decimal separator. The text the
// command line writes, the page painted on screen, in a PDF file and on
// paper, and what screen readers read all walk this one list.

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
// 634.3 mm ; Écart +2.4 mm (+0.4%)", a speed "130 km/h au compteur :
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

// The inputs' handout fields, when any is given, are printed under the
// title.
SheetDocument sheetDocument(const SheetFigures &figures, std::string_view decimalSeparator);
// The sheet's name where a PDF file or a print queue gives it, "Fiche de
// comparaison 205/55 R16 / 225/45 ZR17": each size as its head writes it.
std::string comparisonSheetTitle(const SheetFigures &figures);

// The notes a sheet of several candidates says once, each the same of
// every candidate, under the first part that has it; and the rule's
// caveat, which it says under the last conclusion.
enum class SharedNote {
    ChangesReading, // "Écarts par rapport au pneu d’origine."
    TyreAge,
    DualLoad,
    SpeedometerLaw,
    LoadReduction,
    MarkingLaw,
    MountainLaw,
    FastTyrePressure,
    PressureMethod,
    PressureHint, // the placard's pressure asked for
    MarkingsAndPressureHint, // the whole markings asked for too
    RuleCaveat,
};
inline constexpr std::size_t sharedNoteCount = 12;
using SharedNotes = std::bitset<sharedNoteCount>;

// How the sheet of one candidate is built as its part of a sheet of
// several: the candidate named in the part's sentences, and in the notes
// that speak of any candidate; the part's name for its headings, its
// column, its drawing and its answer; the tables without the original's
// column, which the sheet gives once; and the notes said before.
struct SheetOptions
{
    TyreNames replacement = tyreNames(RightColumn);
    TyreNames anyReplacement = tyreNames(RightColumn);
    std::string partName; // "Proposition 2"; empty on a sheet of its own
    bool originalColumn = true;
    SharedNotes leftOut;
};

// One candidate's part: its conclusion, then its sections from its figures
// on, and the shared notes they say.
struct SheetPart
{
    ConclusionSection conclusion;
    std::vector<SheetSection> sections;
    SharedNotes said;
};
SheetPart sheetPart(const SheetFigures &figures, std::string_view decimalSeparator, const SheetOptions &options);

// The handout fields given, one line each, "Atelier : Garage Martin", as
// the head of every sheet handed over prints them; nothing when none is.
std::optional<SheetSection> handoutSection(const HandoutFields &handout);

// A row of one tyre's figures: what it is, and the tyre's figure.
struct FigureLine
{
    std::string label;
    std::string text;
};

// How many figures a tyre's size gives (TyreFigureRows::size).
inline constexpr std::size_t sizeFigureCount = 5;

// What a sidewall may say beyond its size, one row each, in the order
// every table lists them.
enum class FigureRow : std::size_t { Load, Speed, TopSpeedLoad, Made, Age, MountainLaw };
inline constexpr std::size_t figureRowCount = static_cast<std::size_t>(FigureRow::MountainLaw) + 1;

// One tyre's figures as every sheet shows them, "Diamètre", "631,9 mm",
// for the comparison's columns and the one-tyre sheet's lines alike. The
// size's figures are always shown; what the sidewall says beyond its size
// reads "non indiqué" where the marking does not say it, each sheet
// deciding when to show it.
struct TyreFigureRows
{
    // The width, the sidewall's height, the diameter, the circumference and
    // the wheel's turns per kilometre, in that order.
    std::array<FigureLine, sizeFigureCount> size;
    // By FigureRow; the age's both empty when the day is not known.
    std::array<FigureLine, figureRowCount> beyondSize;

    FigureLine &operator[](FigureRow row) { return beyondSize[static_cast<std::size_t>(row)]; }
    const FigureLine &operator[](FigureRow row) const { return beyondSize[static_cast<std::size_t>(row)]; }
};
TyreFigureRows tyreFigureRows(const TyreMarking &marking, const TyreFigures &figures, std::chrono::year_month_day day,
    std::string_view decimalSeparator);

// Which of the rows beyond the size a comparison shows: those either
// tyre's marking gives, the age on a known day, the mountain law where
// either tyre or the rule is for winter.
class ShownRows
{
public:
    bool operator[](FigureRow row) const { return m_rows[static_cast<std::size_t>(row)]; }
    void show(FigureRow row, bool shown) { m_rows.set(static_cast<std::size_t>(row), shown); }
    ShownRows &operator|=(const ShownRows &other);

    // The rows shown, in FigureRow's order: the one walk every table makes.
    std::vector<FigureRow> inOrder() const;

private:
    std::bitset<figureRowCount> m_rows;
};
ShownRows shownRows(const SheetFigures &sheet);

// One tyre's pressures by axle with the placard's: the placard's and what
// the original carries at it, "2,2 bar (555 kg)"; what the replacement
// needs for the same load, or why not.
std::vector<FigureLine> pressureFigureRows(const SheetFigures &sheet, SizeColumn column, std::string_view separator);

// One tyre on its wheel: the rim, the widths approved, the measuring rim,
// whether the rim is approved for it, and its width on it.
inline constexpr std::size_t wheelFigureCount = 5;
std::array<FigureLine, wheelFigureCount> wheelFigureRows(
    const WheelFigures &wheels, SizeColumn column, std::string_view separator);

// The small print under a tyre's age (the makers' advice) and under the
// mountain law (what it asks, since when), for every sheet that shows them;
// the mountain law's heading; and how a load row with two indexes reads.
std::string tyreAgeAdviceText();
std::string mountainLawRuleText();
std::string mountainLawHeading();
std::string dualLoadText();

// What the notes explain of every pair of tyres alike: why a tyre carries
// less at its top speed (under the rule) and up to what speed the
// pressures hold (under the pressures). A sheet of several candidates says
// each once.
std::string loadReductionNote();
std::string fastTyrePressureNote();

// A day as French writes it: "1er janvier 2027", "16 décembre 2026".
std::string dayText(std::chrono::year_month_day day);

} // namespace tyrecompare
