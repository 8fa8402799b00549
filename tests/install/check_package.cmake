# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks its computed dependencies, has Debian's
# own checker find no error and no warning in it and hardening-check find
# its program built with every hardening flag (stack protector, fortified
# functions, PIE, read-only relocations, immediate binding).
# Called as: cmake -DBUILD_DIR=... -DWORK_DIR=... -DLINTIAN=... -DHARDENING_CHECK=... -P check_package.cmake
file(GLOB stale ${BUILD_DIR}/tyrecompare_*.deb)
if(stale)
    file(REMOVE ${stale})
endif()
execute_process(COMMAND cpack -G DEB WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${result}")
endif()
file(GLOB packages ${BUILD_DIR}/tyrecompare_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found: ${packages}")
endif()
execute_process(COMMAND dpkg-deb --field ${packages} Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "Depends: ${depends}")
foreach(needed libqt6widgets6 libqt6gui6 libc6 fonts-freefont-ttf)
    if(NOT depends MATCHES "${needed}")
        message(FATAL_ERROR "the package does not depend on ${needed}")
    endif()
endforeach()
execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents)
foreach(file ./usr/bin/tyrecompare ./usr/share/applications/org.tyrecompare.TyreCompare.desktop
        ./usr/share/man/man1/tyrecompare.1.gz)
    string(FIND "${contents}" "${file}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${file}")
    endif()
endforeach()

# Information tags are shown but accepted; the package's override file
# gives the reason for each tag it silences.
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info ${packages}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings in the package")
endif()

# The program as packaged, stripped.
set(unpacked ${WORK_DIR}/unpacked)
file(REMOVE_RECURSE ${unpacked})
execute_process(COMMAND dpkg-deb --extract ${packages} ${unpacked} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --extract failed: ${result}")
endif()
execute_process(COMMAND ${HARDENING_CHECK} ${unpacked}/usr/bin/tyrecompare RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "hardening-check finds the packaged program built without some hardening")
endif()
