#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the real running program through AT-SPI, as a screen reader would.

Run inside a D-Bus session on an X display:
    dbus-run-session -- xvfb-run -a /usr/bin/python3 e2e_accessibility.py <executable>
"""
import os
import sys
import time

import pyatspi

from atspi_support import (Listening, by_name, check, descendants, exit_code, focus_entered, running, main_window,
                           point_at, press, text_of, wait_for)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def top_level(app, role, name=None):
    for i in range(app.childCount):
        node = app.getChildAtIndex(i)
        if node is not None and node.getRole() == role and (name is None or node.name == name) and showing(node):
            return node
    return None


def check_equivalents(app, window, selectors, focus):
    """From the keyboard alone: the Menu key, the French menu, the equivalent
    sizes as a table with named headers, and a row put into the right-hand
    column with Enter."""
    # A popup menu is no child of the application: a screen reader learns of
    # it from the focus moving onto its entry.
    focused = focus.start()
    press(0xFF67)  # Menu
    first = wait_for(lambda: next((f for f in focused if f[0] == pyatspi.ROLE_MENU_ITEM), None), 5)
    check(first is not None and first[1] == "Fiche de comparaison…",
          "the Menu key brings up the French menu, its first entry active and read as %r" % (first and first[1],))
    press(0xFF54)  # Down
    entry = wait_for(lambda: focused[-1] if focused and focused[-1] != first else None, 5)
    focus.stop()
    check(entry is not None and entry[1] == "Dimensions équivalentes…",
          "Down reads the next entry, %r" % (entry and entry[1],))
    press(0xFF0D)  # Return

    dialog = wait_for(lambda: top_level(app, pyatspi.ROLE_DIALOG, "Dimensions équivalentes"), 5)
    check(dialog is not None, "the menu opens the window \"Dimensions équivalentes\"")
    if dialog is None:
        return
    tables = [node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_TABLE]
    table = tables[0] if tables else None
    check(table is not None and table.name == "Dimensions équivalentes",
          "its list reads as a table named %r" % (table and table.name))
    if table is None:
        return
    cells = table.queryTable()
    headers = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    check(headers == ["Dimension", "Diamètre", "Circonférence", "Écart de\ndiamètre", "Vitesse\nréelle à\n100\u00a0km/h",
                      "Le flanc doit\nporter", "Jantes\nadmises"],
          "the table's columns have named headers: %r" % headers)
    first = [cells.getAccessibleAt(0, c).name for c in range(cells.nColumns)]
    check(cells.nRows == 12 and first == ["225/50 R15", "606.0", "1903.8", "-0.1\u00a0%", "99.9",
                                          "au moins l’indice et la vitesse du pneu d’origine", "6 à 8"],
          "12 sizes the ETRTO standardises equivalent to 205/55 R15 under the TNPF rule, the closest first: %d, %r"
          % (cells.nRows, first))
    picture = [node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_IMAGE]
    check(bool(picture) and "215/55 R15" in picture[0].description,
          "the picture is described in words: %r" % (picture and picture[0].description))

    point_at(dialog)
    time.sleep(0.2)
    press(0xFF54)  # Down
    time.sleep(0.2)
    selected = cells.getSelectedRows()
    check(len(selected) == 1, "Down marks one row (%r)" % (selected,))
    if len(selected) != 1:
        return
    row = [cells.getAccessibleAt(selected[0], c).name for c in range(cells.nColumns)]
    press(0xFF0D)  # Return
    right_width = selectors.get("Largeur en millimètres, pneu de droite")
    wanted = int(row[0].split("/")[0])
    moved = wait_for(lambda: True if right_width.queryValue().currentValue == wanted else None, 5)
    diameter = by_name(window, "Diamètre en millimètres, pneu de droite")
    difference = by_name(window, "Écart de diamètre")
    # The list signs a change and holds its unit, "+0.2\u00a0%"; the main
    # window's label does neither, "0.2%".
    check(moved and text_of(diameter) == row[1] and text_of(difference) == row[3].lstrip("+").replace("\u00a0", ""),
          "Enter puts %s into the right-hand column: %s, %s" % (row[0], text_of(diameter), text_of(difference)))

    press(0xFF1B)  # Escape
    gone = wait_for(lambda: True if top_level(app, pyatspi.ROLE_DIALOG, "Dimensions équivalentes") is None
                    else None, 5)
    check(gone is True, "Escape closes the window")


def main():
    executable = sys.argv[1]
    name = os.path.basename(executable)
    focus = Listening("object:state-changed:focused", focus_entered)
    with running(executable) as app:
        if app is None:
            return

        # The welcome box's message is readable while it is shown.
        def welcome_message():
            for node in descendants(app):
                if node.getRole() == pyatspi.ROLE_LABEL and "A.00.00" in node.name:
                    return node.name
            return None

        message = wait_for(welcome_message, 5)
        check(message is not None and message.startswith(name), "the welcome message reads %r" % message)

        window = wait_for(lambda: main_window(app, name), 10)
        check(window is not None, "the main window is on the accessibility bus, named %r" % name)
        if window is None:
            return

        selectors = {node.name: node for node in descendants(window) if node.getRole() == pyatspi.ROLE_SPIN_BUTTON}
        expected = {
            "Largeur en millimètres, pneu de gauche": 205,
            "Série en pour cent, pneu de gauche": 55,
            "Jante en pouces, pneu de gauche": 15,
            "Largeur en millimètres, pneu de droite": 205,
            "Série en pour cent, pneu de droite": 55,
            "Jante en pouces, pneu de droite": 15,
        }
        check(sorted(selectors) == sorted(expected), "six named selectors: %s" % sorted(selectors))
        for selector_name, size in expected.items():
            node = selectors.get(selector_name)
            value = node.queryValue().currentValue if node else None
            check(value == size, "%s has the value %s (got %s)" % (selector_name, size, value))

        readouts = {
            "Diamètre en millimètres, pneu de gauche": "606.5",
            "Circonférence en millimètres, pneu de droite": "1905.4",
            "Écart de diamètre": "0.0%",
        }
        for readout_name, shown in readouts.items():
            node = by_name(window, readout_name)
            check(node is not None and text_of(node) == shown,
                  "%s reads %s (got %s)" % (readout_name, shown, node and text_of(node)))

        # The focus starts on the right-hand width: the Up key moves it.
        point_at(window)
        time.sleep(0.2)
        pyatspi.Registry.generateKeyboardEvent(0xFF52, None, pyatspi.KEY_SYM)  # Up

        right_width = selectors.get("Largeur en millimètres, pneu de droite")
        moved = wait_for(lambda: 215 if right_width.queryValue().currentValue == 215 else None, 5)
        check(moved == 215, "after Up the right-hand width reads 215")
        diameter = by_name(window, "Diamètre en millimètres, pneu de droite")
        check(text_of(diameter) == "617.5", "after Up the right-hand diameter reads 617.5 (got %s)" % text_of(diameter))
        check("Hauteur de flanc" in diameter.description, "its description gives the sidewall height: %r"
              % diameter.description)
        difference = by_name(window, "Écart de diamètre")
        check(text_of(difference) == "1.8%", "after Up the difference reads 1.8%% (got %s)" % text_of(difference))

        check_equivalents(app, window, selectors, focus)


if __name__ == "__main__":
    main()
    sys.exit(exit_code())
