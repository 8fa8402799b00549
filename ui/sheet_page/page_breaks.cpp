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

PageBreaks pageBreaks(const std::vector<SectionHeights> &sections, double top, double bottom)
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

} // namespace tyrecompare
