// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/network_line.h"

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "line/control_lines.h"
#include "line_trace.h"
#include "protocols/rfc2217_session.h"
#include "transport/tcp_connection.h"

namespace platform {
namespace {

// The most one write or Close reads of what the server sent meanwhile: a server that keeps
// sending (a far line full of noise, a flood) cannot hold either past its own limit, and what is
// left waits in the kernel for the next write.
constexpr std::size_t kReadAheadLimitBytes = 64 * 1024;

QString noAnswerText() { return platform::noAnswerText(NetworkLine::kOpenTimeoutMs); }

QString refusalText(Rfc2217Session::Refusal refusal, std::uint32_t baud_rate) {
    switch (refusal) {
        case Rfc2217Session::Refusal::BaudRate:
            return QCoreApplication::translate("Line", "the server refused %1 baud").arg(baud_rate);
        case Rfc2217Session::Refusal::DataBits:
            return QCoreApplication::translate("Line", "the server refused 8 data bits");
        case Rfc2217Session::Refusal::Parity:
            return QCoreApplication::translate("Line", "the server refused no parity");
        case Rfc2217Session::Refusal::StopBits:
            return QCoreApplication::translate("Line", "the server refused 2 stop bits");
        case Rfc2217Session::Refusal::FlowControl:
            return QCoreApplication::translate("Line",
                                               "the server refused to switch flow control off");
        case Rfc2217Session::Refusal::NoPortControl:
        case Rfc2217Session::Refusal::None:
            break;
    }
    return QCoreApplication::translate("Line", "the server does not offer port control (RFC 2217)");
}

// An open that ends because the server hung up, in its words where it said why first, such as
// ser2net's "Port already in use".
LineResult hungUp(const std::error_code& error, const std::string& said) {
    const QString words = serverWords(said);
    const QString why = errorText(error);
    if (words.isEmpty() || !isHangUp(error)) return {LineError::OpenFailed, why};
    return {LineError::OpenFailed, QStringLiteral("%1 (%2)").arg(why, words)};
}

}  // namespace

std::unique_ptr<Line> makeNetworkLine(const NetworkAddress& address) {
    return std::make_unique<NetworkLine>(address);
}

NetworkLine::NetworkLine(NetworkAddress address) : address_(std::move(address)) {}

NetworkLine::~NetworkLine() { NetworkLine::close(); }

LineResult NetworkLine::open(const QString& name, std::int32_t baud_rate) {
    if (const auto refused = refuseOpen()) return *refused;
    if (baud_rate <= 0) {
        return {LineError::SettingsRefused,
                QCoreApplication::translate("Line", "the baud rate is not valid")};
    }

    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kOpenTimeoutMs);
    const LineResult connected =
        connection_.connect(address_.host, address_.port, deadline, kOpenTimeoutMs);
    if (!connected.ok()) return connected;

    if (address_.kind == NetworkAddress::Kind::Raw) {
        const LineResult refused = awaitRefusal(
            std::min(deadline, Clock::now() + std::chrono::milliseconds(kRefusalWaitMs)));
        if (!refused.ok()) {
            connection_.close();
            return refused;
        }
    }
    if (address_.kind == NetworkAddress::Kind::Rfc2217) {
        // DTR and RTS as asked for (off unless asked), at the far port as on a local one.
        session_ =
            std::make_unique<Rfc2217Session>(static_cast<std::uint32_t>(baud_rate), controlLines());
        const LineResult negotiated = negotiate(deadline);
        if (!negotiated.ok()) {
            connection_.close();
            session_.reset();
            return negotiated;
        }
        qCDebug(trace::line).noquote() << rfc2217TraceText(*session_);
        // A first mark, so that the server has shown whether it answers them by the first
        // press; its answer is read with whatever comes before that press.
        const std::vector<std::uint8_t> mark = session_->mark();
        connection_.send(mark.data(), mark.size(), deadline);
    }
    opened(name, baud_rate);
    server_marks_ = false;
    pending_answers_.clear();
    return {};
}

LineResult NetworkLine::awaitRefusal(Clock::time_point until) {
    std::string said;  // what the server or the far line wrote meanwhile
    for (;;) {
        std::uint8_t buffer[512];
        const Received got = connection_.receive(buffer, sizeof buffer, until);
        if (got.timed_out) return {};
        if (got.error) return hungUp(got.error, said);
        if (said.size() < 512) said.append(reinterpret_cast<const char*>(buffer), got.count);
    }
}

LineResult NetworkLine::negotiate(Clock::time_point deadline) {
    std::string said;  // what the far line or the server wrote meanwhile
    std::vector<std::uint8_t> out = session_->start();
    for (;;) {
        if (!out.empty()) {
            const Sent sent = connection_.send(out.data(), out.size(), deadline);
            if (sent.timed_out) return {LineError::OpenFailed, noAnswerText()};
            if (sent.error) return hungUp(sent.error, said);
            out.clear();
        }
        switch (session_->state()) {
            case Rfc2217Session::State::Ready:
                return {};
            case Rfc2217Session::State::Failed: {
                const auto refusal = session_->refusal();
                return {refusal == Rfc2217Session::Refusal::NoPortControl
                            ? LineError::OpenFailed
                            : LineError::SettingsRefused,
                        refusalText(refusal, session_->baudRate())};
            }
            case Rfc2217Session::State::Negotiating:
                break;
        }
        std::uint8_t buffer[512];
        const Received got = connection_.receive(buffer, sizeof buffer, deadline);
        if (got.timed_out) return {LineError::OpenFailed, noAnswerText()};
        if (got.error) return hungUp(got.error, said);
        // Acknowledge at once: a server that holds its next answers until its last is
        // acknowledged (Nagle's rule) would otherwise wait for our delayed acknowledgement.
        connection_.acknowledgeAtOnce();
        if (said.size() > 512) said.clear();
        out = session_->receive(buffer, got.count, &said);
    }
}

