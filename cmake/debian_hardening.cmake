# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, as dpkg-buildflags gives them to Debian's own
# packages with hardening=+all: stack protector, _FORTIFY_SOURCE, format
# checks, full RELRO and immediate binding. Optimisation, debug information
# and source paths stay the build type's.
if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags (Debian package dpkg-dev) gives the hardening flags: install it, "
                        "or configure with -DTYRECOMPARE_DEBIAN_HARDENING=OFF")
endif()

function(tyrecompare_dpkg_buildflags name output)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${name}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O|g|ffile-prefix-map=|fdebug-prefix-map=)")
    set(${output} ${flags} PARENT_SCOPE)
endfunction()

tyrecompare_dpkg_buildflags(CPPFLAGS hardening_cppflags)
tyrecompare_dpkg_buildflags(CXXFLAGS hardening_cxxflags)
tyrecompare_dpkg_buildflags(LDFLAGS hardening_ldflags)
# _FORTIFY_SOURCE needs an optimised build; an unoptimised one would only warn.
list(TRANSFORM hardening_cppflags REPLACE "^(-D_FORTIFY_SOURCE.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
add_link_options(${hardening_ldflags})
list(JOIN hardening_cxxflags " " shown)
message(STATUS "Debian hardening flags: ${shown} (compiler), ${hardening_cppflags} (preprocessor), ${hardening_ldflags} (linker)")
