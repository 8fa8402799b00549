// SPDX-License-Identifier: GPL-3.0-or-later
#include "marking_rule.h"

#include "comparison.h"
#include "list_text.h"
#include "number_text.h"
#include "terms.h"

#include <cmath>

#include <vector>

namespace tyrecompare {

namespace {

// A capacity is a single speed, or every speed above one (ZR alone,
// "(Y)"). What can be proven of two of them:
bool provablyAtLeast(const SpeedCapacity &candidate, const SpeedCapacity &original)
{
    return !original.above && candidate.kmh >= original.kmh;
}

bool provablyBelow(const SpeedCapacity &candidate, const SpeedCapacity &original)
{
    return !candidate.above && (original.above ? candidate.kmh <= original.kmh : candidate.kmh < original.kmh);
}

int lowestWinterKmh()
{
    return speedSymbolKmh(lowestWinterSymbol).value_or(0);
}

// ", … d’au moins Q (160 km/h)"
std::string lowestWinterText()
{
    return std::string(1, lowestWinterSymbol) + " (" + std::to_string(lowestWinterKmh()) + " km/h)";
}

std::string outcomeText(Outcome outcome, bool openEnded)
{
    switch (outcome) {
    case Outcome::Met:
        return "oui";
    case Outcome::NotMet:
        return "non";
    case Outcome::Unknown:
        break;
    }
    return openEnded ? "à vérifier auprès du fabricant du pneu" : "à vérifier sur les flancs";
}

} // namespace

std::string loadFigureText(
    std::optional<int> index, std::string_view separator, std::optional<int> dualIndex, std::string_view space)
{
    if (!index)
        return std::string(notGivenText);
    const auto kilograms = [separator](int loadIndex) {
        const std::optional<double> load = loadKilograms(loadIndex);
        return load ? std::string(formatGeneral(static_cast<float>(*load), separator)) : std::string("?");
    };
    std::string text = std::to_string(*index);
    if (dualIndex)
        return text.append("/")
            .append(std::to_string(*dualIndex))
            .append(" (")
            .append(kilograms(*index))
            .append(" / ")
            .append(kilograms(*dualIndex))
            .append(space)
            .append("kg)");
    return text.append(" (").append(kilograms(*index)).append(space).append("kg)");
}

std::string topSpeedLoadText(const TyreMarking &marking, std::string_view separator)
{
    const std::optional<TopSpeedLoad> load = marking.topSpeedLoad();
    if (!load)
        return std::string(notGivenText);
    return std::string(formatGeneral(static_cast<float>(std::round(load->kilograms)), separator)) + " kg à "
        + std::to_string(load->kmh) + " km/h";
}

std::string winterMarkingText(const TyreMarking &replacement, const TyreNames &names)
{
    if (!replacement.winter())
        return {};
    const char *marks = !replacement.alpine ? "M+S" : !replacement.mudAndSnow ? "3PMSF" : "M+S et 3PMSF";
    return capitalised(names.the) + " est marqué " + marks + " : la règle des " + seasonTyres(Season::Winter)
        + " s’applique.";
}

std::string mountainLawText(const TyreMarking &marking)
{
    if (marking.alpine && marking.mudAndSnow)
        return "oui (3PMSF et M+S)";
    if (marking.alpine)
        return "oui si le flanc porte aussi M+S (3PMSF lu)";
    if (marking.mudAndSnow)
        return "non : M+S seul ne suffit plus";
    // A marking written whole says it bears neither; a size alone says
    // nothing of it.
    if (marking.loadIndex || marking.speedSymbol)
        return "non (ni M+S ni 3PMSF)";
    return std::string(notGivenText);
}

namespace {

using namespace std::chrono;

// The Monday of the week, as ISO 8601 counts weeks: week 1 holds the
// year's first Thursday.
sys_days mondayOfWeek(int isoYear, int week)
{
    const sys_days fourthOfJanuary{year{isoYear} / January / 4};
    const weekday day{fourthOfJanuary};
    const sys_days firstMonday = fourthOfJanuary - (day - Monday);
    return firstMonday + weeks{week - 1};
}

std::string plural(int count, const char *one, const char *many)
{
    return std::to_string(count) + " " + (count > 1 ? many : one);
}

} // namespace

std::optional<int> ageInMonths(const ManufactureDate &made, year_month_day on)
{
    if (made.beforeTwoThousand)
        return std::nullopt;
    const year_month_day start{mondayOfWeek(made.year, made.week)};
    int months = (static_cast<int>(on.year()) - static_cast<int>(start.year())) * 12
        + static_cast<int>(static_cast<unsigned>(on.month())) - static_cast<int>(static_cast<unsigned>(start.month()));
    if (on.day() < start.day())
        --months;
    return months;
}

std::string manufactureText(const ManufactureDate &made)
{
    if (made.beforeTwoThousand)
        return "semaine " + std::to_string(made.week) + " de 198" + std::to_string(made.year) + " ou 199"
            + std::to_string(made.year);
    return "semaine " + std::to_string(made.week) + " de " + std::to_string(made.year);
}

std::string ageText(const ManufactureDate &made, year_month_day on)
{
    // A cell of the sheet's table: no " ; ", which parts its columns.
    if (made.beforeTwoThousand) {
        // As old as its later decade makes it, at the least.
        ManufactureDate latest = made;
        latest.year = 1990 + made.year;
        latest.beforeTwoThousand = false;
        const int atLeast = ageInMonths(latest, on).value_or(0) / 12;
        return "au moins " + plural(atLeast, "an", "ans") + " (code DOT de trois chiffres, d’avant 2000) : à remplacer";
    }
    const std::optional<int> months = ageInMonths(made, on);
    if (!months || *months < 0)
        return "date à venir (semaine " + std::to_string(made.week) + " de " + std::to_string(made.year)
            + ") : vérifiez le code DOT";
    const int years = *months / 12;
    const int rest = *months % 12;
    std::string text = years == 0
        ? (rest == 0 ? std::string("moins d’un mois") : plural(rest, "mois", "mois"))
        : plural(years, "an", "ans") + (rest > 0 ? " et " + plural(rest, "mois", "mois") : "");
    if (years >= maximumTyreAgeYears)
        return text + " : à remplacer";
    if (years >= inspectedTyreAgeYears)
        return text + " : à faire contrôler chaque année";
    return text;
}

std::string speedFigureText(const std::optional<SpeedFigure> &figure)
{
    if (!figure)
        return std::string(notGivenText);
    const std::string kmh = std::to_string(figure->capacity.kmh) + " km/h";
    if (!figure->symbol)
        return "ZR, plus de " + kmh;
    // Appended piece by piece: GCC 12 at -O3 takes "(" + std::string for an
    // overlapping copy (-Wrestrict).
    std::string text(1, *figure->symbol);
    if (figure->bracketed)
        return "(" + text.append("), plus de ").append(kmh);
    return text.append(" (").append(kmh).append(")");
}

std::string tyreOutOfScope(const TyreMarking &marking, std::string_view which, std::string_view separator)
{
    switch (lightTruckSignOf(marking)) {
    case LightTruckSign::None:
        break;
    case LightTruckSign::MarkedC:
        return std::string(which) + " est marqué C (utilitaire)";
    case LightTruckSign::MarkedLT:
        return std::string(which) + " est marqué LT (camionnette)";
    case LightTruckSign::Flotation:
        return std::string(which) + " a une dimension en pouces (flottaison), de camionnette";
    case LightTruckSign::LightTruckRim:
        return std::string(which) + " va sur une jante de "
            + inchesText(RimSize{marking.size.wheelSizeTenths}, separator) + ", propre aux utilitaires";
    }
    return {};
}

LoadCriterion loadCriterion(const TyreMarking &original, const TyreMarking &candidate)
{
    LoadCriterion criterion;
    criterion.original = original.loadIndex;
    criterion.candidate = candidate.loadIndex;
    if (criterion.original && criterion.candidate)
        criterion.outcome = *criterion.candidate >= *criterion.original ? Outcome::Met : Outcome::NotMet;
    return criterion;
}

std::optional<SpeedFigure> speedFigure(const TyreMarking &marking)
{
    const std::optional<SpeedCapacity> capacity = marking.speedCapacity();
    if (!capacity)
        return std::nullopt;
    return SpeedFigure{*capacity, marking.speedSymbol, marking.bracketed};
}

SpeedCriterion speedCriterion(const TyreMarking &original, const TyreMarking &candidate, Season season)
{
    SpeedCriterion criterion;
    criterion.season = season;
    criterion.original = speedFigure(original);
    criterion.candidate = speedFigure(candidate);
    if (!criterion.original || !criterion.candidate)
        return criterion;
    const SpeedCapacity &from = criterion.original->capacity;
    const SpeedCapacity &to = criterion.candidate->capacity;
    if (provablyAtLeast(to, from)) {
        criterion.outcome = Outcome::Met;
    } else if (season == Season::Winter) {
        // Lower is allowed down to Q; the label is asked for whenever the
        // replacement may be the slower tyre.
        const bool belowQ = !to.above && to.kmh < lowestWinterKmh();
        criterion.outcome = belowQ ? Outcome::NotMet : Outcome::Met;
        criterion.winterException = !belowQ;
    } else if (provablyBelow(to, from)) {
        criterion.outcome = Outcome::NotMet;
    } else {
        criterion.openEnded = true;
    }
    return criterion;
}

bool passengerRuleApplies(const TyreMarking &original, const TyreMarking &candidate)
{
    return lightTruckSignOf(original) == LightTruckSign::None && lightTruckSignOf(candidate) == LightTruckSign::None;
}

RuleScope passengerRuleScope(const TyreMarking &original, const TyreMarking &candidate, std::string_view separator,
    const TyreNames &candidateNames)
{
    std::vector<std::string> reasons;
    for (std::string reason : {tyreOutOfScope(original, theTyre(LeftColumn), separator),
             tyreOutOfScope(candidate, candidateNames.the, separator)}) {
        if (!reason.empty())
            reasons.push_back(std::move(reason));
    }
    RuleScope scope;
    if (reasons.empty())
        return scope;
    scope.applies = false;
    scope.reason = "La règle ne vaut que pour les pneus de tourisme : " + joined(reasons) + ".";
    return scope;
}

std::string loadCriterionText(const LoadCriterion &criterion, std::string_view separator)
{
    return criterionHead(Criterion::Load) + " : " + loadFigureText(criterion.original, separator) + " contre "
        + loadFigureText(criterion.candidate, separator) + " : " + outcomeText(criterion.outcome, false);
}

std::string speedCriterionText(const SpeedCriterion &criterion)
{
    std::string text = criterionHead(Criterion::Speed) + " : " + speedFigureText(criterion.original) + " contre "
        + speedFigureText(criterion.candidate) + " : " + outcomeText(criterion.outcome, criterion.openEnded);
    if (criterion.winterException)
        text += ", " + seasonTyres(Season::Winter) + " (M+S) d’au moins " + lowestWinterText();
    else if (criterion.season == Season::Winter && criterion.outcome == Outcome::NotMet)
        text
            += ", même en " + std::string(seasonWord(Season::Winter)) + " (M+S) il faut au moins " + lowestWinterText();
    return text;
}

std::string speedReminderText(const SpeedCriterion &criterion)
{
    if (!criterion.winterException || !criterion.candidate)
        return {};
    const SpeedCapacity &speed = criterion.candidate->capacity;
    return "Une étiquette placée en vue du conducteur doit rappeler la vitesse maximale des "
        + seasonTyres(Season::Winter) + " : " + std::string(speed.above ? "plus de " : "") + std::to_string(speed.kmh)
        + " km/h.";
}

} // namespace tyrecompare
