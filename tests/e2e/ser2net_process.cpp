// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ser2net_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "loopback_ports.h"
#include "loopback_server.h"

namespace e2e {
Ser2netProcess::Ser2netProcess(const std::string& device, const std::string& line_settings,
                               std::vector<std::string> environment)
    : environment_(std::move(environment)) {
    if (std::string(SER2NET_PATH).empty()) {
        throw std::runtime_error("ser2net is not installed; scripts/deps.sh installs it");
    }
    // A port found free may be taken before ser2net binds it; then other ports are tried.
    for (int attempt = 1;; ++attempt) {
        rfc2217_port_ = std::stoi(testsupport::freePort());
        do {
            raw_port_ = std::stoi(testsupport::freePort());
        } while (raw_port_ == rfc2217_port_);
        config_path_ = testing::TempDir() + "tessaly-ser2net-" + std::to_string(getpid()) + "-" +
                       std::to_string(rfc2217_port_) + ".yaml";
        std::ofstream config(config_path_);
        config << "%YAML 1.1\n---\n"
               << "connection: &radio\n"
               << "  accepter: telnet(rfc2217),tcp,127.0.0.1," << rfc2217_port_ << "\n"
               << "  connector: serialdev," << device << "," << line_settings << ",local\n"
               << "connection: &radio-raw\n"
               << "  accepter: tcp,127.0.0.1," << raw_port_ << "\n"
               << "  connector: serialdev," << device << "," << line_settings << ",local\n";
        config.close();
        if (!config) throw std::runtime_error("cannot write " + config_path_);
        try {
            start();
            return;
        } catch (const std::runtime_error&) {
            process_.reset();
            std::remove(config_path_.c_str());
            if (attempt == 3) throw;
        }
    }
}

Ser2netProcess::~Ser2netProcess() {
    stop();
    std::remove(config_path_.c_str());
}

void Ser2netProcess::start() {
    // -n: stay in the foreground; -u: no lock files in /var/lock, which a test must not leave.
    std::vector<std::string> args{"-n", "-u", "-c", config_path_};
    if (environment_.empty()) {
        process_ = std::make_unique<ChildProcess>(SER2NET_PATH, args);
    } else {
        // env(1) runs ser2net in its own place, same process, with the settings added.
        std::vector<std::string> with = environment_;
        with.push_back(SER2NET_PATH);
        with.insert(with.end(), args.begin(), args.end());
        process_ = std::make_unique<ChildProcess>("/usr/bin/env", with);
    }
    // Not by connecting, which would make ser2net open the line.
    const auto listening = [this] { return listensOn(rfc2217_port_) && listensOn(raw_port_); };
    if (!process_->waitUntil(listening, std::chrono::seconds(10), std::chrono::milliseconds(20))) {
        throw std::runtime_error("ser2net did not come up with " + config_path_);
    }
}

void Ser2netProcess::stop() {
    if (!process_) return;
    process_->signal(SIGTERM);
    if (!process_->waitExit(std::chrono::seconds(5))) ADD_FAILURE() << "ser2net did not stop";
    process_.reset();
}

}  // namespace e2e
