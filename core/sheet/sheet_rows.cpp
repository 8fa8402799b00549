// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet_rows.h"

#include "number_text.h"
#include "rim_size.h"
#include "terms.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tyrecompare {

std::string yesNo(bool yes)
{
    return yes ? "oui" : "non";
}

std::string mmText(float value, std::string_view separator)
{
    return formatOneDecimal(value, separator) + " mm";
}

std::string halfInches(int halfInches, std::string_view separator)
{
    return rimSizeFigure(RimSize::ofHalfInches(halfInches), separator);
}

std::string halfInchesText(int halfInches, std::string_view separator)
{
    return inchesText(RimSize::ofHalfInches(halfInches), separator);
}

std::string bothAxles(const char *pressure)
{
    return std::string(pressure) + " " + axleWord(0) + " et " + axleWord(1);
}

std::vector<FigureLine> pressureFigureRows(const SheetFigures &sheet, SizeColumn column, std::string_view separator)
{
    const auto kilograms = [separator](double load) { return generalText(std::round(load), separator) + " kg"; };
    const auto line = [&](std::string axle, const PressureAdvice &advice) {
        // One decimal on the line, or two for all where a pressure has them.
        const int decimals = barDecimals({advice.placard, advice.pressure});
        FigureLine figure{std::move(axle), {}};
        if (column == LeftColumn) {
            figure.text = barText(advice.placard, separator, decimals);
            if (advice.outcome != PressureAdvice::Outcome::Unknown)
                figure.text += " (" + kilograms(advice.originalLoad) + ")";
        } else if (advice.outcome == PressureAdvice::Outcome::Pressure) {
            figure.text
                = barText(advice.pressure, separator, decimals) + " (" + kilograms(advice.replacementLoad) + ")";
        } else if (advice.outcome == PressureAdvice::Outcome::TooWeak) {
            figure.text = "ne peut pas porter la même charge (" + kilograms(advice.replacementLoad) + " au plus, à "
                + barText(advice.pressure, separator, decimals) + ")";
        } else {
            figure.text = "non calculée";
        }
        return figure;
    };
    if (!sheet.inputs.placard)
        return {};
    if (sheet.inputs.placard->rear)
        return {
            line("Pression " + axleWord(0), sheet.pressures[0]), line("Pression " + axleWord(1), sheet.pressures[1])};
    return {line(bothAxles("Pression"), sheet.pressures[0])};
}

std::array<FigureLine, wheelFigureCount> wheelFigureRows(
    const WheelFigures &wheels, SizeColumn column, std::string_view separator)
{
    const RimRange &range = wheels.ranges[column];
    // Where the range comes from, beside each figure that depends on it; the
    // measuring rim is always worked from the series and width.
    const bool etrto = range.source == RimSource::Etrto;
    return {{{"Jante", wheelText(wheels.wheels[column])},
        {"Largeurs de jante admises",
            halfInches(range.lowestHalfInches, separator) + " à " + halfInchesText(range.highestHalfInches, separator)
                + (etrto ? " (ETRTO)" : " (estimé)")},
        {"Jante de mesure", halfInchesText(range.measuringHalfInches, separator) + " (estimé)"},
        {"Admise pour ce pneu",
            yesNo(range.contains(wheels.wheels[column].widthHalfInches)) + (etrto ? "" : " (estimé)")},
        {"Largeur sur cette jante",
            formatOneDecimal(static_cast<float>(wheels.sectionWidths[column]), separator) + " mm"}}};
}

std::optional<SheetSection> handoutSection(const HandoutFields &handout)
{
    std::vector<std::string> lines;
    for (std::size_t f = 0; f < handoutFieldCount; ++f) {
        if (!handout.text[f].empty())
            lines.push_back(std::string(handoutTerms[f].label) + " : " + handout.text[f]);
    }
    if (lines.empty())
        return std::nullopt;
    return ColumnsSection{{std::move(lines)}};
}

std::string tyreAgeAdviceText()
{
    return "Âge : la date de fabrication est la semaine et l’année que donnent les derniers chiffres du "
           "code DOT. Bridgestone conseille de faire contrôler chaque année par un professionnel un pneu de "
           "plus de "
        + std::to_string(inspectedTyreAgeYears) + " ans, Michelin un pneu en service depuis plus de "
        + std::to_string(inspectedTyreAgeYears) + " ans ; tous deux de le remplacer au plus tard "
        + std::to_string(maximumTyreAgeYears)
        + " ans après sa fabrication, et Continental de retirer tout pneu de plus de "
        + std::to_string(maximumTyreAgeYears) + " ans, roue de secours comprise.";
}

