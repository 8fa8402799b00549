// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equivalence_rule.h"
#include "tyre_marking.h"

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
RuleScope passengerRuleScope(
    const TyreMarking &original, const TyreMarking &candidate, std::string_view decimalSeparator);

// The criteria in words, as the sheet writes its others:
// "a) Indice de charge : 91 (615 kg) contre 94 (670 kg) : oui", the
// original first.
std::string loadCriterionText(const LoadCriterion &criterion, std::string_view decimalSeparator);
std::string speedCriterionText(const SpeedCriterion &criterion);

// One tyre's figures as the sheet's table gives them: "91 (615 kg)",
// "V (240 km/h)", "non indiqué".
std::string loadFigureText(std::optional<int> loadIndex, std::string_view decimalSeparator);
std::string speedFigureText(const std::optional<SpeedFigure> &figure);

// The reminder the snow-tyre exception asks for, or empty.
std::string speedReminderText(const SpeedCriterion &criterion);

} // namespace tyrecompare
