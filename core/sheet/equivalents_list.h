// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equivalent_sizes.h"
#include "inputs.h"
#include "sheet_document.h"

#include <string_view>
#include <vector>

namespace tyrecompare {

// The equivalent sizes of an original as a document, laid out, copied,
// printed and written by the command line as the comparison sheet is: a
// title, what the list holds, then a row per size with what its sidewall
// must carry.
struct EquivalentsList
{
    MarkedTyre original;
    EquivalenceCriterion criterion = Season::Summer;
    SizeSet sizes = SizeSet::Etrto;
    std::vector<EquivalentSize> rows; // in the order shown
};

// The season whose rule decides what a sidewall must carry: a list drawn
// up by a tolerance takes the summer rule's.
Season sidewallSeason(const EquivalenceCriterion &criterion);

// "Dimensions équivalentes à 205/55 R16 91V".
std::string equivalentsTitle(const MarkedTyre &original);

// ", parmi celles que l’ETRTO normalise": where the sizes were taken from.
std::string sizeSetWords(SizeSet sizes);

// "12 dimensions équivalentes à 205/55 R16 selon la règle TNPF des pneus
// été, parmi celles que l’ETRTO normalise": what the list holds, or that
// it is empty.
std::string equivalentsSummary(const EquivalentsList &list);

SheetDocument equivalentsDocument(const EquivalentsList &list, std::string_view decimalSeparator);

} // namespace tyrecompare
