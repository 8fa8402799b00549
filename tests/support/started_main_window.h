// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frm_main.h"
#include "gui_test_main.h"

#include <memory>

namespace testsupport {

// The main window after its load, with no welcome box before it.
inline std::unique_ptr<tyrecompare::frmMain> startedWindow()
{
    auto window = std::make_unique<tyrecompare::frmMain>();
    window->Load();
    showActive(*window);
    return window;
}

} // namespace testsupport
