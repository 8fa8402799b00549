# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as scripts use it on Linux: output piped, a full disk, a
# closed stream, and targets that are not regular files, which must be left
# exactly as they were. Included by check_command_line.cmake.

# Standard output that cannot take the text: a French sentence, status 1.
function(expect_output_failure name reason)
    set(out "")
    if(NOT err MATCHES "^tyrecompare : impossible d’écrire sur la sortie standard")
        list(APPEND failures "${name}: no sentence about standard output: ${err}")
    endif()
    expect("${name}" "${reason}" "${err}")
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${with_platform} --compare 205/55R16 225/45R17 OUTPUT_FILE /dev/full
                RESULT_VARIABLE status ERROR_VARIABLE err)
message(STATUS "full disk: status ${status}\n${err}")
if(NOT status EQUAL 1)
    list(APPEND failures "full disk: exit status ${status}, expected 1")
endif()
expect_output_failure("full disk" "le disque est plein")

execute_process(COMMAND ${with_platform} --compare 205/55R16 225/45R17 --pdf - OUTPUT_FILE /dev/full
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 1)
    list(APPEND failures "PDF onto a full disk: exit status ${status}, expected 1")
endif()
expect_output_failure("PDF onto a full disk" "le disque est plein")

# env runs the program in its place, with the stream still closed.
set(direct env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${program})
execute_process(COMMAND sh -c "exec \"$@\" >&-" sh ${direct} --version
                RESULT_VARIABLE status ERROR_VARIABLE err)
message(STATUS "closed output: status ${status}\n${err}")
if(NOT status EQUAL 1)
    list(APPEND failures "closed output: exit status ${status}, expected 1")
endif()
expect_output_failure("closed output" "qui est fermée")

# A reader that has gone before anything is written: a French sentence and
# status 1, not an end by SIGPIPE.
execute_process(COMMAND sh -c "sleep 0.5; exec \"$@\"" sh ${direct} --compare 205/55R16 225/45R17
                COMMAND true
                RESULTS_VARIABLE statuses ERROR_VARIABLE err)
message(STATUS "reader gone: ${statuses}\n${err}")
list(GET statuses 0 status)
if(NOT status EQUAL 1)
    list(APPEND failures "reader gone: exit status ${status}, expected 1")
endif()
expect_output_failure("reader gone" "le lecteur s’est arrêté")

# The PDF on standard output, read by another program through a pipe.
execute_process(COMMAND ${with_platform} --compare 205/55R16 225/45R17 --pdf -
                COMMAND ${PDFTOTEXT} -enc UTF-8 - -
                RESULTS_VARIABLE statuses OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "PDF piped: ${statuses}\n${err}")
if(NOT statuses STREQUAL "0;0")
    list(APPEND failures "PDF piped: exit statuses ${statuses}")
endif()
expect_line("PDF piped" "Fiche de comparaison" "${out}")
expect_line("PDF piped" "Équivalence TNPF : oui, sous réserve de a) et e)" "${out}")
if(EXISTS ${WORK_DIR}/-)
    list(APPEND failures "PDF piped: a file named - was written")
endif()

# One tyre's sheet as a PDF through a pipe: its figures and its age.
execute_process(COMMAND ${with_platform} --tyre "205/55 R16 91V DOT XXXX 1216" --pdf -
                COMMAND ${PDFTOTEXT} -enc UTF-8 - -
                RESULTS_VARIABLE statuses OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "tyre PDF piped: ${statuses}\n${out}${err}")
if(NOT statuses STREQUAL "0;0")
    list(APPEND failures "tyre PDF piped: exit statuses ${statuses}")
endif()
foreach(line IN ITEMS "Fiche du pneu" "Marquage : 205/55 R16 91V" "Diamètre : 631.9 mm" "Charge par pneu : 91 (615 kg)"
        "Fabrication (DOT) : semaine 12 de 2016")
    expect_line("tyre PDF piped" "${line}" "${out}")
endforeach()

# The list's PDF through a pipe, laid out as on paper: its first row whole
# on one line (runs of spaces between the columns made one).
execute_process(COMMAND ${with_platform} --equivalents "205/55 R16 91V" --pdf -
                COMMAND ${PDFTOTEXT} -layout -enc UTF-8 - -
                RESULTS_VARIABLE statuses OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "list's PDF piped: ${statuses}\n${err}")
if(NOT statuses STREQUAL "0;0")
    list(APPEND failures "list's PDF piped: exit statuses ${statuses}")
endif()
string(REGEX REPLACE "  +" " " out "${out}")
string(REGEX REPLACE "\n " "\n" out "${out}")
expect_line("list's PDF piped" "Dimensions équivalentes à 205/55 R16 91V" "${out}")
foreach(line "Le flanc doit porter : au moins 91 (615 kg), au moins V."
        "Dimension Diamètre (écart) Vitesse réelle à 100 km/h au compteur Jantes admises"
        "225/50 R16 631.4 mm (-0.1%) 99.9 km/h 6 à 8 pouces")
    expect_line("list's PDF piped" "${line}" "${out}")
endforeach()

# What is not a regular file is refused, status 2, and stays as it was: a
# named pipe (a reader would get nothing, and a writer would wait for one),
# a link to it, and as root a character device.
set(specials "")
execute_process(COMMAND mkfifo ${WORK_DIR}/tube RESULT_VARIABLE made)
if(made EQUAL 0)
    file(CREATE_LINK ${WORK_DIR}/tube ${WORK_DIR}/lien-tube SYMBOLIC)
    list(APPEND specials "tube|-p" "lien-tube|-p")
endif()
execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(user STREQUAL "0")
    # The null device's numbers: writing to it would be harmless, replacing it not.
    execute_process(COMMAND mknod ${WORK_DIR}/peripherique c 1 3 RESULT_VARIABLE made)
    if(made EQUAL 0)
        list(APPEND specials "peripherique|-c")
    endif()
