// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rigctld_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Reads until `count` lines starting with "RPRT" came, or `timeout` passes; the codes seen, and
// the frequencies answered ("Frequency: 7050000", "Freq: 7050000") in `frequencies`.
std::vector<std::string> readReports(int fd, int count, std::chrono::milliseconds timeout,
                                     std::vector<std::string>& frequencies) {
    std::vector<std::string> reports;
    // Bytes received but not yet split into lines. A recv may end in the middle of a line, so the
    // rest waits here for the next one: "RPRT 0\nFreq" gives one report and leaves "Freq".
    std::string text;
    const auto deadline = Clock::now() + timeout;
    while (static_cast<int>(reports.size()) < count && Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The cast drops fractions of a millisecond; with 0.4 ms left poll would get 0 and the
        // loop would spin, hence the 1 added.
        if (::poll(&p, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
        char buffer[1024];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // The other end closed (0) or an error: the reports so far are returned, and the caller
        // knows the failure by their being too few.
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        // Each complete line is taken before `count` is looked at again, so more than `count`
        // reports can come back.
        while ((end = text.find('\n')) != std::string::npos) {
            const std::string line = text.substr(0, end);
            text.erase(0, end + 1);
            if (line.rfind("RPRT", 0) == 0) reports.push_back(line);
            for (const std::string name : {"Frequency: ", "Freq: "}) {
                if (line.rfind(name, 0) == 0) frequencies.push_back(line.substr(name.size()));
            }
        }
    }
    return reports;
}

}  // namespace

RigctldProcess::RigctldProcess(const std::string& device, const std::string& model,
                               std::vector<std::string> options)
    : device_(device), model_(model), options_(std::move(options)) {
    // A port found free may be taken before rigctld binds it; then another is tried.
    for (int attempt = 1;; ++attempt) {
        port_ = freeLoopbackPort();
        try {
            start();
            return;
        } catch (const std::runtime_error&) {
            // The failed child is let go before another port is tried; the third failure goes on
            // to the caller.
            process_.reset();
            if (attempt == 3) throw;
        }
    }
}

RigctldProcess::~RigctldProcess() {
    if (!process_) return;
    // Hamlib 4.6 ignores SIGTERM while a client is still connected (4.5 ends at once): after a
    // bound it is ended for good, so that no rigctld outlives its test and holds its line.
    process_->signal(SIGTERM);
    if (!process_->waitExit(std::chrono::seconds(5))) process_->signal(SIGKILL);
    process_->waitExit(std::chrono::seconds(5));
}

void RigctldProcess::kill() {
    if (!process_) return;
    process_->signal(SIGKILL);
    process_->waitExit(std::chrono::seconds(5));
    // With no process, signal() and the destructor do nothing. port_ stays, so start() comes back
    // under the same name().
    process_.reset();
}

void RigctldProcess::signal(int number) {
    if (process_) process_->signal(number);
}

void RigctldProcess::start() {
    std::vector<std::string> args{"-m",   model_, "-r",        device_, "-s",
                                  "4800", "-T",   "127.0.0.1", "-t",    std::to_string(port_)};
    args.insert(args.end(), options_.begin(), options_.end());
    // The new child is started before the old one is let go, so a running rigctld must be ended
    // with kill() first: both would want the same port.
    process_ = std::make_unique<ChildProcess>("/usr/bin/rigctld", args);
    const auto listening = [this] { return listensOn(port_); };
    if (process_->waitUntil(listening, std::chrono::seconds(10), std::chrono::milliseconds(50))) {
        return;
    }
    // process_ is still set here: the constructor resets it before its next attempt.
    throw std::runtime_error("rigctld did not listen on port " + std::to_string(port_));
}

// thread_ is declared last in the class, so the flags, counters and mutex that run() uses exist
// before the thread starts.
RigctldPoller::RigctldPoller(int port, std::string round, bool one_at_a_time)
    : round_(std::move(round)),
      one_at_a_time_(one_at_a_time),
      thread_([this, port] { run(port); }) {}

RigctldPoller::~RigctldPoller() {
    // run() looks at stop_ between rounds and in its pause, not while it awaits an answer: with
    // three pieces unanswered, join() can take about 9 s.
    stop_ = true;
    thread_.join();
}

std::string RigctldPoller::lastFailure() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The copy is made before the lock is released, so run() may go on writing while the caller
    // uses it.
    return last_failure_;
}

std::set<std::string> RigctldPoller::frequencies() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frequencies_;
}

