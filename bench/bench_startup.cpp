// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the panel beside the toolkit's floor, in the same run, the programs in turns after
// one warm-up run of each, medians of `--runs` runs (11 by default).
//
// Under a real X server first (a private Xvfb, Qt's xcb plugin, the way a desktop runs it): from
// just before the process is spawned to the first top-level window mapped on the server, and the
// process's peak resident memory, for the panel as installed (`tessaly`), a bare Qt window of the
// panel's size with as many plain buttons as the panel has controls (the toolkit's floor), and
// flrig, the program an operator would pick instead. A bare window with the panel's kinds of
// widget in the panel's numbers tells what the kinds cost from what the panel's own work costs.
//
// Then offscreen, through a probe in the process: to QApplication made, the window built and the
// window's first paint, with CPU time. With --instructions it also counts each program's
// instructions under valgrind's callgrind, under xcb and offscreen (to the first paint): counts
// that stay the same on a busy machine, where wall times wander.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "posix/deadline.h"
#include "posix/process_fd.h"
#include "posix/unique_fd.h"
#include "x_display.h"

extern char** environ;

namespace {

struct Run {
    double toolkit_ms = 0;  // process start to QApplication made
    double built_ms = 0;    // to the window built
    double startup_ms = 0;  // to the window shown
    double peak_rss_mb = 0;
    double cpu_ms = 0;  // user and system time of the whole run, less swayed by a busy machine
    long widgets = 0;
    std::string kinds;  // the census of the window's widgets
};

struct Finished {
    long long started_ns = 0;  // just before the spawn
    std::string out;           // everything it wrote on standard output
    int status = 0;
    rusage usage{};
};

Finished spawnAndWait(const std::vector<std::string>& command) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    const posix::UniqueFd out_in(out[0]);
    posix::UniqueFd out_out(out[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    Finished f;
    pid_t pid = 0;
    f.started_ns = benchfig::monotonicNs();
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    out_out.reset();
    if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);
    char buf[256];
    for (ssize_t n; (n = read(out_in.get(), buf, sizeof buf)) > 0;) {
        f.out.append(buf, static_cast<std::size_t>(n));
    }
    wait4(pid, &f.status, 0, &f.usage);
    return f;
}

Run runOnce(const std::vector<std::string>& command) {
    const Finished f = spawnAndWait(command);
    const int status = f.status;
    const rusage& usage = f.usage;
    const long long started = f.started_ns;
    const std::string& text = f.out;
    long long toolkit = 0, built = 0, shown = 0;
    long widgets = 0;
    char kinds[1024] = {};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(),
                    "phase toolkit %lld phase built %lld shown %lld widgets %ld kinds %1023s",
                    &toolkit, &built, &shown, &widgets, kinds) < 4) {
        throw std::runtime_error(command[0] + " did not report its window shown: " + text);
    }
    const auto ms = [&](long long at) { return static_cast<double>(at - started) / 1e6; };
    const auto cpu_ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    Run run;
    run.toolkit_ms = ms(toolkit);
    run.built_ms = ms(built);
    run.startup_ms = ms(shown);
    run.peak_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.cpu_ms = cpu_ms(usage.ru_utime) + cpu_ms(usage.ru_stime);
    run.widgets = widgets;
    run.kinds = kinds;
    return run;
}

// Instructions executed by the whole run under callgrind, which counts the same for the same
// program whatever else the machine is doing; 0 when valgrind is not there. Under xcb also those
// of the main thread up to the request that maps the window (QXcbWindow::show), the road to the
// window on screen without what other threads do beside it.
struct Instructions {
    double total_m = 0;
    double to_map_m = 0;
};

