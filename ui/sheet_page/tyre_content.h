// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet_page.h"

#include <QDate>

#include <string_view>

namespace tyrecompare {

// One tyre's sheet (tyreDocument), for the same page, PDF and text writers
// as the comparison sheet.
SheetContent tyreContent(
    const SheetTyre &tyre, const HandoutFields &handout, std::string_view decimalSeparator, QDate date);

} // namespace tyrecompare
