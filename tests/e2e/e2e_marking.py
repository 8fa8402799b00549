#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole marking typed in each column of the real running program's main
window travels to the comparison sheet: the sheet compares the load indexes
without the markings being typed again.

Run inside a D-Bus session on an X display:
    xvfb-run -a dbus-run-session -- /usr/bin/python3 e2e_marking.py <executable>
"""
import os
import sys
import time

import pyatspi

from atspi_support import (by_name, check, descendants, exit_code, main_window, point_at, press, running, sheet_window,
                           text_of, wait_for)


def type_marking(window, side, marking):
    """A digit on the column's width bar opens its size field, which then
    takes the whole marking and Enter."""
    bar = by_name(window, "Largeur en millimètres, pneu de " + side)
    check(bar is not None, "the %s width bar is on the bus" % side)
    if bar is None:
        return
    bar.queryComponent().grabFocus()
    time.sleep(0.3)
    press(ord(marking[0]))
    field = wait_for(lambda: by_name(window, "Marquage à saisir, pneu de " + side), 5)
    check(field is not None, "a digit opens the %s size field" % side)
    if field is None:
        return
    field.queryEditableText().setTextContents(marking)
    time.sleep(0.2)
    press(0xFF0D)  # Return
    time.sleep(0.3)


def main():
    executable = sys.argv[1]
    name = os.path.basename(executable)
    with running(executable) as app:
        if app is None:
            return
        window = wait_for(lambda: main_window(app, name), 15)
        check(window is not None, "the main window is on the accessibility bus")
        if window is None:
            return
        point_at(window)
        time.sleep(0.2)
        type_marking(window, "gauche", "185/65 R15 88H")
        type_marking(window, "droite", "195/55 R16 87V")
        press(0xFF67)  # Menu: the sheet is its first entry
        time.sleep(0.3)
        press(0xFF0D)  # Return

        dialog = wait_for(lambda: sheet_window(app), 5)
        check(dialog is not None, "the Menu key and Enter open \"Fiche de comparaison\"")
        if dialog is None:
            return
        pages = [node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_DOCUMENT_FRAME]
        check(len(pages) == 1, "the page reads as a document")
        if not pages:
            return
        lines = text_of(pages[0]).split("\n")
        for line in ["Dimension : 185/65 R15 88H ; 195/55 R16 87V", "Équivalence TNPF : non",
                     "a) Indice de charge : 88 (560 kg) contre 87 (545 kg) : non"]:
            check(line in lines, "the page reads %r: %r" % (line, lines))


if __name__ == "__main__":
    main()
    sys.exit(exit_code())
