// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_watcher.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace e2e {

X11Watcher::X11Watcher()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

X11Watcher::~X11Watcher()
{
    stop();
    if (m_connection)
        xcb_disconnect(m_connection);
}

int X11Watcher::screenWidth() const
{
    return m_screen ? m_screen->width_in_pixels : 0;
}

int X11Watcher::screenHeight() const
{
    return m_screen ? m_screen->height_in_pixels : 0;
}

Clock::time_point X11Watcher::launch(
    const std::string &path, const std::vector<std::string> &arguments, std::string_view platform)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(path.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // The program must draw on this X display, whatever platform the caller
    // chose for its own Qt programs (offscreen for the unit tests, say).
    constexpr std::string_view platformSetting = "QT_QPA_PLATFORM=";
    std::vector<char *> environment;
    for (char **entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with(platformSetting))
            environment.push_back(*entry);
    std::string setting = std::string(platformSetting) + std::string(platform);
    environment.push_back(setting.data());
    environment.push_back(nullptr);
    // Forget what earlier programs did: X reuses window ids between clients.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        std::free(event);
    m_unmapped.clear();
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&m_pid, path.c_str(), nullptr, nullptr, argv.data(), environment.data()) != 0)
        m_pid = -1;
    return start;
}

xcb_generic_event_t *X11Watcher::waitForEvent(Clock::time_point deadline)
{
    for (;;) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            return event;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

xcb_atom_t X11Watcher::atom(const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string X11Watcher::titleOf(xcb_window_t window)
{
    for (const xcb_atom_t property : {atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection,
                xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
            &std::free);
        if (reply && reply->type != XCB_ATOM_NONE) {
            const auto *data = static_cast<const char *>(xcb_get_property_value(reply.get()));
            return std::string(data, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
        }
    }
    return {};
}

bool X11Watcher::asksForNoDecorations(xcb_window_t window)
{
    const xcb_atom_t hints = atom("_MOTIF_WM_HINTS");
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(m_connection, xcb_get_property(m_connection, 0, window, hints, hints, 0, 5), nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 3 * 4)
        return false;
    // flags, functions, decorations, ...; flag 2 says the decorations field counts.
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return (values[0] & 2u) != 0 && values[2] == 0;
}

std::optional<MappedWindow> X11Watcher::nextMap(Clock::time_point deadline, bool includeOverrideRedirect)
{
    while (xcb_generic_event_t *event = waitForEvent(deadline)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_UNMAP_NOTIFY) {
            m_unmapped.push_back(reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window);
            continue;
        }
        if (type != XCB_MAP_NOTIFY)
            continue;
        const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
        if (map->override_redirect && !includeOverrideRedirect)
            continue; // menus and tooltips, not windows
        MappedWindow window;
        window.id = map->window;
        window.overrideRedirect = map->override_redirect != 0;
        window.when = Clock::now();
        window.title = titleOf(map->window);
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, map->window), nullptr), &std::free);
        if (geometry) {
            window.x = geometry->x;
            window.y = geometry->y;
            window.width = geometry->width;
            window.height = geometry->height;
        }
        return window;
    }
    return std::nullopt;
}

std::optional<Clock::time_point> X11Watcher::unmapOf(xcb_window_t window, Clock::time_point deadline)
{
    for (xcb_window_t seen : m_unmapped) {
        if (seen == window)
            return Clock::now();
    }
    while (xcb_generic_event_t *event = waitForEvent(deadline)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_UNMAP_NOTIFY && reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window == window)
            return Clock::now();
        if (type == XCB_DESTROY_NOTIFY && reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == window)
            return Clock::now();
    }
    return std::nullopt;
}

void X11Watcher::requestClose(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection);
}

int X11Watcher::waitForExit(Clock::time_point deadline)
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    for (;;) {
        const pid_t waited = waitpid(m_pid, &status, WNOHANG);
        if (waited == m_pid)
            break;
        if (waited < 0 || Clock::now() >= deadline) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
            m_pid = -1;
            return -1;
        }
        poll(nullptr, 0, 10);
    }
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int X11Watcher::stop()
{
    if (m_pid <= 0)
        return -1;
    kill(m_pid, SIGTERM);
    return waitForExit(Clock::now() + std::chrono::seconds(5));
}

} // namespace e2e
