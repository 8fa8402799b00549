# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up test of the Windows build: the real tyrecompare.exe under Wine
# on a virtual X display, watched by the same X watcher built for this machine.
include(ExternalProject)
ExternalProject_Add(e2e_host
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/host
    BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/host
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${CMAKE_CURRENT_BINARY_DIR}/host/e2e_startup)

add_test(NAME e2e_startup_wine
         COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24 -noreset" ${CMAKE_CURRENT_BINARY_DIR}/host/e2e_startup
                 $<TARGET_FILE:tyrecompare> ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(e2e_startup_wine PROPERTIES LABELS "gui;e2e" RUN_SERIAL TRUE TIMEOUT 180 FIXTURES_REQUIRED wine
                     ENVIRONMENT "LC_ALL=C.UTF-8")
