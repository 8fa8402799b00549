// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_breaks.h"

#include <algorithm>
#include <cstddef>

namespace tyrecompare {

namespace {

double least(const SectionHeights &s)
{
    return s.minimumHeight > 0 ? s.minimumHeight : s.height;
}

} // namespace

namespace {

// The sections in order, each after the one before it.
PageBreaks flow(const std::vector<SectionHeights> &sections, double top, double bottom)
{
    // The room sections[j + 1] takes below sections[j].
    const auto join
        = [&](std::size_t j) { return sections[j].spaceAfter + sections[j + 1].spaceBefore + least(sections[j + 1]); };
    const auto linked = [&](std::size_t j) {
        return j + 1 < sections.size() && (sections[j].keepWithNext || sections[j + 1].keepWithPrevious);
    };
    PageBreaks breaks;
    bool runPlaced = false;
    int page = 0;
    double y = top;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const SectionHeights &section = sections[i];
        double before = y == top ? 0 : section.spaceBefore;
        const bool startsRun = i == 0 || !linked(i - 1);
        double needed = least(section);
        if (startsRun) {
            double whole = needed;
            for (std::size_t j = i; linked(j); ++j)
                whole += join(j);
            runPlaced = whole <= bottom - top;
            if (runPlaced)
                needed = whole;
        }
        if (!runPlaced && section.keepWithNext && i + 1 < sections.size())
            needed += join(i);
        // Inside a run already placed whole, the page has room for the rest.
        const bool mayBreak = startsRun || !runPlaced;
        if (mayBreak && y + before + needed > bottom && y > top) {
            ++page;
            y = top;
            before = 0;
        }
        const double height = section.minimumHeight > 0
            ? std::clamp(bottom - y - before, section.minimumHeight, section.height)
            : section.height;
        breaks.places.push_back({page, y + before, height});
        y += before + height + section.spaceAfter;
    }
    breaks.pageCount = page + 1;
    breaks.end = y;
    return breaks;
}

bool linkedDrawing(const std::vector<SectionHeights> &sections, std::size_t i)
{
    return (i > 0 && (sections[i - 1].keepWithNext || sections[i].keepWithPrevious))
        || (i + 1 < sections.size() && (sections[i].keepWithNext || sections[i + 1].keepWithPrevious));
}

// A drawing alone on its page goes instead to the foot of the last page
// before it that has room for it at its readable size, out of its order: a
// page for a picture alone is a page too many. Gives whether it moved.
bool floatBack(
    PageBreaks &breaks, const std::vector<SectionHeights> &sections, std::size_t drawing, double top, double bottom)
{
    const SectionHeights &section = sections[drawing];
    const int page = breaks.places[drawing].page;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (i != drawing && breaks.places[i].page == page)
            return false;
    }
    std::vector<SectionHeights> others = sections;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(drawing));
    PageBreaks rest = flow(others, top, bottom);
    // Where each page of the others ends, with the space after its last.
    std::vector<double> ends(static_cast<std::size_t>(rest.pageCount), top);
    for (std::size_t i = 0; i < others.size(); ++i) {
        const SectionPlace &place = rest.places[i];
        ends[static_cast<std::size_t>(place.page)] = place.top + place.height + others[i].spaceAfter;
    }
    const int before = drawing == 0 ? 0 : rest.places[drawing - 1].page;
    for (int p = std::min(before, page - 1); p >= 0; --p) {
        const double at = ends[static_cast<std::size_t>(p)] + section.spaceBefore;
        if (at + section.minimumHeight > bottom)
            continue;
        rest.places.insert(
            rest.places.begin() + static_cast<std::ptrdiff_t>(drawing), {p, at, std::min(section.height, bottom - at)});
        if (p == rest.pageCount - 1)
            rest.end = at + rest.places[drawing].height + section.spaceAfter;
        breaks = std::move(rest);
        return true;
    }
    return false;
}

} // namespace

PageBreaks pageBreaks(const std::vector<SectionHeights> &sections, double top, double bottom)
{
    PageBreaks breaks = flow(sections, top, bottom);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].minimumHeight > 0 && !linkedDrawing(sections, i))
            floatBack(breaks, sections, i, top, bottom);
    }
    return breaks;
}

} // namespace tyrecompare
