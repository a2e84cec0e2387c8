// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/tcp_connection.h"

#include <QCoreApplication>
#include <algorithm>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "tcp_system.h"
#include "transport/long_wait.h"

namespace platform {
namespace {

using asio::ip::tcp;

// How long the system may keep sent bytes unacknowledged before it gives the connection up.
constexpr std::chrono::milliseconds kUnacknowledgedLimit{10000};

struct Resolution {
    std::vector<tcp::endpoint> addresses;
    LineResult failure;  // set when there are none
};

LineResult lookupFailure(const std::error_code& error) {
    if (error == asio::error::host_not_found_try_again) {
        return {LineError::NotFound, QCoreApplication::translate(
                                         "Line", "no such host (the name server did not answer)")};
    }
    return {LineError::NotFound, QCoreApplication::translate("Line", "no such host")};
}

std::vector<tcp::endpoint> endpointsOf(const tcp::resolver::results_type& results) {
    std::vector<tcp::endpoint> addresses;
    for (const auto& entry : results) addresses.push_back(entry.endpoint());
    return addresses;
}

// A look-up of a name, on a thread of its own so that a slow name server cannot hold the window
// past the open's deadline. The state is shared: when the wait runs out, the thread is let go
// and its result is dropped once the resolver gives up.
struct Lookup {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::error_code error;
    std::vector<tcp::endpoint> addresses;
};

Resolution resolve(const std::string& host, quint16 port, Clock::time_point deadline,
                   int timeout_ms) {
    const std::string service = std::to_string(port);
    // A numeric address needs no name server: no thread, no wait.
    {
        asio::io_context io;
        tcp::resolver resolver(io);
        std::error_code error;
        const auto results = resolver.resolve(
            host, service, tcp::resolver::numeric_host | tcp::resolver::numeric_service, error);
        if (!error) return {endpointsOf(results), {}};
        if (error != asio::error::host_not_found) return {{}, lookupFailure(error)};
    }

    auto lookup = std::make_shared<Lookup>();
    std::thread worker;
    try {
        worker = std::thread([lookup, host, service] {
            asio::io_context io;
            tcp::resolver resolver(io);
            std::error_code error;
            const auto results =
                resolver.resolve(host, service, tcp::resolver::numeric_service, error);
            std::lock_guard<std::mutex> lock(lookup->mutex);
            lookup->error = error;
            if (!error) lookup->addresses = endpointsOf(results);
            lookup->done = true;
            lookup->finished.notify_one();
        });
    } catch (const std::system_error& e) {
        return {{}, {LineError::OpenFailed, QString::fromLocal8Bit(e.what())}};
    }

    std::unique_lock<std::mutex> lock(lookup->mutex);
    if (!lookup->finished.wait_until(lock, deadline, [&] { return lookup->done; })) {
        lock.unlock();
        worker.detach();
        return {{}, {LineError::OpenFailed, noAnswerText(timeout_ms)}};
    }
    lock.unlock();
    worker.join();
    if (lookup->error) return {{}, lookupFailure(lookup->error)};
    if (lookup->addresses.empty()) return {{}, lookupFailure(asio::error::host_not_found)};
    return {std::move(lookup->addresses), {}};
}

}  // namespace

struct TcpConnection::State {
    asio::io_context io;
    tcp::socket socket{io};
    std::uint64_t sent = 0;  // bytes the system took since the connection was made

    // Runs what `start` begins (one operation, whose handler sets `done`) until it has finished
    // or `deadline` passes; then it is cancelled, and its handler runs with what it got so far.
    // The wait is one the window's busy pointer sees. Should the library itself fail (out of
    // memory, a wait the system refused), the error says why and the connection must be let go
    // at once: a handler may still be queued, and only destroying the context drops it unrun.
    template <typename Start>
    std::error_code runBefore(Clock::time_point deadline, bool& done, Start start) noexcept {
        try {
            io.restart();
            start();
            LongWait::waitUntil(deadline, [&](Clock::time_point until) {
                while (!done && Clock::now() < until) {
                    if (io.run_one_until(until) == 0 && io.stopped()) return true;
                }
                return done;
            });
            if (done) return {};
            std::error_code ignored;
            socket.cancel(ignored);
            io.restart();
            while (!done && io.run_one() != 0) {
            }
            return {};
        } catch (const std::system_error& e) {
            return e.code();
        } catch (...) {
            return std::make_error_code(std::errc::not_enough_memory);
        }
    }

