// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet_document.h"
#include "sheet_figures.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tyrecompare {

// What a fitter asked "what can I put instead?" hands over: one original
// and the tyres proposed in its place, on one sheet the customer chooses
// from.

// The most tyres one sheet proposes: a summary row each on an A4 page.
inline constexpr std::size_t maximumCandidates = 4;

// The original with the shared inputs, and the tyres proposed. The season,
// the spacer, the placard, the handout and the day apply to every
// candidate; each tyre, the original too, may have its own wheel.
struct CandidatesInputs
{
    // The original in tyres[LeftColumn]; tyres[RightColumn] is not read,
    // each candidate taking its place in turn (inputsFor).
    SheetInputs shared;
    std::vector<SheetTyre> candidates; // in the order proposed

    // The inputs of the sheet of the original and one candidate.
    SheetInputs inputsFor(std::size_t candidate) const;

    // The tyres as a fitter lists them, the original first (0), then the
    // candidates in their order: what is given once per tyre goes so.
    std::size_t tyreCount() const { return 1 + candidates.size(); }
    SheetTyre &tyre(std::size_t t);

    friend bool operator==(const CandidatesInputs &, const CandidatesInputs &) = default;
};

// Why a sheet cannot be made of that many candidates, in one French
// sentence; empty from one to maximumCandidates.
std::string candidateCountRefusal(std::size_t count);

// Each candidate's figures against the original, in the order proposed.
struct CandidatesFigures
{
    std::vector<SheetFigures> candidates;
};

CandidatesFigures candidatesFigures(const CandidatesInputs &inputs);

// "Proposition 2": a candidate as the sheet names it, counted from 0.
std::string candidateName(std::size_t candidate);

// One candidate: the comparison sheet itself. Several: a summary, a row
// each with what decides between them, and each one's conclusion; the
// original's figures once; then each candidate's part, its figures and the
// change, its speedometer, the rule, its rims and its pressure.
SheetDocument candidatesDocument(const CandidatesFigures &figures, std::string_view decimalSeparator);

// Its name where a PDF file or a print queue gives it: the original, then
// the tyres proposed, "Fiche de comparaison 205/55 R16 / 225/45 R17,
// 215/50 R17"; with one, comparisonSheetTitle's.
std::string candidatesTitle(const CandidatesFigures &figures);

} // namespace tyrecompare
