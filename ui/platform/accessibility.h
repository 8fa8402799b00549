// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tyrecompare {

// Registers the accessible interfaces of the scroll bars and read-out
// labels. Safe to call more than once.
void installAccessibility();

} // namespace tyrecompare
