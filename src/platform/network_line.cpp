#include "platform/network_line.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/rfc2217_session.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

const QString kRfc2217Scheme = QStringLiteral("rfc2217://");
const QString kRawScheme = QStringLiteral("tcp://");

// How long the kernel may keep sent bytes unacknowledged before it gives the connection up, so
// that a network that went quiet shows as a failed write within seconds, not a quarter of an hour.
constexpr unsigned kUnacknowledgedLimitMs = 10000;

int msLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

QString noAnswerText() {
    return QStringLiteral("no answer within %1 s").arg(NetworkLine::kOpenTimeoutMs / 1000);
}

// The system's words for an error number, starting in lower case as the status texts do.
QString errorText(int error) {
    switch (error) {
        case ECONNREFUSED:
            return QStringLiteral("connection refused");
        case EPIPE:
        case ECONNRESET:
            return QStringLiteral("the server closed the connection");
        case ETIMEDOUT:
            return QStringLiteral("the server stopped answering");
        default: {
            QString text = QString::fromLocal8Bit(std::strerror(error));
            if (!text.isEmpty()) text[0] = text[0].toLower();
            return text;
        }
    }
}

bool isHostNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'.' || c == u'-' || c == u'_';
}

bool isAddressChar(QChar c) { return isHostNameChar(c) || c == u':' || c == u'%'; }

struct Address {
    int family = 0;
    int protocol = 0;
    sockaddr_storage storage{};
    socklen_t length = 0;
};

