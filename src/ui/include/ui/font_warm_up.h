// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace Project4 {

// Reads the desktop's font configuration on a second thread while the toolkit starts, so that
// the window's first text finds it read. Building the window needs its fonts before the window
// can be shown (the layout is scaled by the window font's measurements), and reading the
// configuration the first time takes several milliseconds. Start it before QApplication; wait()
// (or the end of the object) joins the thread. Where the toolkit does not use fontconfig it does
// nothing.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { wait(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void wait() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

}  // namespace Project4