void RigctldPoller::run(int port) {
    const int fd = connectLoopback(port);
    if (fd < 0) {
        // There is no second attempt: the poller ends with one failure and nothing served.
        ++failed_;
        return;
    }
    // Each command is answered by one RPRT line, so the newlines give the reports due: 3 for
    // "+f\n+m\n+t\n".
    const auto commands = static_cast<std::size_t>(std::count(round_.begin(), round_.end(), '\n'));
    // What goes in one send: the whole round, or each of its lines.
    std::vector<std::string> pieces;
    // "+V VFOB\n+f\n+V VFOA\n" is cut at 8, 11 and 19 into three pieces. The last command needs
    // its newline too: without it find() gives npos, `end` wraps to 0 and the loop does not end.
    for (std::size_t at = 0; at < round_.size();) {
        const std::size_t end = round_.find('\n', at) + 1;
        if (!one_at_a_time_) {
            pieces.push_back(round_);
            break;
        }
        pieces.push_back(round_.substr(at, end - at));
        at = end;
    }
    while (!stop_) {
        // Taken before the round, so that rounds start 250 ms apart: one of 40 ms is followed by a
        // pause of 210 ms, one longer than 250 ms by none.
        const auto next = Clock::now() + std::chrono::milliseconds(250);
        std::vector<std::string> answered;
        std::vector<std::string> reports;
        bool sent = true;
        for (const std::string& piece : pieces) {
            // Without MSG_NOSIGNAL, sending on a connection rigctld has closed would raise SIGPIPE
            // and end the whole test program.
            if (::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) !=
                static_cast<ssize_t>(piece.size())) {
                sent = false;
                break;
            }
            const int expected = static_cast<int>(std::count(piece.begin(), piece.end(), '\n'));
            for (const std::string& r :
                 readReports(fd, expected, std::chrono::seconds(3), answered)) {
                reports.push_back(r);
            }
        }
        // A failed send ends the polling for good, while a round answered badly or too late is
        // counted and the next one still goes out.
        if (!sent) {
            ++failed_;
            break;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            frequencies_.insert(answered.begin(), answered.end());
        }
        // The count must match as well: a round cut short after two good answers has no bad
        // report, yet it failed.
        bool all_ok = reports.size() == commands;
        for (const std::string& r : reports) all_ok = all_ok && r == "RPRT 0";
        if (all_ok) {
            ++served_;
        } else {
            ++failed_;
            std::string got;
            for (const std::string& r : reports) got += r + "; ";
            std::lock_guard<std::mutex> lock(mutex_);
            last_failure_ = std::to_string(reports.size()) + " reports: " + got;
        }
        // Slept in steps of 10 ms, so that the destructor need not wait out the whole pause.
        while (!stop_ && Clock::now() < next) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ::close(fd);
}

RigctlPoller::RigctlPoller(int port) : thread_([this, port] { run(port); }) {}

RigctlPoller::~RigctlPoller() {
    stop_ = true;
    thread_.join();
}

std::set<std::string> RigctlPoller::frequencies() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frequencies_;
}

void RigctlPoller::run(int port) {
    for (int read = 0; !stop_; ++read) {
        const auto next = Clock::now() + std::chrono::milliseconds(250);
        // Even reads ask for the frequency, odd ones for the mode.
        const bool frequency = read % 2 == 0;
        ChildProcess rigctl(
            "/usr/bin/rigctl",
            {"-m", "2", "-r", "127.0.0.1:" + std::to_string(port), frequency ? "f" : "m"});
        // Hamlib 4.6 prints rigctld's version line before the answer.
        std::vector<std::string> lines;
        while (const std::optional<std::string> line = rigctl.readLine(std::chrono::seconds(5))) {
            lines.push_back(*line);
        }
        const std::optional<int> code = rigctl.waitExit(std::chrono::seconds(5));
        // An empty `code` does not equal 0, so a rigctl that has not ended in time counts as
        // failed, as does one that printed nothing.
        if (!lines.empty() && code == 0) {
            ++served_;
            std::lock_guard<std::mutex> lock(mutex_);
            for (const std::string& line : lines) {
                const bool number =
                    !line.empty() && line.find_first_not_of("0123456789") == std::string::npos;
                // Digits alone are not enough: the answer to `m` has the passband on a line of its
                // own, such as 2400, which would pass for a frequency.
                if (frequency && number) frequencies_.insert(line);
            }
        } else {
            ++failed_;
        }
        while (!stop_ && Clock::now() < next) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

}  // namespace e2e
