# SPDX-License-Identifier: GPL-3.0-or-later
# The command line of the real program: the sheet as text, as a PDF file,
# and each wrong input refused with a French sentence, exit status 2 and
# nothing written.
# Called as: cmake "-DPROGRAM=<emulator|...|program>" -DWORK_DIR=... [-DTARGET_LINUX=1 -DPDFTOTEXT=...]
#            -P check_command_line.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" program "${PROGRAM}")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# A command needs no display: on Linux every run goes without one, as over
# SSH or in a service. (Wine itself needs one for the Windows build.)
set(with_platform ${program})
if(TARGET_LINUX)
    set(with_platform ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
        ${program})
endif()

set(failures "")
function(run name expected_status)
    execute_process(COMMAND ${with_platform} ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message(STATUS "${name}: status ${status}\n${out}${err}")
    if(NOT status EQUAL expected_status)
        list(APPEND failures "${name}: exit status ${status}, expected ${expected_status}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

# A part of a sentence, as in a refusal or the help.
function(expect name text haystack)
    string(FIND "${haystack}" "${text}" at)
    if(at EQUAL -1)
        list(APPEND failures "${name}: no \"${text}\"")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

# A whole line of the sheet: "Équivalence TNPF : oui" is not found in
# "Équivalence TNPF : oui, sous réserve de a) et e)".
function(expect_line name line haystack)
    string(FIND "\n${haystack}" "\n${line}\n" at)
    if(at EQUAL -1)
        list(APPEND failures "${name}: no line \"${line}\"")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

# A line that must not be on the sheet.
function(expect_no_line name line haystack)
    string(FIND "\n${haystack}" "\n${line}\n" at)
    if(NOT at EQUAL -1)
        list(APPEND failures "${name}: the line \"${line}\"")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

# The text form, with either way of writing a size.
run(text 0 --compare 205/55R16 "225/45 R17")
foreach(line "Pneu d’origine : 205/55 R16" "Diamètre : 631.9 mm ; 634.3 mm ; Écart +2.4 mm (+0.4%)"
        "130 km/h au compteur : 130.5 km/h réels" "Règle d’équivalence TNPF, pneus été"
        "Équivalence TNPF : oui, sous réserve de a) et e)"
        "b) Diamètre : 634.3 mm, de 625.2 à 638.6 mm : oui")
    expect_line(text "${line}" "${out}")
endforeach()
if(NOT err STREQUAL "")
    list(APPEND failures "text: standard error not empty")
endif()

run(winter 0 --winter --compare 265/70R16 245/75R16)
expect_line(winter "Règle d’équivalence TNPF, pneus hiver (M+S)" "${out}")
expect_line(winter "Équivalence TNPF : oui, sous réserve de a) et e)" "${out}")
run(light_truck 0 --compare 215/75R17.5 225/75R16)
expect_line(light_truck "Équivalence TNPF : non applicable" "${out}")
expect_line(light_truck
    "La règle ne vaut que pour les pneus de tourisme : le pneu d’origine va sur une jante de 17.5 pouces, propre aux utilitaires."
    "${out}")
run(marked_c 0 --compare 205/55R16C 205/55R16)
expect_line(marked_c "Équivalence TNPF : non applicable" "${out}")

# Whole markings decide the load index and the speed symbol.
run(markings 0 --compare "205/55 R16 91V" "225/45 ZR17 94W XL")
foreach(line "Charge par pneu : 91 (615 kg) ; 94 (670 kg)" "Vitesse maximale : V (240 km/h) ; W (270 km/h)"
        "Équivalence TNPF : oui")
    expect_line(markings "${line}" "${out}")
endforeach()
run(read_as_written 0 --compare P205/55R16 "225/45 ZR17")
expect_line(read_as_written "Dimension : P205/55 R16 ; 225/45 ZR17" "${out}")
run(spaced_lower_case 0 --compare "205/55 r16 91 v" 225/45R17)
expect_line(spaced_lower_case "Dimension : 205/55 R16 91V ; 225/45 R17" "${out}")
run(lighter 0 --compare "205/55 R16 91V" "225/45 R17 88V")
expect_line(lighter "Équivalence TNPF : non" "${out}")
expect_line(lighter "a) Indice de charge : 91 (615 kg) contre 88 (560 kg) : non" "${out}")
run(slower 0 --compare "205/55 R16 91V" "225/45 R17 91T")
expect_line(slower "e) Vitesse : V (240 km/h) contre T (190 km/h) : non" "${out}")
run(slower_in_winter 0 --compare "205/55 R16 91V" "225/45 R17 91T" --winter)
expect_line(slower_in_winter "e) Vitesse : V (240 km/h) contre T (190 km/h) : oui, pneus hiver (M+S) d’au moins Q (160 km/h)"
       "${out}")
expect_line(slower_in_winter "Une étiquette placée en vue du conducteur doit rappeler la vitesse maximale des pneus hiver : 190 km/h."
       "${out}")

# A winter tyre marked so takes the winter rule without --winter; the
# sidewall's other parts as they are written.
run(marked_winter 0 --compare "205/55 R16 91V" "205/55 R16 91Q M+S")
foreach(line "Équivalence TNPF : oui" "Le pneu de remplacement est marqué M+S : la règle des pneus hiver s’applique."
        "Une étiquette placée en vue du conducteur doit rappeler la vitesse maximale des pneus hiver : 160 km/h."
        "Équipement d’hiver (loi montagne) : non (ni M+S ni 3PMSF) ; non : M+S seul ne suffit plus")
    expect_line(marked_winter "${line}" "${out}")
endforeach()
run(whole_sidewalls 0 --compare "LT265/75R16 123/120R DOT 4B 3J 8DH 2522" "265/70 R16 112T XL RF 3PMSF M&S TL")
foreach(line "Dimension : LT265/75 R16 123/120R ; 265/70 R16 112T XL M+S 3PMSF"
        "Charge par pneu : 123/120 (1550 / 1400 kg) ; 112 (1120 kg)"
        "Fabrication (DOT) : semaine 25 de 2022 ; non indiqué" "Équivalence TNPF : non applicable")
    expect_line(whole_sidewalls "${line}" "${out}")
endforeach()
# Thousands apart with a no-break space, as French writes them.
run(odometer 0 --compare 205/55R16 225/45R17)
expect_line(odometer "Compteur kilométrique : pour 10 000 km affichés, la voiture parcourt 10 038 km." "${out}")
run(top_speed_load 0 --compare "205/55 R16 91V" "225/45 ZR17 94W XL")
expect_line(top_speed_load "Charge à la vitesse maximale : 560 kg à 240 km/h ; 570 kg à 270 km/h" "${out}")
run(wheel_spellings 0 --compare 205/55R16 225/45R17 --rim "16x6.5J ET46 4x100" --rim "7½Jx17 ET45 5x112")
expect_line(wheel_spellings "Jante : 6.5Jx16 ET46 4x100 ; 7.5Jx17 ET45 5x112" "${out}")
expect_line(wheel_spellings
    "Les perçages diffèrent (4x100 contre 5x112) : la roue de remplacement ne se monte pas sur le moyeu de la roue d’origine."
    "${out}")
# A light truck's rim takes a tyre out of the passenger load law too.
run(truck_pressure 0 --compare "215/75 R17.5 126/124M" "205/75 R17.5 124/122M" --pressure 5.5)
expect_line(truck_pressure "Pression avant et arrière : 5.5 bar ; non calculée" "${out}")
expect_line(truck_pressure "Pression non calculée : le pneu d’origine est un pneu d’utilitaire (C, LT ou jante de 16.5 ou 17.5 pouces), dont la pression de référence dépend de la dimension : voyez le tableau de son fabricant." "${out}")

# The conclusion under the tyres' names: the answer with the rule's way out,
# what else changes it, and the caveat.
run(conclusion_load 0 --compare "185/65 R15 88H" "195/55 R16 87V" --rim 6Jx15ET40 --rim "6.5Jx16 ET45"
    --spacer 12.5 --pressure 2.2)
string(REGEX MATCH "^Fiche de comparaison\n[^\n]*\n[^\n]*\nConclusion : non\.\n" opening "${out}")
if(NOT opening)
    list(APPEND failures "conclusion_load: the sheet does not open on its conclusion")
endif()
expect_line(conclusion_load "Selon la table TNPF, le pneu de remplacement ne peut pas être monté à la place du pneu d’origine : il lui faudrait un indice de charge d’au moins 88 (560 kg)." "${out}")
expect_line(conclusion_load "Bord intérieur de la jante : 1.2 mm plus loin de la suspension" "${out}")
run(conclusion_mountain_law 0 --compare "205/55 R16 91V" "205/55 R16 91T M+S")
foreach(line "Conclusion : oui."
        "Loi montagne : le pneu de remplacement ne compte pas comme équipement d’hiver : M+S seul ne suffit plus, il faut aussi le symbole alpin (3PMSF)."
        "Pression pour la même charge : donnez la pression de la plaque du véhicule, en bar (2.2, ou 2.2/2.5 pour l’avant puis l’arrière).")
    expect_line(conclusion_mountain_law "${line}" "${out}")
endforeach()
run(conclusion_age 0 --compare "205/55 R16 91V DOT 2516" "205/55 R16 91V")
string(REGEX MATCH "
Âge du pneu d’origine : 10 ans et [0-9]+ mois : à remplacer\.
" age "${out}")
if(NOT age)
    list(APPEND failures "conclusion_age: no line of the original's age to replace")
endif()
run(conclusion_small_change 0 --compare 205/55R16 225/45R17)
expect_line(conclusion_small_change "Avec le pneu de remplacement, le compteur indique moins que la vitesse réelle : à 130 km/h au compteur, la voiture roule à 130.5 km/h, soit 0.5 km/h (0.4%) de plus. Un compteur homologué indique au moins la vitesse réelle, et jusqu’à 10 % plus 4 km/h de plus (règlement ONU n° 39, § 5.3) : un écart aussi faible ne demande pas de le faire régler." "${out}")
run(conclusion_large_change 0 --compare 205/55R16 225/55R17)
expect_line(conclusion_large_change "Compteur : il indiquerait moins que la vitesse réelle (139.8 km/h à 130 km/h au compteur) : faites-le vérifier ou régler." "${out}")
run(conclusion_spacer 0 --compare 205/55R16 205/55R16 --rim 6.5Jx16ET46 --rim 6.5Jx16ET46 --spacer 50)
foreach(line "Roues : la roue de remplacement se place 50.0 mm plus à l’extérieur que celle d’origine, plus que l’usuel (voyez « Jantes »)."
        "Attention : par la cale, la roue de remplacement se place 50.0 mm plus à l’extérieur que celle d’origine, au-delà des 10 mm par roue que le programme tient pour usuels (estimé) : vérifiez que la jante et le pneu restent sous l’aile (une jante ou un pneu qui dépasse de la carrosserie est une défaillance majeure au contrôle technique depuis le 20 mai 2018), et que la voie reste celle de la réception du véhicule (certificat de conformité), faute de quoi il faut l’accord du constructeur ou une nouvelle réception.")
    expect_line(conclusion_spacer "${line}" "${out}")
endforeach()

# The placard's pressures: what the replacement needs for the same load.
run(pressure 0 --compare "205/55 R16 91V" "225/45 ZR17 94W XL" --pressure "2.2 bar")
expect_line(pressure "Pression avant et arrière : 2.2 bar (555 kg) ; 2.3 bar (555 kg)" "${out}")
# As the load tables read, to 5 kg and a tenth of a bar, one decimal on the
# line: 430 kg for LI 85 at 2.0 bar, and for LI 82 at 2.2.
run(pressure_table 0 --compare "195/55 R15 85V" "195/50 R15 82V" --pressure 2)
expect_line(pressure_table "Pression avant et arrière : 2.0 bar (430 kg) ; 2.2 bar (430 kg)" "${out}")
# The same tyre: the placard as typed.
run(pressure_hundredths 0 --compare "205/55 R16 91V" "205/55 R16 91V" --pressure 2.41)
expect_line(pressure_hundredths "Pression avant et arrière : 2.41 bar (595 kg) ; 2.41 bar (595 kg)" "${out}")
# Above the original’s reference pressure its load grows no more: said, as
# the advice is then the placard's own (670 x (2.8 / 2.9)^0.8 = 651 kg, 650 in the tables).
run(pressure_above_reference 0 --compare "205/55 R16 91V" "225/45 ZR17 94W XL" --pressure 2,2/2.8)
expect_line(pressure_above_reference "Pression arrière : 2.8 bar (615 kg) ; 2.8 bar (650 kg)" "${out}")
set(held "au-dessus de sa pression de référence, 2.5 bar, la charge du pneu d’origine ne croît plus ; la pression conseillée est celle de la plaque.")
expect_line(pressure_above_reference "Pression arrière : ${held}" "${out}")
run(pressure_below_reference 0 --compare "205/55 R16 91V" "225/45 ZR17 94W XL" --pressure 2,2/2.5)
expect_no_line(pressure_below_reference "Pression arrière : ${held}" "${out}")
# Not where the replacement is too weak, nor where it needs more than the placard.
run(pressure_too_weak_above 0 --compare "205/55 R16 91V" "225/45 R17 85V" --pressure 2,8)
expect_no_line(pressure_too_weak_above "Pression : ${held}" "${out}")
run(pressure_more_than_placard 0 --compare "205/55 R16 91V" "225/45 R17 91V XL" --pressure 2,6)
expect_line(pressure_more_than_placard "Pression avant et arrière : 2.6 bar (615 kg) ; 2.9 bar (615 kg)" "${out}")
expect_no_line(pressure_more_than_placard "Pression : ${held}" "${out}")
run(pressure_axles 0 --compare "205/55 R16 91V" "225/45 R17 85V" --pressure 2,2/2.5)
expect_line(pressure_axles "Pression avant : 2.2 bar (555 kg) ; ne peut pas porter la même charge (515 kg au plus, à 2.5 bar)" "${out}")
expect_line(pressure_axles "Pression arrière : 2.5 bar (615 kg) ; ne peut pas porter la même charge (515 kg au plus, à 2.5 bar)" "${out}")

# The wheels: how far the edges move, and whether each tyre's rim is admitted for it.
run(wheels 0 --compare 205/55R16 225/45R17 --rim 6.5Jx16ET46 --rim 7.5Jx17ET45)
foreach(line "Bord extérieur de la jante : 13.7 mm vers l’extérieur"
        "Bord intérieur de la jante : 11.7 mm plus près de la suspension" "Admise pour ce pneu : oui ; oui")
    expect_line(wheels "${line}" "${out}")
endforeach()
# 195/65 R15 is published for 5.5 to 7 inch rims: a 5J is not one of them.
# A P tyre keeps the estimate, and says so.
run(narrow_rim 0 --compare 195/65R15 195/65R15 --rim 5Jx15ET40 --rim 5.5Jx15ET40)
foreach(line "Largeurs de jante admises : 5.5 à 7 pouces (ETRTO) ; 5.5 à 7 pouces (ETRTO)"
        "Admise pour ce pneu : non ; oui")
    expect_line(narrow_rim "${line}" "${out}")
endforeach()
run(estimated_rim 0 --compare 195/65R15 P195/65R15 --rim 5.5Jx15ET40 --rim 7.5Jx15ET40)
foreach(line "Largeurs de jante admises : 5.5 à 7 pouces (ETRTO) ; 5.5 à 7 pouces (estimé)"
        "Admise pour ce pneu : oui ; non (estimé)")
    expect_line(estimated_rim "${line}" "${out}")
endforeach()
if(out MATCHES "[Hh]omologu[^\n]*[Jj]ante|[Jj]ante[^\n]*homologu")
    list(APPEND failures "estimated_rim: a rim line still says homologué")
endif()

# A spacer's thickness with either decimal separator gives the same sheet.
run(spacer_point 0 --compare 205/55R16 225/45R17 --rim 6.5Jx16ET46 --rim 7.5Jx17ET45 --spacer 10.5)
set(with_point "${out}")
expect_line(spacer_point "Voie : 23.0 mm plus large par essieu (avec une cale de 10.5 mm sous chaque roue)" "${out}")
run(spacer_comma 0 --compare 205/55R16 225/45R17 --rim 6.5Jx16ET46 --rim 7.5Jx17ET45 --spacer 10,5)
if(NOT out STREQUAL with_point)
    list(APPEND failures "spacer: 10,5 and 10.5 give different sheets")
endif()

# Several tyres proposed for one original: a summary row each, then each
# one's part; the rims in order, the spacer under every proposed wheel.
run(several 0 --compare "205/55 R16 91V" "225/45 R17 94W XL" "215/50 R17 95W XL" "225/40 R18 92Y XL" --rim 6.5Jx16ET46
    --rim 7.5Jx17ET45 --rim 7Jx17ET45 --rim 8Jx18ET45 --spacer 10)
# The summary holds a figure and its unit together with a no-break space.
string(ASCII 194 160 no_break_space)
string(REPLACE "${no_break_space}" " " several_text "${out}")
foreach(line "Proposition 1 : 225/45 R17" "Proposition 3 : 225/40 R18"
        "1. 225/45 R17 94W XL — Diamètre : 634.3 mm (+0.4%) ; Vitesse réelle à 130 km/h au compteur : 130.5 km/h ; Garde au sol : +1.2 mm ; Équivalence TNPF : oui ; Le flanc doit porter : au moins 91 (615 kg), au moins V ; Jantes admises : 7 à 8.5 pouces"
        "2. 215/50 R17 95W XL — Diamètre : 646.8 mm (+2.4%) ; Vitesse réelle à 130 km/h au compteur : 133.1 km/h ; Garde au sol : +7.4 mm ; Équivalence TNPF : non : diamètre (b) ; Le flanc doit porter : au moins 91 (615 kg), au moins V ; Jantes admises : 6 à 7.5 pouces"
        "3. 225/40 R18 92Y XL — Diamètre : 637.2 mm (+0.8%) ; Vitesse réelle à 130 km/h au compteur : 131.1 km/h ; Garde au sol : +2.6 mm ; Équivalence TNPF : oui ; Le flanc doit porter : au moins 91 (615 kg), au moins V ; Jantes admises : 7.5 à 9 pouces"
        "Proposition 2 (215/50 R17 95W XL) : non." "Jante : 7Jx17 ET45" "Jante : 8Jx18 ET45")
    expect_line(several "${line}" "${several_text}")
endforeach()
string(REGEX MATCHALL "\nVoie : [^\n]*[(]avec une cale de 10 mm sous chaque roue[)]\n" spacer_lines "${out}")
list(LENGTH spacer_lines spacer_count)
if(NOT spacer_count EQUAL 3)
    list(APPEND failures "several: the spacer under ${spacer_count} proposed wheels, not 3")
endif()
# A proposal left empty, which a list of arguments cannot carry.
execute_process(COMMAND ${with_platform} --compare 205/55R16 225/45R17 215/50R17 "" WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err STREQUAL "tyrecompare : proposition 3 : le marquage est vide : tapez au moins la dimension, comme « 205/55 R16 ».\n" OR NOT out STREQUAL "")
    list(APPEND failures "an empty proposal: status ${status}, ${err}")
endif()

# The rims' count, in a whole sentence with its semicolon, which the list of
# refusals below cannot hold.
function(expect_refusal name sentence)
    run("${name}" 2 ${ARGN})
    if(NOT err STREQUAL "tyrecompare : ${sentence}\n" OR NOT out STREQUAL "")
        list(APPEND failures "${name}: ${err}")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()
set(rims_wanted "--rim se donne 3 fois pour 2 pneus proposés, la jante d’origine puis celle de chacun dans l’ordre de --compare, ou pas du tout, par exemple --compare 205/55R16 225/45R17 215/50R17 225/40R18 --rim 6.5Jx16ET46 --rim 7.5Jx17ET45 --rim 7Jx17ET45 --rim 8Jx18ET45")
expect_refusal("two rims for two proposed" "${rims_wanted} ; 2 ont été données." --compare 205/55R16 225/45R17 215/50R17
    --rim 6.5Jx16ET46 --rim 7.5Jx17ET45)
expect_refusal("one rim for two proposed" "${rims_wanted} ; une seule a été donnée." --compare 205/55R16 225/45R17
    215/50R17 --rim 6.5Jx16ET46)
# Options or words without --compare: what it wants, as when it has too
# few sizes.
set(compare_wants "attend la dimension d’origine puis celle de remplacement, ou celles de 1 à 4 pneus proposés")
expect_refusal("a pressure without --compare"
    "--rim, --spacer, --pressure, --winter, --atelier, --client, --vehicule et --pdf accompagnent --compare, qui ${compare_wants}, par exemple --compare 205/55R16 225/45R17 --pdf fiche.pdf."
    --pressure 2.2)
expect_refusal("nothing asked" "« -- » : rien à faire sans --compare, qui ${compare_wants}, par exemple --compare 205/55R16 225/45R17." --)

# Numbers no fitter types, and markings no sidewall carries.
set(rims --rim 6.5Jx16ET46 --rim 7.5Jx17ET45)
expect_refusal("a pressure of 1e308"
    "--pressure : « 1e308 » n’est pas un nombre ; une pression de gonflage s’écrit en chiffres, de 1,5 à 6 bar, avec une virgule ou un point pour les décimales."
    --compare 205/55R16 225/45R17 --pressure 1e308)
expect_refusal("a spacer of 1e-400"
    "--spacer : « 1e-400 » n’est pas un nombre ; l’épaisseur d’une cale s’écrit en chiffres, de 0 à 50 mm, avec une virgule ou un point pour les décimales."
    --compare 205/55R16 225/45R17 ${rims} --spacer 1e-400)
expect_refusal("an infinite tolerance"
    "--tolerance : « inf » n’est pas un nombre ; la tolérance d’écart de diamètre s’écrit en chiffres, de 1 à 5 %."
    --equivalents 215/60R16 --tolerance inf)
string(REPEAT "5" 10000 huge)
expect_refusal("a marking of 10 000 characters" "le marquage est trop long : 100 caractères au plus." --tyre ${huge})
expect_refusal("a pressure of 10 000 digits"
    "--pressure : « 5555555555555555555555555555555555555555… » est trop long pour un nombre ; une pression de gonflage s’écrit en chiffres, de 1,5 à 6 bar, avec une virgule ou un point pour les décimales."
    --compare 205/55R16 225/45R17 --pressure ${huge})
# A spacer of -0 is none: the sheet without one, no "-0".
run(spacer_none 0 --compare 205/55R16 225/45R17 ${rims})
set(without_spacer "${out}")
run(spacer_minus_zero 0 --compare 205/55R16 225/45R17 ${rims} --spacer -0)
if(NOT out STREQUAL without_spacer)
    list(APPEND failures "spacer_minus_zero: not the sheet without a spacer")
endif()

# What Qt's parser turns down: an unknown option quoted as typed, dashes and
# all; a value missing or unwanted, with that option's own example.
set(see_help "voyez --help, par exemple")
expect_refusal("unknown option as typed" "option inconnue « --frobnicate » ; ${see_help} --compare 205/55R16 225/45R17."
    --frobnicate)
expect_refusal("unknown letter as typed" "option inconnue « -x » ; ${see_help} --compare 205/55R16 225/45R17." -x)
expect_refusal("unknown options as typed"
    "options inconnues : --frobnicate, -x ; ${see_help} --compare 205/55R16 225/45R17." --frobnicate=1 -x)
expect_refusal("a shop's name missing"
    "valeur manquante après « --atelier » ; ${see_help} --atelier \"Garage Martin, Lyon\"." --atelier)
expect_refusal("a rim missing"
    "valeur manquante après « --rim » ; ${see_help} --rim 6.5Jx16ET46 --rim \"17x7.5J ET45 5x112\"."
    --compare 205/55R16 225/45R17 --rim)
expect_refusal("a file name missing" "valeur manquante après « -pdf » ; ${see_help} --pdf fiche.pdf."
    --bogus --compare 205/55R16 225/45R17 -pdf)
expect_refusal("a value for a switch"
    "valeur inattendue après « --all-sizes » ; ${see_help} --equivalents \"205/55 R16 91V\" --all-sizes."
    --equivalents 205/55R16 --all-sizes=oui)

# The PDF, and nothing on standard output.
run(pdf 0 --compare 205/55R16 225/45R17 --pdf fiche.pdf)
if(NOT EXISTS ${WORK_DIR}/fiche.pdf)
    list(APPEND failures "pdf: no fiche.pdf")
else()
    file(READ ${WORK_DIR}/fiche.pdf head LIMIT 5)
    if(NOT head MATCHES "^%PDF-")
        list(APPEND failures "pdf: fiche.pdf is no PDF")
    endif()
endif()
if(NOT out STREQUAL "")
    list(APPEND failures "pdf: something on standard output")
endif()

# Sizes as people write them give the sheet of their usual form, byte for
# byte.
run(usual_form 0 --compare "205/55 R16" "195/80 R15")
set(usual_sheet "${out}")
foreach(spellings IN ITEMS "205-55-16^195R15" "205 55 16^165 R13" "205/55/16^195 R15" "205/55-16^195R15"
        "205 55 R16^195-80-15")
    string(REPLACE "^" ";" pair "${spellings}")
    run("spelling ${spellings}" 0 --compare ${pair})
    if(spellings MATCHES "165 R13")
        continue()
    endif()
    if(NOT out STREQUAL usual_sheet)
        list(APPEND failures "spelling ${spellings}: not the sheet of 205/55 R16 and 195/80 R15")
    endif()
endforeach()
run(flotation_usual 0 --compare "265/75 R16" "31x10.50 R15 109S")
set(flotation_sheet "${out}")
run(flotation 0 --compare "265/75R16" "31x10.50r15 109s")
if(NOT out STREQUAL flotation_sheet)
    list(APPEND failures "flotation: not the sheet of 31x10.50 R15 109S")
endif()
expect_line(flotation "Pneu de remplacement : 31x10.50 R15" "${out}")
expect_line(flotation "Diamètre : 803.9 mm ; 787.4 mm (31.0 in) ; Écart -16.5 mm (-2.1%)" "${out}")
expect_line(flotation "Largeur : 265 mm ; 266.7 mm (10.50 in) ; Écart +1.7 mm" "${out}")
expect_line(flotation "Équivalence TNPF : non applicable" "${out}")

# One tyre alone: its size, load and speed, and its age with the makers'
# advice.
run(tyre 0 --tyre "205/55 R16 91V DOT XXXX 1216")
set(tyre_sheet "${out}")
expect_line(tyre "Fiche du pneu" "${out}")
expect_line(tyre "Marquage : 205/55 R16 91V" "${out}")
expect_line(tyre "Diamètre : 631.9 mm" "${out}")
expect_line(tyre "Charge par pneu : 91 (615 kg)" "${out}")
expect_line(tyre "Vitesse maximale : V (240 km/h)" "${out}")
expect_line(tyre "Charge à la vitesse maximale : 560 kg à 240 km/h" "${out}")
expect_line(tyre "Fabrication (DOT) : semaine 12 de 2016" "${out}")
if(NOT out MATCHES "\nÂge au [^\n]* : (9|1[0-9]) ans( et [0-9]+ mois)? : à (faire contrôler chaque année|remplacer)\n")
    list(APPEND failures "tyre: no age with the makers' advice")
endif()
expect(tyre "tous deux de le remplacer au plus tard 10 ans après sa fabrication" "${out}")
# A spare tyre checked is handed over too: the same head as the
# comparison sheet's.
run(tyre_handout 0 --tyre "205/55 R16 91V" --atelier " Garage Martin, Lyon " --vehicule "Peugeot 308, AB-123-CD")
expect_line(tyre_handout "Fiche du pneu\nAtelier : Garage Martin, Lyon\nVéhicule : Peugeot 308, AB-123-CD\nPneu : 205/55 R16" "${out}")
run(tyre_spelled 0 --tyre "205-55-16 91V DOT XXXX 1216")
if(NOT out STREQUAL tyre_sheet)
    list(APPEND failures "tyre_spelled: not the sheet of 205/55 R16 91V")
endif()
run(tyre_winter 0 --tyre "33x12.50R17LT 120Q M+S")
expect_line(tyre_winter "Diamètre : 838.2 mm (33.0 in)" "${out}")
expect_line(tyre_winter "Équipement d’hiver (loi montagne) : non : M+S seul ne suffit plus" "${out}")
expect_line(tyre_winter "Règle d’équivalence TNPF : non applicable, elle ne vaut que pour les pneus de tourisme ; ce pneu a une dimension en pouces (flottaison), de camionnette." "${out}")

# The equivalent sizes: among those the ETRTO standardises unless
# --all-sizes asks for every size of the tables, 190, 220 and 230 mm wide
# among them, which nobody makes.
run(equivalents 0 --equivalents 215/60R16)
foreach(line "Dimensions équivalentes à 215/60 R16"
        "14 dimensions équivalentes à 215/60 R16 selon la règle TNPF des pneus été, parmi celles que l’ETRTO normalise."
        "Dimension : Diamètre (écart) ; Vitesse réelle à 100 km/h au compteur ; Jantes admises"
        "235/55 R16 : 664.9 mm (+0.1%) ; 100.1 km/h ; 6.5 à 8.5 pouces"
        "225/50 R17 : 656.8 mm (-1.1%) ; 98.9 km/h ; 6 à 8 pouces")
    expect_line(equivalents "${line}" "${out}")
endforeach()
# A size alone asks nothing of the sidewall that the closing note does not say.
if(out MATCHES "Le flanc doit porter")
    list(APPEND failures "equivalents: the sidewall's needs for a size alone")
endif()
if("\n${out}" MATCHES "\n(190|220|230)/")
    list(APPEND failures "equivalents: a size the ETRTO does not standardise")
endif()
run(equivalents_all_sizes 0 --equivalents 215/60R16 --all-sizes)
foreach(line
        "22 dimensions équivalentes à 215/60 R16 selon la règle TNPF des pneus été, parmi toutes celles des tables, même celles qui ne se font pas."
        "230/45 R18 : 664.2 mm (0.0%) ; 100.0 km/h ; 7 à 8.5 pouces"
        "235/55 R16 : 664.9 mm (+0.1%) ; 100.1 km/h ; 6.5 à 8.5 pouces"
        "220/40 R19 : 658.6 mm (-0.9%) ; 99.1 km/h ; 7.5 à 8.5 pouces")
    expect_line(equivalents_all_sizes "${line}" "${out}")
endforeach()
# A whole marking: the sidewall's load index and speed symbol, Q for winter
# tyres, said once above the list, whose rows each give their rims under
# that heading.
function(expect_each_row name needs count)
    expect_line(${name} "Le flanc doit porter : ${needs}." "${out}")
    expect_line(${name} "Dimension : Diamètre (écart) ; Vitesse réelle à 100 km/h au compteur ; Jantes admises"
        "${out}")
    # The rows' semicolons, which would split a CMake list, as "|".
    string(REPLACE ";" "|" text "${out}")
    string(REGEX MATCHALL "(^|\n)[0-9]+/[0-9]+ R[0-9.]+ : [^\n]*" rows "${text}")
    list(LENGTH rows found)
    if(NOT found EQUAL count)
        list(APPEND failures "${name}: ${found} rows, expected ${count}")
    endif()
    foreach(row IN LISTS rows)
        if(NOT row MATCHES " km/h \\| [0-9.]+ à [0-9.]+ pouces$")
            list(APPEND failures "${name}: a row without its rims alone in the last column: ${row}")
        endif()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()
run(equivalents_marking 0 --equivalents "205/55 R16 91V")
expect_line(equivalents_marking
    "225/50 R16 : 631.4 mm (-0.1%) ; 99.9 km/h ; 6 à 8 pouces" "${out}")
expect_each_row(equivalents_marking "au moins 91 (615 kg), au moins V" 14)
run(equivalents_winter 0 --equivalents "205/55 R16 91V" --winter)
expect_line(equivalents_winter
    "19 dimensions équivalentes à 205/55 R16 selon la règle TNPF des pneus hiver, parmi celles que l’ETRTO normalise."
    "${out}")
expect_each_row(equivalents_winter "au moins 91 (615 kg), au moins Q" 19)
run(equivalents_tolerance 0 --equivalents 205/55R16 --tolerance 3)
expect_line(equivalents_tolerance "80 dimensions à ±3% de diamètre de 205/55 R16, parmi celles que l’ETRTO normalise."
    "${out}")
# Under a tolerance too, a whole marking says what the sidewall must carry,
# and the rims have their own column.
run(equivalents_tolerance_marking 0 --equivalents "205/55 R16 91V" --tolerance 3)
expect_each_row(equivalents_tolerance_marking "au moins 91 (615 kg), au moins V" 80)

run(version 0 --version)
expect(version "tyrecompare 1.0.0" "${out}")
# Options are long whether written with one dash or two.
run(one_dash 0 -compare 205/55R16 225/45R17)
expect_line(one_dash "Équivalence TNPF : oui, sous réserve de a) et e)" "${out}")
run(help 0 --help)
expect(help "Utilisation :" "${out}")
expect(help "--pdf <fichier>" "${out}")
expect(help "[--compare origine remplacement [remplacement…] [--rim jante --rim jante [--rim jante…] [--spacer mm]] [--pressure bar] [--winter] [--atelier texte] [--client texte] [--vehicule texte] [--pdf fichier] | --tyre marquage [--atelier texte] [--client texte] [--vehicule texte] [--pdf fichier] | --equivalents pneu [--winter | --tolerance %] [--all-sizes] [--pdf fichier]]" "${out}")
expect(help "--atelier <texte>" "${out}")
expect(help "--client <texte>      Le nom du client, imprimé en tête de la fiche, au plus\n                        60 caractères" "${out}")
expect(help "--vehicule <texte>" "${out}")
expect(help "--tyre <marquage>" "${out}")
foreach(option "--equivalents <pneu>" "--tolerance <%>" "--all-sizes ")
    expect(help "\n  ${option}" "${out}")
endforeach()
set(help_text "${out}")
# French sets a space before ";", ":", "»", "?" and "!" and after "«": the
# help's wrapping keeps each with its word, never at the start or the end
# of a line.
string(REGEX MATCHALL "\n *([;:?!]|»)[^\n]*|[^\n]*«\n" broken "${help_text}")
if(broken)
    list(APPEND failures "help: a line broken at a French space: ${broken}")
endif()
# Every example the help gives is taken by the program: an option of a
# command after that command's own example, --spacer after the rims.
string(REGEX REPLACE "\n   +" " " unwrapped "${help_text}")
set(value "( (\"[^\"]*\"|[^- \";:][^ \n]*))*")
string(REGEX MATCHALL "(exemple|comme) --[a-z-]+${value}( --[a-z-]+${value})*" examples "${unwrapped}")
list(LENGTH examples example_count)
if(example_count LESS 10)
    list(APPEND failures "help: ${example_count} examples found in it")
endif()
set(contexts "" "--compare 205/55R16 225/45R17" "--compare 205/55R16 225/45R17 --rim 6.5Jx16ET46 --rim 7.5Jx17ET45"
    "--tyre 205/55R16" "--equivalents 205/55R16")
foreach(example IN LISTS examples)
    string(REGEX REPLACE "^(exemple|comme) " "" example "${example}")
    string(REGEX REPLACE "[.,]$" "" example "${example}")
    separate_arguments(example_arguments UNIX_COMMAND "${example}")
    set(taken FALSE)
    foreach(context IN LISTS contexts)
        separate_arguments(context_arguments UNIX_COMMAND "${context}")
        execute_process(COMMAND ${with_platform} ${context_arguments} ${example_arguments}
                        WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
        if(status EQUAL 0)
            set(taken TRUE)
            break()
        endif()
    endforeach()
    message(STATUS "help example ${example}: taken ${taken}")
    if(NOT taken)
        list(APPEND failures "help: the example ${example} is refused: ${err}")
    endif()
endforeach()
# Every option the help lists is described in the manual and the manual page.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../../docs/manual.md manual)
file(READ ${CMAKE_CURRENT_LIST_DIR}/../../docs/tyrecompare.1 manual_page)
string(REPLACE "\\-" "-" manual_page "${manual_page}")
# Windows adds "-?" before "-h, --help".
string(REGEX MATCHALL "\n  (-[a-z?], )*--[a-z-]+" options "${help_text}")
list(LENGTH options option_count)
if(option_count LESS 10)
    list(APPEND failures "help: ${option_count} options found in it")
endif()
# The help names the options as the usage line does, the commands first.
string(REGEX REPLACE "\n  (-[a-z?], )*" "" help_order "${options}")
set(usage_order "--help;--help-all;--version;--compare;--tyre;--equivalents;--rim;--spacer;--pressure;--winter;--tolerance;--atelier;--client;--vehicule;--all-sizes;--pdf")
if(NOT help_order STREQUAL usage_order)
    string(REPLACE ";" " " help_order "${help_order}")
    list(APPEND failures "help: the options in the order ${help_order}")
endif()
foreach(option IN LISTS options)
    string(REGEX REPLACE "^.*(--[a-z-]+)$" "\\1" option "${option}")
    expect("manual: ${option}" "${option}" "${manual}")
    expect("manual page: ${option}" "${option}" "${manual_page}")
endforeach()
run(help_all 0 --help-all)
expect(help_all "--pdf <fichier>" "${out}")
expect(help_all "-platform <plateforme>" "${out}")
string(FIND "${help_text}" "-platform" at)
if(NOT at EQUAL -1)
    list(APPEND failures "help: lists Qt's own options, which --help-all adds")
endif()

# The handout fields, in the sheet's head; their limit counts characters:
# 60 letters of two bytes each are taken, 61 are not.
string(REPEAT "é" 60 60_characters)
string(REPEAT "é" 61 61_characters)
run(handout 0 --compare 205/55R16 225/45R17 --atelier " Garage Martin, Lyon " --client "${60_characters}"
    --vehicule "Peugeot 308, AB-123-CD")
foreach(line "Fiche de comparaison\nAtelier : Garage Martin, Lyon\nClient : ${60_characters}\nVéhicule : Peugeot 308, AB-123-CD\nPneu d’origine : 205/55 R16\nPneu de remplacement : 225/45 R17")
    expect_line(handout "${line}" "${out}")
endforeach()
run(one_handout_field 0 --compare 205/55R16 225/45R17 --vehicule "Clio")
expect_line(one_handout_field "Fiche de comparaison\nVéhicule : Clio\nPneu d’origine : 205/55 R16" "${out}")

# Each wrong input: one sentence naming what is accepted, status 2, no file.
# Each case: its name | the sentence | the arguments, separated by ^.
set(refusals
    "malformed|« 205*55R16 » : après la largeur viennent « / », « - » ou une espace, puis la série, comme « 205/55 R16 ».|--compare^205*55R16^225/45R17^--pdf^refus.pdf"
    "not a rim diameter|tyrecompare : « 61 » n’est pas un diamètre de jante : de 10 à 30 pouces, ou 16,5 ou 17,5 pouces, comme « 205/55 R16 ».|--compare^205/55 R61^225/45R17^--pdf^refus.pdf"
    "unknown speed symbol|« 91Ü » n’est pas un indice de charge et de vitesse : un indice de 0 à 150 puis un symbole de J à Y, comme « 91V » ou « 104/102T ».|--compare^205/55 R16 91Ü^225/45R17^--pdf^refus.pdf"
    "a bad marking alone|tyrecompare : « 61 » n’est pas un diamètre de jante|--tyre^205/55 R61^--pdf^refus.pdf"
    "an empty marking alone|tyrecompare : le marquage est vide : tapez au moins la dimension, comme « 205/55 R16 ».|--tyre=^--pdf^refus.pdf"
    "a tyre and a comparison|--tyre lit un pneu seul et --compare en compare deux|--tyre^205/55R16^--compare^205/55R16^225/45R17^--pdf^refus.pdf"
    "a tyre with a rim|--tyre ne prend que --atelier, --client, --vehicule et --pdf|--tyre^205/55R16^--rim^6.5Jx16ET46^--pdf^refus.pdf"
    "two tyres alone|--tyre se donne une fois|--tyre^205/55R16^--tyre^225/45R17^--pdf^refus.pdf"
    "a marking in pieces|« 91V » : --tyre lit un seul marquage|--tyre^205/55R16^91V^--pdf^refus.pdf"
    "an empty shop for a tyre|--atelier attend un texte d’au plus 60 caractères|--tyre^205/55R16^--atelier=^--pdf^refus.pdf"
    "a customer forgotten for a tyre|--client attend un texte comme \"M. Dupont\", pas l’option « --pdf ».|--tyre^205/55R16^--client^--pdf^refus.pdf"
    "a marking forgotten|--tyre attend un marquage comme \"205/55 R16 91V DOT XXXX 1216\", pas l’option « --pdf ».|--tyre^--pdf^refus.pdf"
    "one rim alone|la jante de remplacement manque|--compare^205/55R16^225/45R17^--rim^6.5Jx16ET46^--pdf^refus.pdf"
    "a rim of another diameter|une jante de 16 pouces ne reçoit pas un pneu de 17 pouces|--compare^205/55R16^225/45R17^--rim^6.5Jx16ET46^--rim^7.5Jx16ET45^--pdf^refus.pdf"
    "an unreadable rim|n’est pas une largeur de jante|--compare^205/55R16^225/45R17^--rim^sept^--rim^7.5Jx17ET45^--pdf^refus.pdf"
    "an option for a rim|pas l’option « --winter »|--compare^205/55R16^225/45R17^--rim^6.5Jx16ET46^--rim^--winter"
    "a joined value Qt would ignore|option inconnue « -platform »|-platform=offscreen"
    "outside the tables|« 200/55R16 » n’est pas dans les tables, qui connaissent les largeurs 125|--compare^200/55R16^225/45R17^--pdf^refus.pdf"
    "no 11-inch rim|jantes 10, 12, 13|--compare^205/55R16^205/55R11^--pdf^refus.pdf"
    "one size missing|tyrecompare : --compare attend la dimension d’origine puis celle de remplacement, ou celles de 1 à 4 pneus proposés, par exemple --compare 205/55R16 225/45R17 ou --compare 205/55R16 225/45R17 215/50R17 225/40R18.|--compare^205/55R16^--pdf^refus.pdf"
    "no size at all|--compare attend la dimension d’origine puis celle de remplacement, ou celles de 1 à 4 pneus proposés|--compare"
    "five proposed|tyrecompare : 5 pneus proposés : une fiche en compare au plus 4 au pneu d’origine, faites-en une seconde pour les autres, par exemple --compare 205/55R16 225/45R17 215/50R17 225/40R18 195/65R15 puis --compare 205/55R16 \"205/60 R16 92H\".|--compare^205/55R16^225/45R17^215/50R17^225/40R18^195/65R15^205/60 R16 92H^--pdf^refus.pdf"
    "a proposal unreadable|tyrecompare : proposition 2 : « 205*55R16 » : après la largeur viennent « / », « - » ou une espace, puis la série, comme « 205/55 R16 ».|--compare^205/55R16^225/45R17^205*55R16^--pdf^refus.pdf"
    "a proposal's rim of another diameter|tyrecompare : proposition 2 : une jante de 16 pouces ne reçoit pas un pneu de 17 pouces : le diamètre de la jante doit être celui du pneu.|--compare^205/55R16^225/45R17^215/50R17^--rim^6.5Jx16ET46^--rim^7.5Jx17ET45^--rim^7Jx16ET45^--pdf^refus.pdf"
    "a spacer without the proposals' rims|tyrecompare : --spacer accompagne les jantes, une pour chaque pneu, par exemple --compare 205/55R16 225/45R17 215/50R17 225/40R18 --rim 6.5Jx16ET46 --rim 7.5Jx17ET45 --rim 7Jx17ET45 --rim 8Jx18ET45 --spacer 10.|--compare^205/55R16^225/45R17^215/50R17^--spacer^10^--pdf^refus.pdf"
    "no --compare|accompagnent --compare|--pdf^refus.pdf"
    "unknown option|option inconnue « --colour »|--colour^--compare^205/55R16^225/45R17"
    "unknown option alone|option inconnue « --bogus »|--bogus"
    "unknown option with one dash|option inconnue « -bogus »|-bogus"
    "unknown option after Qt's own|options inconnues : -style, --bogus|-style^fusion^--bogus"
    "Qt's option beside a command|option inconnue « -style »|-style^fusion^--compare^205/55R16^225/45R17"
    "an option for a file name|pas l’option « --winter »|--compare^205/55R16^225/45R17^--pdf^--winter"
    "sizes without --compare|« 205/55R16 225/45R17 » : les dimensions suivent --compare|205/55R16^225/45R17"
    "no file name|--pdf attend le chemin|--compare^205/55R16^225/45R17^--pdf="
    "unwritable path|absent » n’existe pas)|--compare^205/55R16^225/45R17^--pdf^absent/refus.pdf"
    "a file where a folder should be|fiche.pdf » n’est pas un dossier)|--compare^205/55R16^225/45R17^--pdf^fiche.pdf/refus.pdf"
    "a folder in the way|impossible d’écrire « dossier » (c’est un dossier)|--compare^205/55R16^225/45R17^--pdf^dossier"
    "a spacer NaN|--spacer : « nan » n’est pas un nombre|--compare^205/55R16^225/45R17^--rim^6.5Jx16ET46^--rim^7.5Jx17ET45^--spacer^nan^--pdf^refus.pdf"
    "an infinite spacer|« inf » n’est pas un nombre|--compare^205/55R16^225/45R17^--rim^6.5Jx16ET46^--rim^7.5Jx17ET45^--spacer^inf^--pdf^refus.pdf"
    "a spacer with an exponent|« 1e999 » n’est pas un nombre|--compare^205/55R16^225/45R17^--rim^6.5Jx16ET46^--rim^7.5Jx17ET45^--spacer^1e999^--pdf^refus.pdf"
    "a negative spacer|« -0.5 » est hors de la plage : l’épaisseur d’une cale va de 0 à 50 mm.|--compare^205/55R16^225/45R17^--rim^6.5Jx16ET46^--rim^7.5Jx17ET45^--spacer^-0.5^--pdf^refus.pdf"
    "a spacer too thick|« 51 » est hors de la plage : l’épaisseur d’une cale va de 0 à 50 mm.|--compare^205/55R16^225/45R17^--rim^6.5Jx16ET46^--rim^7.5Jx17ET45^--spacer^51^--pdf^refus.pdf"
    "a spacer without wheels|--spacer accompagne les deux jantes|--compare^205/55R16^225/45R17^--spacer^10^--pdf^refus.pdf"
    "a week 54 in the DOT code|va de 01 à 53|--compare^205/55 R16 DOT 5422^225/45R17^--pdf^refus.pdf"
    "a pressure NaN|--pressure : « nan » n’est pas un nombre|--compare^205/55 R16 91V^225/45R17 94W^--pressure^nan^--pdf^refus.pdf"
    "an empty pressure|--pressure : aucun nombre n’est écrit|--compare^205/55 R16 91V^225/45R17 94W^--pressure=^--pdf^refus.pdf"
    "a negative pressure|« -2.2 » est hors de la plage : une pression de gonflage va de 1,5 à 6 bar.|--compare^205/55 R16 91V^225/45R17 94W^--pressure^-2.2^--pdf^refus.pdf"
    "a pressure too high|« 25 » est hors de la plage|--compare^205/55 R16 91V^225/45R17 94W^--pressure^2.2/25^--pdf^refus.pdf"
    "a rear pressure missing|--pressure, pression arrière : aucun nombre n’est écrit|--compare^205/55 R16 91V^225/45R17 94W^--pressure^2.2/^--pdf^refus.pdf"
    "a front pressure missing|--pressure, pression avant : aucun nombre n’est écrit|--compare^205/55 R16 91V^225/45R17 94W^--pressure^/2.5^--pdf^refus.pdf"
    "three pressures|--pressure attend une pression pour les deux essieux, ou celle de l’avant puis celle de l’arrière|--compare^205/55 R16 91V^225/45R17 94W^--pressure^2/2/2^--pdf^refus.pdf"

    "a shop without --compare|--vehicule et --pdf accompagnent --compare|--atelier^Garage Martin"
    "an empty shop|--atelier attend un texte d’au plus 60 caractères, par exemple « Garage Martin, Lyon », pas un texte vide.|--compare^205/55R16^225/45R17^--atelier=^--pdf^refus.pdf"
    "a customer of spaces|--client attend un texte d’au plus 60 caractères|--compare^205/55R16^225/45R17^--client^  ^--pdf^refus.pdf"
    "a vehicle too long, counted in characters|--vehicule : « éééééééééééééééééééééééééééééééééééééééé… » a 61 caractères, la fiche en tient au plus 60|--compare^205/55R16^225/45R17^--vehicule^${61_characters}^--pdf^refus.pdf"
    "a shop on two lines|--atelier : « Garage�Martin » passe à la ligne|--compare^205/55R16^225/45R17^--atelier^Garage\nMartin^--pdf^refus.pdf"
    "two --client|--client se donne une fois|--compare^205/55R16^225/45R17^--client^A^--client^B^--pdf^refus.pdf"
    "a customer forgotten|--client attend un texte comme \"M. Dupont\", pas l’option « --pdf ».|--compare^205/55R16^225/45R17^--client^--pdf^refus.pdf"
    "two --pressure|--pressure se donne une fois|--compare^205/55 R16 91V^225/45R17 94W^--pressure^2.2^--pressure^2.5^--pdf^refus.pdf"
    "a pressure forgotten|--pressure attend une pression en bar comme 2.2, pas l’option « --pdf ».|--compare^205/55R16^225/45R17^--pressure^--pdf^refus.pdf"
    "equivalents of a malformed size|« 205*55R16 » : après la largeur viennent « / », « - » ou une espace, puis la série|--equivalents^205*55R16^--pdf^refus.pdf"
    "equivalents outside the tables|« 200/55R16 » n’est pas dans les tables|--equivalents^200/55R16^--pdf^refus.pdf"
    "equivalents of a size in inches|« 31x10.50 R15 » est une dimension en pouces, hors des tables des dimensions : --compare ou --tyre la lisent.|--equivalents^31x10.50R15^--pdf^refus.pdf"
    "a tolerance too wide|--tolerance : « 7 » est hors de la plage : la tolérance d’écart de diamètre va de 1 à 5|--equivalents^215/60R16^--tolerance^7^--pdf^refus.pdf"
    "a tolerance NaN|--tolerance : « nan » n’est pas un nombre|--equivalents^215/60R16^--tolerance^nan^--pdf^refus.pdf"
    "a tolerance with a decimal|--tolerance : « 2.5 » n’est pas un nombre entier|--equivalents^215/60R16^--tolerance^2.5^--pdf^refus.pdf"
    "winter tyres and a tolerance|--winter et --tolerance ne vont pas ensemble|--equivalents^215/60R16^--winter^--tolerance^3^--pdf^refus.pdf"
    "equivalents with --compare|--equivalents, --tolerance et --all-sizes ne vont pas avec --compare|--equivalents^215/60R16^--compare^205/55R16^225/45R17^--pdf^refus.pdf"
    "a tolerance without --equivalents|--tolerance et --all-sizes accompagnent --equivalents|--tolerance^3^--pdf^refus.pdf"
    "two tyres after --equivalents|« 225/45R17 » : --equivalents attend un seul pneu|--equivalents^215/60R16^225/45R17^--pdf^refus.pdf"
    "a rim with --equivalents|--rim, --spacer et --pressure accompagnent --compare, pas --equivalents|--equivalents^215/60R16^--rim^7Jx16ET40^--pdf^refus.pdf"
    "a tolerance forgotten|--tolerance attend une tolérance en % comme 3, pas l’option « --pdf ».|--equivalents^215/60R16^--tolerance^--pdf^refus.pdf"
    "a shop with --equivalents|--atelier, --client et --vehicule accompagnent --compare et --tyre, pas --equivalents|--equivalents^215/60R16^--atelier^Garage Martin^--pdf^refus.pdf"
    "equivalents with --tyre|--tyre donne la fiche d’un pneu et --equivalents, --tolerance et --all-sizes la liste|--tyre^215/60R16^--equivalents^215/60R16^--pdf^refus.pdf"
    "a spacer forgotten|--spacer attend une épaisseur en mm comme 10, pas l’option « --pdf ».|--compare^205/55R16^225/45R17^--rim^6.5Jx16ET46^--rim^7.5Jx17ET45^--spacer^--pdf^refus.pdf")
file(MAKE_DIRECTORY ${WORK_DIR}/dossier)
foreach(case IN LISTS refusals)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 name)
    list(GET parts 1 sentence)
    list(GET parts 2 arguments)
    string(REPLACE "^" ";" arguments "${arguments}")
    run("${name}" 2 ${arguments})
    if(NOT err MATCHES "^tyrecompare : ")
        list(APPEND failures "${name}: the sentence does not start with the program's name")
    endif()
    expect("${name}" "${sentence}" "${err}")
    string(REGEX MATCHALL "\n" newlines "${err}")
    list(LENGTH newlines lines)
    if(NOT lines EQUAL 1)
        list(APPEND failures "${name}: ${lines} lines on standard error, expected one sentence")
    endif()
    if(NOT out STREQUAL "")
        list(APPEND failures "${name}: something on standard output")
    endif()
    if(EXISTS ${WORK_DIR}/refus.pdf OR EXISTS ${WORK_DIR}/absent)
        list(APPEND failures "${name}: a file was written")
    endif()
endforeach()

if(EXISTS ${WORK_DIR}/--winter)
    list(APPEND failures "an option for a file name: a file named --winter was written")
endif()

if(TARGET_LINUX)
    include(${CMAKE_CURRENT_LIST_DIR}/check_command_line_unix.cmake)
endif()

if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "${report}")
endif()
