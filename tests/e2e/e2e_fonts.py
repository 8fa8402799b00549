#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real running program to its widest texts and checks, on a
screenshot, that no label's text is cut at the label's edges.

Run inside a D-Bus session on an X display, usually with FONTCONFIG_FILE set
to a configuration that hides FreeSans:
    dbus-run-session -- xvfb-run -a /usr/bin/python3 e2e_fonts.py <executable> <directory for screenshots>
"""
import os
import struct
import subprocess
import sys
import time
import zlib

import pyatspi

from atspi_support import by_name, check, descendants, exit_code, running_window, text_of, wait_for

# The labels' text colour is RGB(64, 0, 64): anti-aliased over the grey
# background it stays purple, where the separating line, the scroll bars and
# the focus frame have no such tint.
TINT = 24


def screenshot():
    """The root window as (width, height, rows of (r, g, b)), through xwd."""
    data = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, colours = fields[14:17], fields[19]
    if bits_per_pixel not in (24, 32):
        raise RuntimeError("unexpected %d bits per pixel" % bits_per_pixel)
    size = bits_per_pixel // 8
    offset = header_size + colours * 12
    order = "little" if byte_order == 0 else "big"
    shifts = [(mask & -mask).bit_length() - 1 for mask in masks]

    rows = []
    for y in range(height):
        start = offset + y * bytes_per_line
        row = []
        for x in range(width):
            pixel = int.from_bytes(data[start + x * size:start + (x + 1) * size], order)
            row.append(tuple((pixel & mask) >> shift for mask, shift in zip(masks, shifts)))
        rows.append(row)
    return width, height, rows


def write_png(path, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n")
        png.write(chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)))
        png.write(chunk(b"IDAT", zlib.compress(raw)))
        png.write(chunk(b"IEND", b""))


def inked(pixel):
    r, g, b = pixel
    return r - g > TINT and b - g > TINT


def cut_edges(rows, box):
    """The edges of the box (x, y, width, height) that text ink touches."""
    x, y, width, height = box
    edges = {
        "left": [(x, v) for v in range(y, y + height)],
        "right": [(x + width - 1, v) for v in range(y, y + height)],
        "top": [(u, y) for u in range(x, x + width)],
        "bottom": [(u, y + height - 1) for u in range(x, x + width)],
    }
    return [edge for edge, points in edges.items() if any(inked(rows[v][u]) for u, v in points)]


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def main():
    executable, shots = sys.argv[1], sys.argv[2]

    stand_in = subprocess.run(["fc-match", "-f", "%{family}", "FreeSans"], capture_output=True, text=True).stdout
    if os.environ.get("FONTCONFIG_FILE"):
        check(stand_in != "FreeSans", "FreeSans is hidden, %r stands in" % stand_in)
    else:
        print("FreeSans resolves to %r" % stand_in, flush=True)

    with running_window(executable, 10) as (app, window):
        if window is None:
            return

        selectors = {node.name: node for node in descendants(window) if node.getRole() == pyatspi.ROLE_SPIN_BUTTON}
        labels = [node for node in descendants(window) if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)]
        check(len(labels) == 17, "seventeen labels (got %d)" % len(labels))

        # The widest texts: the largest tyre on the left, the smallest on the
        # right; then the narrow right-hand labels at 345 / 85 / 17.5.
        states = [
            ("extreme", {"gauche": (345, 85, 22), "droite": (125, 25, 10)},
             {"Diamètre en millimètres, pneu de gauche": "1145.3",
              "Circonférence en millimètres, pneu de gauche": "3598.1",
              "Écart de diamètre": "-261.9%"}),
            ("right-rim-17.5", {"gauche": (345, 85, 22), "droite": (345, 85, 17.5)},
             {"Largeur, pneu de droite": "345", "Série, pneu de droite": "85",
              "Jante, pneu de droite": "17.5"}),
        ]
        for state, sizes, shown in states:
            for side, (width, ratio, rim) in sizes.items():
                for what, value in (("Largeur en millimètres", width), ("Série en pour cent", ratio),
                                    ("Jante en pouces", rim)):
                    selectors["%s, pneu de %s" % (what, side)].queryValue().currentValue = value
            for readout_name, text in shown.items():
                node = by_name(window, readout_name)
                reached = wait_for(lambda: text if node is not None and text_of(node) == text else None, 5)
                check(reached == text, "%s: %s reads %s" % (state, readout_name, text))
            time.sleep(0.5)  # the repaint

            _, _, rows = screenshot()
            x, y, width, height = extents(window)
            write_png(os.path.join(shots, "e2e_fonts-%s.png" % state), [row[x:x + width] for row in rows[y:y + height]])
            for label in labels:
                box = extents(label)
                cut = cut_edges(rows, box)
                check(not cut, "%s: %r whole in %s (ink on the %s edge)"
                      % (state, label.name, box[2:], ", ".join(cut) or "no"))
                # The read-outs also say where each character is drawn.
                try:
                    text = label.queryText()
                except NotImplementedError:
                    continue
                outside = [i for i in range(text.characterCount)
                           if not inside(text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS), box)]
                check(not outside, "%s: every character of %r inside its label" % (state, label.name))


def inside(character, box):
    x, y, width, height = character
    left, top, box_width, box_height = box
    return left <= x and x + width <= left + box_width and top <= y and y + height <= top + box_height


if __name__ == "__main__":
    main()
    sys.exit(exit_code())
