# SPDX-License-Identifier: GPL-3.0-or-later
# A setting's text written into generated sources as a quoted literal that
# reads back exactly as given, whatever quotes and backslashes it holds.

# Backslashes and control characters escape as in C; a quote as <quote> says.
function(tyrecompare_quoted_literal output text quote)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "${quote}" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${output} "\"${text}\"" PARENT_SCOPE)
endfunction()

# A C++ narrow string literal (UTF-8 passes through unchanged).
function(tyrecompare_cxx_string_literal output text)
    tyrecompare_quoted_literal(literal "${text}" [[\"]])
    set(${output} "${literal}" PARENT_SCOPE)
endfunction()

# A string of a Windows resource script, where a quote is doubled.
function(tyrecompare_rc_string_literal output text)
    tyrecompare_quoted_literal(literal "${text}" [[""]])
    set(${output} "${literal}" PARENT_SCOPE)
endfunction()
