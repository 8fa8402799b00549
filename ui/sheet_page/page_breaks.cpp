// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_breaks.h"

#include <algorithm>
#include <cstddef>
#include <utility>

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

// The sections in order, each after the one before it, placed by a cursor
// that goes down the pages.
class Flow
{
public:
    Flow(const std::vector<SectionHeights> &sections, double top, double bottom)
        : m_sections(sections)
        , m_top(top)
        , m_bottom(bottom)
        , m_y(top)
    { }

    PageBreaks place() &&
    {
        for (std::size_t i = 0; i < m_sections.size(); ++i)
            placeSection(i);
        m_breaks.pageCount = m_page + 1;
        m_breaks.end = m_y;
        return std::move(m_breaks);
    }

private:
    // The room sections[j + 1] takes below sections[j].
    double join(std::size_t j) const
    {
        return m_sections[j].spaceAfter + m_sections[j + 1].spaceBefore + least(m_sections[j + 1]);
    }

    bool linked(std::size_t j) const
    {
        return j + 1 < m_sections.size() && (m_sections[j].keepWithNext || m_sections[j + 1].keepWithPrevious);
    }

    // The room the sections linked to sections[i] take below it.
    double following(std::size_t i) const
    {
        double room = 0;
        for (std::size_t j = i; linked(j); ++j)
            room += join(j);
        return room;
    }

    void newPage()
    {
        ++m_page;
        m_y = m_top;
    }

    void placeSection(std::size_t i)
    {
        const SectionHeights &section = m_sections[i];
        double before = m_y == m_top ? 0 : section.spaceBefore;
        const bool startsRun = i == 0 || !linked(i - 1);
        double needed = least(section);
        if (startsRun) {
            const double whole = needed + following(i);
            m_runPlaced = whole <= m_bottom - m_top;
            if (m_runPlaced)
                needed = whole;
        }
        if (!m_runPlaced && section.keepWithNext && i + 1 < m_sections.size())
            needed += join(i);
        if (section.rows && m_y + before + needed > m_bottom) {
            placeRows(i, before);
            m_runPlaced = false;
            return;
        }
        // Inside a run already placed whole, the page has room for the rest.
        const bool mayBreak = startsRun || !m_runPlaced;
        if (mayBreak && m_y + before + needed > m_bottom && m_y > m_top) {
            newPage();
            before = 0;
        }
        const double height = section.minimumHeight > 0
            ? std::clamp(m_bottom - m_y - before, section.minimumHeight, section.height)
            : section.height;
        m_breaks.places.push_back({m_page, m_y + before, height});
        m_y += before + height + section.spaceAfter;
    }

    // A list that does not fit where it starts, page by page.
    void placeRows(std::size_t i, double before)
    {
        const RowHeights &rows = *m_sections[i].rows;
        const double after = following(i);
        const std::size_t count = rows.rows.size();
        SectionPlace place;
        std::size_t first = 0;
        while (first < count) {
            std::size_t end = first;
            while (end < count && m_y + before + rows.height(first, end + 1) <= m_bottom)
                ++end;
            const std::size_t fewest = std::min<std::size_t>(2, count - first);
            if (end - first < fewest && m_y > m_top) {
                newPage();
                before = 0;
                continue;
            }
            // A row taller than the page still goes somewhere.
            end = std::max(end, first + 1);
            if (end == count && m_y + before + rows.height(first, end) + after > m_bottom) {
                if (end - first >= 2 * fewest)
                    end -= fewest;
                else if (m_y > m_top && first == 0) {
                    newPage();
                    before = 0;
                    continue;
                }
            }
            const double height = rows.height(first, end);
            place.parts.push_back({m_page, m_y + before, height, first, end});
            m_y += before + height;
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
            place = {m_page, m_y + before, rows.height(0, 0)};
            m_y += before + place.height;
        }
        m_breaks.places.push_back(std::move(place));
        m_y += m_sections[i].spaceAfter;
    }

    const std::vector<SectionHeights> &m_sections;
    const double m_top;
    const double m_bottom;
    PageBreaks m_breaks;
    // Whether the run the current section belongs to went whole onto one page.
    bool m_runPlaced = false;
    int m_page = 0;
    double m_y;
};

PageBreaks flow(const std::vector<SectionHeights> &sections, double top, double bottom)
{
    return Flow(sections, top, bottom).place();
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
// page for a picture alone is a page too many; but not before the drawing
// before it. Gives whether it moved.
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
    // Never back past the drawing before it: where each tyre proposed has
    // its part, ending with its drawing, one amid another's part would show
    // the wrong tyre beside its figures.
    int first = 0;
    for (std::size_t i = drawing; i-- > 0;) {
        if (sections[i].minimumHeight > 0) {
            first = lastPage(rest.places[i]);
            break;
        }
    }
    for (int p = std::min(before, page - 1); p >= first; --p) {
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
