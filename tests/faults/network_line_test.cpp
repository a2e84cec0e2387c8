// Lines on the network through the real window and the port object, against servers on loopback
// that the test scripts byte for byte: ones that refuse, say nothing, close, or stop reading.
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "line_fault_fixture.h"
#include "loopback_peer.h"
#include "platform/port.h"

namespace {

using testsupport::LoopbackPeer;
using Clock = std::chrono::steady_clock;

const std::string kIac = "\xFF";
// IAC SB COM-PORT-OPTION <command> <value> IAC SE
std::string sub(char command, const std::string& value) {
    return kIac + "\xFA\x2C" + command + value + kIac + "\xF0";
}
const std::string kDoComPort = kIac + "\xFD\x2C";
const std::string kClosingQuestion = sub('\x01', std::string(4, '\0'));
const std::string k4800("\x00\x00\x12\xC0", 4);

std::string answers(const std::string& baud = k4800, char stop_bits = '\x02') {
    return sub('\x65', baud) + sub('\x66', "\x08") + sub('\x67', "\x01") +
           sub('\x68', std::string(1, stop_bits)) + sub('\x69', "\x01") + sub('\x65', baud);
}

// What a client sent after its session was set up, gathered on the server's thread.
struct Received {
    std::mutex mutex;
    std::string bytes;
    std::string get() {
        std::lock_guard<std::mutex> lock(mutex);
        return bytes;
    }
    // Keeps what the client sends until it closes its side.
    void takeAll(int fd) {
        for (std::string more; !(more = testsupport::readSome(fd)).empty();) {
            std::lock_guard<std::mutex> lock(mutex);
            bytes += more;
        }
    }
};

// A server that offers port control, waits for the client's settings and answers with
// `reply`; then keeps what the client sends until it closes.
LoopbackPeer::Behaviour scriptedServer(std::string reply, std::shared_ptr<Received> received) {
    return [reply, received](int& fd) {
        testsupport::writeAll(fd, kDoComPort);
        std::string got;
        while (got.find(kClosingQuestion) == std::string::npos) {
            const std::string more = testsupport::readSome(fd);
            if (more.empty()) return;
            got += more;
        }
        testsupport::writeAll(fd, reply);
        received->takeAll(fd);
    };
}

// Reads until the client leaves, and says nothing.
void silent(int& fd) {
    while (!testsupport::readSome(fd).empty()) {
    }
}

// A port on 127.0.0.1 that nobody listens on.
std::string refusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return std::to_string(ntohs(address.sin_port));
}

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
    const std::string refused = refusedPort();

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
        EXPECT_EQ(status().toStdString(), "Can't open " + c.name + ": " + c.why);
        EXPECT_EQ(indicator(), 0);
        EXPECT_EQ(pressAndStatus("btnRigModeFm"), "Port Not Opened");
    }
}

