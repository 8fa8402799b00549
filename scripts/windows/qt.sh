# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by build.sh: a static Qt for 64-bit Windows, built once from Debian's
# own qt6-base source (the same release as the host moc/rcc/uic, which the
# cross build borrows through QT_HOST_PATH) and kept in the cache folder.
# shellcheck shell=bash

windows_cache=${TYRECOMPARE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tyrecompare}
windows_toolchain_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/cmake/windows/mingw-w64-x86_64.cmake

# Everything that decides what the cached Qt contains. Changing a line here
# (or the toolchain file) builds a new Qt beside the old one.
qt_features=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_optimize_size=ON
    # PCRE2 without its just-in-time compiler: the program matches no
    # regular expression where speed would matter.
    "-DCMAKE_C_FLAGS=-ffunction-sections -fdata-sections -DPCRE2_DISABLE_JIT"
    "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections"
    # Modules the program and its tests never link. Print support stays: the
    # program is to print and write PDF files on Windows too.
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    # The source package has no Wintab header.
    -DFEATURE_tabletevent=OFF
    # Only PNG, BMP and XPM are read (built into Qt Gui); no image format plugins.
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_movie=OFF
    # The copies bundled in the source, never a library of the build machine.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
    # Text is shaped by the font engines alone: every text the program shows
    # or prints is French, in the Latin script, which needs no OpenType
    # shaping (and HarfBuzz was the costliest bundled library to build).
    -DFEATURE_harfbuzz=OFF
    # "Qt Lite": what neither the program nor its tests use, and neither the
    # Windows, Windows Vista and Fusion styles, the windows and offscreen
    # platforms nor the print dialog need (inputdialog, mainwindow and
    # toolbar stay for that reason: the Vista style and Qt Widgets' own
    # compatibility code include their headers).
    # Widgets paint with the raster engine, on 32-bit images.
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_raster_64bit=OFF
    -DFEATURE_raster_fp=OFF
    # No touch gestures, session management, tray icon or undo. (Drag and drop
    # stays although unused: Qt 6.4's QApplication does not build without it.)
    -DFEATURE_gestures=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_undocommand=OFF
    # Every text the program shows is plain: no style sheets in rich text,
    # no documents read or written in other formats, no MIME types.
    -DFEATURE_cssparser=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_xmlstream=OFF
    -DFEATURE_mimetype=OFF
    # Dates only in local time and the Gregorian calendar; no processes,
    # shared memory, futures or rarer proxy models.
    -DFEATURE_timezone=OFF
    -DFEATURE_hijricalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_process=OFF
    -DFEATURE_sharedmemory=OFF
    -DFEATURE_systemsemaphore=OFF
    -DFEATURE_future=OFF
    -DFEATURE_transposeproxymodel=OFF
    -DFEATURE_concatenatetablesproxymodel=OFF
    # Widgets and dialogs the program never shows; no style sheets (the
    # window sets its colours through palettes). The graphics view stays: the
    # print preview shows its pages in one.
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_scroller=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_listwidget=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_tablewidget=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_progressbar=OFF
    -DFEATURE_statusbar=OFF
    -DFEATURE_sizegrip=OFF
    -DFEATURE_whatsthis=OFF
    -DFEATURE_completer=OFF
)

# What the program and its tests link: the modules, the windows platform and
# style, and the offscreen platform the tests use (their dependencies come
# along). Left unbuilt and uninstalled: the Direct2D and minimal platforms and
# what only they or other systems' platforms use.
qt_targets=(Core Gui Widgets PrintSupport Test EntryPointImplementation
    QWindowsIntegrationPlugin QWindowsVistaStylePlugin QOffscreenIntegrationPlugin)
qt_unused_dirs=(src/openglwidgets src/platformsupport src/plugins/platforms/direct2d src/plugins/platforms/minimal)

# The source release: the one of the host tools, so that their moc output fits.
qt_source_version() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev-tools
}

qt_recipe_hash() {
    {
        qt_source_version
        printf '%s\n' "${qt_features[@]}"
        cat "$windows_toolchain_source"
        x86_64-w64-mingw32-g++-posix --version | head -n 1
    } | sha256sum | cut -c1-12
}

# The configure recipe names the folder; the complete one, with what is built
# and installed, is the stamp of a finished build.
qt_stamp() {
    {
        qt_recipe_hash
        printf '%s\n' "${qt_targets[@]}" "${qt_unused_dirs[@]}"
        declare -f qt_configure qt_copy_notices qt_build
    } | sha256sum | cut -c1-12
}

qt_prefix() {
    echo "$windows_cache/qt-$(qt_source_version | sed 's/[^A-Za-z0-9.]/_/g')-$(qt_recipe_hash)"
}

