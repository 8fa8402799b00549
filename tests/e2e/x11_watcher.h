// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>
#include <xcb/xcb.h>

namespace e2e {

using Clock = std::chrono::steady_clock;

struct MappedWindow
{
    xcb_window_t id = 0;
    Clock::time_point when;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
    // Placed by the program itself, never decorated by a window manager.
    bool overrideRedirect = false;
};

// Watches the top-level windows of an X display being mapped and unmapped,
// and starts the program under test; the program is ended on destruction.
class X11Watcher
{
public:
    X11Watcher();
    ~X11Watcher();
    X11Watcher(const X11Watcher &) = delete;
    X11Watcher &operator=(const X11Watcher &) = delete;

    bool connected() const { return m_connection != nullptr; }
    int screenWidth() const;
    int screenHeight() const;

    // Starts a program on Qt's given platform; returns the time just before
    // it was started.
    Clock::time_point launch(
        const std::string &path, const std::vector<std::string> &arguments = {}, std::string_view platform = "xcb");
    pid_t pid() const { return m_pid; }

    // The next top-level window mapped, if any before the deadline. Windows
    // that bypass the window manager (menus, tooltips) only when asked: Wine
    // maps a Windows pop-up window without a caption as one of them.
    std::optional<MappedWindow> nextMap(Clock::time_point deadline, bool includeOverrideRedirect = false);
    // When the given window is unmapped, if before the deadline.
    std::optional<Clock::time_point> unmapOf(xcb_window_t window, Clock::time_point deadline);

    // Asks a window to close as a window manager would (WM_DELETE_WINDOW).
    void requestClose(xcb_window_t window);
    // Waits for the program to end; its exit status, or -1 if it was killed
    // or did not end before the deadline (it is then killed).
    int waitForExit(Clock::time_point deadline);
    // Ends the program if it still runs; returns as waitForExit does.
    int stop();
    std::string titleOf(xcb_window_t window);
    // Whether the window asks the window manager for no decorations at all
    // (no title bar, no border of the manager's), through the Motif hints.
    bool asksForNoDecorations(xcb_window_t window);

private:
    xcb_generic_event_t *waitForEvent(Clock::time_point deadline);
    xcb_atom_t atom(const char *name);

    xcb_connection_t *m_connection = nullptr;
    xcb_screen_t *m_screen = nullptr;
    pid_t m_pid = -1;
    std::vector<xcb_window_t> m_unmapped;
};

} // namespace e2e
