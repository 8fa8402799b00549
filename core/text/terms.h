// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reader_text.h"

#include <array>
#include <string>
#include <string_view>

namespace tyrecompare {

// Words the sheet, the windows and the command line share, each written
// here once so that no sentence can keep an old one.

// What a figure the marking does not give reads as.
inline constexpr std::string_view notGivenText = "non indiqué";

// The two tyres, by column (0 the left one, 1 the right one): the left one
// is the original, the right one its replacement.
struct TyreTerms
{
    std::string_view role; // after "pneu", "jante", "celle"...
    std::string_view side; // after "pneu de", "à", "colonne de"...
};
inline constexpr std::array<TyreTerms, 2> tyreTerms = {{{"d’origine", "gauche"}, {"de remplacement", "droite"}}};

inline std::string_view tyreRole(int column)
{
    return tyreTerms[static_cast<std::size_t>(column)].role;
}

inline std::string_view tyreSide(int column)
{
    return tyreTerms[static_cast<std::size_t>(column)].side;
}

// The tyre by its role, and in the forms the sentences need: after "le",
// after "du", and capitalised as a title (capitalised() for the rest).
inline std::string tyreName(int column)
{
    return "pneu " + std::string(tyreRole(column));
}

inline std::string theTyre(int column)
{
    return "le " + tyreName(column);
}

inline std::string ofTheTyre(int column)
{
    return "du " + tyreName(column);
}

// A sentence's first letter; the terms begin in ASCII.
inline std::string capitalised(std::string text)
{
    if (!text.empty())
        text.front() = asciiUpper(text.front());
    return text;
}

inline std::string tyreTitle(int column)
{
    return capitalised(tyreName(column));
}

// A tyre as a sentence names it, in each form the sentences need:
// capitalised() of `the` begins one.
struct TyreNames
{
    std::string the; // "le pneu de remplacement", "ce pneu"
    std::string ofThe; // after "l’indice", "le marquage": "du pneu de remplacement"
    std::string whose; // after "la roue": "de remplacement", "de ce pneu"
};

// The tyre by its role, as the sheet of two tyres names it.
inline TyreNames tyreNames(int column)
{
    return {theTyre(column), ofTheTyre(column), std::string(tyreRole(column))};
}

// The tyre a part of a sheet is about, under its own name.
inline TyreNames thisTyreNames()
{
    return {"ce pneu", "de ce pneu", "de ce pneu"};
}

// The tyre by its side, and capitalised as a title.
inline std::string sideTyreName(int column)
{
    return "pneu de " + std::string(tyreSide(column));
}

inline std::string sideTyreTitle(int column)
{
    return capitalised(sideTyreName(column));
}

// The axles a placard pressure is for: 0 the front, 1 the rear, as the
// placard gives them ("2.2/2.5").
inline constexpr std::array<std::string_view, 2> axleWords = {"avant", "arrière"};

inline std::string axleWord(int axle)
{
    return std::string(axleWords[static_cast<std::size_t>(axle)]);
}

// Both axles at once, as a single placard pressure is for ("les deux
// essieux").
inline constexpr std::string_view bothAxlesText = "deux essieux";

// The marking the refusals give as an example, and its size alone.
inline constexpr std::string_view exampleMarking = "205/55 R16 91V";
inline constexpr std::string_view exampleSize = exampleMarking.substr(0, exampleMarking.rfind(' '));

// The seasons a tyre rule is for: summer, then winter (M+S).
inline constexpr std::array<std::string_view, 2> seasonWords = {"été", "hiver"};

} // namespace tyrecompare
