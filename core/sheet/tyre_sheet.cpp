// SPDX-License-Identifier: GPL-3.0-or-later
#include "tyre_sheet.h"

#include "equivalent_sizes.h"
#include "number_text.h"
#include "sheet_rows.h"
#include "terms.h"

namespace tyrecompare {

namespace {

std::string lineOf(const FigureLine &line)
{
    return line.label + " : " + line.text;
}

// The figures as lines, "Diamètre : 631,9 mm": one tyre needs no columns.
std::vector<std::string> figureLines(const TyreMarking &marking, const TyreFigureRows &rows)
{
    std::vector<std::string> lines = {"Marquage : " + markingText(marking)};
    for (const FigureLine &line : rows.size)
        lines.push_back(lineOf(line));
    return lines;
}

std::vector<std::string> serviceLines(const ShownRows &shown, const TyreFigureRows &rows)
{
    std::vector<std::string> lines;
    for (const FigureRow row : {FigureRow::Load, FigureRow::Speed, FigureRow::TopSpeedLoad}) {
        if (shown[row])
            lines.push_back(lineOf(rows[row]));
    }
    return lines;
}

} // namespace

SheetDocument tyreDocument(
    const SheetTyre &tyre, const HandoutFields &handout, std::chrono::year_month_day day, std::string_view separator)
{
    const TyreMarking &marking = tyre.marking;
    const TyreFigureRows rows = tyreFigureRows(tyre, day, separator);
    const ShownRows shown = shownRows({&marking, 1}, day);
    SheetDocument document;
    std::vector<SheetSection> &sections = document.sections;
    sections.push_back(TitleSection{"Fiche du pneu"});
    if (std::optional<SheetSection> head = handoutSection(handout))
        sections.push_back(std::move(*head));
    sections.push_back(ColumnsSection{{{"Pneu : " + sizeDesignationText(marking)}}, TextTone::Lead});
    sections.push_back(ColumnsSection{{figureLines(marking, rows)}});
    if (std::vector<std::string> service = serviceLines(shown, rows); !service.empty())
        sections.push_back(ColumnsSection{{std::move(service)}});
    if (marking.dualLoadIndex)
        sections.push_back(ParagraphSection{dualLoadText(), TextTone::Fine});
    if (marking.topSpeedLoad() && marking.topSpeedLoad()->reduced)
        sections.push_back(ParagraphSection{loadReductionSummary() + " (règlement ONU n° 30).", TextTone::Fine});
    if (std::string outside = tyreOutOfScope(marking, "ce pneu", separator); !outside.empty())
        sections.push_back(ParagraphSection{
            "Règle d’équivalence TNPF : non applicable, elle ne vaut que pour les pneus de tourisme ; " + outside + ".",
            TextTone::Warning});
    if (shown[FigureRow::MountainLaw]) {
        sections.push_back(HeadingSection{mountainLawHeading()});
        sections.push_back(ColumnsSection{{{lineOf(rows[FigureRow::MountainLaw])}}});
        sections.push_back(ParagraphSection{mountainLawRuleText(), TextTone::Fine});
    }
    if (shown[FigureRow::Made]) {
        sections.push_back(HeadingSection{"Âge"});
        std::vector<std::string> age = {lineOf(rows[FigureRow::Made])};
        if (shown[FigureRow::Age])
            age.push_back(lineOf(rows[FigureRow::Age]));
        sections.push_back(ColumnsSection{{std::move(age)}});
        sections.push_back(ParagraphSection{tyreAgeAdviceText(), TextTone::Fine});
    }
    return document;
}

} // namespace tyrecompare
