// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tcp_connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {
namespace {

using posix::Clock;

// How long the kernel may keep sent bytes unacknowledged before it gives the connection up, so
// that a network that went quiet shows as a failed write within seconds, not a quarter of an hour.
constexpr unsigned kUnacknowledgedLimitMs = 10000;

struct Address {
    int family = 0;
    int protocol = 0;
    sockaddr_storage storage{};
    socklen_t length = 0;
};

struct Resolution {
    std::vector<Address> addresses;
    LineResult failure;  // set when there are none
};

std::vector<Address> copyAddresses(const addrinfo* list) {
    std::vector<Address> addresses;
    for (const addrinfo* ai = list; ai; ai = ai->ai_next) {
        if (ai->ai_addrlen > sizeof(sockaddr_storage)) continue;
        Address address;
        address.family = ai->ai_family;
        address.protocol = ai->ai_protocol;
        std::memcpy(&address.storage, ai->ai_addr, ai->ai_addrlen);
        address.length = ai->ai_addrlen;
        addresses.push_back(address);
    }
    return addresses;
}

LineResult lookupFailure(int status) {
    switch (status) {
        case EAI_AGAIN:
            return {LineError::NotFound,
                    QCoreApplication::translate("Line",
                                                "no such host (the name server did not answer)")};
        case EAI_SYSTEM:
            return {LineError::OpenFailed, errorText(errno)};
        default:
            return {LineError::NotFound, QCoreApplication::translate("Line", "no such host")};
    }
}

// A look-up of a name, on a thread of its own so that a slow name server cannot hold the window
// past the open's deadline. The state is shared: when the wait runs out, the thread is let go
// and frees its own result once the resolver gives up.
struct Lookup {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    int status = 0;
    addrinfo* result = nullptr;
};

Resolution resolve(const std::string& host, quint16 port, Clock::time_point deadline,
                   int timeout_ms) {
    const std::string service = std::to_string(port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;

    // A numeric address needs no name server: no thread, no wait.
    addrinfo* list = nullptr;
    const int numeric = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (numeric == 0) {
        Resolution resolution{copyAddresses(list), {}};
        ::freeaddrinfo(list);
        return resolution;
    }
    if (numeric != EAI_NONAME) return {{}, lookupFailure(numeric)};

    hints.ai_flags = AI_NUMERICSERV;
    auto lookup = std::make_shared<Lookup>();
    std::thread worker;
    try {
        worker = std::thread([lookup, host, service, hints] {
            addrinfo* found = nullptr;
            const int status = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
            std::lock_guard<std::mutex> lock(lookup->mutex);
            if (lookup->abandoned) {
                if (found) ::freeaddrinfo(found);
                return;
            }
            lookup->status = status;
            lookup->result = status == 0 ? found : nullptr;
            lookup->done = true;
            lookup->finished.notify_one();
        });
    } catch (const std::system_error& e) {
        return {{}, {LineError::OpenFailed, QString::fromLocal8Bit(e.what())}};
    }

    std::unique_lock<std::mutex> lock(lookup->mutex);
    if (!lookup->finished.wait_until(lock, deadline, [&] { return lookup->done; })) {
        lookup->abandoned = true;
        lock.unlock();
        worker.detach();
        return {{}, {LineError::OpenFailed, noAnswerText(timeout_ms)}};
    }
    lock.unlock();
    worker.join();
    if (lookup->status != 0) return {{}, lookupFailure(lookup->status)};
    Resolution resolution{copyAddresses(lookup->result), {}};
    ::freeaddrinfo(lookup->result);
    if (resolution.addresses.empty()) resolution.failure = lookupFailure(EAI_NONAME);
    return resolution;
}

posix::UniqueFd makeSocket(int family, int protocol) {
    posix::UniqueFd fd(::socket(family, SOCK_STREAM, protocol));
    if (!fd) return fd;
    if (::fcntl(fd.get(), F_SETFD, FD_CLOEXEC) < 0 ||
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) | O_NONBLOCK) < 0) {
        return posix::UniqueFd();
    }
    return fd;
}

// 0 once connected, -1 when the attempt ran out of time, else the error number.
int connectBefore(int fd, const Address& address, Clock::time_point deadline) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0) {
        return 0;
    }
    if (errno != EINPROGRESS && errno != EINTR) return errno;
    const int ready = posix::pollOneUntil(fd, POLLOUT, deadline);
    if (ready < 0) return errno;
    if (ready == 0) return -1;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) < 0) return errno;
    return error;
}

