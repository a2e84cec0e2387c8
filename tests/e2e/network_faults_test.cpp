// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The network lines when the network or the server fails for real: the virtual radio behind a
// real ser2net (rfc2217:// and tcp://), rigctld and flrig, the panel program pressing, and the
// server cut off (nftables dropping its port's packets) or stopped (SIGSTOP) while it presses.
// Each test checks what reached the radio against what the panel said of every press: a frame
// reported sent arrives once, in order; one said "not sent" never arrives, also long after the
// fault is mended; one that "may still reach the radio" arrives at most once.
//
// The program runs in a network namespace of its own (made in main(), as root), so that the
// cuts, rigctld's port and flrig's fixed 12345 touch no other test; without root it skips.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "every_press.h"
#include "flrig_process.h"
#include "panel_process.h"
#include "peer_program.h"
#include "rig_peers.h"
#include "rig_process.h"
#include "rigctld_process.h"
#include "ser2net_process.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Why this run has no network namespace of its own; empty when it has one.
std::string g_no_namespace;  // NOLINT: set once in main() before any test runs

// nftables' rules in this namespace that drop every packet to and from one TCP port, as a
// network that went down between the panel and the server: nothing arrives, nothing is refused.
class Cut {
public:
    explicit Cut(int port) {
        nft({"add table inet tessaly_cut"});
        nft({"add chain inet tessaly_cut input { type filter hook input priority 0 ; }"});
        nft({"add rule inet tessaly_cut input tcp dport " + std::to_string(port) + " drop"});
        nft({"add rule inet tessaly_cut input tcp sport " + std::to_string(port) + " drop"});
        on_ = true;
    }
    ~Cut() { lift(); }
    Cut(const Cut&) = delete;
    Cut& operator=(const Cut&) = delete;

    void lift() {
        if (on_) nft({"delete table inet tessaly_cut"});
        on_ = false;
    }

private:
    static void nft(const std::vector<std::string>& args) {
        ChildProcess nft(NFT_PATH, args);
        const std::optional<int> status = nft.waitExit(milliseconds(10000));
        if (status != 0) throw std::runtime_error("nft " + args.front() + " failed");
    }
    bool on_ = false;
};

enum class Kind { Rfc2217, Raw, Rigctld, Flrig };

std::string kindName(Kind kind) {
    switch (kind) {
        case Kind::Rfc2217:
            return "rfc2217";
        case Kind::Raw:
            return "tcp";
        case Kind::Rigctld:
            return "rigctld";
        case Kind::Flrig:
            break;
    }
    return "flrig";
}

void PrintTo(Kind kind, std::ostream* out) { *out << kindName(kind); }

// The radio and the server in front of it, as one network line's far end.
class Station {
public:
    explicit Station(Kind kind) : kind_(kind) {
        rig = std::make_unique<RigProcess>();
        switch (kind) {
            case Kind::Rfc2217:
                // The panel sets the far port itself: ser2net starts it at another rate.
                ser2net_ = std::make_unique<Ser2netProcess>(rig->port(), "38400n81");
                name_ = ser2net_->rfc2217Name();
                break;
            case Kind::Raw:
                ser2net_ = std::make_unique<Ser2netProcess>(rig->port(), "4800n82");
                name_ = ser2net_->rawName();
                break;
            case Kind::Rigctld:
                rigctld_ = std::make_unique<RigctldProcess>(rig->port(), "1022");
                name_ = rigctld_->name();
                // Hamlib's driver swaps the VFOs twice while it opens the radio.
                awaitOwnFrames("81", 2);
                break;
            case Kind::Flrig:
                flrig_ = std::make_unique<FlrigProcess>(rig->port(), "FT-857D");
                name_ = flrig_->name();
                // flrig names the radio to its clients once it has read it and polls.
                awaitOwnFrames("E7", 3);
                break;
        }
        // flrig serves on its own fixed port, which its name leaves out.
        port_ = kind == Kind::Flrig ? 12345 : std::stoi(name_.substr(name_.rfind(':') + 1));
    }

    const std::string& name() const { return name_; }
    int port() const { return port_; }
    Kind kind() const { return kind_; }

