# SPDX-License-Identifier: GPL-3.0-or-later
# The window asked for where no display can be reached: one French sentence
# on standard error naming the command that needs none, exit status 2,
# nothing on standard output, rather than the toolkit's own abort.
# Called as: cmake -DPROGRAM=<program> -P check_no_display.cmake
cmake_minimum_required(VERSION 3.25)

set(expected "tyrecompare : la fenêtre demande un écran, et aucun n’est disponible ; sans écran, « tyrecompare --compare 205/55R16 225/45R17 » écrit la fiche en texte.\n")
set(failures "")
# No argument, then only an option of the toolkit's: both ask for the window.
foreach(arguments "" "-style|fusion")
    string(REPLACE "|" ";" arguments "${arguments}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                            ${PROGRAM} ${arguments}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    message(STATUS "tyrecompare ${arguments}: status ${status}\n${out}${err}")
    if(NOT status EQUAL 2)
        list(APPEND failures "'${arguments}': exit status ${status}, expected 2")
    endif()
    if(NOT err STREQUAL expected)
        list(APPEND failures "'${arguments}': standard error is not the one sentence")
    endif()
    if(NOT out STREQUAL "")
        list(APPEND failures "'${arguments}': something on standard output")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" failures)
    message(FATAL_ERROR "${failures}")
endif()