struct Resolution {
    std::vector<Address> addresses;
    SerialResult failure;  // set when there are none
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

SerialResult lookupFailure(int status) {
    switch (status) {
        case EAI_AGAIN:
            return {SerialError::NotFound,
                    QStringLiteral("no such host (the name server did not answer)")};
        case EAI_SYSTEM:
            return {SerialError::OpenFailed, errorText(errno)};
        default:
            return {SerialError::NotFound, QStringLiteral("no such host")};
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

Resolution resolve(const NetworkAddress& where, Clock::time_point deadline) {
    const std::string host = where.host.toStdString();
    const std::string service = std::to_string(where.port);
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
        return {{}, {SerialError::OpenFailed, QString::fromLocal8Bit(e.what())}};
    }

    std::unique_lock<std::mutex> lock(lookup->mutex);
    if (!lookup->finished.wait_until(lock, deadline, [&] { return lookup->done; })) {
        lookup->abandoned = true;
        lock.unlock();
        worker.detach();
        return {{}, {SerialError::OpenFailed, noAnswerText()}};
    }
    lock.unlock();
    worker.join();
    if (lookup->status != 0) return {{}, lookupFailure(lookup->status)};
    Resolution resolution{copyAddresses(lookup->result), {}};
    ::freeaddrinfo(lookup->result);
    if (resolution.addresses.empty()) resolution.failure = lookupFailure(EAI_NONAME);
    return resolution;
}

int makeSocket(int family, int protocol) {
    const int fd = ::socket(family, SOCK_STREAM, protocol);
    if (fd < 0) return -1;
    if (::fcntl(fd, F_SETFD, FD_CLOEXEC) < 0 ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// 0 once connected, -1 when the attempt ran out of time, else the error number.
int connectBefore(int fd, const Address& address, Clock::time_point deadline) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0) {
        return 0;
    }
    if (errno != EINPROGRESS && errno != EINTR) return errno;
    for (;;) {
        pollfd pfd{fd, POLLOUT, 0};
        const int ready = ::poll(&pfd, 1, msLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return errno;
        if (ready == 0) return -1;
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) < 0) return errno;
        return error;
    }
}

int sendFlags() {
#ifdef MSG_NOSIGNAL
    return MSG_NOSIGNAL | MSG_DONTWAIT;  // a closed connection is an error here, not a signal
#else
    return MSG_DONTWAIT;
#endif
}

struct Sent {
    std::size_t count = 0;
    bool timed_out = false;
    int error = 0;
};

Sent sendBefore(int fd, const std::vector<std::uint8_t>& bytes, Clock::time_point deadline) {
    Sent sent;
    while (sent.count < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.data() + sent.count, bytes.size() - sent.count, sendFlags());
        if (n > 0) {
            sent.count += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            sent.error = errno;
            return sent;
        }
        pollfd pfd{fd, POLLOUT, 0};
        const int ready = ::poll(&pfd, 1, msLeft(deadline));
        if (ready < 0 && errno != EINTR) {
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

// What the server wrote before it hung up, such as ser2net's "Port already in use", kept
// printable and short.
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

QString refusalText(Rfc2217Session::Refusal refusal, std::uint32_t baud_rate) {
    switch (refusal) {
        case Rfc2217Session::Refusal::BaudRate:
            return QStringLiteral("the server refused %1 baud").arg(baud_rate);
        case Rfc2217Session::Refusal::DataBits:
            return QStringLiteral("the server refused 8 data bits");
        case Rfc2217Session::Refusal::Parity:
            return QStringLiteral("the server refused no parity");
        case Rfc2217Session::Refusal::StopBits:
            return QStringLiteral("the server refused 2 stop bits");
        case Rfc2217Session::Refusal::FlowControl:
            return QStringLiteral("the server refused to switch flow control off");
        case Rfc2217Session::Refusal::NoPortControl:
        case Rfc2217Session::Refusal::None:
            break;
    }
    return QStringLiteral("the server does not offer port control (RFC 2217)");
}

}  // namespace

bool isNetworkName(const QString& name) {
    return name.startsWith(kRfc2217Scheme, Qt::CaseInsensitive) ||
           name.startsWith(kRawScheme, Qt::CaseInsensitive);
}

std::optional<NetworkAddress> parseNetworkName(const QString& name) {
    NetworkAddress address;
    QString rest;
    if (name.startsWith(kRfc2217Scheme, Qt::CaseInsensitive)) {
        address.kind = NetworkAddress::Kind::Rfc2217;
        rest = name.mid(kRfc2217Scheme.size());
    } else if (name.startsWith(kRawScheme, Qt::CaseInsensitive)) {
        address.kind = NetworkAddress::Kind::Raw;
        rest = name.mid(kRawScheme.size());
    } else {
        return std::nullopt;
    }

    QString port_text;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0 || rest.mid(close + 1, 1) != QLatin1String(":")) return std::nullopt;
        address.host = rest.mid(1, close - 1);
        port_text = rest.mid(close + 2);
        if (!std::all_of(address.host.begin(), address.host.end(), isAddressChar)) {
            return std::nullopt;
        }
    } else {
        const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon < 0) return std::nullopt;
        address.host = rest.left(colon);
        port_text = rest.mid(colon + 1);
        // An IPv6 address goes in brackets; bare, its colons cannot be told from the port's.
        if (!std::all_of(address.host.begin(), address.host.end(), isHostNameChar)) {
            return std::nullopt;
        }
    }
    if (address.host.isEmpty() || port_text.isEmpty() || port_text.size() > 5) return std::nullopt;
    int port = 0;
    for (const QChar c : port_text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        port = port * 10 + (c.unicode() - u'0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    address.port = static_cast<quint16>(port);
    return address;
}

NetworkLine::NetworkLine() = default;

NetworkLine::~NetworkLine() { close(); }

SerialResult NetworkLine::open(const QString& name, std::int32_t baud_rate) {
    if (open_) return {SerialError::OpenFailed, QStringLiteral("port is already open")};
    const std::optional<NetworkAddress> where = parseNetworkName(name);
    if (!where) {
        const QString scheme = name.section(QLatin1Char(':'), 0, 0).toLower();
        return {SerialError::OpenFailed,
                QStringLiteral("give the server as %1://HOST:PORT").arg(scheme)};
    }
    if (baud_rate <= 0) {
        return {SerialError::SettingsRefused, QStringLiteral("the baud rate is not valid")};
    }

    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kOpenTimeoutMs);
    const Resolution resolution = resolve(*where, deadline);
    if (resolution.addresses.empty()) return resolution.failure;

    // Every address in turn, each with an even share of the time left, so that one that never
    // answers cannot take the others' turn.
    bool refused = false;
    int last_error = 0;
    const std::size_t count = resolution.addresses.size();
    for (std::size_t i = 0; i < count && fd_ < 0; ++i) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) break;
        const Address& address = resolution.addresses[i];
        const int fd = makeSocket(address.family, address.protocol);
        if (fd < 0) {
            last_error = errno;
            continue;
        }
        const int outcome = connectBefore(fd, address, Clock::now() + left / (count - i));
        if (outcome == 0) {
            fd_ = fd;
            break;
        }
        ::close(fd);
        if (outcome > 0) {
            refused = refused || outcome == ECONNREFUSED;
            last_error = outcome;
        }
    }
    if (fd_ < 0) {
        if (refused) return {SerialError::OpenFailed, errorText(ECONNREFUSED)};
        if (last_error != 0) return {SerialError::OpenFailed, errorText(last_error)};
        return {SerialError::OpenFailed, noAnswerText()};
    }

    // Frames go out as they are written, not gathered; and a dead network ends the session.
    const int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
#ifdef TCP_USER_TIMEOUT
    const unsigned limit = kUnacknowledgedLimitMs;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_USER_TIMEOUT, &limit, sizeof limit);
#endif

    if (where->kind == NetworkAddress::Kind::Rfc2217) {
        session_ = std::make_unique<Rfc2217Session>(static_cast<std::uint32_t>(baud_rate));
        const SerialResult negotiated = negotiate(deadline);
        if (!negotiated.ok()) {
            closeDescriptor();
            session_.reset();
            return negotiated;
        }
    }
    open_ = true;
    broken_.clear();
    return {};
}

