// Start-up of the panel beside the toolkit's floor, in the same run: from just before the
// process is spawned to the window's first paint, and the process's peak resident memory.
// Runs each program `--runs` times (10 by default), in turns, after one warm-up run of each, and
// prints the medians. The floor is a bare Qt window with as many plain buttons as the panel has
// controls; a third program, a bare window with the panel's kinds of widget in the panel's
// numbers, tells what the kinds cost from what the panel's own work costs, and a build of the panel
// whose list of serial ports comes back empty at once shows what the scan for them costs. With
// --instructions it also counts each program's instructions under valgrind's callgrind.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_figures.h"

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

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Finished {
    long long started_ns = 0;  // just before the spawn
    std::string out;           // everything it wrote on standard output
    int status = 0;
    rusage usage{};
};

Finished spawnAndWait(const std::vector<std::string>& command) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    Finished f;
    pid_t pid = 0;
    f.started_ns = monotonicNs();
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + command[0]);
    }
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
        f.out.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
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
// program whatever else the machine is doing; 0 when valgrind is not there.
double instructionsMillions(const std::vector<std::string>& command) {
    std::vector<std::string> under{"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                                   "--log-fd=1"};
    under.insert(under.end(), command.begin(), command.end());
    const Finished f = spawnAndWait(under);
    const auto at = f.out.find("Collected : ");
    if (!WIFEXITED(f.status) || WEXITSTATUS(f.status) != 0 || at == std::string::npos) return 0;
    return std::strtod(f.out.c_str() + at + 12, nullptr) / 1e6;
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

}  // namespace

int main(int argc, char** argv) {
    const int runs = benchfig::countOption(argc, argv, "--runs", 10);
    bool with_instructions = false;
    for (int i = 1; i < argc; ++i) with_instructions |= std::strcmp(argv[i], "--instructions") == 0;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Every program gets the same private runtime folder, so that none stops to warn about one.
    char runtime[] = "/tmp/tessaly-bench-XXXXXX";
    const bool own_runtime = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime);
    if (own_runtime) setenv("XDG_RUNTIME_DIR", runtime, 1);

    try {
        const std::vector<std::string> panel{STARTUP_PANEL_PATH};
        const Run census = runOnce(panel);  // also warms the caches for every program
        const std::vector<std::vector<std::string>> programs{
            panel,
            {STARTUP_BARE_PATH, std::to_string(census.widgets)},
            {STARTUP_BARE_PATH, census.kinds},
            {STARTUP_PANEL_WITHOUT_PORT_SCAN_PATH},
        };
        const std::string names[] = {
            "panel",
            "floor: " + std::to_string(census.widgets) + " plain buttons",
            "same kinds of widget, bare",
            "panel without the port scan",
        };
        for (std::size_t k = 1; k < programs.size(); ++k) runOnce(programs[k]);

        // Each round runs them in another order, so that none is always first or last.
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
            "start-up to the window shown, median of %d runs each, offscreen; ms from the "
            "spawn to QApplication made, the window built, the window shown\n",
            runs);
        std::printf("%-30s %9s %9s %9s %9s %14s\n", "", "toolkit", "built", "shown", "CPU",
                    "peak RSS (MB)");
        for (std::size_t k = 0; k < m.size(); ++k) {
            std::printf("%-30s %9.1f %9.1f %9.1f %9.1f %14.1f\n", names[k].c_str(), m[k].toolkit_ms,
                        m[k].built_ms, m[k].startup_ms, m[k].cpu_ms, m[k].peak_rss_mb);
        }
        const Run& p = m[0];
        const Run& f = m[1];
        std::printf(
            "panel over the floor: time %+.1f%%, memory %+.1f%%; goal within 10%%: time %s, "
            "memory %s\n",
            (p.startup_ms / f.startup_ms - 1) * 100, (p.peak_rss_mb / f.peak_rss_mb - 1) * 100,
            p.startup_ms <= f.startup_ms * 1.1 ? "met" : "missed",
            p.peak_rss_mb <= f.peak_rss_mb * 1.1 ? "met" : "missed");
        std::printf("the panel's widgets: %s\n", census.kinds.c_str());

        if (with_instructions) {
            std::printf(
                "instructions of the whole run under callgrind (steady on a busy machine):\n");
            for (std::size_t k = 0; k < programs.size(); ++k) {
                std::printf("%-30s %9.1f M\n", names[k].c_str(), instructionsMillions(programs[k]));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        if (own_runtime) rmdir(runtime);
        return 1;
    }
    if (own_runtime) rmdir(runtime);
    return 0;
}
