# SPDX-License-Identifier: GPL-3.0-or-later
# A setting's text written into generated sources as a quoted literal that
# reads back exactly as given, whatever quotes and backslashes it holds.

# A C++ narrow string literal (UTF-8 passes through unchanged).
function(tyrecompare_cxx_string_literal output text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${output} "\"${text}\"" PARENT_SCOPE)
endfunction()

# A string of a Windows resource script: backslashes escape as in C, and a
# quote is doubled.
function(tyrecompare_rc_string_literal output text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\"\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${output} "\"${text}\"" PARENT_SCOPE)
endfunction()
