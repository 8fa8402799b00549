// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_text.h"

namespace tyrecompare {

std::string joined(const std::vector<std::string> &parts, std::string_view last)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? last : std::string_view(", ");
        text += parts[i];
    }
    return text;
}

} // namespace tyrecompare
