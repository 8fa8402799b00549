// SPDX-License-Identifier: GPL-3.0-or-later
#include "tyre_sheet.h"

#include "equivalent_sizes.h"
#include "number_text.h"
#include "terms.h"

namespace tyrecompare {

namespace {

std::string mmText(float value, std::string_view separator)
{
    return std::string(formatOneDecimal(value, separator)) + " mm";
}

// The figures as lines, "Diamètre : 631,9 mm": one tyre needs no columns.
std::vector<std::string> figureLines(const SheetTyre &tyre, std::string_view separator)
{
    const TyreMarking &marking = tyre.marking;
    const TyreFigures figures = figuresOf(tyre.size);
    std::string width = generalText(tyre.size.width, separator) + " mm";
    std::string diameter = mmText(figures.diameter, separator);
    if (marking.flotation) {
        width = mmText(tyre.size.width, separator) + " (" + flotationWidthText(*marking.flotation, separator) + " in)";
        diameter += " (" + std::string(formatOneDecimal(marking.flotation->diameterTenths / 10.0f, separator)) + " in)";
    }
    return {
        "Marquage : " + markingText(marking),
        "Largeur : " + width,
        "Hauteur de flanc : " + mmText(figures.sidewallHeight, separator),
        "Diamètre : " + diameter,
        "Circonférence : " + mmText(figures.circumference, separator),
        "Tours par kilomètre : " + std::string(formatOneDecimal(figures.revolutionsPerKilometre, separator)),
    };
}

std::vector<std::string> serviceLines(const TyreMarking &marking, std::string_view separator)
{
    std::vector<std::string> lines;
    if (marking.loadIndex)
        lines.push_back("Charge par pneu : " + loadFigureText(marking.loadIndex, separator, marking.dualLoadIndex));
    const SpeedCriterion speed = speedCriterion(marking, marking, Season::Summer);
    if (speed.original)
        lines.push_back("Vitesse maximale : " + speedFigureText(speed.original));
    if (marking.topSpeedLoad())
        lines.push_back("Charge à la vitesse maximale : " + topSpeedLoadText(marking, separator));
    return lines;
}

} // namespace

SheetDocument tyreDocument(
    const SheetTyre &tyre, const HandoutFields &handout, std::chrono::year_month_day day, std::string_view separator)
{
    const TyreMarking &marking = tyre.marking;
    SheetDocument document;
    std::vector<SheetSection> &sections = document.sections;
    sections.push_back(TitleSection{"Fiche du pneu"});
    if (std::optional<SheetSection> head = handoutSection(handout))
        sections.push_back(std::move(*head));
    sections.push_back(ColumnsSection{{{"Pneu : " + sizeDesignationText(marking)}}, TextTone::Lead});
    sections.push_back(ColumnsSection{{figureLines(tyre, separator)}});
    if (std::vector<std::string> service = serviceLines(marking, separator); !service.empty())
        sections.push_back(ColumnsSection{{std::move(service)}});
    if (marking.dualLoadIndex)
        sections.push_back(ParagraphSection{"Charge par pneu : quand deux indices sont donnés, le premier vaut pour "
                                            "un pneu monté en simple, le second pour chacun des pneus montés en "
                                            "jumelé.",
            TextTone::Fine});
    if (marking.topSpeedLoad() && marking.topSpeedLoad()->reduced)
        sections.push_back(ParagraphSection{loadReductionSummary() + " (règlement ONU n° 30).", TextTone::Fine});
    if (std::string outside = tyreOutOfScope(marking, "ce pneu", separator); !outside.empty())
        sections.push_back(ParagraphSection{
            "Règle d’équivalence TNPF : non applicable, elle ne vaut que pour les pneus de tourisme ; " + outside + ".",
            TextTone::Warning});
    if (marking.winter()) {
        sections.push_back(HeadingSection{capitalised(seasonTyres(Season::Winter)) + " en montagne"});
        sections.push_back(ColumnsSection{{{"Équipement d’" + std::string(seasonWord(Season::Winter))
            + " (loi montagne) : " + mountainLawText(marking)}}});
        sections.push_back(ParagraphSection{mountainLawRuleText(), TextTone::Fine});
    }
    if (marking.made) {
        sections.push_back(HeadingSection{"Âge"});
        std::vector<std::string> age = {"Fabrication (DOT) : " + manufactureText(*marking.made)};
        if (day.ok())
            age.push_back("Âge au " + dayText(day) + " : " + ageText(*marking.made, day));
        sections.push_back(ColumnsSection{{std::move(age)}});
        sections.push_back(ParagraphSection{tyreAgeAdviceText(), TextTone::Fine});
    }
    return document;
}

} // namespace tyrecompare
