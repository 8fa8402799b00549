// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet_document.h"
#include "sheet_figures.h"

#include <chrono>
#include <string_view>

namespace tyrecompare {

// One tyre read alone, a spare one say: what its sidewall says, as the
// comparison sheet says it of each of its two tyres: its size and figures,
// load and speed (and the load at its top speed), its winter markings and
// the mountain law, its DOT date and age with the makers' advice. Written
// by the same writers as the comparison sheet, with the handout fields
// given under its title as on that sheet.
SheetDocument tyreDocument(const SheetTyre &tyre, const HandoutFields &handout, std::chrono::year_month_day day,
    std::string_view decimalSeparator);

} // namespace tyrecompare
