# SPDX-License-Identifier: GPL-3.0-or-later
# Checks which folders each source folder includes headers from, by name:
# core includes only its own headers and the standard library; platform adds
# Qt; each window folder adds platform, the build information and the icons;
# app may include every window.
# Called as: cmake -DSOURCE_DIR=... -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)

set(allowed_core core)
set(allowed_ui/platform ui/platform core generated)
foreach(window main_window welcome_window equivalents_window sheet_window)
    set(allowed_ui/${window} ui/${window} ui/platform core generated resources/icons)
endforeach()
set(allowed_app app ui/main_window ui/welcome_window ui/equivalents_window ui/sheet_window ui/platform
    core generated)

# Where each header of the project lives.
file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/core/*.h ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.h.in
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/resources/icons/*.xpm)
foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    get_filename_component(folder ${header} DIRECTORY)
    string(REGEX REPLACE "\\.in$" "" name ${name})
    if(name STREQUAL "build_info.h")
        set(folder generated)
    endif()
    set(home_${name} ${folder})
endforeach()

set(faults "")
foreach(area core ui/platform ui/main_window ui/welcome_window ui/equivalents_window ui/sheet_window app)
    file(GLOB sources ${SOURCE_DIR}/${area}/*.h ${SOURCE_DIR}/${area}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(line MATCHES "include[ \t]*\"([^\"]+)\"")
                set(name ${CMAKE_MATCH_1})
                if(NOT DEFINED home_${name})
                    list(APPEND faults "${source}: ${name} is no header of the project")
                elseif(NOT home_${name} IN_LIST allowed_${area})
                    list(APPEND faults "${source}: includes ${name} from ${home_${name}}")
                endif()
            elseif(area STREQUAL "core" AND line MATCHES "include[ \t]*<(Q[^>]*)>")
                list(APPEND faults "${source}: the core includes ${CMAKE_MATCH_1}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n" report)
    message(FATAL_ERROR "Includes across the structure:\n${report}")
endif()
message(STATUS "Every include stays within what its folder may know")
