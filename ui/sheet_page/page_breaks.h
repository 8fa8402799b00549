// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace tyrecompare {

// A section as the page's breaks see it: its heights, in any one unit.
struct SectionHeights
{
    double spaceBefore = 0; // dropped at the top of a page
    double height = 0;
    double spaceAfter = 0;
    // A drawing: at least this tall, up to height where the page has room.
    double minimumHeight = 0;
    // A heading stays on the page of what it heads, and small print on the
    // page of what it explains.
    bool keepWithNext = false;
    bool keepWithPrevious = false;
};

// Where one section goes: its page (from 0), its top and its height there.
struct SectionPlace
{
    int page = 0;
    double top = 0;
    double height = 0;
};

struct PageBreaks
{
    std::vector<SectionPlace> places; // one per section, in order
    int pageCount = 1;
    double end = 0; // below the last section, with its space after
};

// The sections placed down pages whose text runs from top to bottom. A run
// of linked sections (a heading, its table, the table's small print) goes
// whole onto a page where it fits one; a run taller than a page is placed
// section by section, each heading with what follows it. A section that
// does not fit below the last starts the next page, and a drawing takes the
// room it has, down to its readable size. A drawing linked to no other
// section that would stand alone on its page goes instead to the foot of
// the last page before it with room for it at its readable size.
PageBreaks pageBreaks(const std::vector<SectionHeights> &sections, double top, double bottom);

} // namespace tyrecompare