TyreFigureRows tyreFigureRows(const SheetTyre &tyre, std::chrono::year_month_day day, std::string_view separator)
{
    const TyreMarking &marking = tyre.marking;
    const TyreFigures figures = figuresOf(tyre.size);
    // A flotation size's inches beside its millimetres, as its sidewall
    // gives them, "787,4 mm (31,0 in)"; other widths in whole millimetres.
    std::string width = generalText(figures.size.width, separator) + " mm";
    std::string diameter = mmText(figures.diameter, separator);
    if (marking.flotation) {
        width
            = mmText(figures.size.width, separator) + " (" + flotationWidthText(*marking.flotation, separator) + " in)";
        diameter += " (" + formatOneDecimal(static_cast<float>(marking.flotation->diameterTenths / 10.0), separator)
            + " in)";
    }
    const auto given
        = [&marking](const auto &text) { return marking.made ? text(*marking.made) : std::string(notGivenText); };
    TyreFigureRows rows;
    rows.size = {{{"Largeur", width}, {"Hauteur de flanc", mmText(figures.sidewallHeight, separator)},
        {"Diamètre", diameter}, {"Circonférence", mmText(figures.circumference, separator)},
        {"Tours par kilomètre", formatOneDecimal(figures.revolutionsPerKilometre, separator)}}};
    rows[FigureRow::Load] = {"Charge par pneu", loadFigureText(marking.loadIndex, separator, marking.dualLoadIndex)};
    rows[FigureRow::Speed] = {"Vitesse maximale", speedFigureText(speedFigure(marking))};
    rows[FigureRow::TopSpeedLoad] = {"Charge à la vitesse maximale", topSpeedLoadText(marking, separator)};
    rows[FigureRow::Made] = {"Fabrication (DOT)", given(manufactureText)};
    if (day.ok())
        rows[FigureRow::Age]
            = {"Âge au " + dayText(day), given([day](const ManufactureDate &made) { return ageText(made, day); })};
    rows[FigureRow::MountainLaw]
        = {"Équipement d’" + std::string(seasonWord(Season::Winter)) + " (loi montagne)", mountainLawText(marking)};
    return rows;
}

ShownRows &ShownRows::operator|=(const ShownRows &other)
{
    m_rows |= other.m_rows;
    return *this;
}

std::vector<FigureRow> ShownRows::inOrder() const
{
    std::vector<FigureRow> rows;
    for (std::size_t r = 0; r < figureRowCount; ++r) {
        if (m_rows[r])
            rows.push_back(static_cast<FigureRow>(r));
    }
    return rows;
}

ShownRows shownRows(std::span<const TyreMarking> markings, std::chrono::year_month_day day, Season season)
{
    const auto any = [markings](const auto &gives) { return std::any_of(markings.begin(), markings.end(), gives); };
    const bool made = any([](const TyreMarking &marking) { return marking.made.has_value(); });
    ShownRows shown;
    shown.show(FigureRow::Load, any([](const TyreMarking &marking) { return marking.loadIndex.has_value(); }));
    shown.show(FigureRow::Speed, any([](const TyreMarking &marking) { return speedFigure(marking).has_value(); }));
    shown.show(FigureRow::TopSpeedLoad, any([alone = markings.size() == 1](const TyreMarking &marking) {
        const std::optional<TopSpeedLoad> load = marking.topSpeedLoad();
        return load && (alone || load->reduced);
    }));
    shown.show(FigureRow::Made, made);
    shown.show(FigureRow::Age, made && day.ok());
    shown.show(FigureRow::MountainLaw,
        season == Season::Winter || any([](const TyreMarking &marking) { return marking.winter(); }));
    return shown;
}

std::string dualLoadText()
{
    return "Charge par pneu : quand deux indices sont donnés, le premier vaut pour un pneu monté en simple, le "
           "second pour chacun des pneus montés en jumelé.";
}

std::string mountainLawHeading()
{
    return capitalised(seasonTyres(Season::Winter)) + " en montagne";
}

std::string mountainLawRuleText()
{
    return "Du 1er novembre au 31 mars, dans les communes que liste chaque préfet, il faut des "
        + seasonTyres(Season::Winter)
        + " sur au moins deux roues de chaque essieu, ou des chaînes ou des chaussettes pour deux roues "
          "motrices. "
          "Depuis le 1er novembre 2024, seuls comptent les pneus qui portent à la fois le symbole alpin "
          "(3PMSF) et M+S, M.S ou M&S : M+S seul ne suffit plus (code de la route, art. D. 314-8, issu du "
          "décret n° 2020-1264 du 16 octobre 2020).";
}

// The first of a month is "1er", as French writes it.
std::string dayText(std::chrono::year_month_day day)
{
    static constexpr std::array<const char *, 12> months = {"janvier", "février", "mars", "avril", "mai", "juin",
        "juillet", "août", "septembre", "octobre", "novembre", "décembre"};
    const auto number = static_cast<unsigned>(day.day());
    return (number == 1 ? std::string("1er") : std::to_string(number)) + " "
        + months[static_cast<unsigned>(day.month()) - 1] + " " + std::to_string(static_cast<int>(day.year()));
}

} // namespace tyrecompare
