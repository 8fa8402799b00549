# Sourced by the other scripts: installs Debian packages that are missing.
# shellcheck shell=bash

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev fonts-freefont-ttf)
test_packages=(xvfb xauth libxcb1-dev dbus dbus-bin at-spi2-core python3-pyatspi desktop-file-utils appstream dpkg-dev)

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
