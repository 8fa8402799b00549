// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "light_truck.h"
#include "size_tables.h"
#include "terms.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tyrecompare {

// The French rule for replacing a passenger tyre by another size (the TNPF
// tables of equivalences, which the technical inspection applies). A size is
// equivalent to the original when
//   a) its load index is at least the original's,
//   b) its diameter lies within the original's tolerance, a share of the
//      section height on each side,
//   c) its width lies within the season's limits from the original's,
//   d) its rim lies within the season's limits from the original's,
//   e) its speed symbol is at least the original's (marking_rule.h decides
//      a) and e), from the markings).
// It is not made for light-truck tyres (light_truck.h).
enum class Season { Summer, Winter };

// The season's word, as the rule's texts write it.
inline std::string_view seasonWord(Season season)
{
    return seasonWords[season == Season::Summer ? 0 : 1];
}

// "pneus" and the season's word.
inline std::string seasonTyres(Season season)
{
    return "pneus " + std::string(seasonWord(season));
}

// The rule's criteria, in its order, and how the sheets name each: its
// letter, what it weighs, and the word that heads its line in the rule's
// column.
enum class Criterion { Load, Diameter, Width, WheelSize, Speed };
struct CriterionTerms
{
    std::string_view letter; // "b"
    std::string_view name; // "diamètre"
    std::string_view title; // "Diamètre"
};
inline constexpr std::array<CriterionTerms, 5> criterionTerms = {{
    {"a", "charge", "Indice de charge"},
    {"b", "diamètre", "Diamètre"},
    {"c", "largeur", "Largeur"},
    {"d", "jante", "Jante"},
    {"e", "vitesse", "Vitesse"},
}};

inline const CriterionTerms &termsOf(Criterion criterion)
{
    return criterionTerms[static_cast<std::size_t>(criterion)];
}

// "b)", as the rule's texts point to a criterion.
inline std::string criterionMark(Criterion criterion)
{
    return std::string(termsOf(criterion).letter) + ")";
}

// "b) Diamètre", the head of its line in the rule's column.
inline std::string criterionHead(Criterion criterion)
{
    return criterionMark(criterion) + " " + std::string(termsOf(criterion).title);
}

// "diamètre (b)", as a list of criteria names them.
inline std::string criterionTag(Criterion criterion)
{
    return std::string(termsOf(criterion).name) + " (" + std::string(termsOf(criterion).letter) + ")";
}

// The rule's limits; every text that states them is worded from here.
inline constexpr int sidewallTolerancePercent = 3; // of the section height, on each side
struct RuleLimits
{
    int widthChangeLow; // mm
    int widthChangeHigh; // mm
    int wheelSizeChangeLow; // inches
    int wheelSizeChangeHigh; // inches
};
inline constexpr RuleLimits ruleLimits(Season season)
{
    return season == Season::Winter ? RuleLimits{-20, 50, -1, 3} : RuleLimits{0, 50, 0, 3};
}

// One criterion: the candidate's figure and the interval it must lie in,
// both ends included.
struct RuleCheck
{
    double value = 0;
    double low = 0;
    double high = 0;
    bool met = false;
};

struct EquivalenceVerdict
{
    Season season = Season::Summer;
    // A light-truck size on either side: the rule does not apply, so the
    // sizes are not equivalent under it.
    bool lightTruck = false;
    RuleCheck diameter; // the candidate's overall diameter, mm
    RuleCheck width; // the change of width, mm
    RuleCheck wheelSize; // the change of rim, inches

    // Criteria b) to d) met, for passenger sizes. Criterion a) is left to
    // the user.
    bool equivalent() const { return !lightTruck && diameter.met && width.met && wheelSize.met; }
};

// Whether the candidate may replace the original, criterion by criterion.
// Worked in whole ten-thousandths of a millimetre, so that a size on the
// very edge of an interval is judged exactly.
EquivalenceVerdict equivalenceVerdict(const TyreSize &original, const TyreSize &candidate, Season season);

// The rule in French, from its limits:
// "a width up to 20 mm narrower and a rim up to 1 inch smaller", what the
// winter rule allows beyond the summer one;
std::string winterAllowance();
// criteria b) to d) of both seasons in one sentence.
std::string ruleSummary();
} // namespace tyrecompare
