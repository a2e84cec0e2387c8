// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <thread>

namespace e2e {

// A loopback listener the test owns, on a free port: with a greeting it greets each connection
// the way another protocol's server does, takes the request and hangs up; with none it takes
// connections into its backlog and never answers.
class OtherServer {
public:
    explicit OtherServer(std::string greeting);
    ~OtherServer();
    OtherServer(const OtherServer&) = delete;
    OtherServer& operator=(const OtherServer&) = delete;

    int port() const { return port_; }

private:
    void serve();

    std::string greeting_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace e2e
