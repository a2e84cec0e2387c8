// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_display.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "bench_figures.h"
#include "posix/deadline.h"
#include "posix/unique_fd.h"

// Starts a throwaway Xvfb process and times when a window is mapped on it. The server sends its
// display number through a pipe, and the constructor blocks until it arrives, so display() is
// filled in once the object exists. MapWatch connects to a display as an ordinary client. Events
// queue on its connection from construction on, so drain() must come before the measured program
// starts, or its map event could be discarded, and waitForMap() after.
extern char** environ;

XServer::XServer() {
    int number[2];
    if (pipe(number) != 0) throw std::runtime_error("pipe");
    const posix::UniqueFd number_in(number[0]);
    posix::UniqueFd number_out(number[1]);
    const std::string fd = std::to_string(number[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                          "1280x1024x24", "-nolisten",  "tcp",      "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, number[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    const int spawned =
        posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a server that dies early leaves the pipe at end of file,
    // so the loop below ends at once instead of waiting out the ten seconds.
    number_out.reset();
    if (spawned != 0) throw std::runtime_error("cannot start Xvfb");
    // Xvfb writes its display number once it accepts clients.
    std::string digits;
    char c = 0;
    const auto deadline = posix::Clock::now() + std::chrono::seconds(10);
    while (posix::pollOneUntil(number_in.get(), POLLIN, deadline) > 0 &&
           read(number_in.get(), &c, 1) == 1 && c != '\n') {
        digits += c;
    }
    // A constructor that throws gets no destructor call, so the child is stopped and reaped here.
    if (digits.empty()) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start");
    }
    // The digits "99" become ":99".
    display_ = ":" + digits;
}

XServer::~XServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

MapWatch::MapWatch(const std::string& display) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to " + display);
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
        std::free(error);
        throw std::runtime_error("cannot watch the root window");
    }
}

MapWatch::~MapWatch() { xcb_disconnect(connection_); }

void MapWatch::drain() {
    xcb_flush(connection_);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
}

long long MapWatch::waitForMap(int timeout_ms) {
    const auto deadline = posix::Clock::now() + std::chrono::milliseconds(timeout_ms);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    for (;;) {
        // The queue is emptied before waiting: xcb may already have read events off the socket,
        // and polling the descriptor would not report those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const long long at = benchfig::monotonicNs();
            bool mapped = false;
            // The top bit only marks an event sent by another client, so it is masked off.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                mapped = map->event == root && !map->override_redirect;
            }
            std::free(event);
            if (mapped) return at;
        }
        // Tested after the queue, so a timeout of 0 still finds an event that has already arrived.
        // A lost connection also gives 0.
        if (posix::msLeft(deadline) <= 0 || xcb_connection_has_error(connection_)) return 0;
        posix::pollOneUntil(xcb_get_file_descriptor(connection_), POLLIN, deadline);
    }
}
