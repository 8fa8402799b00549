#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole marking typed in each column of the real running program's main
window travels to the comparison sheet: the sheet compares the load indexes
without the markings being typed again.

Run inside a D-Bus session on an X display:
    xvfb-run -a dbus-run-session -- /usr/bin/python3 e2e_marking.py <executable>
"""
import sys
import time

from atspi_support import by_name, check, exit_code, open_sheet, point_at, press, running_window, text_of, wait_for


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
    with running_window(sys.argv[1]) as (app, window):
        if window is None:
            return
        point_at(window)
        time.sleep(0.2)
        type_marking(window, "gauche", "185/65 R15 88H")
        type_marking(window, "droite", "195/55 R16 87V")
        _, page = open_sheet(app)
        if page is None:
            return
        lines = text_of(page).split("\n")
        for line in ["Dimension : 185/65 R15 88H ; 195/55 R16 87V", "Équivalence TNPF : non",
                     "a) Indice de charge : 88 (560 kg) contre 87 (545 kg) : non"]:
            check(line in lines, "the page reads %r: %r" % (line, lines))


if __name__ == "__main__":
    main()
    sys.exit(exit_code())
