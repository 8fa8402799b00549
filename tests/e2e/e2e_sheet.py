#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The comparison sheet of the real running program, as a screen reader
reads it: opened from the keyboard, every figure and the verdict in its
text, and the winter rule switched by its check box.

Run inside a D-Bus session on an X display:
    xvfb-run -a dbus-run-session -- /usr/bin/python3 e2e_sheet.py <executable>
"""
import sys
import time

import pyatspi

from atspi_support import check, descendants, exit_code, open_sheet, point_at, press, running_window, text_of, wait_for


def main():
    with running_window(sys.argv[1]) as (app, window):
        if window is None:
            return
        point_at(window)
        time.sleep(0.2)
        press(0xFF52)  # Up: the right-hand width to 215
        time.sleep(0.3)
        dialog, page = open_sheet(app)
        if page is None:
            return
        lines = text_of(page).split("\n")
        for line in ["Pneu d’origine : 205/55 R15", "Pneu de remplacement : 215/55 R15",
                     "Diamètre : 606.5 mm ; 617.5 mm ; Écart +11.0 mm (+1.8 %)",
                     "130 km/h au compteur : 132.4 km/h réels", "Équivalence TNPF : non",
                     "b) Diamètre : 617.5 mm, de 599.8 à 613.2 mm : non"]:
            check(line in lines, "the page reads %r" % line)

        boxes = [node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_CHECK_BOX]
        check(len(boxes) == 1 and boxes[0].name == "Pneus hiver (M+S)", "a check box for winter tyres: %r"
              % [box.name for box in boxes])
        if boxes:
            boxes[0].queryAction().doAction(0)
            winter = wait_for(lambda: True if "Règle d’équivalence TNPF, pneus hiver (M+S)"
                              in text_of(page).split("\n") else None, 5)
            check(winter is True, "checked, the page gives the winter rule")
        buttons = sorted(node.name for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        check(buttons == ["Aperçu avant impression…", "Enregistrer en PDF…", "Imprimer…"], "its buttons: %r" % buttons)


if __name__ == "__main__":
    main()
    sys.exit(exit_code())
