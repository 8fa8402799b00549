# SPDX-License-Identifier: GPL-3.0-or-later
# The X watcher and the start-up test that drives the real program through it.
find_package(PkgConfig)
if(PKG_CONFIG_FOUND)
    pkg_check_modules(XCB IMPORTED_TARGET xcb)
endif()
if(NOT XCB_FOUND)
    set_property(GLOBAL APPEND PROPERTY tyrecompare_missing_tools "libxcb's headers (through pkg-config)")
    set_property(GLOBAL APPEND PROPERTY tyrecompare_missing_packages "pkg-config libxcb1-dev")
endif()

add_library(tyrecompare_x11_watcher STATIC ${CMAKE_CURRENT_LIST_DIR}/x11_watcher.h ${CMAKE_CURRENT_LIST_DIR}/x11_watcher.cpp)
target_include_directories(tyrecompare_x11_watcher PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tyrecompare_x11_watcher PUBLIC PkgConfig::XCB PRIVATE tyrecompare_warnings)

add_executable(e2e_startup ${CMAKE_CURRENT_LIST_DIR}/e2e_startup.cpp)
target_link_libraries(e2e_startup PRIVATE tyrecompare_x11_watcher tyrecompare_warnings)
