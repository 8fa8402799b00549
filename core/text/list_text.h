// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tyrecompare {

// "a, b et c": the parts as a French sentence lists them, commas between
// them but `last` before the last one; nothing for none.
std::string joined(const std::vector<std::string> &parts, std::string_view last = " et ");

} // namespace tyrecompare
