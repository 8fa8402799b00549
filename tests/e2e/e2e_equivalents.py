#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The equivalent sizes as a user meets them on a real X display with a window
manager (Openbox) framing the windows: Shift+F10 brings up the menu with its
first entry active, so that Down and Enter open the second, this window; the window opens beside
the main window, frames counted, inside the screen; Enter on the list's top
row puts that size into the right-hand column, which a screen reader hears
once.

Run inside a D-Bus session on an X display:
    dbus-run-session -- python3 e2e_equivalents.py <executable> beside|inside [<screenshot.png>]
"beside" expects the two windows not to overlap, "inside" only that both lie
inside the screen (a screen too small for both side by side). QT_SCALE_FACTOR
and the desktop theme come from the environment. With a screenshot path, the
two windows are saved there as a PNG picture.
"""
import os
import re
import shutil
import subprocess
import sys
import time

import pyatspi

from atspi_support import (Listening, by_name, check, descendants, exit_code, focus_entered, running_window, text_of,
                           wait_for)
from e2e_fonts import screenshot, write_png

# CTest's code for a test that could not run here.
SKIPPED = 77

UP, DOWN, F10, RETURN, ESCAPE, F_KEY = 0xFF52, 0xFF54, 0xFFC7, 0xFF0D, 0xFF1B, 0x66
# Modifiers are held by key code: those of the left Shift and Control keys
# on the X server's standard keyboard map.
SHIFT_KEY_CODE = 50
CONTROL_KEY_CODE = 37


def key(keysym, kind=pyatspi.KEY_SYM):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, kind)


def x_output(*command):
    return subprocess.run(list(command), capture_output=True, text=True, env=dict(os.environ, LC_ALL="C.UTF-8")).stdout


def frames():
    """Each managed top-level window's title and outer frame (x, y, width,
    height) in screen pixels, as the window manager reports them."""
    listed = re.findall(r"0x[0-9a-f]+", x_output("xprop", "-root", "_NET_CLIENT_LIST").partition("#")[2])
    result = {}
    for window in listed:
        properties = x_output("xprop", "-id", window, "_NET_WM_NAME", "_NET_FRAME_EXTENTS")
        name = re.search(r'_NET_WM_NAME\(UTF8_STRING\) = "(.*)"', properties)
        extents = re.search(r"_NET_FRAME_EXTENTS\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+)", properties)
        info = x_output("xwininfo", "-id", window)
        found = {field: re.search(field + r":\s+(-?\d+)", info)
                 for field in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        if not all(found.values()):
            continue  # gone meanwhile
        numbers = {field: int(match.group(1)) for field, match in found.items()}
        left, right, top, bottom = (int(v) for v in extents.groups()) if extents else (0, 0, 0, 0)
        if name:
            result[name.group(1)] = (numbers["Absolute upper-left X"] - left, numbers["Absolute upper-left Y"] - top,
                                     numbers["Width"] + left + right, numbers["Height"] + top + bottom)
    return result


def inside(box, width, height):
    x, y, w, h = box
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def with_control(keysym):
    key(CONTROL_KEY_CODE, pyatspi.KEY_PRESS)
    key(keysym)
    key(CONTROL_KEY_CODE, pyatspi.KEY_RELEASE)


def shown_window(app, title):
    return next((app.getChildAtIndex(i) for i in range(app.childCount)
                 if app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == title
                 and app.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)), None)


def settled_frames(titles):
    """The frames once the window manager has framed every one of the titles."""
    wait_for(lambda: True if set(titles) <= set(frames()) else None, 5)
    time.sleep(0.5)  # a frame drawn, a move settled
    return frames()


def check_three(found, name, width, height, expectation, when):
    """The main window, the equivalent sizes and the sheet: all inside the
    screen, the main window covered by neither, and no two overlapping where
    the screen can hold them side by side."""
    main, sizes, sheet = (found.get(title) for title in (name, "Dimensions équivalentes", "Fiche de comparaison"))
    print("%s: main %r, equivalent sizes %r, sheet %r" % (when, main, sizes, sheet), flush=True)
    check(None not in (main, sizes, sheet), "%s: the three windows are managed" % when)
    if None in (main, sizes, sheet):
        return
    check(all(inside(box, width, height) for box in (main, sizes, sheet)),
          "%s: the three windows lie inside the screen, frames and all" % when)
    check(not overlap(main, sizes) and not overlap(main, sheet), "%s: neither covers the main window" % when)
    if expectation == "beside":
        check(not overlap(sizes, sheet), "%s: the equivalent sizes and the sheet do not overlap" % when)


def main():
    executable, expectation = sys.argv[1], sys.argv[2]
    picture = sys.argv[3] if len(sys.argv) > 3 else None
    name = os.path.basename(executable)
    if shutil.which("openbox") is None or shutil.which("xdotool") is None:
        print("SKIPPED: no window manager to frame the windows (Debian's openbox), or no xdotool to move one",
              flush=True)
        sys.exit(SKIPPED)
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    managed = wait_for(lambda: True if "_NET_SUPPORTING_WM_CHECK(WINDOW)" in x_output(
        "xprop", "-root", "_NET_SUPPORTING_WM_CHECK") else None, 10)
    check(managed is True, "Openbox manages the display")

    focus = Listening("object:state-changed:focused", focus_entered)
    inserted = Listening("object:text-changed:insert",
                         lambda event: event.any_data if event.source is not None
                         and event.source.name == "Écart de diamètre" else None)
    try:
        # A desktop theme's plugin may take its time asking for settings.
        with running_window(executable, 40) as (app, window):
            if window is None:
                return
            wait_for(lambda: True if window.getState().contains(pyatspi.STATE_ACTIVE) else None, 5)

            # A right-hand width other than the left-hand one, so that choosing a
            # size changes the difference: Up on the focused bar.
            difference = by_name(window, "Écart de diamètre")
            key(UP)
            check(wait_for(lambda: True if text_of(difference) == "1.8%" else None, 5) is True,
                  "Up widens the right-hand tyre: %s" % text_of(difference))

            # Shift+F10: the menu opens on its first entry, the sheet, so that
            # one Down and Enter open the second.
            focused = focus.start()
            key(SHIFT_KEY_CODE, pyatspi.KEY_PRESS)
            key(F10)
            key(SHIFT_KEY_CODE, pyatspi.KEY_RELEASE)
            # The menu's entry gaining the focus says the menu is up; the bridge
            # does not always pass that on in time, so it is waited for, not
            # checked: Enter alone opening the window is the proof.
            entry = wait_for(lambda: next((f for f in focused if f[0] == pyatspi.ROLE_MENU_ITEM), None), 2)
            focus.stop()
            print("focused after Shift+F10: %r" % (entry,), flush=True)
            key(DOWN)
            key(RETURN)
            dialog = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                            if app.getChildAtIndex(i) is not None
                                            and app.getChildAtIndex(i).name == "Dimensions équivalentes"
                                            and app.getChildAtIndex(i).getState().contains(
                                                pyatspi.STATE_SHOWING)), None), 5)
            check(dialog is not None, "Shift+F10, Down and Enter open the window \"Dimensions équivalentes\"")
            if dialog is None:
                return

            # Where the window manager has put the two windows, frames and all.
            wait_for(lambda: True if {name, "Dimensions équivalentes"} <= set(frames()) else None, 5)
            time.sleep(0.5)  # a frame drawn, a move settled
            found = frames()
            screen = re.search(r"Width:\s+(\d+).*?Height:\s+(\d+)", x_output("xwininfo", "-root"), re.S)
            width, height = int(screen.group(1)), int(screen.group(2))
            main, beside = found.get(name), found.get("Dimensions équivalentes")
            check(main is not None and beside is not None, "both windows are managed: %r" % found)
            if main is None or beside is None:
                return
            print("on a %dx%d screen: main window %r, equivalent sizes %r" % (width, height, main, beside), flush=True)
            check(inside(main, width, height), "the main window lies inside the screen, frame and all")
            check(inside(beside, width, height), "the equivalent sizes lie inside the screen, frame and all")
            if expectation == "beside":
                check(not overlap(main, beside), "the equivalent sizes do not cover the main window")
                # Within the rounding of a scaled position.
                check(beside[1] == main[1] or beside[1] + beside[3] >= height - 2,
                      "the two windows stand level, unless the screen's bottom edge stops it")

            # Enter on the list's top row: the difference reaches a screen reader once.
            tables = [node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_TABLE]
            cells = tables[0].queryTable() if tables else None
            top = [cells.getAccessibleAt(0, c).name for c in range(cells.nColumns)] if cells else []
            inserted.start()
            key(RETURN)
            # The list signs a change and holds its unit, "+0.2\u00a0%"; the
            # main window's label does neither, "0.2%".
            shown = top[3].lstrip("+").replace("\u00a0", "") if top else None
            wait_for(lambda: True if top and text_of(difference) == shown else None, 5)
            time.sleep(0.5)  # any later change would arrive meanwhile
            heard = inserted.stop()
            check(bool(top) and text_of(difference) == shown,
                  "Enter puts the top row %r into the right-hand column: %s" % (top[:1], text_of(difference)))
            check(heard == [shown] if top else False,
                  "a screen reader hears the difference once, the chosen size's: %r" % heard)

            # Ctrl+F from the equivalent sizes: the sheet, on the main window's
            # other side where the screen has room.
            with_control(F_KEY)
            sheet = wait_for(lambda: shown_window(app, "Fiche de comparaison"), 5)
            check(sheet is not None, "Ctrl+F in the equivalent sizes opens the sheet")
            if sheet is None:
                return
            titles = (name, "Dimensions équivalentes", "Fiche de comparaison")
            found = settled_frames(titles)
            check_three(found, name, width, height, expectation, "three windows")

            # The sheet closed, the main window moved onto where it stood, and
            # the sheet opened again: it keeps off the main window.
            stood = found.get("Fiche de comparaison")
            key(ESCAPE)
            wait_for(lambda: True if shown_window(app, "Fiche de comparaison") is None else None, 5)
            if stood:
                # As a user drags it: through the window manager.
                # The client area goes where the frame should: as far from it
                # as the window manager's frame puts it now.
                before = found[name]
                client = x_output("xdotool", "search", "--onlyvisible", "--name", "^%s$" % name).split()
                info = x_output("xwininfo", "-id", client[0]) if client else ""
                origin = [int(v) for v in re.findall(r"Absolute upper-left [XY]:\s+(-?\d+)", info)]
                if client and len(origin) == 2:
                    subprocess.run(["xdotool", "windowmove", client[0], str(stood[0] + origin[0] - before[0]),
                                    str(stood[1] + origin[1] - before[1])], check=False)
                moved = wait_for(lambda: True if frames().get(name, (None,))[:2] == stood[:2] else None, 5)
                print("main window moved to %r" % (frames().get(name),), flush=True)
                check(moved is True, "the main window moves onto where the sheet stood")
            with_control(F_KEY)
            again = wait_for(lambda: shown_window(app, "Fiche de comparaison"), 5)
            check(again is not None, "Ctrl+F in the main window opens the sheet again")
            check_three(settled_frames(titles), name, width, height, expectation, "opened again")

            if picture:
                time.sleep(0.5)  # the repaint
                _, _, rows = screenshot()
                left = max(0, min(main[0], beside[0]) - 8)
                right = min(width, max(main[0] + main[2], beside[0] + beside[2]) + 8)
                bottom = min(height, max(main[1] + main[3], beside[1] + beside[3]) + 8)
                upper = max(0, min(main[1], beside[1]) - 8)
                write_png(picture, [row[left:right] for row in rows[upper:bottom]])
                print("screenshot: %s" % picture, flush=True)
    finally:
        manager.terminate()
        manager.wait(10)


if __name__ == "__main__":
    main()
    sys.exit(exit_code())
