// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig_process.h"

#include <sched.h>
#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

bool startsWith(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0;
}

std::map<std::string, std::string> keyValues(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const auto eq = word.find('=');
        if (eq != std::string::npos) values[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return values;
}

// The text after the time stamp ("HH:MM:SS.mmm  ").
std::string body(const std::string& line) { return line.size() > 14 ? line.substr(14) : ""; }

}  // namespace

bool RigReport::warned(const std::string& words) const {
    for (const std::string& w : warnings) {
        if (w.find(words) != std::string::npos) return true;
    }
    return false;
}

RigProcess::RigProcess(std::vector<std::string> args) {
    args.push_back("--state-lines");
    process_ = std::make_unique<ChildProcess>(RIG_PATH, args);
    // The radio is hardware that takes its line's bytes as they come and stamps them then; the
    // virtual one stamps them when it is scheduled. Where the system lets us (root), it is
    // scheduled as soon as bytes come, before the programs it measures, so that a loaded machine
    // does not move its stamps: a real-time priority (it only ever waits in poll), else a higher
    // one.
    const sched_param realtime{10};
    if (::sched_setscheduler(process_->pid(), SCHED_FIFO, &realtime) != 0) {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(process_->pid()), -5);
    }
    const auto port = process_->readLine(kTimeout);
    const auto banner = process_->readLine(kTimeout);
    if (!port || !banner) throw std::runtime_error("the virtual rig did not start");
    port_ = *port;
    banner_ = *banner;
    const auto start = next();
    if (!start) throw std::runtime_error("the virtual rig printed no state");
    start_ = *start;
}

std::optional<RigReport> RigProcess::next(std::chrono::milliseconds timeout) {
    RigReport report;
    std::string last;
    while (const auto line = process_->readLine(timeout)) {
        if (startsWith(*line, "state ")) {
            report.line = last;
            const std::string text = body(last);
            // Five bytes in hexadecimal lead a frame's line: "14 57 25 00 01".
            if (text.size() >= 14 && text[2] == ' ' && text[5] == ' ')
                report.bytes = text.substr(0, 14);
            report.state = keyValues(line->substr(6));
            return report;
        }
        if (!last.empty() && startsWith(body(last), "warning: "))
            report.warnings.push_back(body(last));
        last = *line;
    }
    return std::nullopt;
}

std::optional<std::string> RigProcess::nextLine(std::chrono::milliseconds timeout) {
    return process_->readLine(timeout);
}

double msOfDay(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto whole = std::chrono::system_clock::from_time_t(seconds);
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000.0 +
           std::chrono::duration<double, std::milli>(at - whole).count();
}

double stampOf(const std::string& line) {
    int h = 0, m = 0, s = 0, ms = 0;
    if (std::sscanf(line.c_str(), "%d:%d:%d.%d", &h, &m, &s, &ms) != 4) {
        throw std::runtime_error("no time on the radio's line: " + line);
    }
    return ((h * 60 + m) * 60 + s) * 1000.0 + ms;
}

}  // namespace e2e
