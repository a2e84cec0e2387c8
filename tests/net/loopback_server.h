#pragma once

#include <string>

// A TCP server on one loopback address (127.0.0.1 or ::1), run by the test in its own process,
// for the client to connect to. It takes one connection, the peer, and reads and writes it
// directly. Every wait is bounded, so a test whose client misbehaves fails instead of hanging.
// Failures of the server itself throw std::system_error, which fails the test.
class LoopbackServer {
public:
    enum class Mode {
        kListening,  // accepts connections
        kRefusing,   // holds the port bound but does not listen, so a connect is refused
    };

    // `port` "0" takes a free port; another binds that exact port on this address.
    explicit LoopbackServer(const std::string& address, Mode mode = Mode::kListening,
                            const std::string& port = "0");
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The port bound, in decimal, as the client is given it.
    const std::string& port() const { return port_; }

    // Takes the client's connection as the peer; false when none came within the wait.
    bool Accept();

    // Whether a connection is waiting to be accepted, without waiting for one.
    bool HasPendingConnection() const;

    // Everything the client sends until it shuts down its side, or what came before the wait ran
    // out or the read failed. Safe to call from another thread than the client's.
    std::string ReadToEnd();

    // Writes all of `bytes` to the peer.
    void Write(const std::string& bytes);

    // Closes the peer's connection; the client is not told until it next sends or receives.
    void ClosePeer();

private:
    int listener_ = -1;
    int peer_ = -1;
    std::string port_;
};
