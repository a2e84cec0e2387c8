// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>

struct xcb_connection_t;

// A private X server for the start-up benchmark: Xvfb on a display number it picks itself
// (-displayfd), no TCP, gone when this object goes.
class XServer {
public:
    XServer();  // throws std::runtime_error when Xvfb cannot be started
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Watches the root window of a display for its first newly mapped top-level window, the moment
// a desktop shows a program's window (there is no window manager on the private server, so a
// program's window is a child of the root).
class MapWatch {
public:
    explicit MapWatch(const std::string& display);  // throws when it cannot connect
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Forgets what happened so far.
    void drain();
    // CLOCK_MONOTONIC ns at which the next top-level window (not an override-redirect one such
    // as a tooltip) was mapped, or 0 when none was within `timeout_ms`.
    long long waitForMap(int timeout_ms);

private:
    xcb_connection_t* connection_ = nullptr;
};
