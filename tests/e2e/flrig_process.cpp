// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "flrig_process.h"

#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "loopback_ports.h"

namespace e2e {
namespace {

void writePrefs(const std::string& path, const std::string& application, const std::string& body) {
    std::ofstream prefs(path);
    prefs << "; FLTK preferences file format 1.0\n; vendor: w1hkj.com\n; application: "
          << application << "\n\n[.]\n\n"
          << body;
    if (!prefs) throw std::runtime_error("cannot write " + path);
}

}  // namespace

FlrigProcess::FlrigProcess(const std::string& device, const std::string& xcvr, int port)
    : device_(device), xcvr_(xcvr), port_(port) {
    std::string pattern = std::filesystem::temp_directory_path() / "tessaly-flrig-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no home for flrig");
    home_ = pattern;
    const std::string config = home_ + "/flrig-config";
    std::filesystem::create_directory(config);
    if (!xcvr.empty()) {
        writePrefs(config + "/flrig.prefs", "flrig", "xcvr_name:" + xcvr + "\n");
        // One file for flrig 1.4.7 (Debian 12) and 2.0 (Debian 13). The rate is the place in
        // flrig's list of rates (0 is 300, 4 is 4800, 5 is 9600, 7 is 38400): 1.4.7 reads it and
        // the stop bits as comm_*, 2.0 as serial_* (its stop bits only beside its rate; without
        // them it runs the line at 300 baud). 2.0 ignores the whole file without a version.
        writePrefs(config + "/" + xcvr + ".prefs", xcvr,
                   "version:1.4.7\nxcvr_serial_port:" + device +
                       "\ncomm_baudrate:4\ncomm_stopbits:2\nserial_baudrate:4\nserial_stopbits:2"
                       "\nptt_via_cat:1\nxmlport:" +
                       std::to_string(port_) + "\n");
    }

    // The X server says its display on standard output once it is ready.
    xvfb_ = std::make_unique<ChildProcess>(
        "/usr/bin/Xvfb", std::vector<std::string>{"-displayfd", "1", "-nolisten", "tcp", "-screen",
                                                  "0", "1024x768x24"});
    const auto display = xvfb_->readLine(std::chrono::seconds(20));
    if (!display || display->empty()) throw std::runtime_error("Xvfb gave no display");
    display_ = ":" + *display;
    start();
}

FlrigProcess::~FlrigProcess() {
    if (flrig_) {
        flrig_->signal(SIGTERM);
        if (!flrig_->waitExit(std::chrono::seconds(5))) flrig_->signal(SIGKILL);
        flrig_->waitExit(std::chrono::seconds(5));
    }
    xvfb_->signal(SIGTERM);
    xvfb_->waitExit(std::chrono::seconds(5));
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
}

bool FlrigProcess::listening() const { return acceptsConnections(port_); }

bool FlrigProcess::saidNoPort() const {
    std::ifstream log(home_ + "/flrig-config/debug_log.txt");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    return text.find("No comm port") != std::string::npos;
}

void FlrigProcess::kill() {
    if (!flrig_) return;
    flrig_->signal(SIGKILL);
    flrig_->waitExit(std::chrono::seconds(5));
    flrig_.reset();
}

void FlrigProcess::start() {
    // flrig 1.4.7 now and then stops early in its start, before it has a window or a server, on
    // a loaded machine (seen in these tests after it was killed); one that does is started anew.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // Its chatter goes nowhere: nobody reads its output, which must not fill up.
        flrig_ = std::make_unique<ChildProcess>(
            "/bin/sh", std::vector<std::string>{"-c",
                                                "DISPLAY=\"$1\" HOME=\"$2\" exec /usr/bin/flrig "
                                                "--config-dir \"$2/flrig-config/\" >/dev/null 2>&1",
                                                "flrig", display_, home_});
        const auto serving = [this] { return listening() || (xcvr_.empty() && saidNoPort()); };
        if (flrig_->waitUntil(serving, std::chrono::seconds(15), std::chrono::milliseconds(100))) {
            return;
        }
        kill();
    }
    throw std::runtime_error("flrig did not serve XML-RPC on port " + std::to_string(port_));
}

}  // namespace e2e
