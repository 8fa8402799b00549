# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end scripts share: checks, waiting, and finding the running
program and its parts on the accessibility bus."""
import contextlib
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

passed = 0
failed = 0


def check(ok, what):
    global passed, failed
    print(("PASS: " if ok else "FAIL: ") + what, flush=True)
    if ok:
        passed += 1
    else:
        failed += 1


def exit_code():
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 and passed > 0 else 1


def wait_for(find, seconds):
    """What find gives once it is not None, or None after the time. An object
    that goes away while find reads it (the welcome box closing, a menu
    shutting) counts as not found yet."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        # Lets event listeners hear what arrived meanwhile.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = find()
        except GLib.GError:
            found = None
        if found is not None:
            return found
        time.sleep(0.05)
    return None


class Listening:
    """Events of one kind, kept only between start() and stop().

    Made before the program starts: a Qt program asks which events are listened
    to when it joins the bus, and learns of later listeners only some time
    after, sending nothing meanwhile."""

    def __init__(self, kind, read):
        self.read = read
        self.heard = []
        self.armed = False
        pyatspi.Registry.registerEventListener(self._on_event, kind)

    def _on_event(self, event):
        if self.armed:
            value = self.read(event)
            if value is not None:
                self.heard.append(value)

    def start(self):
        """Arms the listener once what arrived before is let go; gives the
        list that fills."""
        while GLib.MainContext.default().iteration(False):
            pass
        self.heard = []
        self.armed = True
        return self.heard

    def stop(self):
        wait_for(lambda: None, 0.2)  # what arrived meanwhile is heard
        self.armed = False
        return self.heard


def focus_entered(event):
    """(role, name) of what gained the focus, None for focus lost."""
    if event.detail1 and event.source is not None:
        return event.source.getRole(), event.source.name
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def main_window(app, name):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == name:
            return window
    return None


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def by_name(root, name):
    for node in descendants(root):
        if node.name == name:
            return node
    return None


@contextlib.contextmanager
def running(executable):
    """The program started with its accessibility on, and its application once
    it is on the bus (None if it never comes); ended however the block ends."""
    # On this X display, whatever platform the caller chose for Qt programs.
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    program = subprocess.Popen([executable], env=environment)
    try:
        app = wait_for(lambda: application(os.path.basename(executable)), 20)
        check(app is not None, "the program is on the accessibility bus")
        yield app
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


@contextlib.contextmanager
def running_window(executable, seconds=15):
    """The program started as running() starts it, and its main window once it
    is on the bus: (application, window), either None if it never comes."""
    with running(executable) as app:
        window = None
        if app is not None:
            window = wait_for(lambda: main_window(app, os.path.basename(executable)), seconds)
            check(window is not None, "the main window is on the accessibility bus")
        yield app, window


def point_at(node):
    """Puts the pointer in the middle of a window: without a window manager
    the keyboard follows the pointer."""
    component = node.queryComponent()
    x, y = component.getPosition(pyatspi.DESKTOP_COORDS)
    width, height = component.getSize()
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, pyatspi.MOUSE_ABS)


def press(keysym):
    """A key pressed and released, as a user types it."""
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def sheet_window(app):
    """The comparison sheet's window, while it is shown."""
    for i in range(app.childCount):
        node = app.getChildAtIndex(i)
        if (node is not None and node.getRole() == pyatspi.ROLE_DIALOG and node.name == "Fiche de comparaison"
                and node.getState().contains(pyatspi.STATE_SHOWING)):
            return node
    return None


def open_sheet(app):
    """The comparison sheet opened from the keyboard, as its first menu entry,
    and its page read as a document: (window, page), either None if it does
    not come."""
    press(0xFF67)  # Menu: the sheet is its first entry
    time.sleep(0.3)
    press(0xFF0D)  # Return
    dialog = wait_for(lambda: sheet_window(app), 5)
    check(dialog is not None, "the Menu key and Enter open \"Fiche de comparaison\"")
    if dialog is None:
        return None, None
    pages = [node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_DOCUMENT_FRAME]
    check(len(pages) == 1 and pages[0].name == "Fiche de comparaison",
          "the page reads as a document: %r" % [page.name for page in pages])
    return dialog, pages[0] if len(pages) == 1 else None
