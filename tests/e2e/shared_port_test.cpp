// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's port held by Hamlib's rigctld, which takes neither a lock file nor exclusive mode:
// the panel does not open it beside rigctld, at the port object and through the window, and
// rigctld's conversation with the radio goes on undisturbed.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "child_process.h"
#include "line/port.h"
#include "panel_process.h"
#include "peer_program.h"
#include "posix/deadline.h"
#include "posix/unique_fd.h"
#include "rig_process.h"

namespace e2e {
namespace {

// A port nobody listens on now: bound to 0 and let go again.
int freePort() {
    posix::UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (!fd || ::bind(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no free port");
    }
    return ntohs(address.sin_port);
}

// rigctld's answer to one command line ("f": the frequency); empty when it does not answer.
std::string ask(int port, const std::string& command) {
    posix::UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!fd || ::connect(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        return {};
    }
    const std::string line = command + "\n";
    if (::send(fd.get(), line.data(), line.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(line.size())) {
        return {};
    }
    std::string answer;
    const auto deadline = posix::Clock::now() + std::chrono::seconds(5);
    while (answer.find('\n') == std::string::npos) {
        if (posix::pollOneUntil(fd.get(), POLLIN, deadline) <= 0) return {};
        char buf[256];
        const ssize_t n = ::recv(fd.get(), buf, sizeof buf, 0);
        if (n <= 0) return {};
        answer.append(buf, static_cast<std::size_t>(n));
    }
    return answer.substr(0, answer.find('\n'));
}

class SharedWithRigctld : public ::testing::Test {
protected:
    void SetUp() override {
        daemon = std::make_unique<ChildProcess>(
            RIGCTLD_PATH, std::vector<std::string>{"-m", "1022", "-r", rig.port(), "-s", "4800",
                                                   "-T", "127.0.0.1", "-t", std::to_string(port)});
        // Holding the port and talking to the radio: it answers a client with the frequency.
        ASSERT_EQ(frequencyOnceAnswered(), rig.start().state.at("a_hz")) << "rigctld's answer";
    }

    // rigctld's frequency, once it answers with one (while it starts, it refuses or answers
    // with an error); its last answer when it never does within the bound.
    std::string frequencyOnceAnswered() {
        const auto deadline = posix::Clock::now() + std::chrono::seconds(15);
        std::string answer = ask(port, "f");
        while (answer != rig.start().state.at("a_hz") && posix::Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            answer = ask(port, "f");
        }
        return answer;
    }

    void stopDaemon() {
        daemon->signal(SIGTERM);
        ASSERT_TRUE(daemon->waitExit(std::chrono::seconds(10)).has_value());
    }

    RigProcess rig;
    int port = freePort();
    std::unique_ptr<ChildProcess> daemon;
};

TEST_F(SharedWithRigctld, ThePortObjectRefusesItAndNamesTheHolder) {
    E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
    platform::Port port_object;
    const platform::LineResult opened = port_object.open(QString::fromStdString(rig.port()), 4800);
    EXPECT_EQ(opened.error, platform::LineError::AccessRefused);
    EXPECT_TRUE(opened.detail.startsWith(QStringLiteral("rigctld (process ")))
        << qPrintable(opened.detail);
    // And the name to share the radio through: rigctld listens here, on a port of its own.
    EXPECT_TRUE(opened.detail.endsWith(
        QStringLiteral("; to share the radio with it, choose rigctld://127.0.0.1:%1 as the port")
            .arg(port)))
        << qPrintable(opened.detail);
    EXPECT_FALSE(port_object.isOpen());
}

TEST_F(SharedWithRigctld, TheWindowSaysItIsNotFreeAndSendsNothingUntilRigctldEnds) {
    E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
    PanelProcess panel;
    EXPECT_EQ(panel.open(rig.port()), "Port isn't free");
    EXPECT_EQ(panel.press("btnRigModeFm"), "ok Port Not Opened");
    EXPECT_EQ(frequencyOnceAnswered(), rig.start().state.at("a_hz"))
        << "rigctld still talks to the radio";
    // Every frame the radio read came from rigctld: its reads and nothing that sets a mode.
    while (const auto report = rig.next(std::chrono::milliseconds(300))) {
        EXPECT_EQ(report->state.at("a_mode"), rig.start().state.at("a_mode")) << report->line;
    }

    stopDaemon();
    EXPECT_EQ(panel.open(rig.port()), "Port is openned");
    EXPECT_EQ(panel.press("btnRigModeFm"), "ok Port is openned");
    bool fm = false;
    while (const auto report = rig.next()) {
        if ((fm = report->state.at("a_mode") == "FM")) break;
    }
    EXPECT_TRUE(fm) << "the panel's FM never reached the radio";
}

}  // namespace
}  // namespace e2e