Instructions countInstructions(const std::vector<std::string>& command, bool to_map) {
    const std::filesystem::path out =
        std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") / "callgrind.out";
    std::vector<std::string> under{"valgrind", "--tool=callgrind", "--log-fd=1"};
    if (to_map) {
        under.insert(under.end(), {"--separate-threads=yes", "--dump-after=QXcbWindow::show()",
                                   "--callgrind-out-file=" + out.string()});
    } else {
        under.emplace_back("--callgrind-out-file=/dev/null");
    }
    under.insert(under.end(), command.begin(), command.end());
    const Finished f = spawnAndWait(under);
    Instructions counted;
    const auto at = f.out.find("Collected : ");
    if (WIFEXITED(f.status) && WEXITSTATUS(f.status) == 0 && at != std::string::npos) {
        counted.total_m = std::strtod(f.out.c_str() + at + 12, nullptr) / 1e6;
    }
    if (to_map) {
        // The first dump of the main thread: "summary: <instructions>".
        std::ifstream part(out.string() + ".1-01");
        for (std::string line; std::getline(part, line);) {
            if (line.rfind("summary:", 0) == 0)
                counted.to_map_m = std::strtod(line.c_str() + 8, nullptr) / 1e6;
        }
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(out.parent_path(), ignored)) {
            if (entry.path().filename().string().rfind("callgrind.out", 0) == 0) {
                std::filesystem::remove(entry.path(), ignored);
            }
        }
    }
    return counted;
}

// Each figure's own median.
Run medians(const std::vector<Run>& runs) {
    const auto of = [&](double Run::*field) {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.*field);
        return benchfig::median(v);
    };
    Run m = runs.front();
    for (double Run::*field :
         {&Run::toolkit_ms, &Run::built_ms, &Run::startup_ms, &Run::peak_rss_mb, &Run::cpu_ms}) {
        m.*field = of(field);
    }
    return m;
}

// One start under the X server: from the spawn to the first top-level window mapped. The program
// is then left to draw its window and ended; its peak resident memory is what it took by then.
struct MapRun {
    double mapped_ms = 0;
    double peak_rss_mb = 0;
};

constexpr int kSettleMs = 300;

void endProcess(pid_t pid, rusage& usage) {
    // The process's own descriptor turns readable when it has ended.
    const posix::UniqueFd ended = posix::processFd(pid);
    kill(pid, SIGTERM);
    if (posix::pollOneUntil(ended.get(), POLLIN, posix::Clock::now() + std::chrono::seconds(3)) <=
        0) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    wait4(pid, &status, 0, &usage);
}

MapRun mapOnce(MapWatch& watch, const std::vector<std::string>& command) {
    watch.drain();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const long long started = benchfig::monotonicNs();
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);
    const long long mapped = watch.waitForMap(30000);
    if (mapped) usleep(kSettleMs * 1000);
    rusage usage{};
    endProcess(pid, usage);
    if (!mapped) throw std::runtime_error(command[0] + " mapped no window");
    return {static_cast<double>(mapped - started) / 1e6,
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        if (access((dirs.substr(at, end - at) + "/" + program).c_str(), X_OK) == 0) return true;
        at = end + 1;
    }
    return false;
}

struct Program {
    std::string name;
    std::vector<std::string> command;
};

// Runs each program once to warm the caches, then `runs` rounds in turns, each round in another
// order so that none is always first or last; the medians of each.
std::vector<MapRun> mapMedians(MapWatch& watch, const std::vector<Program>& programs, int runs) {
    for (const Program& p : programs) mapOnce(watch, p.command);
    std::vector<std::vector<MapRun>> results(programs.size());
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(i)) % programs.size();
            results[which].push_back(mapOnce(watch, programs[which].command));
        }
    }
    std::vector<MapRun> m;
    for (const auto& r : results) {
        std::vector<double> mapped, rss;
        for (const MapRun& run : r) {
            mapped.push_back(run.mapped_ms);
            rss.push_back(run.peak_rss_mb);
        }
        m.push_back({benchfig::median(mapped), benchfig::median(rss)});
    }
    return m;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

