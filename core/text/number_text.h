// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tyrecompare {

// The decimal separator (UTF-8) comes from the user's locale; it is never
// hard-wired here. Only thousands() groups digits: the figures of sizes and
// changes are never grouped.

// Plain form: seven significant digits, trailing zeros dropped ("205", "16.5").
std::string formatGeneral(float value, std::string_view decimalSeparator);

// "0.0": one decimal, halves away from zero ("606.5", "-4.6").
std::string formatOneDecimal(float value, std::string_view decimalSeparator);

// "0.0%": the fraction times 100, one decimal, then '%' ("4.4%"), the main
// window's own form; everything else writes percentText's.
std::string formatPercent(float fraction, std::string_view decimalSeparator);

// A percentage as every unit of the documents, lists and command line is
// written: the fraction times 100, one decimal, the unit space, then '%'
// ("4,4 %"; "4,4\u00A0%" with heldUnitSpace).
std::string percentText(float fraction, std::string_view decimalSeparator, std::string_view space = unitSpace);

// A change with its sign, "+2,4" or "-11,5"; none when it shows as nothing.
std::string signedOneDecimal(float value, std::string_view decimalSeparator);

// A change in percent with its sign, "+10,6 %"; none when it shows as
// nothing.
std::string signedPercentText(float fraction, std::string_view decimalSeparator, std::string_view space = unitSpace);

// A whole number of percent, as rules and tolerances state them: "10 %".
std::string wholePercentText(int percent, std::string_view space = unitSpace);

// The plain form with its sign, "+10" or "-0,5"; none for nothing.
std::string signedGeneral(double value, std::string_view decimalSeparator);

// "10 038": a whole number with its thousands apart by a no-break space, as
// French writes a distance in kilometres.
std::string thousands(int value);

// A value as "0.0" shows it, counted in tenths (606.5 gives 6065), so that
// sums and gaps of shown values can be worked out exactly. For finite values
// below 10^17 in size.
std::int64_t tenthsShown(float value);

// The plain form as a string, for sentences: "205", "16,5".
std::string generalText(double value, std::string_view decimalSeparator);

// "00": at least two digits, never truncated ("07", "123").
std::string formatTwoDigits(int value);

} // namespace tyrecompare
