# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the third-party notices the Windows packages carry beside the
# program: Qt's licence, the licence of each piece of code Qt bundles that the
# linker actually put into tyrecompare.exe (read from its link map), and the
# licences of the FreeSans typeface and of Qt's French translation, which the
# program file carries.
# cmake -DMAP=<link map> -DNOTICES=<static Qt>/notices -DFONT_COPYRIGHT=<fonts-freefont-ttf copyright>
#       -DTRANSLATIONS_COPYRIGHT=<qt6-translations-l10n copyright> -DOUTPUT=<file> -P third_party_notices.cmake

# What Qt bundles, by its qt_attribution.json Id and folder in Qt's source,
# and the member of Qt's static libraries that carries it (a pattern): it is
# linked when the link map names that member. Every attribution of the
# modules and plugins the program links is listed.
set(attributions
    "doubleconversion src/3rdparty/double-conversion libQt6Core\\.a\\((bignum|bignum-dtoa|cached-powers|double-to-string|fast-dtoa|fixed-dtoa|string-to-double|strtod)\\.cc\\.obj\\)"
    "easing src/3rdparty/easing libQt6Core\\.a\\(qeasingcurve\\.cpp\\.obj\\)"
    "siphash src/corelib/tools libQt6Core\\.a\\(qhash\\.cpp\\.obj\\)"
    "unicode-character-database src/corelib/text libQt6Core\\.a\\(qstring\\.cpp\\.obj\\)"
    "unicode-cldr src/corelib/text libQt6Core\\.a\\((qlocale|qtimezoneprivate)\\.cpp\\.obj\\)"
    "tinycbor src/3rdparty/tinycbor libQt6Core\\.a\\(qcborstream(reader|writer)\\.cpp\\.obj\\)"
    "md4 src/3rdparty/md4 libQt6Core\\.a\\(qcryptographichash\\.cpp\\.obj\\)"
    "md5 src/3rdparty/md5 libQt6Core\\.a\\(qcryptographichash\\.cpp\\.obj\\)"
    "sha1 src/3rdparty/sha1 libQt6Core\\.a\\(qcryptographichash\\.cpp\\.obj\\)"
    "sha3_endian src/3rdparty/sha3 libQt6Core\\.a\\(qcryptographichash\\.cpp\\.obj\\)"
    "sha3_keccak src/3rdparty/sha3 libQt6Core\\.a\\(qcryptographichash\\.cpp\\.obj\\)"
    "rfc6234 src/3rdparty/rfc6234 libQt6Core\\.a\\(qcryptographichash\\.cpp\\.obj\\)"
    "blake2 src/3rdparty/blake2 libQt6Core\\.a\\(qcryptographichash\\.cpp\\.obj\\)"
    "zlib src/3rdparty/zlib libQt6BundledZLIB\\.a\\("
    "pcre2 src/3rdparty/pcre2 libQt6BundledPcre2\\.a\\("
    "pcre2-sljit src/3rdparty/pcre2 \\.text\\$sljit_"
    "harfbuzz-ng src/3rdparty/harfbuzz-ng libQt6BundledHarfbuzz\\.a\\("
    "freetype src/3rdparty/freetype libQt6BundledFreetype\\.a\\("
    "freetype-zlib src/3rdparty/freetype libQt6BundledFreetype\\.a\\(ftgzip\\.c\\.obj\\)"
    "freetype-bdf src/3rdparty/freetype libQt6BundledFreetype\\.a\\(bdf\\.c\\.obj\\)"
    "freetype-pcf src/3rdparty/freetype libQt6BundledFreetype\\.a\\(pcf\\.c\\.obj\\)"
    "libpng src/3rdparty/libpng libQt6BundledLibpng\\.a\\("
    "md4c src/3rdparty/md4c libQt6Gui\\.a\\(qtextmarkdownimporter\\.cpp\\.obj\\)"
    "grayraster src/gui/painting libQt6Gui\\.a\\(qgrayraster\\.c\\.obj\\)"
    "smooth-scaling-algorithm src/gui/painting libQt6Gui\\.a\\(qimagescale(_sse4)?\\.cpp\\.obj\\)"
    "xserverhelper src/gui/painting libQt6Gui\\.a\\(qregion\\.cpp\\.obj\\)"
    "aglfn src/gui/text libQt6Gui\\.a\\(qfontsubset\\.cpp\\.obj\\)"
    "icc-sRGB-color-profile src/3rdparty/icc qrc_qpdf\\.cpp\\.obj"
    "opengl-headers src/gui/opengl libQt6Gui\\.a\\(qopengl[a-z_]*\\.cpp\\.obj\\)")