    // Stops or continues the server's process (SIGSTOP, SIGCONT).
    void signal(int number) {
        if (ser2net_) ser2net_->signal(number);
        if (rigctld_) rigctld_->signal(number);
        if (flrig_) flrig_->signal(number);
    }

    // The radio's reports of the panel's frames (not the programs' polls) for the next `span`,
    // or until `enough` of them have come.
    std::vector<RigReport> framesFor(milliseconds span, std::size_t enough = SIZE_MAX) {
        std::vector<RigReport> frames;
        const auto until = Clock::now() + span;
        for (auto left = span; left > milliseconds(0) && frames.size() < enough;
             left = std::chrono::duration_cast<milliseconds>(until - Clock::now())) {
            const auto report = rig->next(left);
            if (!report) break;
            if (!isPoll(report->bytes)) frames.push_back(*report);
        }
        return frames;
    }

    std::unique_ptr<RigProcess> rig;

private:
    // Waits for `count` frames of `opcode` ("81", as the radio's report writes it).
    void awaitOwnFrames(const std::string& opcode, int count) {
        for (int seen = 0; seen < count;) {
            const auto report = rig->next(std::chrono::seconds(30));
            if (!report) throw std::runtime_error(kindName(kind_) + " did not open the radio");
            if (report->bytes.size() == 14 && report->bytes.substr(12) == opcode) ++seen;
        }
    }

    Kind kind_;
    std::string name_;
    int port_ = 0;
    std::unique_ptr<Ser2netProcess> ser2net_;
    std::unique_ptr<RigctldProcess> rigctld_;
    std::unique_ptr<FlrigProcess> flrig_;
};

// What the status box said of one press.
enum class Told { Sent, MayArrive, NotSent };

void PrintTo(Told told, std::ostream* out) {
    *out << (told == Told::Sent ? "sent" : told == Told::MayArrive ? "may arrive" : "not sent");
}

struct Press {
    std::string button;
    std::string bytes;
    std::string answer;  // the panel's "ok <status text>"
    Told told = Told::Sent;
};

Told toldBy(const std::string& answer) {
    if (answer == "ok Port is openned") return Told::Sent;
    if (answer.find("may still reach the radio") != std::string::npos) return Told::MayArrive;
    if (answer.find("command not sent") != std::string::npos ||
        answer.rfind("ok Write failed", 0) == 0) {
        return Told::NotSent;
    }
    ADD_FAILURE() << "a press answered " << answer;
    return Told::NotSent;
}

// Presses `button` and keeps what the panel said of it.
Press press(PanelProcess& panel, const char* button) {
    Press p;
    p.button = button;
    for (const auto& every : kEveryPress) {
        if (p.button == every.button) p.bytes = every.bytes;
    }
    p.answer = panel.press(button);
    p.told = toldBy(p.answer);
    return p;
}

// The radio got exactly what the panel said of each press: every frame reported sent, once and
// in the order pressed; none of those said not sent; those that may still arrive at most once;
// nothing else. `paced`: no two came closer than the radio takes them.
void expectRadioGotWhatItWasTold(const std::vector<Press>& presses,
                                 const std::vector<RigReport>& frames, bool paced) {
    std::vector<bool> arrived(presses.size(), false);
    std::size_t next = 0;  // presses before this one can no longer arrive: the order is kept
    for (const RigReport& frame : frames) {
        if (paced) {
            EXPECT_FALSE(frame.warned("may drop")) << frame.line;
        }
        std::size_t i = next;
        while (i < presses.size() && presses[i].bytes != frame.bytes) ++i;
        if (i == presses.size()) {
            ADD_FAILURE() << "the radio got a frame out of turn or twice: " << frame.line;
            continue;
        }
        // Whole and at the line's settings, unless the panel had given the frame up to a stopped
        // serial server, saying it may still reach the radio: ser2net then writes it on when it
        // goes on, and with the connection gone it does not keep the settings the panel asked
        // for, so the radio may read it at others (Debian 13's ser2net, about 1 run in 12).
        if (presses[i].told != Told::MayArrive) {
            EXPECT_FALSE(torn(frame)) << frame.line;
        }
        arrived[i] = true;
        next = i + 1;
    }
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE(presses[i].button + ": " + presses[i].answer);
        if (presses[i].told == Told::Sent) {
            EXPECT_TRUE(arrived[i]) << "reported sent, and never came";
        } else if (presses[i].told == Told::NotSent) {
            EXPECT_FALSE(arrived[i]) << "said not sent, and came";
        }
    }
}

