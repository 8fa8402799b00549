#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Several equivalent sizes on one sheet, in the real running program, as a
screen reader meets them: three rows chosen in the equivalent sizes with
Shift+Down, "Fiche pour la sélection" from the list's menu, and the sheet that
proposes the three, its summary read as a table whose cells say what the
page's lines say. Under a window manager (Openbox; the test is skipped
where it is missing), which passes on the keys held as a desktop does.

Run inside a D-Bus session on an X display:
    xvfb-run -a dbus-run-session -- /usr/bin/python3 e2e_candidates.py <executable>
"""
import shutil
import subprocess
import sys
import time

import pyatspi

from atspi_support import check, descendants, exit_code, press, running_window, text_of, wait_for
from e2e_equivalents import SKIPPED, x_output

CONTROL_KEY_CODE, SHIFT_KEY_CODE = 37, 50
DOWN, MENU, RETURN, E_KEY = 0xFF54, 0xFF67, 0xFF0D, 0x65


def held(key_code, keysym):
    pyatspi.Registry.generateKeyboardEvent(key_code, None, pyatspi.KEY_PRESS)
    press(keysym)
    pyatspi.Registry.generateKeyboardEvent(key_code, None, pyatspi.KEY_RELEASE)


def shown(app, name):
    for i in range(app.childCount):
        node = app.getChildAtIndex(i)
        if node is not None and node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def main():
    if shutil.which("openbox") is None:
        print("SKIPPED: no window manager (Debian's openbox)", flush=True)
        sys.exit(SKIPPED)
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        managed = wait_for(lambda: True if "_NET_SUPPORTING_WM_CHECK(WINDOW)" in x_output(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK") else None, 10)
        check(managed is True, "Openbox manages the display")
        with running_window(sys.argv[1], 40) as (app, window):
            if window is not None:
                choose_three(app, window)
    finally:
        manager.terminate()
        manager.wait(10)


def choose_three(app, window):
    wait_for(lambda: True if window.getState().contains(pyatspi.STATE_ACTIVE) else None, 5)
    held(CONTROL_KEY_CODE, E_KEY)
    sizes = wait_for(lambda: shown(app, "Dimensions équivalentes"), 5)
    check(sizes is not None, "Ctrl+E opens \"Dimensions équivalentes\"")
    if sizes is None:
        return
    wait_for(lambda: True if sizes.getState().contains(pyatspi.STATE_ACTIVE) else None, 5)
    # The top row is the current one; Shift+Down twice adds the next two.
    held(SHIFT_KEY_CODE, DOWN)
    held(SHIFT_KEY_CODE, DOWN)
    tables = [node for node in descendants(sizes) if node.getRole() == pyatspi.ROLE_TABLE]
    check(len(tables) == 1, "the list is a table")
    if not tables:
        return
    listed = tables[0].queryTable()
    chosen = [listed.getAccessibleAt(row, 0).name for row in range(3)]
    count = [node for node in descendants(sizes) if node.getRole() == pyatspi.ROLE_LABEL
             and node.name.startswith("%d dimensions" % listed.nRows)]
    said = ("%d dimensions équivalentes à 205/55 R15 selon la règle TNPF des pneus été, parmi celles que l’ETRTO "
            "normalise, la plus proche en tête. 3 dimensions choisies\u00a0: Ctrl+Maj+F ou «\u00a0Fiche de "
            "comparaison\u00a0» pour la fiche qui les propose." % listed.nRows)
    settled = wait_for(lambda: True if count and count[0].name == said else None, 5)
    check(settled is True, "the count line says three rows are chosen: %r" % (count[0].name if count else None))

    # The list's menu from the keyboard, its first entry active.
    press(MENU)
    time.sleep(0.3)
    press(RETURN)
    title = "Fiche de comparaison — 3 pneus proposés"
    sheet = wait_for(lambda: shown(app, title), 5)
    check(sheet is not None, "the list's menu and Enter open %r" % title)
    if sheet is None:
        return
    fields = [node for node in descendants(sheet) if node.getRole() == pyatspi.ROLE_TEXT
              and node.name.startswith("Marquages des pneus proposés")]
    check(len(fields) == 1 and text_of(fields[0]) == " ; ".join(chosen),
          "the proposed tyres' field lists the three rows: %r" % [text_of(field) for field in fields])
    pages = [node for node in descendants(sheet) if node.getRole() == pyatspi.ROLE_DOCUMENT_FRAME]
    check(len(pages) == 1, "the page reads as a document")
    if len(pages) != 1:
        return
    page = pages[0]
    lines = wait_for(lambda: text_of(page).split("\n") if len(text_of(page).split("\n")) > 5
                     and text_of(page).split("\n")[2].startswith("Proposition 1") else None, 5) or []
    expected = ["Pneu d’origine : 205/55 R15"] + ["Proposition %d : %s" % (i + 1, size)
                                                 for i, size in enumerate(chosen)]
    check(lines[1:5] == expected, "the page proposes the three rows in the list's order: %r" % lines[1:5])

    summaries = [page.getChildAtIndex(i) for i in range(page.childCount)]
    check(len(summaries) == 1 and summaries[0].getRole() == pyatspi.ROLE_TABLE
          and summaries[0].name == "Les propositions en bref",
          "the summary is a table: %r" % [(node.getRoleName(), node.name) for node in summaries])
    if len(summaries) != 1:
        return
    table = summaries[0].queryTable()
    headers = [table.getColumnDescription(column) for column in range(table.nColumns)]
    check(headers == ["Proposition", "Diamètre", "Vitesse réelle à 130 km/h au compteur", "Garde au sol",
                      "Équivalence TNPF", "Le flanc doit porter", "Jantes admises"],
          "its columns' names: %r" % headers)
    check(table.nRows == 3, "a row per tyre proposed: %d" % table.nRows)
    header = table.getColumnHeader(1)
    check(header is not None and header.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER and header.name == "Diamètre",
          "a cell's column has its header cell: %r" % (((header.getRoleName(), header.name) if header else None),))
    for row in range(table.nRows):
        cells = [table.getAccessibleAt(row, column) for column in range(table.nColumns)]
        check(all(cell.getRole() == pyatspi.ROLE_TABLE_CELL for cell in cells), "row %d is of cells" % row)
        read = cells[0].name + " — " + " ; ".join(
            "%s : %s" % (headers[column], cells[column].name) for column in range(1, table.nColumns))
        line = next((line for line in lines if line.startswith("%d. " % (row + 1))), None)
        check(read == line, "row %d read cell by cell is the page's line %r" % (row, line))
        check(cells[0].name == "%d. %s" % (row + 1, chosen[row]), "row %d names its tyre: %r"
              % (row, cells[0].name))


if __name__ == "__main__":
    main()
    sys.exit(exit_code())
