#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the PNG icons from resources/icons/tyrecompare.svg (needs
# Debian's librsvg2-bin and imagemagick). The PNGs are committed, so a build
# never needs these tools.
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
for size in 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" tyrecompare.svg -o "tyrecompare-$size.png"
done
# The window icon is a 16-colour 32 x 32 picture.
tmp=$(mktemp --suffix=.png)
trap 'rm -f "$tmp"' EXIT
rsvg-convert -w 32 -h 32 tyrecompare.svg -o "$tmp"
convert "$tmp" -colors 16 PNG8:tyrecompare-32.png
# The program carries its window icon as XPM, which Qt reads without loading
# any image plugin: 32 pixels, and 64 for screens scaled by two.
spdx='1a /* SPDX-License-Identifier: GPL-3.0-or-later */'
convert tyrecompare-32.png xpm:- | sed -e "$spdx" -e 's/static const char \*[^[]*\[\]/static const char *const tyrecompare_32_xpm[]/' >tyrecompare-32.xpm
convert tyrecompare-64.png -colors 64 xpm:- | sed -e "$spdx" -e 's/static const char \*[^[]*\[\]/static const char *const tyrecompare_64_xpm[]/' >tyrecompare-64.xpm
# The Windows program file carries the usual icon sizes in one .ico, in full
# colour (Explorer, the taskbar and the installer show it).
rsvg-convert -w 16 -h 16 tyrecompare.svg -o "$tmp"
small=$(mktemp --suffix=.png)
trap 'rm -f "$tmp" "$small"' EXIT
rsvg-convert -w 32 -h 32 tyrecompare.svg -o "$small"
convert "$tmp" "$small" tyrecompare-48.png tyrecompare-256.png tyrecompare.ico
