// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_document.h"

#include <iterator>

namespace tyrecompare {

namespace {

// Each kind of section, read as lines.
struct LinesOf
{
    std::vector<std::string> operator()(const TitleSection &s) const { return {s.text}; }
    std::vector<std::string> operator()(const HeadingSection &s) const { return {s.text}; }
    std::vector<std::string> operator()(const ParagraphSection &s) const { return {s.text}; }
    std::vector<std::string> operator()(const VerdictSection &s) const { return {s.text}; }
    std::vector<std::string> operator()(const ConclusionSection &s) const
    {
        std::vector<std::string> lines = {s.answer, s.reason};
        lines.insert(lines.end(), s.findings.begin(), s.findings.end());
        if (!s.caveat.empty())
            lines.push_back(s.caveat);
        return lines;
    }
    std::vector<std::string> operator()(const ColumnsSection &s) const
    {
        std::vector<std::string> lines;
        for (const std::vector<std::string> &column : s.columns)
            lines.insert(lines.end(), column.begin(), column.end());
        return lines;
    }
    std::vector<std::string> operator()(const TableSection &s) const
    {
        // A list's figures say nothing by themselves ("99.9 km/h"): its
        // heading row comes first, once, and the rows follow it cell by cell.
        // The sheet's tables read each tyre's figure; a part of a sheet that
        // shows one tyre leaves the other's cell empty, which says nothing.
        const bool list = s.listColumns.has_value();
        const auto line = [list](const SheetRow &row) {
            std::string text = row.label + " :";
            const char *between = " ";
            for (const std::string *cell : {&row.left, &row.right, &row.change}) {
                if (cell->empty() && (!list || cell == &row.change))
                    continue;
                text += between + *cell;
                between = " ; ";
            }
            return text;
        };
        std::vector<std::string> lines;
        if (s.listColumns)
            lines.push_back(line(s.heading));
        for (SheetRow row : s.rows) {
            if (!s.listColumns && !row.change.empty())
                row.change = s.heading.change + " " + row.change;
            lines.push_back(line(row));
        }
        return lines;
    }
    std::vector<std::string> operator()(const SpeedometerSection &s) const
    {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < s.shown.size() && i < s.actual.size(); ++i)
            lines.push_back(s.shown[i] + " km/h au compteur : " + s.actual[i] + " km/h réels");
        return lines;
    }
    std::vector<std::string> operator()(const DrawingSection &) const { return {}; }
    std::vector<std::string> operator()(const SummarySection &s) const
    {
        std::vector<std::string> lines;
        for (const SummaryRow &row : s.rows) {
            std::string text = row.cells.empty() ? std::string() : row.cells.front();
            for (std::size_t c = 1; c < row.cells.size(); ++c)
                text += (c == 1 ? " — " : " ; ") + (c < s.heading.size() ? s.heading[c] + " : " : "") + row.cells[c];
            lines.push_back(std::move(text));
        }
        return lines;
    }
};

} // namespace

std::vector<std::string> sectionLines(const SheetSection &section)
{
    return std::visit(LinesOf{}, section);
}

std::vector<std::string> SheetDocument::lines() const
{
    std::vector<std::string> all;
    for (const SheetSection &section : sections) {
        std::vector<std::string> lines = sectionLines(section);
        all.insert(all.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    }
    return all;
}

} // namespace tyrecompare