// The run under the X server, with the goal's three ratios.
void underX(MapWatch& watch, const std::string& kinds, long widgets, int runs,
            const std::vector<Program>& extra) {
    std::vector<Program> programs{
        {"tessaly", {TESSALY_PATH}},
        {"bare Qt window, " + std::to_string(widgets) + " plain buttons",
         {STARTUP_BARE_PATH, std::to_string(widgets), "--stay"}},
    };
    const bool with_flrig = onPath("flrig");
    if (with_flrig) programs.push_back({"flrig (FLTK)", {"flrig"}});
    // What remains between the panel and the floor, in two parts.
    programs.push_back({"bare, buttons, sized by the panel's font",
                        {STARTUP_BARE_PATH, std::to_string(widgets), "--stay", "--font-sized"}});
    programs.push_back({"bare Qt window, the panel's kinds", {STARTUP_BARE_PATH, kinds, "--stay"}});
    programs.insert(programs.end(), extra.begin(), extra.end());
    const std::vector<MapRun> m = mapMedians(watch, programs, runs);

    std::printf(
        "start-up under Xvfb with the xcb plugin, median of %d runs each, in turns: from the spawn "
        "to the first top-level window mapped; peak RSS %d ms later\n",
        runs, kSettleMs);
    std::printf("%-42s %12s %15s\n", "", "mapped (ms)", "peak RSS (MB)");
    for (std::size_t k = 0; k < m.size(); ++k) {
        std::printf("%-42s %12.1f %15.1f\n", programs[k].name.c_str(), m[k].mapped_ms,
                    m[k].peak_rss_mb);
    }
    const MapRun& panel = m[0];
    const MapRun& bare = m[1];
    const double over_bare = panel.mapped_ms / bare.mapped_ms;
    std::printf("goal: time at most 1.15 x the bare window's: %.2f x, %s\n", over_bare,
                verdict(over_bare <= 1.15));
    if (with_flrig) {
        const double over_flrig = panel.mapped_ms / m[2].mapped_ms;
        std::printf("goal: time at most 0.6 x flrig's: %.2f x, %s\n", over_flrig,
                    verdict(over_flrig <= 0.6));
    } else {
        std::printf("goal: time at most 0.6 x flrig's: not measured, flrig is not installed\n");
    }
    const double extra_mb = panel.peak_rss_mb - bare.peak_rss_mb;
    std::printf("goal: peak RSS at most the bare window's + 1.5 MB: %+.1f MB, %s\n", extra_mb,
                verdict(extra_mb <= 1.5));
}

// Offscreen, through the probe: the steps on the way to the first paint.
void offscreen(const Run& census, int runs) {
    const std::vector<std::vector<std::string>> programs{
        {STARTUP_PANEL_PATH},
        {STARTUP_BARE_PATH, std::to_string(census.widgets)},
        {STARTUP_BARE_PATH, census.kinds},
    };
    const std::string names[] = {
        "panel",
        "floor: " + std::to_string(census.widgets) + " plain buttons",
        "same kinds of widget, bare",
    };
    for (const auto& p : programs) runOnce(p);
    std::vector<std::vector<Run>> results(programs.size());
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(i)) % programs.size();
            results[which].push_back(runOnce(programs[which]));
        }
    }
    std::vector<Run> m;
    for (const auto& r : results) m.push_back(medians(r));

    std::printf(
        "start-up offscreen, median of %d runs each; ms from the spawn to QApplication made, the "
        "window built, the window's first paint\n",
        runs);
    std::printf("%-30s %9s %9s %9s %9s %14s\n", "", "toolkit", "built", "shown", "CPU",
                "peak RSS (MB)");
    for (std::size_t k = 0; k < m.size(); ++k) {
        std::printf("%-30s %9.1f %9.1f %9.1f %9.1f %14.1f\n", names[k].c_str(), m[k].toolkit_ms,
                    m[k].built_ms, m[k].startup_ms, m[k].cpu_ms, m[k].peak_rss_mb);
    }
}

