// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tyrecompare {

// A list's table, which the pages break between rows, its heading repeated
// on each page: the room its heading and rule take, each row's, and the
// closing rule's.
struct RowHeights
{
    double head = 0;
    std::vector<double> rows;
    double foot = 0;

    // The rows [first, end) under the heading, with the closing rule.
    double height(std::size_t first, std::size_t end) const;
};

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
    // A list that may break between its rows; height is then its whole.
    std::optional<RowHeights> rows = std::nullopt;
};

// Where one section goes: its page (from 0), its top and its height there;
// for a list broken between its rows, where its first part goes.
struct SectionPlace
{
    int page = 0;
    double top = 0;
    double height = 0;
    // A list broken between rows: each page's part and its rows [first,
    // end), the first part's where page, top and height say. Empty for a
    // section placed whole.
    struct Part
    {
        int page = 0;
        double top = 0;
        double height = 0;
        std::size_t first = 0;
        std::size_t end = 0;
    };
    std::vector<Part> parts = {};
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
// room it has, down to its readable size. A list that does not fit where
// it starts fills each page with as many rows as it holds, never fewer than
// two under its heading, and leaves the last page two rows for the small
// print that follows it. A drawing linked to no other section that would
// stand alone on its page goes instead to the foot of the last page before
// it with room for it at its readable size.
PageBreaks pageBreaks(const std::vector<SectionHeights> &sections, double top, double bottom);

} // namespace tyrecompare
