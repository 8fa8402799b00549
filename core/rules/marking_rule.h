// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparison.h"
#include "equivalence_rule.h"
#include "terms.h"
#include "tyre_marking.h"
#include "units.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tyrecompare {

// Criteria a) and e) of the TNPF rule, which need the markings of both
// tyres: the replacement's load index and speed symbol must be at least the
// original's. They come from the arrêté du 24 octobre 1994 relatif aux
// pneumatiques, article 3.4, which forbids fitting "des pneumatiques sur
// lesquels figurent un indice de capacité de charge ou un symbole de
// catégorie de vitesse inférieurs aux capacités maximales prévues par le
// constructeur du véhicule" (as quoted on mapassionle4x4.centerblog.net,
// "réglementation des pneus"). For snow tyres (M+S) the TNPF's summary of
// that article as amended (tnpf.fr, "Fiche synthèse pneus hiver", which
// cites it with UE regulation 458/2011, 4.2.2) allows a lower speed symbol
// "à la triple condition : que celle-ci [la vitesse maximale du véhicule]
// soit supérieure à 160 km/h ; que l’indice de vitesse des pneumatiques
// « neige » soit au moins « Q » ; qu’une étiquette de mise en garde
// indiquant la vitesse maximale que peuvent supporter les pneumatiques
// « neige »" be fixed inside the car, "à un endroit aisément visible par le
// conducteur" (Bridgestone's wording, quoted on forum4x4.org). The
// original tyre's symbol stands in for the vehicle's speed, which the
// program does not know.

// Met, not met, or unknown: one of the markings does not carry the figure,
// or says only "more than" a speed.
enum class Outcome { Met, NotMet, Unknown };

// a) The single-wheel load indices (the first of "104/102").
struct LoadCriterion
{
    Outcome outcome = Outcome::Unknown;
    std::optional<int> original;
    std::optional<int> candidate;
};
LoadCriterion loadCriterion(const TyreMarking &original, const TyreMarking &candidate);

// A speed as marked: its symbol (none for ZR alone), whether written in
// brackets, and what it vouches for.
struct SpeedFigure
{
    SpeedCapacity capacity;
    std::optional<char> symbol;
    bool bracketed = false;
};
std::optional<SpeedFigure> speedFigure(const TyreMarking &marking);

// e) Compared by km/h, never by letter (H, 210 km/h, is below V, 240).
struct SpeedCriterion
{
    Outcome outcome = Outcome::Unknown;
    std::optional<SpeedFigure> original;
    std::optional<SpeedFigure> candidate;
    Season season = Season::Summer;
    // Met only through the snow-tyre exception: the driver must then be
    // reminded of the replacement's maximum speed by a label in view.
    bool winterException = false;
    // Unknown because a marking says only "more than" a speed: the tyre
    // maker knows how much more.
    bool openEnded = false;
};
SpeedCriterion speedCriterion(const TyreMarking &original, const TyreMarking &candidate, Season season);

// The slowest symbol the snow-tyre exception allows.
inline constexpr char lowestWinterSymbol = 'Q';

// The rule is for passenger tyres: a tyre marked C, or made for one of the
// light trucks' half-inch rims, takes it out of its reach.
struct RuleScope
{
    bool applies = true;
    std::string reason; // French, empty when the rule applies
};
RuleScope passengerRuleScope(const TyreMarking &original, const TyreMarking &candidate,
    std::string_view decimalSeparator, const TyreNames &candidateNames = tyreNames(RightColumn));
// What takes one tyre out of the rule's reach, its sentence beginning with
// `which` ("le pneu d’origine est marqué C (utilitaire)"); empty for a
// passenger tyre.
std::string tyreOutOfScope(const TyreMarking &marking, std::string_view which, std::string_view separator);
// The same, without the words.
bool passengerRuleApplies(const TyreMarking &original, const TyreMarking &candidate);

// The criteria in words, as the sheet writes its others:
// "a) Indice de charge : 91 (615 kg) contre 94 (670 kg) : oui", the
// original first.
std::string loadCriterionText(const LoadCriterion &criterion, std::string_view decimalSeparator);
std::string speedCriterionText(const SpeedCriterion &criterion);

// One tyre's figures as the sheet's table gives them: "91 (615 kg)",
// "104/102 (900 / 850 kg)" for a tyre of twin wheels, "V (240 km/h)",
// notGivenText, `space` before the kilograms (units.h); what it carries at
// its top speed, "560 kg à 240 km/h".
std::string loadFigureText(std::optional<int> loadIndex, std::string_view decimalSeparator,
    std::optional<int> dualLoadIndex = {}, std::string_view space = unitSpace);
std::string topSpeedLoadText(const TyreMarking &marking, std::string_view decimalSeparator);

// Whether a tyre counts as winter equipment where the mountain law applies
// (code de la route, art. D. 314-8, V, as worded by décret n° 2020-1264 du
// 16 octobre 2020, art. 2, since 1 November 2024): the alpine symbol
// (3PMSF) together with M+S, M.S or M&S; M+S alone counted until 31
// October 2024. As the TNPF's "Fiche synthèse obligations d'équipement des
// véhicules en période hivernale" and tnpf.fr's "Quels pneumatiques
// monter pour l'hiver" put it: "par le pictogramme « Alpin » ET le
// marquage « M+S »".
std::string mountainLawText(const TyreMarking &marking);

// Why the winter rule applies to a replacement marked for winter, whether
// or not winter tyres were asked for; empty for any other tyre.
std::string winterMarkingText(const TyreMarking &replacement, const TyreNames &names = tyreNames(RightColumn));

// What tyre makers advise by age: a professional's inspection every year
// from 5 years, and a new tyre at 10 years from its making at the latest.
// Michelin ("After five years or more in use, your tires should be
// thoroughly inspected at least once per year by a professional", "10 years
// after their date of manufacture, as a precaution, Michelin recommends
// replacing them", as its dealers and its customer service quote it),
// Bridgestone (bridgestonelb.com, "How old should my tyres be": inspected
// "at least once a year once they reach five years of age", "removed once
// they reach ten years of age") and Continental (continental-tyres.co.uk,
// "Replacing tyres": "All tyres (including spare tyres) more than ten years
// old should be removed from service").
inline constexpr int inspectedTyreAgeYears = 5;
inline constexpr int maximumTyreAgeYears = 10;

// The tyre's age on a day, in whole months; nothing for a three-digit code,
// whose decade is not known.
std::optional<int> ageInMonths(const ManufactureDate &made, std::chrono::year_month_day on);
// "semaine 25 de 2022", "semaine 3 de 1981 ou 1991…"
std::string manufactureText(const ManufactureDate &made);
// "4 ans et 5 mois", and what the makers advise at that age, or what is
// wrong with the date.
std::string ageText(const ManufactureDate &made, std::chrono::year_month_day on);
std::string speedFigureText(const std::optional<SpeedFigure> &figure);

// The reminder the snow-tyre exception asks for, or empty.
std::string speedReminderText(const SpeedCriterion &criterion);

} // namespace tyrecompare
