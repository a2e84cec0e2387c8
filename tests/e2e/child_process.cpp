// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "posix/deadline.h"
#include "posix/process_fd.h"

extern char** environ;

namespace e2e {

ChildProcess::ChildProcess(const std::string& path, const std::vector<std::string>& args) {
    int in_pipe[2];
    int out_pipe[2];
    if (pipe2(in_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const posix::UniqueFd child_in(in_pipe[0]);
    in_fd_.reset(in_pipe[1]);
    if (pipe2(out_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const posix::UniqueFd child_out(out_pipe[1]);
    out_fd_.reset(out_pipe[0]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, child_in.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, child_out.get(), STDOUT_FILENO);

    std::vector<std::string> argv_text{path};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argv_text) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const int spawned = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + path);
    }
    // Its end, to wait on with poll(); the pid stays ours to reap.
    exited_fd_ = posix::processFd(pid_);
    // A program that has ended must not end the test with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
    in_fd_.reset();
    if (pid_ > 0 && !exit_code_) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = posix::Clock::now() + timeout;
    for (;;) {
        if (const auto end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        if (posix::pollOneUntil(out_fd_.get(), POLLIN, deadline) <= 0) return std::nullopt;
        char buf[4096];
        const ssize_t n = ::read(out_fd_.get(), buf, sizeof buf);
        if (n <= 0) return std::nullopt;  // its output has ended
        buffer_.append(buf, static_cast<std::size_t>(n));
    }
}

void ChildProcess::writeLine(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (in_fd_ && done < text.size()) {
        const ssize_t n = ::write(in_fd_.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

void ChildProcess::closeInput() { in_fd_.reset(); }

namespace {

// Whether every thread of process `pid` has stopped (state T in its stat line), as a group stop
// leaves them; a process that is gone counts as stopped.
bool allThreadsStopped(pid_t pid) {
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ...: the command may hold spaces and parentheses, the state follows
        // the last ')'.
        const std::size_t close = line.rfind(')');
        if (close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'T' &&
            line[close + 2] != 't') {
            return false;
        }
    }
    return true;
}

}  // namespace

void ChildProcess::signal(int signal_number) {
    if (pid_ <= 0 || exit_code_) return;
    ::kill(pid_, signal_number);
    if (signal_number != SIGSTOP) return;
    // A stop takes hold only when the thread that took the signal runs: on a loaded machine the
    // others may go on meanwhile, and a server the test has "stopped" answers one more request.
    // Returns once every thread is stopped (or after 2 s).
    const auto deadline = posix::Clock::now() + std::chrono::seconds(2);
    while (!allThreadsStopped(pid_) && posix::Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool ChildProcess::waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout,
                             std::chrono::milliseconds step) {
    const auto deadline = posix::Clock::now() + timeout;
    for (;;) {
        if (ready()) return true;
        if (posix::Clock::now() >= deadline || waitExit(step)) return false;
    }
}

std::optional<int> ChildProcess::waitExit(std::chrono::milliseconds timeout) {
    if (exit_code_ || pid_ <= 0) return exit_code_;
    // The process's descriptor turns readable when it ends.
    posix::pollOneUntil(exited_fd_.get(), POLLIN, posix::Clock::now() + timeout);
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exit_code_;
}

}  // namespace e2e
