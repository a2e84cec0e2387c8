// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Network lines whose servers misbehave, through the real window and the port object, against
// servers on loopback that the test scripts byte for byte: ones that refuse, say nothing, close,
// stop reading, or flood the line.
#include "line/network_line.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <QPlainTextEdit>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "line/port.h"
#include "line_fault_fixture.h"
#include "loopback_peer.h"
#include "scripted_server.h"
#include "typed_name.h"

namespace {

using testsupport::LoopbackPeer;
using testsupport::Received;
using testsupport::silent;
using namespace testsupport::rfc2217;
using Clock = std::chrono::steady_clock;

using NetworkLine = faults::LineFaultTest;

TEST_F(NetworkLine, OpenFailuresSayWhyAndLeaveThePortClosed) {
    auto received = std::make_shared<Received>();
    LoopbackPeer other_rate("127.0.0.1",
                            scriptedServer(answers(std::string("\x00\x00\x25\x80", 4)), received));
    LoopbackPeer one_stop_bit("127.0.0.1", scriptedServer(answers(k4800, '\x01'), received));
    LoopbackPeer no_port_control("127.0.0.1", [](int& fd) {
        testsupport::writeAll(fd, kIac + "\xFE\x2C");  // DONT COM-PORT-OPTION
        silent(fd);
    });
    LoopbackPeer in_use("127.0.0.1", [](int& fd) {
        testsupport::writeAll(fd, kDoComPort + "Port already in use\r\n");
    });
    // ser2net's raw refusal: it takes the connection, says why and hangs up, while the first
    // frame would already have been taken by its computer.
    LoopbackPeer raw_in_use("127.0.0.1",
                            [](int& fd) { testsupport::writeAll(fd, "Port already in use\r\n"); });
    const std::string refused = testsupport::freePort();

    const struct {
        std::string name;
        std::string why;
    } cases[] = {
        {"rfc2217://127.0.0.1:" + refused, "connection refused"},
        {"tcp://127.0.0.1:" + refused, "connection refused"},
        {"rfc2217://no-such-host..invalid:2000", "no such host"},
        {"rfc2217://127.0.0.1:" + other_rate.port(), "the server refused 4800 baud"},
        {"rfc2217://127.0.0.1:" + one_stop_bit.port(), "the server refused 2 stop bits"},
        {"rfc2217://127.0.0.1:" + no_port_control.port(),
         "the server does not offer port control (RFC 2217)"},
        {"rfc2217://127.0.0.1:" + in_use.port(),
         "the server closed the connection (Port already in use)"},
        {"tcp://127.0.0.1:" + raw_in_use.port(),
         "the server closed the connection (Port already in use)"},
        {"tcp://127.0.0.1", "give the server as tcp://HOST:PORT"},
        {"tcp://127.0.0.1:0", "give the server as tcp://HOST:PORT"},
        {"tcp://127.0.0.1:65536", "give the server as tcp://HOST:PORT"},
        {"tcp://:2000", "give the server as tcp://HOST:PORT"},
        {"RFC2217://::1:2000", "give the server as rfc2217://HOST:PORT"},
        {"rfc2217://[::1]2000", "give the server as rfc2217://HOST:PORT"},
        {"rfc2217://radio shack:2000", "give the server as rfc2217://HOST:PORT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        typePort(QString::fromStdString(c.name));
        press("btnOpenComPort");
        EXPECT_EQ(status().toStdString(),
                  "Can't open " + testsupport::typedName(c.name) + ": " + c.why);
        EXPECT_EQ(indicator(), 0);
        EXPECT_EQ(pressAndStatus("btnRigModeFm"), "Port Not Opened");
    }
}

// A serial server that takes a frame whole and then hangs up, before it has answered the timing
// mark behind it: the frame may well be on its way to the radio (here it reached the server), so
// the press says it may still reach the radio, never "not sent"; the presses after it say the
// line was given up before, and send nothing.
TEST_F(NetworkLine, AServerThatHangsUpAfterTakingTheWholeFrameIsNotToldNotSent) {
    const std::string kMark = kIac + "\xFD\x06";    // DO TIMING-MARK
    const std::string kMarked = kIac + "\xFB\x06";  // WILL TIMING-MARK
    const std::string fm("\x08\x00\x00\x00\x07", 5);
    const std::string cw("\x02\x00\x00\x00\x07", 5);
    auto received = std::make_shared<Received>();
    LoopbackPeer server("127.0.0.1", [=](int& fd) {
        if (!awaitSettings(fd)) return;
        testsupport::writeAll(fd, answers());
        std::string got;
        // The open's mark and the first frame's are answered; the second frame is taken whole,
        // and then the server goes away without a word.
        for (std::size_t marks_answered = 0;;) {
            const std::string more = testsupport::readSome(fd);
            if (more.empty()) return;
            got += more;
            {
                std::lock_guard<std::mutex> lock(received->mutex);
                received->bytes = got;
            }
            std::size_t marks = 0;
            for (std::size_t at = 0; (at = got.find(kMark, at)) != std::string::npos; ++at) {
                ++marks;
            }
            for (; marks_answered < std::min<std::size_t>(marks, 2); ++marks_answered) {
                testsupport::writeAll(fd, kMarked);
            }
            if (got.find(cw) != std::string::npos) return;
        }
    });
    typePort(QString::fromStdString("rfc2217://127.0.0.1:" + server.port()));
    press("btnOpenComPort");
    ASSERT_EQ(status(), "Port is openned");
    EXPECT_EQ(pressAndStatus("btnRigModeFm"), "");
    EXPECT_EQ(pressAndStatus("btnRigModeCw"),
              "Write failed (the server closed the connection): the command may still reach the "
              "radio; close and open the port");
    EXPECT_EQ(pressAndStatus("btnRigModeDig"),
              "Write failed (given up after an earlier write: the server closed the connection): "
              "close and open the port");
    ASSERT_TRUE(server.waitAnswered(1));
    const std::string at_server = received->get();
    EXPECT_NE(at_server.find(fm), std::string::npos);
    EXPECT_NE(at_server.find(cw), std::string::npos) << "the frame said to be on its way";
    EXPECT_EQ(at_server.find("\x0A\x00\x00\x00\x07"), std::string::npos)
        << "the press after the line was given up";
    press("btnCloseComPort");
}

// flrig's answer to one call, as its XML-RPC server writes it.
std::string flrigAnswer(const std::string& value) {
    const std::string body = "<?xml version=\"1.0\"?>\r\n<methodResponse><params><param>\r\n\t" +
                             value + "\r\n</param></params></methodResponse>\r\n";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// What Open said of flrig (that it cannot tell whether its radio takes a frame) stays beside
// "Port is openned" in the status box's tooltip, also once a failed press has given way; a
// refusal of flrig's says the command was not sent and needs no Close and Open.
TEST_F(NetworkLine, FlrigsNoteStaysBesideTheOpenAcrossAFailedPress) {
    auto frames = std::make_shared<std::atomic<int>>(0);
    LoopbackPeer flrig("127.0.0.1", [frames](int& fd) {
        std::string call;
        while (call.find("</methodCall>") == std::string::npos) {
            const std::string more = testsupport::readSome(fd);
            if (more.empty()) return;
            call += more;
        }
        if (call.find("main.get_version") != std::string::npos) {
            testsupport::writeAll(fd, flrigAnswer("<value>1.4.7</value>"));
        } else if (call.find("rig.get_xcvr") != std::string::npos) {
            testsupport::writeAll(fd, flrigAnswer("<value>FT-857D</value>"));
        } else if (call.find("rig.cat_string") != std::string::npos) {
            testsupport::writeAll(fd, flrigAnswer("<value>01 42 50 00 01</value>"));
        } else {
            // The first frame is refused as flrig refuses without a radio set up.
            testsupport::writeAll(fd, flrigAnswer(++*frames == 1 ? "<value><i4>0</i4></value>"
                                                                 : "<value>OK</value>"));
        }
        testsupport::readSome(fd);
    });
    const auto tooltip = [this] { return control<QPlainTextEdit>("textBox1")->toolTip(); };
    typePort(QString::fromStdString("flrig://127.0.0.1:" + flrig.port()));
    press("btnOpenComPort");
    ASSERT_EQ(status(), "Port is openned");
    const QString note = QStringLiteral("cannot tell whether the radio took it");
    EXPECT_TRUE(tooltip().contains(note)) << tooltip().toStdString();
    press("btnRigModeFm");
    EXPECT_EQ(status(), "Write failed (flrig has no radio connected): command not sent");
    EXPECT_FALSE(tooltip().contains(note));
    press("btnRigModeCw");
    EXPECT_EQ(status(), "Port is openned");
    EXPECT_TRUE(tooltip().contains(note)) << tooltip().toStdString();
    EXPECT_EQ(*frames, 2);
    press("btnCloseComPort");
}

TEST_F(NetworkLine, AServerThatNeverAnswersIsGivenUpWithinThreeSeconds) {
    LoopbackPeer server("127.0.0.1", silent);
    const QString name = QString::fromStdString("rfc2217://127.0.0.1:" + server.port());
    typePort(name);
    const auto pressed = Clock::now();
    press("btnOpenComPort");
    const auto waited = Clock::now() - pressed;
    EXPECT_EQ(status().toStdString(), "Can't open " + testsupport::typedName(name.toStdString()) +
                                          ": no answer within 3 s");
    // The bound the operator is promised; the slack is for a loaded machine, not for the port.
    EXPECT_LT(waited, std::chrono::milliseconds(3500));
    EXPECT_EQ(indicator(), 0);

    // Raw, the same server is simply a line that takes bytes.
    typePort(QString::fromStdString("tcp://127.0.0.1:" + server.port()));
    press("btnOpenComPort");
    EXPECT_EQ(status(), "Port is openned");
    EXPECT_EQ(pressAndStatus("btnRigModeCw"), "");
    press("btnCloseComPort");
}

TEST(NetworkLinePort, AServerThatHangsUpFailsTheWriteAndOpeningAgainWorks) {
    auto received = std::make_shared<Received>();
    int connections = 0;
    LoopbackPeer server("127.0.0.1", [&connections, received](int& fd) {
        if (++connections == 1) {
            testsupport::readSome(fd);  // takes the first frame, then goes away
            return;
        }
        received->takeAll(fd);
    });
    const QString name = QString::fromStdString("tcp://127.0.0.1:" + server.port());
    const cat::Frame lock = cat::frame_for(cat::Command::Lock);
    const cat::Frame unlock = cat::frame_for(cat::Command::Unlock);

    platform::Port port;
    ASSERT_TRUE(port.open(name, 4800).ok());
    EXPECT_TRUE(port.write(lock.data(), lock.size()).ok());
    ASSERT_TRUE(server.waitAnswered(1));
    // The press that finds the server gone says so; the later ones, that it went before.
    for (int press = 0; press < 3; ++press) {
        const platform::LineResult failed = port.write(unlock.data(), unlock.size());
        EXPECT_EQ(failed.error, platform::LineError::WriteFailed) << press;
        EXPECT_EQ(failed.detail, press == 0 ? "the server closed the connection"
                                            : "given up after an earlier write: the server "
                                              "closed the connection");
        EXPECT_FALSE(failed.may_still_arrive) << "found gone before anything was sent";
        EXPECT_FALSE(failed.recovers);
    }
    EXPECT_TRUE(port.isOpen()) << "the port stays open until Close";
    port.close();
    ASSERT_TRUE(port.open(name, 4800).ok());
    EXPECT_TRUE(port.write(lock.data(), lock.size()).ok());
    port.close();
    ASSERT_TRUE(server.waitAnswered(2));
    EXPECT_EQ(received->get(), std::string(reinterpret_cast<const char*>(lock.data()), 5));
}

TEST(NetworkLinePort, AServerThatStopsReadingTimesTheWriteOut) {
    std::atomic<bool> release{false};
    LoopbackPeer server("127.0.0.1", [&release](int& fd) {
        const int small = 4096;
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    const QString name = QString::fromStdString("tcp://127.0.0.1:" + server.port());
    // Unpaced: paced, the megabytes a loopback connection takes would fill it only after minutes.
    platform::Port port(platform::FramePacer(std::chrono::milliseconds(0)));
    ASSERT_TRUE(port.open(name, 4800).ok());
    // Blocks of many frames fill the connection in a few writes; one frame would do it too.
    const cat::Frame frame = cat::frame_for(cat::Command::ToggleVfo);
    std::vector<std::uint8_t> block;
    for (int i = 0; i < 4000; ++i) block.insert(block.end(), frame.begin(), frame.end());
    platform::LineResult result;
    for (int writes = 0; writes < 100'000 && result.ok(); ++writes) {
        result = port.write(block.data(), block.size());
    }
    EXPECT_EQ(result.error, platform::LineError::Timeout);
    // Every write before was acknowledged, so the time-out drops nothing queued but its own.
    EXPECT_FALSE(result.dropped_queued);
    // What was not acknowledged went with the connection, and the line says so until Close.
    const platform::LineResult next = port.write(frame.data(), frame.size());
    EXPECT_EQ(next.error, platform::LineError::WriteFailed);
    EXPECT_EQ(
        next.detail,
        "given up after an earlier write: the connection was dropped after a write timed out");
    EXPECT_TRUE(port.isOpen());
    port.close();
    release = true;
}

// Sends noise without pause for up to kFloodMs, whatever the client does short of going away
// (its end of sending included: a far line full of noise goes on), and keeps what it reads.
constexpr int kFloodMs = 5000;

void flood(int fd, const std::shared_ptr<Received>& received) {
    const std::string noise(4096, '\x55');
    const auto until = Clock::now() + std::chrono::milliseconds(kFloodMs);
    bool client_gone = false;
    while (Clock::now() < until) {
        if (::send(fd, noise.data(), noise.size(), MSG_DONTWAIT | MSG_NOSIGNAL) < 0 &&
            errno != EAGAIN && errno != EWOULDBLOCK) {
            client_gone = true;  // what it sent before it went can still be read
        }
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            std::lock_guard<std::mutex> lock(received->mutex);
            received->bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (client_gone) {
            break;
        }
    }
}

// Every wait of a network line is held to its limit against a server that floods it: a press
// takes at most the write's 500 ms, Close at most its 200 ms (with slack for a loaded machine,
// far below the flood's 5 s). The serial servers' lines take the frame whole through the flood;
// the programs' lines see that the flood is not their program's answer.
TEST(NetworkLinePort, AFloodingServerHoldsNeitherAPressNorCloseBeyondTheirLimits) {
    const std::string dump_state = "dump_state:\n1\n1022\n0\nRPRT 0\n";
    const std::string power_on = "get_powerstat:\nPower Status: 1\nRPRT 0\n";
    const auto flrig_answer = [](const std::string& value) {
        const std::string body =
            "<?xml version=\"1.0\"?>\r\n<methodResponse><params><param>"
            "<value>" +
            value + "</value></param></params></methodResponse>";
        return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    std::atomic<bool> opened{false};  // the port's open returned
    using Serve = std::function<void(int fd, const std::shared_ptr<Received>&)>;
    const struct {
        const char* scheme;
        Serve serve;  // opens the session as the server would, then floods
        platform::LineError error;
        const char* detail;
    } cases[] = {
        {"tcp", [](int fd, const std::shared_ptr<Received>& got) { flood(fd, got); },
         platform::LineError::None, ""},
        {"rfc2217",
         [](int fd, const std::shared_ptr<Received>& got) {
             if (!awaitSettings(fd)) return;
             testsupport::writeAll(fd, answers());
             flood(fd, got);
         },
         platform::LineError::None, ""},
        {"rigctld",
         [&](int fd, const std::shared_ptr<Received>& got) {
             // The open's checks, and which VFO the radio is on for as long as the open asks.
             for (const std::string& answer : {dump_state, power_on}) {
                 testsupport::readSome(fd);
                 testsupport::writeAll(fd, answer);
             }
             for (pollfd p{fd, POLLIN, 0}; !opened || ::poll(&p, 1, 0) > 0;) {
                 if (::poll(&p, 1, 5) <= 0) continue;
                 if (testsupport::readSome(fd).empty()) return;
                 testsupport::writeAll(fd, "get_vfo:\nVFO: VFOA\nRPRT 0\n");
             }
             flood(fd, got);
         },
         platform::LineError::WriteFailed, "the server is not rigctld (it said \"UUUU"},
        {"flrig",
         [&, calls = std::make_shared<int>(0)](int fd, const std::shared_ptr<Received>& got) {
             // flrig's line makes a connection for each call: the version, the transceiver and
             // the radio's answer to a read are the open's, the fourth is the frame's.
             testsupport::readSome(fd);
             if (++*calls <= 3) {
                 const char* answers[] = {"1.4.7", "FT-857D", "01 42 50 00 01"};
                 testsupport::writeAll(fd, flrig_answer(answers[*calls - 1]));
                 return;
             }
             testsupport::writeAll(fd, "HTTP/1.1 200 OK\r\nContent-length: 900000\r\n\r\n");
             flood(fd, got);
         },
         platform::LineError::WriteFailed, "flrig answered the frame with something else"},
    };
    const cat::Frame frame = cat::frame_for(cat::Command::SplitOn);
    // The limits, with slack for a loaded machine; far below the flood's length.
    const auto press_limit = std::chrono::milliseconds(platform::Line::kWriteTimeoutMs + 500);
    const auto close_limit = std::chrono::milliseconds(platform::NetworkLine::kCloseWaitMs + 500);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scheme);
        auto received = std::make_shared<Received>();
        LoopbackPeer server("127.0.0.1", [&c, received](int& fd) { c.serve(fd, received); });
        const QString name =
            QString::fromStdString(std::string(c.scheme) + "://127.0.0.1:" + server.port());
        platform::Port port;
        opened = false;
        ASSERT_TRUE(port.open(name, 4800).ok());
        opened = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the flood is on
        const auto pressed = Clock::now();
        const platform::LineResult result = port.write(frame.data(), frame.size());
        EXPECT_LT(Clock::now() - pressed, press_limit);
        EXPECT_EQ(result.error, c.error) << result.detail.toStdString();
        EXPECT_EQ(result.detail.left(static_cast<qsizetype>(std::strlen(c.detail))).toStdString(),
                  c.detail);
        const auto closing = Clock::now();
        port.close();
        EXPECT_LT(Clock::now() - closing, close_limit);
        if (c.error == platform::LineError::None) {
            ASSERT_TRUE(server.waitAnswered(1));
            // In Telnet between timing marks (one once the line is set up), which this server
            // leaves unanswered.
            const std::string mark = c.scheme == std::string("rfc2217") ? kIac + "\xFD\x06" : "";
            const std::string bytes(reinterpret_cast<const char*>(frame.data()), frame.size());
            EXPECT_EQ(received->get(), mark + bytes + mark);
        }
    }
}

}  // namespace
