// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, memory and idle figures of the real program against the floor (a
// minimal Qt Widgets window), measured side by side and interleaved on an X
// display (run under xvfb-run). Further programs (other builds of
// tyrecompare) are measured in the same rounds, for comparing builds.
//
//   startup_bench <tyrecompare> <floor_window> [runs] [other tyrecompare...]
#include "x11_watcher.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace std::chrono_literals;
using e2e::Clock;

namespace {

struct Series
{
    const char *name;
    const char *unit;
    std::vector<double> values;

    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n == 0 ? 0 : (n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2);
    }
    void print() const
    {
        if (values.empty())
            return;
        std::printf("%-44s median %9.2f %-3s  min %9.2f  max %9.2f  (n=%zu)\n", name, median(), unit,
            *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()),
            values.size());
    }
};

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Peak resident memory so far, in MiB.
double peakResidentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// CPU time used so far by all the process's threads, in ms, to the
// nanosecond the scheduler counts: far steadier than the wall clock on a
// shared machine.
double scheduledMilliseconds(pid_t pid)
{
    double total = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds)
            total += nanoseconds / 1e6;
    }
    return total;
}

// User plus system CPU time used so far, in ms.
double cpuMilliseconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(content.substr(content.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// How long the program is watched for work once its window is shown: 5 s,
// or STARTUP_BENCH_IDLE_MS, for rounds that measure start-up alone.
std::chrono::milliseconds idleWatch()
{
    const char *set = std::getenv("STARTUP_BENCH_IDLE_MS");
    return std::chrono::milliseconds(set ? std::atoi(set) : 5000);
}

// One build of the program and what was measured of it.
struct Measured
{
    std::string program;
    Series firstMapped{"launch -> welcome box mapped", "ms", {}};
    Series firstCpu{"CPU time until the welcome box mapped", "ms", {}};
    Series handover{"welcome gone -> main mapped", "ms", {}};
    Series memory{"peak resident memory (main shown)", "MiB", {}};
    Series idle{"CPU while main shown (5 s unless set)", "ms", {}};
};

// Launches the program, follows its two windows and closes it; false if a
// window failed to come.
bool measure(e2e::X11Watcher &watcher, Measured &measured)
{
    const auto start = watcher.launch(measured.program);
    const auto welcome = watcher.nextMap(start + 20s);
    if (!welcome)
        return false;
    measured.firstMapped.values.push_back(milliseconds(welcome->when - start));
    measured.firstCpu.values.push_back(scheduledMilliseconds(watcher.pid()));
    const auto gone = watcher.unmapOf(welcome->id, welcome->when + 10s);
    const auto main = watcher.nextMap(welcome->when + 10s);
    if (!gone || !main)
        return false;
    measured.handover.values.push_back(milliseconds(main->when - *gone));
    std::this_thread::sleep_for(300ms);
    measured.memory.values.push_back(peakResidentMiB(watcher.pid()));
    const double cpuBefore = cpuMilliseconds(watcher.pid());
    std::this_thread::sleep_for(idleWatch());
    measured.idle.values.push_back(cpuMilliseconds(watcher.pid()) - cpuBefore);
    watcher.requestClose(main->id);
    watcher.waitForExit(Clock::now() + 5s);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <tyrecompare> <floor_window> [runs] [other tyrecompare...]\n", argv[0]);
        return 2;
    }
    std::vector<Measured> programs(1);
    programs[0].program = argv[1];
    const std::string floor = argv[2];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    for (int i = 4; i < argc; ++i)
        programs.emplace_back().program = argv[i];

    Series floorMapped{"floor: launch -> window mapped", "ms", {}};
    Series floorMemory{"floor: peak resident memory", "MiB", {}};

    // One connection throughout: an X server resets when its last client
    // leaves, and refuses connections while it does.
    e2e::X11Watcher watcher;
    if (!watcher.connected()) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    for (int run = 0; run < runs; ++run) {
        {
            const auto start = watcher.launch(floor);
            const auto mapped = watcher.nextMap(start + 20s);
            if (!mapped)
                return 1;
            floorMapped.values.push_back(milliseconds(mapped->when - start));
            std::this_thread::sleep_for(300ms);
            floorMemory.values.push_back(peakResidentMiB(watcher.pid()));
            watcher.requestClose(mapped->id);
            watcher.waitForExit(Clock::now() + 5s);
        }
        // Each round starts with another build, so that none always runs
        // right after the floor.
        for (std::size_t i = 0; i < programs.size(); ++i) {
            if (!measure(watcher, programs[(i + static_cast<std::size_t>(run)) % programs.size()]))
                return 1;
        }
        std::fprintf(stderr, "run %d of %d done\n", run + 1, runs);
    }

    floorMapped.print();
    floorMemory.print();
    for (const Measured &measured : programs) {
        std::printf("%s\n", measured.program.c_str());
        for (const Series *series :
            {&measured.firstMapped, &measured.firstCpu, &measured.handover, &measured.memory, &measured.idle})
            series->print();
        std::printf(
            "ratio first window / floor (medians): %.3f\n", measured.firstMapped.median() / floorMapped.median());
        std::printf("ratio peak memory / floor (medians):  %.3f\n", measured.memory.median() / floorMemory.median());
        if (&measured != &programs.front()) {
            std::printf("ratio first window / first program (medians): %.3f\n",
                measured.firstMapped.median() / programs.front().firstMapped.median());
            std::printf("ratio CPU until the first window / first program (medians): %.3f\n",
                measured.firstCpu.median() / programs.front().firstCpu.median());
            std::printf("ratio peak memory / first program (medians):  %.3f\n",
                measured.memory.median() / programs.front().memory.median());
        }
    }
    return 0;
}
