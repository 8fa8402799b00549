// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program, renamed, on an X display and watches what it maps:
// the welcome box first, then about two seconds later the main window, titled
// with the new name and centred on the screen. A Windows build is started
// through a launcher (Wine) given after the program.
#include "x11_watcher.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::Clock;

namespace {

int failures = 0;
int passes = 0;

void check(bool ok, const std::string &what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
    ok ? ++passes : ++failures;
}

// X sees the client area. Under Wine, Windows puts the frame (title bar above,
// thin borders elsewhere) around it and centres the whole: the client area
// then sits up to half a title bar below the centre.
bool centred(const e2e::MappedWindow &w, const e2e::X11Watcher &watcher, int titleBarAllowance = 0)
{
    const int below = (w.y + w.height / 2) - watcher.screenHeight() / 2;
    return std::abs((w.x + w.width / 2) - watcher.screenWidth() / 2) <= 1 && below >= -1
        && below <= 1 + titleBarAllowance;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <tyrecompare executable> [<launcher> [<launcher argument>...]]\n", argv[0]);
        return 2;
    }
    const fs::path directory = fs::temp_directory_path() / ("tyrecompare-e2e-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    // The caption drops the extension: "pneus-essai.exe" shows "pneus-essai".
    const fs::path renamed = directory / ("pneus-essai" + fs::path(argv[1]).extension().string());
    fs::copy_file(argv[1], renamed, fs::copy_options::overwrite_existing);
    std::vector<std::string> command(argv + 2, argv + argc);
    command.push_back(renamed.string());
    const bool underWine = argc > 2;
    // Half of a Windows title bar with its borders, at 96 dpi.
    const int titleBarAllowance = underWine ? 20 : 0;

    {
        e2e::X11Watcher watcher;
        if (!watcher.connected()) {
            std::fprintf(stderr, "no X display\n");
            return 2;
        }
        // Under Wine the program is a Windows one, drawn through Wine's own
        // X11 driver.
        const auto start
            = watcher.launch(command.front(), {command.begin() + 1, command.end()}, underWine ? "windows" : "xcb");
        check(watcher.pid() > 0, "the renamed program starts");

        const auto welcome = watcher.nextMap(start + 20s, underWine);
        check(welcome.has_value(), "a first window is mapped");
        if (welcome) {
            std::printf("welcome box mapped after %lld ms at %d,%d %dx%d\n",
                static_cast<long long>((welcome->when - start) / 1ms), welcome->x, welcome->y, welcome->width,
                welcome->height);
            // An untitled X11 window still carries the program's name in WM_NAME
            // (the toolkit never leaves it empty); the box shows no title bar.
            check(watcher.asksForNoDecorations(welcome->id) || welcome->overrideRedirect,
                "the welcome box has no title bar");
            check(welcome->width == 179 && welcome->height == 59, "the welcome box has its designed size");
            check(centred(*welcome, watcher), "the welcome box is centred");

            // A close request from the window manager must neither end the
            // program nor cut the reading time short.
            watcher.requestClose(welcome->id);

            const auto gone = watcher.unmapOf(welcome->id, welcome->when + 10s);
            check(gone.has_value(), "the welcome box goes away");
            const auto main = watcher.nextMap(welcome->when + 10s);
            check(main.has_value(), "the main window is mapped");
            if (gone && main) {
                const auto shownFor = (*gone - welcome->when) / 1ms;
                const auto mainAfter = (main->when - welcome->when) / 1ms;
                std::printf("welcome box shown %lld ms; main window '%s' mapped %lld ms after it, at %d,%d %dx%d\n",
                    static_cast<long long>(shownFor), main->title.c_str(), static_cast<long long>(mainAfter), main->x,
                    main->y, main->width, main->height);
                check(main->when >= *gone, "the main window appears only after the box has gone");
                check(shownFor >= 1500 && shownFor <= 3500, "the box stays about two seconds");
                check(main->title == "pneus-essai", "the main window is titled with the executable's name");
                check(main->width == 194 && main->height == 305, "the main window has its designed size");
                check(centred(*main, watcher, titleBarAllowance), "the main window is centred");
                watcher.requestClose(main->id);
                check(watcher.waitForExit(Clock::now() + 10s) == 0,
                    "closing the main window ends the program with status 0");
            }
        }
    }
    fs::remove_all(directory);
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}
