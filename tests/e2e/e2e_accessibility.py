#!/usr/bin/python3
"""Reads the real running program through AT-SPI, as a screen reader would.

Run inside a D-Bus session on an X display:
    dbus-run-session -- xvfb-run -a /usr/bin/python3 e2e_accessibility.py <executable>
"""
import os
import sys
import time

import pyatspi

from atspi_support import by_name, check, descendants, exit_code, launch, main_window, text_of, wait_for


def main():
    executable = sys.argv[1]
    name = os.path.basename(executable)
    program, app = launch(executable)
    try:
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
        component = window.queryComponent()
        x, y = component.getPosition(pyatspi.DESKTOP_COORDS)
        width, height = component.getSize()
        pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, pyatspi.MOUSE_ABS)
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
    finally:
        program.terminate()
        program.wait(10)


if __name__ == "__main__":
    main()
    sys.exit(exit_code())