int sendFlags() {
#ifdef MSG_NOSIGNAL
    return MSG_NOSIGNAL | MSG_DONTWAIT;  // a closed connection is an error here, not a signal
#else
    return MSG_DONTWAIT;
#endif
}

}  // namespace

QString noAnswerText(int timeout_ms) {
    return QCoreApplication::translate("Line", "no answer within %1 s").arg(timeout_ms / 1000);
}

QString errorText(int error) {
    switch (error) {
        case ECONNREFUSED:
            return QCoreApplication::translate("Line", "connection refused");
        case EPIPE:
        case ECONNRESET:
            return QCoreApplication::translate("Line", "the server closed the connection");
        case ETIMEDOUT:
            return QCoreApplication::translate("Line", "the server stopped answering");
        default: {
            QString text = QString::fromLocal8Bit(std::strerror(error));
            if (!text.isEmpty()) text[0] = text[0].toLower();
            return text;
        }
    }
}

TcpConnection connectTcp(const QString& host, quint16 port, Clock::time_point deadline,
                         int timeout_ms) {
    const Resolution resolution = resolve(host.toStdString(), port, deadline, timeout_ms);
    if (resolution.addresses.empty()) return {{}, resolution.failure};

    // Every address in turn, each with an even share of the time left, so that one that never
    // answers cannot take the others' turn.
    bool refused = false;
    int last_error = 0;
    const std::size_t count = resolution.addresses.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) break;
        const Address& address = resolution.addresses[i];
        posix::UniqueFd fd = makeSocket(address.family, address.protocol);
        if (!fd) {
            last_error = errno;
            continue;
        }
        const int outcome = connectBefore(fd.get(), address, Clock::now() + left / (count - i));
        if (outcome == 0) {
            // Frames go out as they are written, not gathered; and a dead network ends the
            // session.
            const int on = 1;
            ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
#ifdef TCP_USER_TIMEOUT
            const unsigned limit = kUnacknowledgedLimitMs;
            ::setsockopt(fd.get(), IPPROTO_TCP, TCP_USER_TIMEOUT, &limit, sizeof limit);
#endif
            return {std::move(fd), {}};
        }
        if (outcome > 0) {
            refused = refused || outcome == ECONNREFUSED;
            last_error = outcome;
        }
    }
    if (refused) return {{}, {LineError::OpenFailed, errorText(ECONNREFUSED)}};
    if (last_error != 0) return {{}, {LineError::OpenFailed, errorText(last_error)}};
    return {{}, {LineError::OpenFailed, noAnswerText(timeout_ms)}};
}

Sent sendBefore(int fd, const std::uint8_t* data, std::size_t size, Clock::time_point deadline) {
    Sent sent;
    while (sent.count < size) {
        const ssize_t n = ::send(fd, data + sent.count, size - sent.count, sendFlags());
        if (n > 0) {
            sent.count += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            sent.error = errno;
            return sent;
        }
        const int ready = posix::pollOneUntil(fd, POLLOUT, deadline);
        if (ready < 0) {
            sent.error = errno;
            return sent;
        }
        if (ready == 0) {
            sent.timed_out = true;
            return sent;
        }
    }
    return sent;
}

Received receiveBefore(int fd, void* buffer, std::size_t size, Clock::time_point deadline) {
    Received received;
    for (;;) {
        // A poll at the deadline still finds what a flooding server keeps sending: a caller that
        // reads until its answer is whole must be stopped here, or it reads on for as long as
        // the flood lasts.
        if (Clock::now() >= deadline) {
            received.timed_out = true;
            return received;
        }
        const int ready = posix::pollOneUntil(fd, POLLIN, deadline);
        if (ready < 0) {
            received.error = errno;
            return received;
        }
        if (ready == 0) {
            received.timed_out = true;
            return received;
        }
        const ssize_t n = ::recv(fd, buffer, size, MSG_DONTWAIT);
        if (n > 0) {
            received.count = static_cast<std::size_t>(n);
            return received;
        }
        if (n == 0) {
            received.error = EPIPE;
            return received;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            received.error = errno;
            return received;
        }
    }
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
