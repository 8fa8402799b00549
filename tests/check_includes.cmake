# SPDX-License-Identifier: GPL-3.0-or-later
# Checks which folders each source folder includes headers from, by name.
# The core's rooms stand in order, each knowing only those below it and the
# standard library; platform adds Qt; widgets add platform; the sheet's page
# adds widgets; each window folder adds widgets, the build information and
# the icons (the sheet window its page too); app may include every window.
# Called as: cmake -DSOURCE_DIR=... -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)

set(core_rooms text sizes comparison readers rules inputs sheet)
set(below "")
foreach(room IN LISTS core_rooms)
    list(APPEND below core/${room})
    set(allowed_core/${room} ${below})
endforeach()
set(core_folders ${below})
set(allowed_ui/platform ui/platform ${core_folders} generated)
set(allowed_ui/widgets ui/widgets ${allowed_ui/platform})
set(allowed_ui/sheet_page ui/sheet_page ${allowed_ui/widgets})
foreach(window main_window welcome_window)
    set(allowed_ui/${window} ui/${window} ${allowed_ui/widgets} resources/icons)
endforeach()
# The list of equivalent sizes is printed and saved as the sheet is.
foreach(window sheet_window equivalents_window)
    set(allowed_ui/${window} ui/${window} ${allowed_ui/sheet_page} resources/icons)
endforeach()
set(allowed_app app ui/main_window ui/welcome_window ui/equivalents_window ui/sheet_window ${allowed_ui/sheet_page})
set(areas ${core_folders} ui/platform ui/widgets ui/sheet_page ui/main_window ui/welcome_window
    ui/equivalents_window ui/sheet_window app)

# Where each header of the project lives; every folder that holds sources
# must be one of the areas above.
file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/core/*.h ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.h.in
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/resources/icons/*.xpm)
set(faults "")
foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    get_filename_component(folder ${header} DIRECTORY)
    string(REGEX REPLACE "\\.in$" "" name ${name})
    if(name STREQUAL "build_info.h")
        set(folder generated)
    endif()
    if(DEFINED home_${name})
        list(APPEND faults "${header}: a second header of that name, beside ${home_${name}}")
    endif()
    set(home_${name} ${folder})
endforeach()
file(GLOB_RECURSE all_sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/core/*.cpp ${SOURCE_DIR}/core/*.h
     ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h)
foreach(source IN LISTS all_sources)
    get_filename_component(folder ${source} DIRECTORY)
    if(NOT folder IN_LIST areas)
        list(APPEND faults "${source}: ${folder} is no room the check knows")
    endif()
endforeach()

foreach(area IN LISTS areas)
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
            elseif(area MATCHES "^core/" AND line MATCHES "include[ \t]*<(Q[^>]*)>")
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