// rigctld takes a frame into its socket before it answers: cut off after that, or stopped, it may
// still run the frame later. The rigctld line must then say "the command may still reach the
// radio", or make sure it never goes (a reset before the server acknowledged it); a line that
// says "command not sent" and closes in order fails these tests on rigctld, as the frame then
// reaches the radio after the fault. flrig's line resets its connection and words it alike.

// The most a frame that went through is waited for at the radio: a loaded machine's time.
constexpr milliseconds kFrameWait{5000};

// The buttons pressed while the fault lasts: each sends a frame of its own.
constexpr const char* kDuringFault[] = {"btnRigModeFm", "btnRigModeCw", "btnRigSplitOn"};

class NetworkFault : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (!g_no_namespace.empty()) GTEST_SKIP() << g_no_namespace;
        E2E_NEED_PROGRAM(NFT_PATH, "nftables");
        switch (GetParam()) {
            case Kind::Rfc2217:
            case Kind::Raw:
                E2E_NEED_PROGRAM(SER2NET_PATH, "ser2net");
                break;
            case Kind::Rigctld:
                E2E_NEED_PROGRAM("/usr/bin/rigctld", "libhamlib-utils");
                break;
            case Kind::Flrig:
                E2E_NEED_PROGRAM("/usr/bin/flrig", "flrig");
                E2E_NEED_PROGRAM("/usr/bin/Xvfb", "xvfb");
                break;
        }
        station = std::make_unique<Station>(GetParam());
        panel = std::make_unique<PanelProcess>();
        ASSERT_EQ(panel->open(station->name()), "Port is openned");
        // The line works before the fault.
        std::vector<Press> before{press(*panel, "btnRigLock")};
        ASSERT_EQ(before.front().told, Told::Sent) << before.front().answer;
        expectRadioGotWhatItWasTold(before, station->framesFor(kFrameWait, 1), true);
    }

    // After the fault: Close, Open and a press reach the radio, alone and whole. A serial server
    // cut off may still hold the session the cut ended (its end never reached it) and refuse
    // another, as ser2net without kickolduser does: then Open says so, and nothing is sent.
    void expectOpensAgainAndSends(bool old_session_may_hold = false) {
        EXPECT_EQ(panel->press("btnCloseComPort"), "ok Port closed");
        const std::string opened = panel->open(station->name());
        if (old_session_may_hold && opened.find("(Port already in use)") != std::string::npos) {
            EXPECT_EQ(panel->press("btnRigModeUsb"), "ok Port Not Opened");
            EXPECT_EQ(station->framesFor(milliseconds(700)).size(), 0u);
            return;
        }
        ASSERT_EQ(opened, "Port is openned");
        const std::vector<Press> after{press(*panel, "btnRigModeUsb")};
        expectRadioGotWhatItWasTold(after, station->framesFor(kFrameWait, 1), true);
        EXPECT_EQ(station->framesFor(milliseconds(500)).size(), 0u) << "nothing after it";
    }

    bool serialServer() const { return GetParam() == Kind::Rfc2217 || GetParam() == Kind::Raw; }

    // Declared so that the panel leaves first, then the server and the radio.
    std::unique_ptr<Station> station;
    std::unique_ptr<PanelProcess> panel;
};

TEST_P(NetworkFault, CutOffNoPressIsReportedSentAndNoneSaidNotSentArrivesLater) {
    std::vector<Press> presses;
    {
        Cut cut(station->port());
        for (const char* button : kDuringFault) {
            const auto pressed = Clock::now();
            presses.push_back(press(*panel, button));
            // Held to the write's limit (500 ms), not the network's minutes; slack for a loaded
            // machine.
            EXPECT_LT(Clock::now() - pressed, std::chrono::seconds(3)) << button;
            EXPECT_NE(presses.back().told, Told::Sent) << button << ": " << presses.back().answer;
        }
        // The first press found the line cut and waited out its limit; the line was given up
        // then, so the next ones fail at once, and none of them is on its way any more.
        EXPECT_EQ(presses.front().answer.rfind("ok Write timed out", 0), 0u);
    }
    // Long enough for every retransmission a kernel still had to reach the server.
    expectRadioGotWhatItWasTold(presses, station->framesFor(milliseconds(3500)), true);
    expectOpensAgainAndSends(serialServer());
}

