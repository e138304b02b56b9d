// A whole process against its baseline process, in turns, on the X server in DISPLAY: the time
// from its start to its window's first frame, and its peak resident memory once that frame is up.
// The first frame is the first look at the window that already shows what it goes on showing.
// Usage: windowstart LABEL RUNS FOLDER COMMAND -- FOLDER COMMAND
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Command {
    const char *folder;
    std::vector<char *> arguments;
};

struct Start {
    double milliseconds;
    long peakKib;
};

// A look at a window that vanished meanwhile is simply not counted.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

long peakKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

unsigned long long fingerprint(Display *display, Window window, int width, int height)
{
    XImage *image = XGetImage(display, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image)
        return 0;
    unsigned long long hash = 1469598103934665603ULL;
    const auto *bytes = reinterpret_cast<const unsigned char *>(image->data);
    for (long i = 0, n = long(image->bytes_per_line) * image->height; i < n; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    XDestroyImage(image);
    return hash;
}

Start startOnce(Display *display, const Command &command)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        if (chdir(command.folder) == 0)
            execv(command.arguments[0], command.arguments.data());
        _exit(127);
    }

    // A program that ends, or shows nothing in time, would leave this waiting for good.
    const Clock::time_point deadline = started + std::chrono::seconds(20);
    Window window = 0;
    while (!window) {
        if (waitpid(pid, nullptr, WNOHANG) == pid || Clock::now() > deadline) {
            std::fprintf(stderr, "%s showed no window\n", command.arguments[0]);
            kill(pid, SIGKILL);
            std::exit(1);
        }
        if (!XPending(display)) {
            usleep(200);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            window = event.xmap.window;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);

    // Looks at the window until it has stayed the same for a while; the first look that showed
    // that same picture is the first frame.
    std::vector<std::pair<Clock::time_point, unsigned long long>> looks;
    Clock::time_point sameSince = Clock::now();
    for (;;) {
        const unsigned long long look = fingerprint(display, window, attributes.width, attributes.height);
        const Clock::time_point now = Clock::now();
        if (looks.empty() || look != looks.back().second) {
            looks.emplace_back(now, look);
            sameSince = now;
        } else if (now - sameSince > std::chrono::milliseconds(400) || now > deadline) {
            break;
        }
    }
    const long peak = peakKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    const std::chrono::duration<double, std::milli> elapsed = looks.back().first - started;
    return {elapsed.count(), peak};
}

template <typename T>
T median(std::vector<T> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const auto divider = std::find_if(argv, argv + argc, [](const char *a) { return !std::strcmp(a, "--"); });
    if (argc < 7 || divider - argv < 5 || argv + argc - divider < 3) {
        std::fprintf(stderr, "usage: %s LABEL RUNS FOLDER COMMAND -- FOLDER COMMAND\n", argv[0]);
        return 2;
    }
    const char *label = argv[1];
    const int runs = std::atoi(argv[2]);
    Command measured{argv[3], std::vector<char *>(argv + 4, divider)};
    Command baseline{divider[1], std::vector<char *>(divider + 2, argv + argc)};
    measured.arguments.push_back(nullptr);
    baseline.arguments.push_back(nullptr);

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    XSetErrorHandler(ignoreError);
    std::vector<double> ourTimes, theirTimes;
    std::vector<long> ourPeaks, theirPeaks;
    for (int run = 0; run < runs; ++run) {
        const Start ours = startOnce(display, measured);
        const Start theirs = startOnce(display, baseline);
        ourTimes.push_back(ours.milliseconds);
        theirTimes.push_back(theirs.milliseconds);
        ourPeaks.push_back(ours.peakKib);
        theirPeaks.push_back(theirs.peakKib);
    }
    XCloseDisplay(display);

    const double time = median(ourTimes), baseTime = median(theirTimes);
    const long peak = median(ourPeaks), basePeak = median(theirPeaks);
    std::printf("%-34s %9.1f ms  baseline %9.1f ms  ratio %.2f\n", (std::string(label) + " to first frame").c_str(),
                time, baseTime, time / baseTime);
    std::printf("%-34s %9ld KiB baseline %9ld KiB ratio %.2f\n", (std::string(label) + " peak memory").c_str(),
                peak, basePeak, double(peak) / double(basePeak));
    return 0;
}