void NetworkLine::close() {
    if (connection_) {
        // Say we are done, and give the server a moment to end its side too, so that its port is
        // free for the next session. Everything written has been acknowledged already, so
        // nothing is cut off when the server does not end in time (stopped, or still sending).
        connection_.finishSending();
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kCloseWaitMs);
        for (std::size_t read = 0; read < kReadAheadLimitBytes;) {
            std::uint8_t buffer[4096];
            const Received got = connection_.receive(buffer, sizeof buffer, deadline);
            if (got.count == 0) break;
            read += got.count;
        }
        connection_.close();
    }
    closed();
    session_.reset();
}

LineResult NetworkLine::write(const std::uint8_t* data, std::size_t size) {
    if (const auto refused = refuseWrite()) return *refused;
    // Answers to what the server sent meanwhile go first; a server that hung up is found here.
    std::vector<std::uint8_t> bytes;
    if (!drainInput(bytes)) return {LineError::WriteFailed, broken()};

    if (session_) {
        const std::vector<std::uint8_t> encoded = session_->encode(data, size);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
        const std::vector<std::uint8_t> mark = session_->mark();
        bytes.insert(bytes.end(), mark.begin(), mark.end());
    } else {
        bytes.insert(bytes.end(), data, data + size);
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
    const Sent sent = connection_.send(bytes.data(), bytes.size(), deadline);
    if (sent.error) {
        markBroken(errorText(sent.error));
        // What the system took before the connection broke may have reached the server.
        LineResult failed{LineError::WriteFailed, broken()};
        failed.may_still_arrive = sent.count > 0;
        return failed;
    }
    // Sent means at the server: every byte acknowledged, not just handed to this machine's
    // kernel, which would go on sending it long after the write had been given up.
    if (!sent.timed_out) {
        const Delivery delivery = connection_.waitAcknowledged(deadline);
        if (delivery.acknowledged) {
            // A server that answers marks tells when it has read the frame itself: its computer
            // acknowledges what it takes even while the server program is stopped.
            if (!session_ || !server_marks_) return {};
            const Received marks = awaitMarks(deadline);
            if (!marks.timed_out && !marks.error) return {};
            // At the server's computer, not yet read by the server: dropping the connection
            // keeps the frames after it from following, but the server may still read this one.
            const bool broke = !marks.timed_out;
            markBroken(broke ? errorText(marks.error)
                             : QCoreApplication::translate(
                                   "Line", "the connection was dropped after a write timed out"));
            LineResult late{
                broke ? LineError::WriteFailed : LineError::Timeout,
                broke ? broken() : QCoreApplication::translate("Line", "write timed out")};
            late.may_still_arrive = true;
            return late;
        }
        if (delivery.error) {
            // Broken before the server acknowledged all of it: it may have taken the frame
            // whole and pass it on, the acknowledgement lost with the connection.
            markBroken(errorText(delivery.error));
            LineResult failed{LineError::WriteFailed, broken()};
            failed.may_still_arrive = true;
            return failed;
        }
    }
    // Not at the server in time. Whatever of the frame is still on its way is dropped with the
    // connection (markBroken resets it), so that it cannot reach the radio later, out of turn
    // and against the spacing; every write before this one had been acknowledged, so nothing
    // else is lost with it.
    markBroken(
        QCoreApplication::translate("Line", "the connection was dropped after a write timed out"));
    return {LineError::Timeout, QCoreApplication::translate("Line", "write timed out")};
}

Received NetworkLine::awaitMarks(Clock::time_point deadline) {
    while (session_->marksAnswered() < session_->marksAsked()) {
        std::uint8_t buffer[4096];
        const Received got = connection_.receive(buffer, sizeof buffer, deadline);
        if (got.timed_out || got.error) return got;
        const std::vector<std::uint8_t> more = session_->receive(buffer, got.count);
        pending_answers_.insert(pending_answers_.end(), more.begin(), more.end());
    }
    return {};
}

bool NetworkLine::drainInput(std::vector<std::uint8_t>& answers) {
    answers.swap(pending_answers_);
    pending_answers_.clear();
    std::uint8_t buffer[4096];
    // The radio's acknowledgements, for the trace only.
    std::string far_line;
    std::string* const traced = trace::line().isDebugEnabled() ? &far_line : nullptr;
    for (std::size_t read = 0; read < kReadAheadLimitBytes;) {
        const Received got = connection_.receiveWaiting(buffer, sizeof buffer);
        if (got.error) {
            markBroken(errorText(got.error));
            return false;
        }
        if (got.count == 0) break;
        read += got.count;
        if (session_) {
            const std::vector<std::uint8_t> more = session_->receive(buffer, got.count, traced);
            answers.insert(answers.end(), more.begin(), more.end());
        } else if (traced) {
            traced->append(reinterpret_cast<const char*>(buffer), got.count);
        }
    }
    if (!far_line.empty()) qCDebug(trace::line).noquote() << farLineTraceText(far_line);
    if (session_ && session_->marksAnswered() > 0) server_marks_ = true;
    return true;
}

}  // namespace platform
