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

double RowHeights::height(std::size_t first, std::size_t end) const
{
    double height = head;
    for (std::size_t r = first; r < end; ++r)
        height += rows[r];
    return height + foot;
}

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
    const auto newPage = [&] {
        ++page;
        y = top;
    };
    // A list that does not fit where it starts, page by page.
    const auto placeRows = [&](std::size_t i, double before) {
        const RowHeights &rows = *sections[i].rows;
        double following = 0;
        for (std::size_t j = i; linked(j); ++j)
            following += join(j);
        const std::size_t count = rows.rows.size();
        SectionPlace place;
        std::size_t first = 0;
        while (first < count) {
            std::size_t end = first;
            while (end < count && y + before + rows.height(first, end + 1) <= bottom)
                ++end;
            const std::size_t fewest = std::min<std::size_t>(2, count - first);
            if (end - first < fewest && y > top) {
                newPage();
                before = 0;
                continue;
            }
            // A row taller than the page still goes somewhere.
            end = std::max(end, first + 1);
            if (end == count && y + before + rows.height(first, end) + following > bottom) {
                if (end - first >= 2 * fewest)
                    end -= fewest;
                else if (y > top && first == 0) {
                    newPage();
                    before = 0;
                    continue;
                }
            }
            const double height = rows.height(first, end);
            place.parts.push_back({page, y + before, height, first, end});
            y += before + height;
            first = end;
            if (first < count) {
                newPage();
                before = 0;
            }
        }
        if (!place.parts.empty()) {
            place.page = place.parts.front().page;
            place.top = place.parts.front().top;
            place.height = place.parts.front().height;
        } else {
            place = {page, y + before, rows.height(0, 0)};
            y += before + place.height;
        }
        breaks.places.push_back(std::move(place));
        y += sections[i].spaceAfter;
    };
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
        if (section.rows && y + before + needed > bottom) {
            placeRows(i, before);
            runPlaced = false;
            continue;
        }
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

// The last page a section's place reaches: a list's may be pages after its
// first.
int lastPage(const SectionPlace &place)
{
    return place.parts.empty() ? place.page : place.parts.back().page;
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
        if (i != drawing && breaks.places[i].page <= page && page <= lastPage(breaks.places[i]))
            return false;
    }
    std::vector<SectionHeights> others = sections;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(drawing));
    PageBreaks rest = flow(others, top, bottom);
    // Where each page of the others ends, with the space after its last.
    std::vector<double> ends(static_cast<std::size_t>(rest.pageCount), top);
    for (std::size_t i = 0; i < others.size(); ++i) {
        const SectionPlace &place = rest.places[i];
        for (const SectionPlace::Part &part : place.parts)
            ends[static_cast<std::size_t>(part.page)] = part.top + part.height;
        const SectionPlace::Part last
            = place.parts.empty() ? SectionPlace::Part{place.page, place.top, place.height, 0, 0} : place.parts.back();
        ends[static_cast<std::size_t>(last.page)] = last.top + last.height + others[i].spaceAfter;
    }
    const int before = drawing == 0 ? 0 : lastPage(rest.places[drawing - 1]);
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