# What Qt's source attributes but never reaches this program: other systems'
# code, modules and plugins it does not link, the test library (linked by the
# tests alone), disabled image formats and build tools. Every Id of every
# qt_attribution.json must be in one list or the other, so that a new Qt
# release cannot add a bundled library without its notice.
set(never_linked
    VulkanMemoryAllocator android-native-style android-gradle-wrapper forkfd libjpeg libpsl psl pixman vera_font
    dejayvu xcb-xinput qeventdispatcher_cf libdbus-1-headers opengl-es2-headers cocoa-platform-plugin valgrind cycle
    linuxperf)
# Whole folders of the same kind: Qt's Vulkan support, switched off in the
# static Qt, with its registry's attribution.
set(never_linked_folders src/gui/vulkan)

cmake_minimum_required(VERSION 3.25)
foreach(input MAP NOTICES FONT_COPYRIGHT)
    if(NOT EXISTS "${${input}}")
        message(FATAL_ERROR "third_party_notices.cmake: ${input} '${${input}}' does not exist")
    endif()
endforeach()

# What the linker took: the archive members it pulled in, the object files it
# was given (LOAD lines) and, from the memory map that follows, the code of
# PCRE2's JIT compiler if it kept any (the static Qt may be built without).
file(STRINGS "${MAP}" lines REGEX "^(/.*\\.a\\(.*\\)|LOAD .*|Linker script and memory map| \\.text\\$sljit_.*)$")
set(map "")
set(in_memory_map FALSE)
foreach(line IN LISTS lines)
    if(line STREQUAL "Linker script and memory map")
        set(in_memory_map TRUE)
    elseif(in_memory_map OR NOT line MATCHES "^ ")
        string(APPEND map "${line}\n")
    endif()
endforeach()
set(known ${never_linked})
foreach(entry IN LISTS attributions)
    string(REGEX MATCH "^[^ ]+" id "${entry}")
    list(APPEND known "${id}")
endforeach()
file(GLOB_RECURSE attribution_files "${NOTICES}/*/qt_attribution.json")
foreach(folder IN LISTS never_linked_folders)
    list(FILTER attribution_files EXCLUDE REGEX "^${NOTICES}/${folder}/")
endforeach()
foreach(file IN LISTS attribution_files)
    file(STRINGS "${file}" id_lines REGEX "\"Id\"[ \t]*:")
    foreach(line IN LISTS id_lines)
        string(REGEX REPLACE ".*\"Id\"[ \t]*:[ \t]*\"([^\"]+)\".*" "\\1" id "${line}")
        if(NOT id IN_LIST known)
            message(FATAL_ERROR "${file}: Qt attributes '${id}', which this script does not know: "
                                "add it to the attributions, or to never_linked with the reason")
        endif()
    endforeach()
endforeach()

file(READ "${NOTICES}/qt6-base.version" qt_version)
string(STRIP "${qt_version}" qt_version)
set(rule "========================================================================")

function(json_field output json key)
    string(JSON value ERROR_VARIABLE error GET "${json}" ${key})
    if(error)
        set(value "")
    endif()
    set(${output} "${value}" PARENT_SCOPE)
endfunction()

