// SPDX-License-Identifier: GPL-3.0-or-later
#include "equivalents_list.h"

#include "etrto_sizes.h"
#include "number_text.h"
#include "rim_size.h"
#include "terms.h"

#include <algorithm>

namespace tyrecompare {

namespace {

std::string criterionWords(const EquivalenceCriterion &criterion, const std::string &reference)
{
    if (const auto *season = std::get_if<Season>(&criterion))
        return " à " + reference + " selon la règle TNPF des " + seasonTyres(*season);
    return " à ±" + wholePercentText(std::get<Tolerance>(criterion).percent) + " de diamètre de " + reference;
}

// "6 à 8 pouces", as the candidates' summary writes its rims.
std::string rimsCell(const RimRange &rims, std::string_view separator)
{
    return rimSizeFigure(RimSize::ofHalfInches(rims.lowestHalfInches), separator) + " à "
        + inchesText(RimSize::ofHalfInches(rims.highestHalfInches), separator);
}

} // namespace

std::string sizeSetWords(SizeSet sizes)
{
    return sizes == SizeSet::Etrto ? ", parmi celles que l’ETRTO normalise"
                                   : ", parmi toutes celles des tables, même celles qui ne se font pas";
}

Season sidewallSeason(const EquivalenceCriterion &criterion)
{
    const auto *season = std::get_if<Season>(&criterion);
    return season ? *season : Season::Summer;
}

std::string equivalentsTitle(const MarkedTyre &original)
{
    return "Dimensions équivalentes à " + markingText(original.marking);
}

std::string equivalentsSummary(const EquivalentsList &list)
{
    const std::string reference = sizeText(list.original.size);
    const bool rule = std::holds_alternative<Season>(list.criterion);
    const std::string words = criterionWords(list.criterion, reference) + sizeSetWords(list.sizes);
    if (list.rows.empty())
        return "Aucune autre dimension n’est" + std::string(rule ? " équivalente" : "") + words + ".";
    const std::string count
        = list.rows.size() == 1 ? std::string("1 dimension") : std::to_string(list.rows.size()) + " dimensions";
    return count + (rule ? " équivalentes" : "") + words + ".";
}

SheetDocument equivalentsDocument(const EquivalentsList &list, std::string_view separator)
{
    SheetDocument document;
    document.sections.emplace_back(TitleSection{equivalentsTitle(list.original)});
    document.sections.emplace_back(ParagraphSection{equivalentsSummary(list), TextTone::Lead});
    const bool rule = std::holds_alternative<Season>(list.criterion);
    if (rule && !isPassengerSize(list.original.size))
        document.sections.emplace_back(ParagraphSection{"La règle TNPF n’est pas applicable : elle ne vaut que pour "
                                                        "les pneus de tourisme, pas pour les pneus d’utilitaires des "
                                                        "jantes de "
                + lightTruckWheelSizesText(separator) + ".",
            TextTone::Warning});
    const Season season = sidewallSeason(list.criterion);
    // What the sidewall must carry comes from the original alone, the same
    // for every row: it is said once above the list, whose last column holds
    // what differs from size to size, the rims.
    const std::string marks
        = sidewallMarksText(sidewallNeeds(list.original.marking, list.original.size, season), separator);
    bool winterException = false;
    TableSection table;
    table.heading = {"Dimension", "Diamètre (écart)", trueSpeedHeading(trueSpeedReadingKmh), "Jantes admises"};
    table.listColumns = {ColumnContent::Label, ColumnContent::Figures, ColumnContent::Figures, ColumnContent::Figures};
    for (const EquivalentSize &row : list.rows) {
        const SidewallNeeds needs = sidewallNeeds(list.original.marking, row.tyre.size, season);
        winterException = winterException || needs.winterException;
        table.rows.push_back({sizeText(row.tyre.size),
            formatOneDecimal(row.tyre.diameter, separator) + " mm (" + signedPercentText(row.change, separator) + ")",
            formatOneDecimal(row.trueSpeed, separator) + " km/h", rimsCell(needs.rims, separator)});
    }
    if (list.rows.empty())
        return document;
    if (!marks.empty())
        document.sections.emplace_back(
            ParagraphSection{std::string(sidewallNeedsHeading) + " : " + marks + ".", TextTone::Body});
    document.sections.emplace_back(std::move(table));
    std::string note = "Le flanc " + ofTheTyre(RightColumn)
        + " doit porter un indice de charge et un symbole de vitesse au moins égaux à ceux " + ofTheTyre(LeftColumn);
    if (winterException)
        note += " ; des " + seasonTyres(Season::Winter) + " (M+S) peuvent avoir un symbole plus bas, jusqu’à "
            + std::string(1, lowestWinterSymbol)
            + ", si une étiquette en vue du conducteur rappelle leur vitesse maximale";
    note += ". Jantes admises d’après la règle de l’ETRTO (ou estimées hors de sa portée) ; la liste du fabricant du "
            "pneu prévaut.";
    if (list.sizes == SizeSet::Etrto)
        note += " Dimensions prises parmi les " + std::to_string(etrtoSizes().size())
            + " dimensions de tourisme, séries 80 à 30, que l’ETRTO normalise, telles que le fabricant de jantes MAK "
              "les publie.";
    document.sections.emplace_back(ParagraphSection{note, TextTone::Fine});
    return document;
}

} // namespace tyrecompare