void instructions(const Run& census, const std::string& display) {
    struct Counted {
        const char* platform;
        std::string name;
        std::vector<std::string> command;
    };
    std::vector<Counted> counted;
    for (const char* platform : {"xcb", "offscreen"}) {
        if (std::strcmp(platform, "xcb") == 0 && display.empty()) continue;
        counted.push_back({platform, "panel", {STARTUP_PANEL_PATH}});
        counted.push_back({platform,
                           "floor: " + std::to_string(census.widgets) + " plain buttons",
                           {STARTUP_BARE_PATH, std::to_string(census.widgets)}});
        counted.push_back(
            {platform,
             "floor sized by the panel's font",
             {STARTUP_BARE_PATH, std::to_string(census.widgets), "", "--font-sized"}});
        counted.push_back(
            {platform, "same kinds of widget, bare", {STARTUP_BARE_PATH, census.kinds}});
    }
    std::printf(
        "instructions under callgrind (steady on a busy machine), millions: the whole run to the "
        "first paint; under xcb also the main thread to the window's map request\n");
    for (const Counted& c : counted) {
        setenv("QT_QPA_PLATFORM", c.platform, 1);
        const bool xcb = std::strcmp(c.platform, "xcb") == 0;
        const Instructions n = countInstructions(c.command, xcb);
        if (xcb) {
            std::printf("%-10s %-32s %8.1f M %8.1f M to the map\n", c.platform, c.name.c_str(),
                        n.total_m, n.to_map_m);
        } else {
            std::printf("%-10s %-32s %8.1f M\n", c.platform, c.name.c_str(), n.total_m);
        }
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// A private folder for the run, removed at the end: the programs' runtime folder and home, so
// that flrig's settings and Qt's caches stay out of the user's.
class Scratch {
public:
    Scratch() {
        char path[] = "/tmp/tessaly-bench-XXXXXX";
        if (!mkdtemp(path)) throw std::runtime_error("mkdtemp");
        path_ = path;
        std::filesystem::create_directory(path_ / "home");
        std::filesystem::create_directory(path_ / "runtime");
        std::filesystem::permissions(path_ / "runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        setenv("HOME", (path_ / "home").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (path_ / "runtime").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CACHE_HOME");
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    const int runs = benchfig::countOption(argc, argv, "--runs", 11);
    bool with_instructions = false;
    // --with "name=command and its arguments": one more program in the run under the X server,
    // such as another build of the panel, to judge a change in the same run.
    std::vector<Program> extra;
    for (int i = 1; i < argc; ++i) {
        with_instructions |= std::strcmp(argv[i], "--instructions") == 0;
        const char* eq = i + 1 < argc ? std::strchr(argv[i + 1], '=') : nullptr;
        if (std::strcmp(argv[i], "--with") == 0 && eq) {
            Program p{std::string(argv[i + 1], static_cast<std::size_t>(eq - argv[i + 1])), {}};
            for (const char* word = eq + 1; *word;) {
                const char* end = std::strchr(word, ' ');
                if (!end) end = word + std::strlen(word);
                if (end > word) p.command.emplace_back(word, end);
                word = *end ? end + 1 : end;
            }
            if (!p.command.empty()) extra.push_back(p);
        }
    }
    try {
        const Scratch scratch;
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        unsetenv("WAYLAND_DISPLAY");
        const Run census = runOnce({STARTUP_PANEL_PATH});

        std::unique_ptr<XServer> x;
        try {
            x = std::make_unique<XServer>();
        } catch (const std::exception& e) {
            std::printf("no run under an X server: %s (install xvfb)\n", e.what());
        }
        if (x) {
            MapWatch watch(x->display());
            setenv("DISPLAY", x->display().c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            underX(watch, census.kinds, census.widgets, runs, extra);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            std::printf("\n");
        }
        offscreen(census, runs);
        std::printf("the panel's widgets: %s\n", census.kinds.c_str());
        if (with_instructions) {
            std::printf("\n");
            instructions(census, x ? x->display() : std::string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 1;
    }
    return 0;
}
