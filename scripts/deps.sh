# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the other scripts: installs Debian packages that are missing.
# shellcheck shell=bash

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev fonts-freefont-ttf)
# fonts-dejavu-core: the face that stands in when the tests hide FreeSans;
# x11-apps: xwd, for the screenshots the font test checks.
test_packages=(fonts-dejavu-core x11-apps xvfb xauth libxcb1-dev dbus dbus-bin at-spi2-core python3-pyatspi desktop-file-utils appstream dpkg-dev lintian)

# The Windows build (scripts/windows/build.sh): MinGW-w64 for the static Qt and
# the program, the host moc/rcc/uic of the same Qt release, apt-get source's
# unpacker, Wine and a virtual display for the tests, the package makers.
windows_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools fonts-freefont-ttf
    libxcb1-dev dbus-bin python3 g++-mingw-w64-x86-64-posix dpkg-dev xz-utils wine wine64 xvfb xauth nsis zip)

# The locales the tests run the window under.
test_locales=(en_US.UTF-8 fr_FR.UTF-8 de_DE.UTF-8)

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
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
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
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    for name in "${missing[@]}"; do
        "${sudo[@]}" sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
        grep -q "^${name} UTF-8" /etc/locale.gen || echo "${name} UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo[@]}" locale-gen
}
