# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages: a portable zip (the program, a short readme, the licence
# and the third-party notices) and an
# NSIS installer into Program Files with a Start-menu shortcut and an
# uninstaller registered under "Apps & features".
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME tyrecompare-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY tyrecompare)
set(CPACK_PACKAGE_EXECUTABLES tyrecompare tyrecompare)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME tyrecompare)
# One "Apps & features" entry whatever the version, replaced by an upgrade.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY tyrecompare)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The uninstaller removes its own key but leaves the empty vendor key above
# it; its own key goes first here (the Start-menu folder it names is the
# default one, found again without it), then the vendor key if empty.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX 'Software\\\\tyrecompare\\\\tyrecompare'
  DeleteRegKey /ifempty SHCTX 'Software\\\\tyrecompare'")
set(CPACK_NSIS_PACKAGE_NAME tyrecompare)
set(CPACK_NSIS_INSTALLED_ICON_NAME tyrecompare.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/tyrecompare.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/tyrecompare.ico)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer for a 64-bit program: Program Files and the registry
# without the 32-bit redirections (and no 32-bit Wine needed to check it).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# The installer shows the licence before installing.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
