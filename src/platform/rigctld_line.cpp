// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rigctld_line.h"

#include <sys/socket.h>

#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <optional>

#include "platform/network_line.h"
#include "platform/rigctld_reply.h"
#include "platform/tcp_connection.h"

namespace platform {
namespace {

using posix::Clock;

// Sends frames to a radio through a rigctld server over TCP, one command and one whole answer at a
// time. Opening connects, then runs two check commands before the line counts as open. Both the
// checks and later writes go through one exchange routine, which reports how the conversation
// ended, and the callers turn that into a LineResult. A write that ends without a proper answer
// marks the session broken, and it stays so until the line is closed and opened again.
QString reportText(int code) {
    return QCoreApplication::translate("Line", "rigctld answered RPRT %1 (%2)")
        .arg(code)
        .arg(QString::fromStdString(rigctldErrorText(code)));
}

// Quotes what the server said only when serverWords finds something to show, so the message never
// has empty quotation marks.
QString notRigctldText(const std::string& said) {
    const QString words = serverWords(said);
    if (words.isEmpty()) return QCoreApplication::translate("Line", "the server is not rigctld");
    return QCoreApplication::translate("Line", "the server is not rigctld (it said \"%1\")")
        .arg(words);
}

}  // namespace

RigctldLine::RigctldLine() = default;

RigctldLine::~RigctldLine() { RigctldLine::close(); }

LineResult RigctldLine::open(const QString& name, std::int32_t baud_rate) {
    if (open_)
        return {LineError::OpenFailed, QCoreApplication::translate("Line", "port is already open")};
    const std::optional<NetworkAddress> where = parseNetworkName(name);
    if (!where || where->kind != NetworkAddress::Kind::Rigctld) {
        return {LineError::OpenFailed,
                QCoreApplication::translate("Line", "give rigctld as rigctld://HOST[:PORT]")};
    }
    // One deadline covers the connection and both checks: if connecting takes 300 ms, the checks
    // share kOpenTimeoutMs less 300 ms.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kOpenTimeoutMs);
    TcpConnection connection = connectTcp(where->host, where->port, deadline, kOpenTimeoutMs);
    if (!connection.fd) return connection.failure;
    fd_ = std::move(connection.fd);

    RigctldReplyReader state("dump_state");
    LineResult failure = check(kRigctldCheckCommand, state, deadline);
    if (failure.ok()) {
        RigctldReplyReader access("get_powerstat");
        failure = check(kRigctldAccessCommand, access, deadline);
        // An answer with code 0 can still report the radio as off, so the values are looked at
        // too. Testing failure.ok() first keeps an earlier failure from being replaced.
        for (const std::string& value : access.values()) {
            if (failure.ok() && value == "Power Status: 0") {
                failure = {
                    LineError::OpenFailed,
                    QCoreApplication::translate("Line", "rigctld has the radio switched off")};
            }
        }
    }
    // open_ is still false here, so giving up the descriptor is enough to leave the line closed
    // and ready for another open().
    if (!failure.ok()) {
        fd_.reset();
        return failure;
    }
    open_ = true;
    name_ = name;
    // The baud rate is only remembered; nothing in this function sends it to the server.
    baud_rate_ = baud_rate;
    broken_.clear();
    return {};
}

LineResult RigctldLine::check(const std::string& command, RigctldReplyReader& reader,
                              Clock::time_point deadline) {
    int error = 0;
    switch (exchange(command, reader, deadline, &error)) {
        case Outcome::Answered:
            if (reader.code() != 0) return {LineError::OpenFailed, reportText(reader.code())};
            return {};
        case Outcome::NotRigctld:
            return {LineError::OpenFailed, notRigctldText(reader.said())};
        case Outcome::TimedOut:
            // Something that talks but never ends an answer the way rigctld does.
            return {LineError::OpenFailed, reader.said().empty() ? noAnswerText(kOpenTimeoutMs)
                                                                 : notRigctldText(reader.said())};
        case Outcome::Failed:
            break;
    }
    // A server that said something and then hung up (EPIPE) is quoted as not being rigctld. Other
    // errors, or a hang-up without a word, give the system's error text.
    return {LineError::OpenFailed, reader.said().empty() || error != EPIPE
                                       ? errorText(error)
                                       : notRigctldText(reader.said())};
}

// Clearing broken_ along with open_ ends a broken session. name_ and baud_rate_ keep their last
// values.
void RigctldLine::close() {
    fd_.reset();
    open_ = false;
    broken_.clear();
}

LineResult RigctldLine::write(const std::uint8_t* data, std::size_t size) {
    if (!open_)
        return {LineError::NotOpen, QCoreApplication::translate("Line", "port is not open")};
    // A broken session has no descriptor left, so later writes repeat the first failure's text
    // without reaching exchange().
    if (!broken_.isEmpty()) return {LineError::WriteFailed, broken_};

    RigctldReplyReader reader("send_cmd_rx");
    int error = 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
    switch (exchange(rigctldSendCommand(data, size), reader, deadline, &error)) {
        case Outcome::Answered:
            // A nonzero code is still a complete answer, so the stream stays in step and the next
            // write may use the same session.
            if (reader.code() != 0) return {LineError::WriteFailed, reportText(reader.code())};
            return {};
        case Outcome::NotRigctld:
            markBroken(notRigctldText(reader.said()));
            return {LineError::WriteFailed, broken_};
        case Outcome::TimedOut: {
            // rigctld may still run the frame once its lock is free, and its late answer would
            // be taken for the next one's: this session is over.
            markBroken(QCoreApplication::translate("Line", "rigctld did not answer within %1 ms")
                           .arg(kWriteTimeoutMs));
            return {LineError::Timeout, broken_};
        }
        case Outcome::Failed:
            markBroken(errorText(error));
            return {LineError::WriteFailed, broken_};
    }
    return {};
}

// Reads what is already waiting, sends the command, then reads until the reader has a verdict or
// the deadline passes. *error is set only when the outcome is Failed.
RigctldLine::Outcome RigctldLine::exchange(const std::string& command, RigctldReplyReader& reader,
                                           Clock::time_point deadline, int* error) {
    // Nothing should be waiting: every answer is read whole. What is there is a server that hung
    // up or talks unasked (another protocol's greeting), and is read as part of the answer.
    char buffer[4096];
    for (;;) {
        // MSG_DONTWAIT makes recv fail with EAGAIN or EWOULDBLOCK once nothing is waiting, which
        // is the normal way out of this loop.
        const ssize_t n = ::recv(fd_.get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            if (reader.feed(buffer, static_cast<std::size_t>(n)) ==
                RigctldReplyReader::State::NotRigctld) {
                return Outcome::NotRigctld;
            }
            continue;
        }
        // recv returns 0 when the peer has closed its side, and sets no errno. EPIPE is reported
        // instead, the value check() looks for.
        if (n == 0) {
            *error = EPIPE;
            return Outcome::Failed;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        *error = errno;
        return Outcome::Failed;
    }
    const Sent sent = sendBefore(fd_.get(), reinterpret_cast<const std::uint8_t*>(command.data()),
                                 command.size(), deadline);
    if (sent.error != 0) {
        *error = sent.error;
        return Outcome::Failed;
    }
    if (sent.timed_out) return Outcome::TimedOut;
    // The deadline is a fixed point in time, so an answer arriving in small pieces does not extend
    // the wait.
    for (;;) {
        const Received got = receiveBefore(fd_.get(), buffer, sizeof buffer, deadline);
        if (got.timed_out) return Outcome::TimedOut;
        if (got.error != 0) {
            *error = got.error;
            return Outcome::Failed;
        }
        switch (reader.feed(buffer, got.count)) {
            case RigctldReplyReader::State::Done:
                return Outcome::Answered;
            case RigctldReplyReader::State::NotRigctld:
                return Outcome::NotRigctld;
            // This break leaves only the switch; the loop goes on to receive more.
            case RigctldReplyReader::State::Incomplete:
                break;
        }
    }
}

// Leaves open_ true, so write() reports this detail and not that the port is not open. The detail
// must not be empty, since write() knows a broken session by its text.
void RigctldLine::markBroken(const QString& detail) {
    broken_ = detail;
    fd_.reset();
}

}  // namespace platform
