# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows cross build: Qt's own toolchain file of the static Qt that
# scripts/windows/build.sh keeps in its cache (it chains to the MinGW-w64
# compilers and sets up the static plugins), plus what makes one small,
# self-contained program file.
if(NOT TYRECOMPARE_WINDOWS_QT)
    set(TYRECOMPARE_WINDOWS_QT "$ENV{TYRECOMPARE_WINDOWS_QT}")
endif()
set(qt_toolchain "${TYRECOMPARE_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
if(NOT EXISTS "${qt_toolchain}")
    message(FATAL_ERROR "No static Qt for Windows at '${TYRECOMPARE_WINDOWS_QT}': "
                        "run scripts/windows/build.sh, or pass -DTYRECOMPARE_WINDOWS_QT=<its prefix>")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TYRECOMPARE_WINDOWS_QT)
include("${qt_toolchain}")

# Unused code and data are dropped at link time, the C++ and threads runtimes
# are linked in (no libstdc++-6.dll beside the program), symbols are stripped.
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--gc-sections -s")

# CTest runs the Windows programs under Wine, in a Wine prefix of the build's own.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    get_filename_component(wine_launcher "${CMAKE_CURRENT_LIST_DIR}/../../scripts/windows/wine.sh" ABSOLUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${wine_launcher};${CMAKE_BINARY_DIR}/wine")
endif()
