# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the ETRTO's list of sizes (core/sizes/etrto_sizes.csv, one
# designation a line under its source) into a table the core compiles, so
# that the core reads no file at start and stays standard C++.
# Called as: cmake -DINPUT=<csv> -DOUTPUT=<cpp> -P etrto_sizes.cmake
# The header's comments hold semicolons, which a CMake list would split:
# only the lines of data are read.
file(STRINGS ${INPUT} lines REGEX "^[^#]" ENCODING UTF-8)
list(REMOVE_ITEM lines "size")
set(rows "")
set(count 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9]+)/([0-9]+)R([0-9]+)$")
        message(FATAL_ERROR "${INPUT}: \"${line}\" is not a size such as 205/55R16")
    endif()
    string(APPEND rows "    {${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}},\n")
    math(EXPR count "${count} + 1")
endforeach()
set(text "// Generated from core/sizes/etrto_sizes.csv by cmake/etrto_sizes.cmake: edit the list, not this file.
#include \"etrto_sizes.h\"

#include <array>

namespace tyrecompare {

namespace {

constexpr std::array<EtrtoSize, ${count}> sizes = {{
${rows}}};

} // namespace

std::span<const EtrtoSize> etrtoSizes()
{
    return sizes;
}

} // namespace tyrecompare
")
# Written only when it changes, so that a configure alone rebuilds nothing.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