else()
    message(STATUS "not root: no character device made")
endif()
foreach(special IN LISTS specials)
    string(REPLACE "|" ";" parts "${special}")
    list(GET parts 0 name)
    list(GET parts 1 kind)
    run("onto ${name}" 2 --compare 205/55R16 225/45R17 --pdf ${name})
    expect("onto ${name}" "ce n’est pas un fichier ordinaire" "${err}")
    execute_process(COMMAND test ${kind} ${WORK_DIR}/${name} RESULT_VARIABLE still)
    if(NOT still EQUAL 0)
        list(APPEND failures "onto ${name}: no longer what it was (test ${kind})")
    endif()
endforeach()

# A name the file system cannot hold, said in French.
string(REPEAT "n" 300 long)
run("name too long" 1 --compare 205/55R16 225/45R17 --pdf ${long}.pdf)
expect("name too long" "le nom est trop long" "${err}")

# A name holding a byte that is not UTF-8 would be saved under another name.
execute_process(COMMAND sh -c "exec \"$@\" \"$(printf 'fiche\\377.pdf')\"" sh ${direct}
                        --compare 205/55R16 225/45R17 --pdf
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status ERROR_VARIABLE err)
message(STATUS "not UTF-8: status ${status}\n${err}")
if(NOT status EQUAL 2)
    list(APPEND failures "not UTF-8: exit status ${status}, expected 2")
endif()
expect("not UTF-8" "n’est pas écrit en UTF-8" "${err}")
file(GLOB written ${WORK_DIR}/fiche?*.pdf)
if(written)
    list(APPEND failures "not UTF-8: written as ${written}")
endif()

# A marking typed in another encoding: the terminal's setting is the fix,
# not a file to rename.
execute_process(COMMAND sh -c "exec \"$@\" \"$(printf '225/45R17 \\377')\"" sh ${direct} --compare 205/55R16
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "marking not UTF-8: status ${status}\n${err}")
string(ASCII 239 191 189 replacement)
if(NOT status EQUAL 2 OR NOT out STREQUAL ""
   OR NOT err STREQUAL "tyrecompare : « 225/45R17 ${replacement} » n’est pas écrit en UTF-8, le seul texte que le programme lit : réglez le terminal ou le script en UTF-8, par exemple LANG=fr_FR.UTF-8.\n")
    list(APPEND failures "marking not UTF-8: status ${status}, ${err}")
endif()

# A script reading the first line only: the whole text is written before
# the reader goes, so both end well and nothing is said.
execute_process(COMMAND ${with_platform} --compare 205/55R16 225/45R17 COMMAND head -1
                RESULTS_VARIABLE statuses OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "first line piped: ${statuses}\n${out}${err}")
if(NOT statuses STREQUAL "0;0" OR NOT out STREQUAL "Fiche de comparaison\n" OR NOT err STREQUAL "")
    list(APPEND failures "first line piped: statuses ${statuses}, ${out}${err}")
endif()

# The help onto a full disk fails like the sheet; the full disk as the PDF
# file is a device, refused and left as it is.
execute_process(COMMAND ${with_platform} --help OUTPUT_FILE /dev/full RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err STREQUAL "tyrecompare : impossible d’écrire sur la sortie standard (le disque est plein).\n")
    list(APPEND failures "help onto a full disk: status ${status}, ${err}")
endif()
expect_refusal("PDF file on the full disk device"
    "impossible d’écrire « /dev/full » (ce n’est pas un fichier ordinaire mais un périphérique, un tube nommé ou une socket, laissé tel quel) ; donnez le chemin d’un fichier PDF dans un dossier existant où vous pouvez écrire."
    --compare 205/55R16 225/45R17 --pdf /dev/full)

# A folder the user may not write in: a failed write, status 1. Root may
# write anywhere, so as root the program runs as nobody where setpriv can,
# from a copy in a folder of its own: nobody may not reach a build under
# /root.
set(closed_dir ${WORK_DIR})
set(unprivileged ${direct})
find_program(SETPRIV setpriv)
if(user STREQUAL "0" AND SETPRIV)
    string(RANDOM LENGTH 8 suffix)
    set(closed_dir /tmp/tyrecompare-closed-${suffix})
    file(MAKE_DIRECTORY ${closed_dir})
    file(COPY_FILE ${program} ${closed_dir}/tyrecompare)
    set(unprivileged ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups env -u DISPLAY -u WAYLAND_DISPLAY
                     -u QT_QPA_PLATFORM ${closed_dir}/tyrecompare)
endif()
file(MAKE_DIRECTORY ${closed_dir}/lecture-seule)
file(CHMOD ${closed_dir}/lecture-seule PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
     WORLD_EXECUTE)
if(NOT user STREQUAL "0" OR SETPRIV)
    execute_process(COMMAND ${unprivileged} --compare 205/55R16 225/45R17 --pdf lecture-seule/fiche.pdf
                    WORKING_DIRECTORY ${closed_dir} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "folder not writable: status ${status}\n${err}")
    if(NOT status EQUAL 1 OR NOT out STREQUAL ""
       OR NOT err STREQUAL "tyrecompare : impossible d’écrire « lecture-seule/fiche.pdf » (accès refusé).\n")
        list(APPEND failures "folder not writable: status ${status}, ${err}")
    endif()
    if(EXISTS ${closed_dir}/lecture-seule/fiche.pdf)
        list(APPEND failures "folder not writable: a file was written")
    endif()
else()
    message(STATUS "root without setpriv: no folder closed to the program")
endif()
if(NOT closed_dir STREQUAL WORK_DIR)
    file(REMOVE_RECURSE ${closed_dir})
endif()