TEST_P(NetworkFault, ShortCutFramesComeOnceInOrderAndPaced) {
    // A cut shorter than the write's limit: the kernel's retransmission may still bring the
    // frame in time; the next frame must then wait its turn, not follow at once.
    std::vector<Press> presses;
    {
        Cut cut(station->port());
        std::thread lift([&cut] {
            std::this_thread::sleep_for(milliseconds(150));
            cut.lift();
        });
        presses.push_back(press(*panel, kDuringFault[0]));
        lift.join();
    }
    for (std::size_t i = 1; i < std::size(kDuringFault); ++i) {
        presses.push_back(press(*panel, kDuringFault[i]));
    }
    expectRadioGotWhatItWasTold(presses, station->framesFor(milliseconds(3500)), true);
}

TEST_P(NetworkFault, StoppedServerEveryTextTrueAfterItContinues) {
    std::vector<Press> presses;
    station->signal(SIGSTOP);
    for (const char* button : kDuringFault) {
        const auto pressed = Clock::now();
        presses.push_back(press(*panel, button));
        EXPECT_LT(Clock::now() - pressed, std::chrono::seconds(3)) << button;
    }
    station->signal(SIGCONT);
    // Over rfc2217:// ser2net's answer to the timing mark after each frame shows it read the
    // frame: stopped, it reads none, the first press says it may still reach the radio and the
    // line is given up. A raw stream has no such answer: ser2net's computer takes the frames
    // into its socket while ser2net is stopped, and ser2net sends them on together when it goes
    // on: reported sent and sent, but not paced at the radio.
    EXPECT_EQ(GetParam() != Kind::Raw, presses.front().told != Told::Sent)
        << presses.front().answer;
    expectRadioGotWhatItWasTold(presses, station->framesFor(milliseconds(2500)),
                                GetParam() != Kind::Raw);
    expectOpensAgainAndSends();
}

INSTANTIATE_TEST_SUITE_P(Lines, NetworkFault,
                         ::testing::Values(Kind::Rfc2217, Kind::Raw, Kind::Rigctld, Kind::Flrig),
                         [](const auto& info) { return kindName(info.param); });

// Sets `address` (IPv4, dotted) on `interface` (an alias such as "lo:1" adds one) through `fd`.
bool setAddress(int fd, const char* interface, const char* address) {
    ifreq request{};
    std::strncpy(request.ifr_name, interface, IFNAMSIZ - 1);
    auto* in = reinterpret_cast<sockaddr_in*>(&request.ifr_addr);
    in->sin_family = AF_INET;
    if (::inet_pton(AF_INET, address, &in->sin_addr) != 1) return false;
    if (::ioctl(fd, SIOCSIFADDR, &request) != 0) return false;
    ::inet_pton(AF_INET, "255.255.255.255", &in->sin_addr);
    return ::ioctl(fd, SIOCSIFNETMASK, &request) == 0;
}

// A network namespace of this process's own with loopback up; why not, or "" when made.
// Loopback also gets an address of no loopback range (10.9.8.7, never sent to): without one a
// name look-up that asks which kinds of address the machine has (ser2net's) finds none.
std::string makePrivateNetwork() {
    if (::geteuid() != 0) return "needs root: a network namespace of its own for nftables";
    if (::unshare(CLONE_NEWNET) != 0) {
        return std::string("no private network namespace here: ") + std::strerror(errno);
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    const bool up = fd >= 0 && ::ioctl(fd, SIOCGIFFLAGS, &request) == 0 &&
                    (request.ifr_flags |= IFF_UP, ::ioctl(fd, SIOCSIFFLAGS, &request) == 0) &&
                    setAddress(fd, "lo:1", "10.9.8.7");
    if (fd >= 0) ::close(fd);
    return up ? "" : "loopback would not come up in the private network namespace";
}

}  // namespace
}  // namespace e2e

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to find them) needs no namespace.
    if (!::testing::GTEST_FLAG(list_tests)) e2e::g_no_namespace = e2e::makePrivateNetwork();
    return RUN_ALL_TESTS();
}
