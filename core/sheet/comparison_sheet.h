// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet_document.h"
#include "sheet_figures.h"
#include "sheet_rows.h"
#include "terms.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tyrecompare {

// The sheet that compares an original with one replacement, built from
// their figures (sheet_document.h holds what it is made of), and the part
// each candidate takes on a sheet of several.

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

// What the notes explain of every pair of tyres alike: why a tyre carries
// less at its top speed (under the rule) and up to what speed the
// pressures hold (under the pressures). A sheet of several candidates says
// each once.
std::string loadReductionNote();
std::string fastTyrePressureNote();

} // namespace tyrecompare