# apt-get source through a private configuration (its own deb-src list,
# package lists and caches), leaving the machine's apt sources alone.
qt_fetch_source() {
    local version=$1 into=$2
    local apt=$windows_cache/apt
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d"
    # The machine's own archives, as source entries.
    : >"$apt/sources.list"
    rm -f "$apt/sources.list.d/"*
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        if [ -f "$list" ]; then
            sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >>"$apt/sources.list"
        fi
    done
    for list in /etc/apt/sources.list.d/*.sources; do
        if [ -f "$list" ]; then
            sed -E 's/^Types:.*/Types: deb-src/' "$list" >"$apt/sources.list.d/$(basename "$list")"
        fi
    done
    local options=(
        -o "Dir::Etc::SourceList=$apt/sources.list"
        -o "Dir::Etc::SourceParts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt/cache"
        -o "Debug::NoLocking=1"
    )
    apt-get "${options[@]}" update
    mkdir -p "$into"
    (cd "$into" && apt-get "${options[@]}" source "qt6-base=$version")
}

# Configures the static Qt: qt_configure <source> <build folder> <prefix>
qt_configure() {
    local source=$1 build=$2 prefix=$3 multiarch
    # The host tools (moc, rcc, uic) and their CMake files, of this machine's
    # own architecture.
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    # Qt's toolchain file refers back to this copy, so it must outlive the build.
    mkdir -p "$prefix"
    cp "$windows_toolchain_source" "$prefix/mingw-w64-x86_64.cmake"
    cmake -S "$source" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
        "${qt_features[@]}"
}

# What the Windows packages' notices are made from: Qt's licence texts, and
# each qt_attribution.json (the code Qt bundles) with the licence files beside
# it. qt_copy_notices <source> <folder>
qt_copy_notices() {
    local source=$1 into=$2
    rm -rf "$into"
    mkdir -p "$into"
    (
        cd "$source" || exit 1
        find LICENSES -type f
        find src \( -name qt_attribution.json -o -iname '*licen[cs]e*' -o -name 'COPYING*' -o -path '*/docs/FTL.TXT' \) \
            -type f -not -path '*/tests/*' -not -path '*/examples/*' -not -path '*/doc/*'
    ) | tar -C "$source" -cf - -T - | tar -C "$into" -xf -
    qt_source_version >"$into/qt6-base.version"
}

# Whether the cache holds a finished static Qt for the current recipe.
windows_qt_cached() {
    local prefix stamp
    prefix=$(qt_prefix)
    stamp=$(qt_stamp)
    [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp" ]
}

# Prints the prefix of a ready static Qt, building it first when the cache
# lacks one for the current recipe. One build at a time: a second run waits
# for the first and then finds its Qt.
ensure_windows_qt() {
    local prefix
    prefix=$(qt_prefix)
    mkdir -p "$windows_cache"
    (
        flock 9
        if windows_qt_cached; then
            echo "Static Qt for Windows from the cache: $prefix" >&2
        else
            qt_build "$prefix"
        fi
    ) 9>"$prefix.lock"
    echo "$prefix"
}

# Builds and installs the static Qt into <prefix>: qt_build <prefix>
qt_build() {
    local prefix=$1
    local version upstream started
    version=$(qt_source_version)
    upstream=${version%%-*}
    upstream=${upstream%%+*}
    started=$(date +%s)
    echo "*** No static Qt for Windows in the cache ($prefix): building it now, once." >&2
    echo "*** This is the long step (tens of minutes on two cores); later runs reuse it." >&2

    # An interrupted build resumes in its work folder; the source counts only
    # once fetched and unpacked whole (it is moved into place at the end).
    local work=$prefix.work
    if [ ! -d "$work/src" ]; then
        rm -rf "$work"
        mkdir -p "$work"
        qt_fetch_source "$version" "$work/src.partial" >&2
        mv "$work/src.partial" "$work/src"
    fi
    local source
    source=$(find "$work/src" -maxdepth 1 -type d -name "qt6-base-$upstream*" | head -n 1)
    [ -n "$source" ] || {
        echo "apt-get source qt6-base=$version gave no source tree" >&2
        return 1
    }

    rm -rf "$prefix"
    qt_configure "$source" "$work/build" "$prefix" >&2
    # Static libraries come with object libraries of their own (the object that
    # registers a plugin, compiled-in resources), installed beside them.
    local targets pattern
    pattern=$(IFS='|' && echo "${qt_targets[*]}")
    mapfile -t targets < <(ninja -C "$work/build" -t targets all |
        sed -nE "s/^(($pattern)(_init|_resources_[0-9]+)?): phony$/\1/p")
    cmake --build "$work/build" --parallel "$(nproc)" --target "${targets[@]}" >&2
    # Each folder's own install rules, leaving out the folders never built.
    local script relative unused
    while read -r script; do
        relative=${script#"$work/build/"}
        for unused in "${qt_unused_dirs[@]}"; do
            [[ $relative == "$unused"/* ]] && continue 2
        done
        cmake -DCMAKE_INSTALL_LOCAL_ONLY=ON -P "$script" >&2
    done < <(find "$work/build" -name cmake_install.cmake | sort)
    qt_copy_notices "$source" "$prefix/notices"
    rm -rf "$work"
    qt_stamp >"$prefix/.complete"
    echo "Static Qt built in $(($(date +%s) - started)) s" >&2
}
