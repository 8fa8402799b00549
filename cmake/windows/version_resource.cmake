# SPDX-License-Identifier: GPL-3.0-or-later
# The resource script of a Windows program file: the tyre icon, the manifest
# and a version resource naming the maker, from resources/windows.
# tyrecompare_configure_resource_script(<output .rc> <maker line> <manifest>)
include(${CMAKE_CURRENT_LIST_DIR}/../string_literals.cmake)

function(tyrecompare_configure_resource_script output maker_line manifest)
    # The company is the maker line without its leading "© <year>".
    string(REGEX REPLACE "^© *[0-9]* *" "" company "${maker_line}")
    tyrecompare_rc_string_literal(TYRECOMPARE_MAKER_LINE_RC "${maker_line}")
    tyrecompare_rc_string_literal(TYRECOMPARE_COMPANY_RC "${company}")
    tyrecompare_rc_string_literal(TYRECOMPARE_DESCRIPTION_RC "${PROJECT_DESCRIPTION}")
    set(TYRECOMPARE_ICO ${PROJECT_SOURCE_DIR}/resources/icons/tyrecompare.ico)
    set(TYRECOMPARE_MANIFEST ${manifest})
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/tyrecompare.rc.in ${output} @ONLY)
    set_source_files_properties(${output} PROPERTIES OBJECT_DEPENDS "${TYRECOMPARE_ICO};${manifest}")
endfunction()