    struct Transfer {
        std::error_code failed;  // the library's own failure: the connection must go
        std::error_code error = asio::error::operation_aborted;  // cancelled at the deadline
        std::size_t count = 0;
    };

    // One read or write that `start` begins with the handler it is given, run before
    // `deadline`.
    template <typename Start>
    Transfer transferBefore(Clock::time_point deadline, Start start) noexcept {
        Transfer transfer;
        bool done = false;
        transfer.failed = runBefore(deadline, done, [&] {
            start([&](const std::error_code& e, std::size_t n) {
                transfer.error = e;
                transfer.count = n;
                done = true;
            });
        });
        return transfer;
    }
};

QString noAnswerText(int timeout_ms) {
    return QCoreApplication::translate("Line", "no answer within %1 s").arg(timeout_ms / 1000);
}

QString errorText(const std::error_code& error) {
    if (error == asio::error::connection_refused) {
        return QCoreApplication::translate("Line", "connection refused");
    }
    if (isHangUp(error)) {
        return QCoreApplication::translate("Line", "the server closed the connection");
    }
    if (error == asio::error::timed_out) {
        return QCoreApplication::translate("Line", "the server stopped answering");
    }
    QString text = tcp_system::systemWords(error);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

std::error_code serverEndedError() { return asio::error::eof; }

bool isHangUp(const std::error_code& error) {
    return error == asio::error::eof || error == asio::error::broken_pipe ||
           error == asio::error::connection_reset;
}

TcpConnection::TcpConnection() = default;
TcpConnection::~TcpConnection() = default;
TcpConnection::TcpConnection(TcpConnection&&) noexcept = default;
TcpConnection& TcpConnection::operator=(TcpConnection&&) noexcept = default;

bool TcpConnection::isOpen() const { return state_ && state_->socket.is_open(); }

LineResult TcpConnection::connect(const QString& host, quint16 port, Clock::time_point deadline,
                                  int timeout_ms) {
    state_.reset();
    const auto attempt = [&]() -> LineResult {
        const Resolution resolution = resolve(host.toStdString(), port, deadline, timeout_ms);
        if (resolution.addresses.empty()) return resolution.failure;

        auto state = std::make_unique<State>();
        // Every address in turn, each with an even share of the time left, so that one that never
        // answers cannot take the others' turn.
        bool refused = false;
        std::error_code last_error;
        const std::size_t count = resolution.addresses.size();
        for (std::size_t i = 0; i < count; ++i) {
            const auto left = deadline - Clock::now();
            if (left <= Clock::duration::zero()) break;
            const tcp::endpoint& address = resolution.addresses[i];
            std::error_code error;
            state->socket.open(address.protocol(), error);
            if (error) {
                last_error = error;
                continue;
            }
            tcp_system::prepare(state->socket);
            bool done = false;
            std::error_code outcome = asio::error::operation_aborted;
            const std::error_code failed =
                state->runBefore(Clock::now() + left / (count - i), done, [&] {
                    state->socket.async_connect(address, [&](const std::error_code& e) {
                        outcome = e;
                        done = true;
                    });
                });
            if (failed) return {LineError::OpenFailed, errorText(failed)};
            if (done && !outcome) {
                // Frames go out as they are written, not gathered; and a dead network ends the
                // session.
                std::error_code ignored;
                state->socket.set_option(tcp::no_delay(true), ignored);
                state->socket.non_blocking(true, ignored);
                tcp_system::limitUnacknowledged(state->socket, kUnacknowledgedLimit);
                state_ = std::move(state);
                return {};
            }
            std::error_code ignored;
            state->socket.close(ignored);
            if (outcome != asio::error::operation_aborted) {
                refused = refused || outcome == asio::error::connection_refused;
                last_error = outcome;
            }
        }
        if (refused) return {LineError::OpenFailed, errorText(asio::error::connection_refused)};
        if (last_error) return {LineError::OpenFailed, errorText(last_error)};
        return {LineError::OpenFailed, noAnswerText(timeout_ms)};
    };
    try {
        return attempt();
    } catch (const std::exception& e) {
        // The library failed (out of memory, no descriptor for its own use): nothing is left.
        state_.reset();
        return {LineError::OpenFailed, QString::fromLocal8Bit(e.what())};
    }
}

Sent TcpConnection::send(const std::uint8_t* data, std::size_t size, Clock::time_point deadline) {
    Sent sent;
    if (!isOpen()) {
        sent.error = asio::error::not_connected;
        return sent;
    }
    const State::Transfer transfer = state_->transferBefore(deadline, [&](auto handler) {
        asio::async_write(state_->socket, asio::buffer(data, size), handler);
    });
    if (transfer.failed) {
        abort();
        sent.error = transfer.failed;
        return sent;
    }
    sent.count = transfer.count;
    state_->sent += sent.count;
    if (transfer.error == asio::error::operation_aborted) {
        sent.timed_out = true;
    } else if (transfer.error) {
        // A send into a connection the server ended is the server's end, as a read would say.
        sent.error =
            transfer.error == asio::error::broken_pipe ? serverEndedError() : transfer.error;
    }
    return sent;
}

Received TcpConnection::receive(void* buffer, std::size_t size, Clock::time_point deadline) {
    Received received;
    if (!isOpen()) {
        received.error = asio::error::not_connected;
        return received;
    }
    // A wait at the deadline still finds what a flooding server keeps sending: a caller that
    // reads until its answer is whole must be stopped here, or it reads on for as long as the
    // flood lasts.
    if (Clock::now() >= deadline) {
        received.timed_out = true;
        return received;
    }
    const State::Transfer transfer = state_->transferBefore(deadline, [&](auto handler) {
        state_->socket.async_read_some(asio::buffer(buffer, size), handler);
    });
    if (transfer.failed) {
        abort();
        received.error = transfer.failed;
        return received;
    }
    received.count = transfer.count;
    if (received.count > 0) return received;
    if (transfer.error == asio::error::operation_aborted) {
        received.timed_out = true;
    } else if (transfer.error) {
        received.error = transfer.error == asio::error::eof ? serverEndedError() : transfer.error;
    }
    return received;
}

Received TcpConnection::receiveWaiting(void* buffer, std::size_t size) {
    Received received;
    if (!isOpen()) {
        received.error = asio::error::not_connected;
        return received;
    }
    for (;;) {
        std::error_code error;
        received.count = state_->socket.read_some(asio::buffer(buffer, size), error);
        if (received.count > 0 || error == asio::error::would_block ||
            error == asio::error::try_again) {
            return received;
        }
        if (error == asio::error::interrupted) continue;
        received.error =
            error ? (error == asio::error::eof ? serverEndedError() : error) : serverEndedError();
        return received;
    }
}

Delivery TcpConnection::waitAcknowledged(Clock::time_point deadline) {
    if (!isOpen()) return {false, false, asio::error::not_connected};
    // The system tells no one when an acknowledgement comes: ask, more and more rarely. On
    // loopback the answer is there at once or within a few hundred microseconds; over a network
    // within a round trip, which the 2 ms steps follow closely enough.
    std::chrono::microseconds pause{25};
    constexpr std::chrono::microseconds kLongestPause{2000};
    for (;;) {
        const Delivery delivery = tcp_system::lookAcknowledged(state_->socket, state_->sent);
        if (delivery.acknowledged || delivery.error) return delivery;
        const Clock::time_point now = Clock::now();
        if (now >= deadline) return {false, true, {}};
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, kLongestPause);
    }
}

void TcpConnection::acknowledgeAtOnce() {
    if (isOpen()) tcp_system::acknowledgeAtOnce(state_->socket);
}

void TcpConnection::finishSending() {
    if (!isOpen()) return;
    std::error_code ignored;
    state_->socket.shutdown(tcp::socket::shutdown_send, ignored);
}

void TcpConnection::close() { state_.reset(); }

void TcpConnection::abort() {
    if (!isOpen()) return;
    std::error_code ignored;
    state_->socket.set_option(asio::socket_base::linger(true, 0), ignored);
    state_->socket.close(ignored);
    state_.reset();
}

QString serverWords(const std::string& text) {
    QString words;
    for (const char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            words += QLatin1Char(c);
        } else if (!words.isEmpty() && !words.endsWith(QLatin1Char(' '))) {
            words += QLatin1Char(' ');
        }
        if (words.size() >= 80) break;
    }
    return words.trimmed();
}

}  // namespace platform
