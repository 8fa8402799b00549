# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the other scripts: installs Debian packages that are missing.
# shellcheck shell=bash

# dpkg-dev and file: the hardening flags (dpkg-buildflags) and the Debian
# package's dependencies (dpkg-shlibdeps, which CPack finds programs with file);
# qt6-translations-l10n: Qt's own French, which the program file carries.
build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n fonts-freefont-ttf dpkg-dev file)
# fonts-dejavu-core: the face that stands in when the tests hide FreeSans;
# x11-apps: xwd, for the screenshots the font test checks; x11-utils: xprop
# and xwininfo, with which the placement test reads the framed windows.
# devscripts: hardening-check, which reads the packaged program.
# poppler-utils: the written comparison sheets read back as text;
# openbox: a window manager that frames the windows placed side by side;
# xdotool: moves a window there as a user drags it.
test_packages=(fonts-dejavu-core x11-apps x11-utils xvfb xauth libxcb1-dev dbus dbus-bin at-spi2-core python3-pyatspi
    desktop-file-utils appstream lintian devscripts poppler-utils openbox xdotool)

# The Windows build (scripts/windows/build.sh): MinGW-w64 for the static Qt and
# the program, the host moc/rcc/uic of the same Qt release and its French,
# apt-get source's unpacker (dpkg-source) and the host architecture's name
# (dpkg-architecture), fontTools to cut the carried face down;
# then, for the tests and packages: Wine on a virtual display, the X watcher
# built for this machine, Python for reading the zip, the package makers,
# Poppler's tools for reading the sheets the program wrote.
windows_build_packages=(cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-translations-l10n fonts-freefont-ttf
    fonttools g++-mingw-w64-x86-64-posix dpkg-dev xz-utils)
windows_test_packages=(g++ pkg-config libxcb1-dev python3 wine wine64 xvfb xauth nsis zip poppler-utils)

# The locales the tests run the window under.
test_locales=(en_US.UTF-8 fr_FR.UTF-8 de_DE.UTF-8)

# Runs a command as root: directly when root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Needs root ($*), and sudo is not installed: run as root or install sudo." >&2
        return 1
    fi
}

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}" >&2
    # The package lists once per script, however many steps install.
    if [ -z "${apt_lists_updated:-}" ]; then
        as_root apt-get update
        apt_lists_updated=1
    fi
    # env sets the variable on the far side of sudo, which would drop it.
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

ensure_locales() {
    ensure_packages locales
    local available missing=()
    available=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
    local name
    for name in "$@"; do
        local normalised
        normalised=$(echo "$name" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
        grep -qx "$normalised" <<<"$available" || missing+=("$name")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Generating locales ${missing[*]}" >&2
    for name in "${missing[@]}"; do
        as_root sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
        grep -q "^${name} UTF-8" /etc/locale.gen || echo "${name} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    done
    as_root locale-gen
}