SerialResult NetworkLine::negotiate(Clock::time_point deadline) {
    std::string said;  // what the far line or the server wrote meanwhile
    // A server that hangs up may have said why first, such as ser2net's "Port already in use".
    const auto hungUp = [&said](int error) -> SerialResult {
        const QString words = serverWords(said);
        const QString why = errorText(error);
        if (words.isEmpty() || (error != EPIPE && error != ECONNRESET)) {
            return {SerialError::OpenFailed, why};
        }
        return {SerialError::OpenFailed, QStringLiteral("%1 (%2)").arg(why, words)};
    };
    std::vector<std::uint8_t> out = session_->start();
    for (;;) {
        if (!out.empty()) {
            const Sent sent = sendBefore(fd_, out, deadline);
            if (sent.timed_out) return {SerialError::OpenFailed, noAnswerText()};
            if (sent.error != 0) return hungUp(sent.error);
            out.clear();
        }
        switch (session_->state()) {
            case Rfc2217Session::State::Ready:
                return {};
            case Rfc2217Session::State::Failed: {
                const auto refusal = session_->refusal();
                return {refusal == Rfc2217Session::Refusal::NoPortControl
                            ? SerialError::OpenFailed
                            : SerialError::SettingsRefused,
                        refusalText(refusal, session_->baudRate())};
            }
            case Rfc2217Session::State::Negotiating:
                break;
        }
        pollfd pfd{fd_, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, msLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return {SerialError::OpenFailed, errorText(errno)};
        if (ready == 0) return {SerialError::OpenFailed, noAnswerText()};
        std::uint8_t buffer[512];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0) return hungUp(EPIPE);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            return hungUp(errno);
        }
#ifdef TCP_QUICKACK
        // Acknowledge at once: a server that holds its next answers until its last is
        // acknowledged (Nagle's rule) would otherwise wait for our delayed acknowledgement.
        const int quick = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_QUICKACK, &quick, sizeof quick);
#endif
        if (said.size() > 512) said.clear();
        out = session_->receive(buffer, static_cast<std::size_t>(n), &said);
    }
}

void NetworkLine::close() {
    if (fd_ >= 0) {
        // Say we are done, and give the server a moment to end its side too, so that its port is
        // free for the next session and nothing we sent is cut off by a reset.
        ::shutdown(fd_, SHUT_WR);
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kCloseWaitMs);
        for (;;) {
            pollfd pfd{fd_, POLLIN, 0};
            const int ready = ::poll(&pfd, 1, msLeft(deadline));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) break;
            std::uint8_t buffer[512];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                break;
            }
        }
        closeDescriptor();
    }
    open_ = false;
    broken_.clear();
    session_.reset();
}

SerialResult NetworkLine::write(const std::uint8_t* data, std::size_t size) {
    if (!open_) return {SerialError::NotOpen, QStringLiteral("port is not open")};
    // Answers to what the server sent meanwhile go first; a server that hung up is found here.
    std::vector<std::uint8_t> bytes;
    if (!broken_.isEmpty() || !drainInput(bytes)) return {SerialError::WriteFailed, broken_};

    if (session_) {
        const std::vector<std::uint8_t> encoded = session_->encode(data, size);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    } else {
        bytes.insert(bytes.end(), data, data + size);
    }
    const Sent sent = sendBefore(
        fd_, bytes, Clock::now() + std::chrono::milliseconds(SerialPort::kWriteTimeoutMs));
    if (sent.error != 0) {
        markBroken(errorText(sent.error));
        return {SerialError::WriteFailed, broken_};
    }
    if (sent.timed_out) {
        SerialResult timeout{SerialError::Timeout, QStringLiteral("write timed out")};
        if (sent.count > 0) {
            // Part of the frame is in the stream and cannot be taken back; sent on later it
            // would run into the next frame. A reset drops the connection with everything
            // still queued in it.
            const linger abort_now{1, 0};
            ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort_now, sizeof abort_now);
            markBroken(QStringLiteral("the connection was dropped after a write timed out"));
            timeout.dropped_queued = true;
        }
        return timeout;
    }
    return {};
}

bool NetworkLine::drainInput(std::vector<std::uint8_t>& answers) {
    std::uint8_t buffer[512];
    for (;;) {
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            if (session_) {
                const std::vector<std::uint8_t> more =
                    session_->receive(buffer, static_cast<std::size_t>(n));
                answers.insert(answers.end(), more.begin(), more.end());
            }
            continue;
        }
        if (n == 0) {
            markBroken(errorText(EPIPE));
            return false;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
        markBroken(errorText(errno));
        return false;
    }
}

void NetworkLine::markBroken(const QString& detail) {
    broken_ = detail;
    // Nothing more can go through it; let it go now rather than at Close.
    closeDescriptor();
}

void NetworkLine::closeDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace platform
