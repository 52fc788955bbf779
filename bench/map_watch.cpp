// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program in the X server of $DISPLAY and reports, on one line, the milliseconds from
// the exec to its first top-level window being mapped, its resident memory in KiB a while after
// that, and the CPU milliseconds its threads had used when the window was mapped (steadier than
// the wall time on a busy machine, so it shows where a difference comes from). The same watcher
// measures every program, so its own cost is the same for each.
//
//   map_watch SETTLE_MS PROGRAM [ARGUMENT...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// The pid a window says it belongs to, or 0 when it does not say.
long windowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
            &count, &after, &data)
            == Success
        && data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<long *>(data);
        XFree(data);
    }
    return pid;
}

// Time on the CPU of all threads of a process, from the scheduler's statistics.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR *dir = opendir(tasks.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            double onCpu = 0;
            if (stat >> onCpu)
                ns += onCpu;
        }
        closedir(dir);
    }
    return ns / 1e6;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

int fail(pid_t child, const char *why)
{
    std::fprintf(stderr, "map_watch: %s\n", why);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_watch SETTLE_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return fail(0, "cannot open the display");
    // Top-level windows are children of the root; without a window manager nobody reparents.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ) != 0)
        return fail(0, "cannot start the program");

    // Longer for a program that runs under a simulator (MAP_WATCH_SECONDS).
    const char *seconds = std::getenv("MAP_WATCH_SECONDS");
    const int limit = seconds && std::atoi(seconds) > 0 ? std::atoi(seconds) : 20;
    const Clock::time_point deadline = start + std::chrono::seconds(limit);
    Clock::time_point mapped;
    double cpuAtMap = 0;
    for (bool seen = false; !seen;) {
        while (!seen && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            const long pid = windowPid(display, event.xmap.window);
            if (pid == 0 || pid == child) {
                mapped = Clock::now();
                cpuAtMap = cpuMs(child);
                seen = true;
            }
        }
        if (seen)
            break;
        if (waitpid(child, nullptr, WNOHANG) == child)
            return fail(0, "the program ended before its window was mapped");
        if (Clock::now() > deadline)
            return fail(child, "no window was mapped in time");
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        poll(&connection, 1, 100);
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long rss = residentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    const double ms = std::chrono::duration<double, std::milli>(mapped - start).count();
    std::printf("%.3f %ld %.3f\n", ms, rss, cpuAtMap);
    return rss > 0 ? 0 : 1;
}