TEST_F(NetworkLine, AServerThatNeverAnswersIsGivenUpWithinThreeSeconds) {
    LoopbackPeer server("127.0.0.1", silent);
    const QString name = QString::fromStdString("rfc2217://127.0.0.1:" + server.port());
    typePort(name);
    const auto pressed = Clock::now();
    press("btnOpenComPort");
    const auto waited = Clock::now() - pressed;
    EXPECT_EQ(status(), "Can't open " + name + ": no answer within 3 s");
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

TEST(NetworkLinePort, FramesGoOutWholeRawAndEscapedInTelnet) {
    const cat::Frame frame = cat::frame_for(cat::Command::ModeDig);
    const std::string dig(reinterpret_cast<const char*>(frame.data()), frame.size());
    const std::string odd("\xFF\x0D\xFF\x00\x01", 5);  // no button sends it; the line must not care

    auto telnet_got = std::make_shared<Received>();
    LoopbackPeer telnet("127.0.0.1", scriptedServer(answers(), telnet_got));
    auto raw_got = std::make_shared<Received>();
    LoopbackPeer raw("127.0.0.1", [raw_got](int& fd) { raw_got->takeAll(fd); });

    platform::Port port;
    for (LoopbackPeer* server : {&telnet, &raw}) {
        const bool is_telnet = server == &telnet;
        const QString name = QString::fromStdString(
            (is_telnet ? "rfc2217://127.0.0.1:" : "tcp://localhost:") + server->port());
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(port.open(name, 4800).ok());
        EXPECT_TRUE(port.isOpen());
        EXPECT_EQ(port.portName(), name);
        EXPECT_EQ(port.baudRate(), 4800);
        EXPECT_EQ(port.open(name, 4800).error, platform::LineError::OpenFailed);
        EXPECT_TRUE(port.write(frame.data(), frame.size()).ok());
        EXPECT_TRUE(port.write(reinterpret_cast<const std::uint8_t*>(odd.data()), odd.size()).ok());
        port.close();
        EXPECT_FALSE(port.isOpen());
        ASSERT_TRUE(server->waitAnswered(1));
    }
    EXPECT_EQ(raw_got->get(), dig + odd);
    EXPECT_EQ(telnet_got->get(), dig + std::string("\xFF\xFF\x0D\xFF\xFF\x00\x01", 7));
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
    for (int press = 0; press < 3; ++press) {
        const platform::LineResult failed = port.write(unlock.data(), unlock.size());
        EXPECT_EQ(failed.error, platform::LineError::WriteFailed) << press;
        EXPECT_EQ(failed.detail, "the server closed the connection");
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
    if (result.dropped_queued) {
        // Part of the block was in the stream: the connection was dropped, and says so.
        const platform::LineResult next = port.write(frame.data(), frame.size());
        EXPECT_EQ(next.error, platform::LineError::WriteFailed);
        EXPECT_EQ(next.detail, "the connection was dropped after a write timed out");
    }
    EXPECT_TRUE(port.isOpen());
    port.close();
    release = true;
}

// The loopback addresses localhost resolves to, in the resolver's order.
std::vector<std::string> localhostAddresses() {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::vector<std::string> addresses;
    if (getaddrinfo("localhost", nullptr, &hints, &found) != 0) return addresses;
    for (const addrinfo* ai = found; ai; ai = ai->ai_next) {
        char text[NI_MAXHOST] = {};
        getnameinfo(ai->ai_addr, ai->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
        if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) {
            addresses.push_back(text);
        }
    }
    freeaddrinfo(found);
    return addresses;
}

// tests/support/two_addresses.sh runs this where localhost has both loopback addresses, in each
// order.
TEST(NetworkLinePort, EveryAddressOfANameIsTried) {
    const std::vector<std::string> addresses = localhostAddresses();
    if (addresses.size() < 2) GTEST_SKIP() << "localhost has one address on this machine";

    // The server listens on the second address; the first refuses on the same port.
    LoopbackPeer server(addresses[1], silent);
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* first = nullptr;
    ASSERT_EQ(getaddrinfo(addresses[0].c_str(), server.port().c_str(), &hints, &first), 0);
    const int refusing = socket(first->ai_family, SOCK_STREAM, 0);
    const int on = 1;
    if (first->ai_family == AF_INET6)
        setsockopt(refusing, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    ASSERT_EQ(bind(refusing, first->ai_addr, first->ai_addrlen), 0);
    freeaddrinfo(first);

    platform::Port port;
    const platform::LineResult opened =
        port.open(QString::fromStdString("tcp://localhost:" + server.port()), 4800);
    EXPECT_TRUE(opened.ok()) << opened.detail.toStdString();
    port.close();
    close(refusing);
}

TEST(NetworkLinePort, ABracketedIpv6AddressOpens) {
    std::unique_ptr<LoopbackPeer> server;
    try {
        server = std::make_unique<LoopbackPeer>("::1", silent);
    } catch (const std::exception&) {
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    platform::Port port;
    const platform::LineResult opened =
        port.open(QString::fromStdString("tcp://[::1]:" + server->port()), 4800);
    EXPECT_TRUE(opened.ok()) << opened.detail.toStdString();
    port.close();
}

}  // namespace