set(text "Third-party notices for tyrecompare.exe
${rule}

tyrecompare.exe is free software under the GNU General Public License,
version 3 or later (LICENSE.txt). Its source code is published with each
release. The program file also carries, linked into it, the code and data
below, each under its own licence.

${rule}
Qt ${qt_version} (Qt Core, Qt GUI, Qt Widgets, Qt Print Support, their Windows platform and style)
${rule}

Copyright (C) The Qt Company Ltd. and other contributors.

The program uses Qt under the GNU Lesser General Public License, version 3
(below; it adds permissions to the GNU General Public License, version 3, in
LICENSE.txt). This Qt was built from the source of Debian's package
qt6-base ${qt_version} (https://packages.debian.org/source/bookworm/qt6-base);
the program's published source code holds the recipe that builds it, so that
the program can be built again with a modified Qt.

")
file(READ "${NOTICES}/LICENSES/LGPL-3.0-only.txt" lgpl)
string(APPEND text "${lgpl}\n")

set(printed_licences "")
set(linked "")
foreach(entry IN LISTS attributions)
    string(REGEX MATCH "^([^ ]+) ([^ ]+) (.+)$" fields "${entry}")
    set(id "${CMAKE_MATCH_1}")
    set(folder "${CMAKE_MATCH_2}")
    set(marker "${CMAKE_MATCH_3}")
    if(NOT map MATCHES "${marker}")
        continue()
    endif()
    set(file "${NOTICES}/${folder}/qt_attribution.json")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "No attribution file ${file} for '${id}', which the program links")
    endif()
    file(READ "${file}" json)
    # A file holds one attribution or a list of them.
    string(JSON type TYPE "${json}")
    set(found "")
    if(type STREQUAL "ARRAY")
        string(JSON count LENGTH "${json}")
        math(EXPR last "${count} - 1")
        foreach(index RANGE ${last})
            string(JSON candidate GET "${json}" ${index})
            json_field(candidate_id "${candidate}" Id)
            if(candidate_id STREQUAL id)
                set(found "${candidate}")
            endif()
        endforeach()
    else()
        json_field(candidate_id "${json}" Id)
        if(candidate_id STREQUAL id)
            set(found "${json}")
        endif()
    endif()
    if(NOT found)
        message(FATAL_ERROR "${file} has no attribution '${id}'")
    endif()
    list(APPEND linked ${id})

    json_field(name "${found}" Name)
    json_field(version "${found}" Version)
    json_field(homepage "${found}" Homepage)
    json_field(copyright "${found}" Copyright)
    json_field(licence "${found}" License)
    json_field(licence_id "${found}" LicenseId)
    json_field(licence_file "${found}" LicenseFile)
    set(title "${name}")
    if(version)
        string(APPEND title " ${version}")
    endif()
    string(APPEND text "\n${rule}\n${title} (in Qt)\n${rule}\n\n")
    if(homepage)
        string(APPEND text "${homepage}\n\n")
    endif()
    if(copyright)
        string(APPEND text "${copyright}\n\n")
    endif()
    string(APPEND text "Licence: ${licence}")
    if(licence_id AND NOT licence_id STREQUAL "None")
        string(APPEND text " (${licence_id})")
    endif()
    string(APPEND text "\n")
    if(id STREQUAL "freetype")
        # FreeType is dual-licensed; a GPL-3.0 program takes it under the
        # FreeType License, which asks for this credit.
        string(APPEND text "tyrecompare uses FreeType under the FreeType License (FTL.TXT below).\n"
                           "Portions of this software are copyright (C) The FreeType Project\n"
                           "(www.freetype.org). All rights reserved.\n")
    endif()
    set(files "")
    if(licence_file AND NOT licence_file STREQUAL "None")
        list(APPEND files "${licence_file}")
    endif()
    if(id STREQUAL "freetype")
        list(APPEND files docs/FTL.TXT)
    endif()
    foreach(relative IN LISTS files)
        get_filename_component(path "${NOTICES}/${folder}/${relative}" ABSOLUTE)
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "No licence text ${path} for '${id}'")
        endif()
        list(FIND printed_licences "${path}" seen)
        if(seen GREATER -1)
            string(APPEND text "The licence text is given above.\n")
        else()
            file(READ "${path}" licence_text)
            string(APPEND text "\n${licence_text}\n")
            list(APPEND printed_licences "${path}")
        endif()
    endforeach()
endforeach()

# A licence paragraph of a Debian copyright file, unindented: Debian's format
# indents each line by one space and writes an empty line as " .".
function(debian_licence_paragraph copyright_file licence expected out)
    file(READ "${copyright_file}" copyright)
    string(REGEX MATCH "\nLicense: ${licence}\n(( [^\n]*\n)+)" paragraph "${copyright}")
    set(paragraph "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "(^|\n) \\.(\n)" "\\1\\2" paragraph "${paragraph}")
    string(REGEX REPLACE "(^|\n) " "\\1" paragraph "${paragraph}")
    if(NOT paragraph MATCHES "${expected}")
        message(FATAL_ERROR "No \"${expected}\" in the licence \"${licence}\" of ${copyright_file}")
    endif()
    set(${out} "${paragraph}" PARENT_SCOPE)
endfunction()

# FreeSans: the licence paragraph of Debian's copyright file, which comes with
# the font itself.
debian_licence_paragraph("${FONT_COPYRIGHT}" "GPL-3\\+ with Special Font Exception" "special exception" font_licence)
string(APPEND text "
${rule}
GNU FreeFont: FreeSans (the typeface carried for systems without Microsoft Sans Serif)
${rule}

https://savannah.gnu.org/projects/freefont/
Copyright (C) 2002-2012 GNU FreeFont contributors.

Modified: reduced to the Latin, punctuation, currency, arrow and mathematical
characters with fontTools' pyftsubset; the outlines, metrics and names are
those of Debian's fonts-freefont-ttf, whose source holds the whole face.

Licence: GNU General Public License, version 3 or later (LICENSE.txt), with
the special font exception:

${font_licence}")

# Qt's French, carried for Qt's own texts: the licence paragraph of Debian's
# copyright file, which comes with the translations.
debian_licence_paragraph("${TRANSLATIONS_COPYRIGHT}" "GPL-3 with Qt-1.0 exception" "GPL Exception 1.0"
    translation_licence)
string(APPEND text "
${rule}
Qt's French translation (qtbase_fr.qm, Debian's qt6-translations-l10n)
${rule}

Copyright (C) 2017-2021 The Qt Company Ltd.

Licence: GNU General Public License, version 3, with The Qt Company GPL
Exception 1.0:

${translation_licence}")

# Windows readers expect CRLF line ends.
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
list(JOIN linked ", " linked)
message(STATUS "Third-party notices for what the program links: Qt, ${linked}, FreeSans, Qt's French translation")
