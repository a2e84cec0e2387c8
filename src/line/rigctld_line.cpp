// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/rigctld_line.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <optional>

#include "line/network_line.h"
#include "protocols/rigctld_reply.h"
#include "transport/tcp_connection.h"

namespace platform {
namespace {

QString reportText(int code) {
    return QCoreApplication::translate("Line", "rigctld answered RPRT %1 (%2)")
        .arg(code)
        .arg(QString::fromStdString(rigctldErrorText(code)));
}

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
    if (const auto refused = refuseOpen()) return *refused;
    const std::optional<NetworkAddress> where = parseNetworkName(name);
    if (!where || where->kind != NetworkAddress::Kind::Rigctld) {
        return {LineError::OpenFailed,
                QCoreApplication::translate("Line", "give rigctld as rigctld://HOST[:PORT]")};
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kOpenTimeoutMs);
    const LineResult connected =
        connection_.connect(where->host, where->port, deadline, kOpenTimeoutMs);
    if (!connected.ok()) return connected;
    unasked_.clear();

    RigctldReplyReader state("dump_state");
    LineResult failure = check(kRigctldCheckCommand, state, deadline);
    if (!failure.ok() && state.said().empty() && !unasked_.empty()) {
        // The server spoke before it was asked, as rigctld never does: its own greeting says
        // best what it is.
        failure = {LineError::OpenFailed, notRigctldText(unasked_)};
    }
    if (failure.ok()) {
        RigctldReplyReader access("get_powerstat");
        failure = check(kRigctldAccessCommand, access, deadline);
        for (const std::string& value : access.values()) {
            if (failure.ok() && value == "Power Status: 0") {
                failure = {
                    LineError::OpenFailed,
                    QCoreApplication::translate("Line", "rigctld has the radio switched off")};
            }
        }
    }
    if (!failure.ok()) {
        // Ends the connection with a reset instead of an orderly close, so that nothing still
        // queued in it leaves later.
        connection_.abort();
        return failure;
    }
    opened(name, baud_rate);
    return {};
}

LineResult RigctldLine::check(const std::string& command, RigctldReplyReader& reader,
                              Clock::time_point deadline) {
    std::error_code error;
    bool written = false;
    switch (exchange(command, reader, deadline, &error, &written)) {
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
    return {LineError::OpenFailed, reader.said().empty() || error != serverEndedError()
                                       ? errorText(error)
                                       : notRigctldText(reader.said())};
}

void RigctldLine::close() {
    // Every answer has been read whole, so an orderly close leaves nothing behind (a session
    // that failed was reset already); it returns at once, whatever the server still sends.
    connection_.close();
    closed();
}

LineResult RigctldLine::write(const std::uint8_t* data, std::size_t size) {
    if (const auto refused = refuseWrite()) return *refused;

    RigctldReplyReader reader("send_cmd_rx");
    std::error_code error;
    bool written = false;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
    const Outcome outcome =
        exchange(rigctldSendCommand(data, size), reader, deadline, &error, &written);
    LineResult result;
    switch (outcome) {
        case Outcome::Answered:
            if (reader.code() != 0) return {LineError::WriteFailed, reportText(reader.code())};
            return {};
        case Outcome::NotRigctld:
            markBroken(notRigctldText(reader.said().empty() ? unasked_ : reader.said()));
            result = {LineError::WriteFailed, broken()};
            break;
        case Outcome::TimedOut:
            // Once the command is on the connection, rigctld may have read it already and run
            // it when its lock is free, whatever becomes of the connection; its late answer
            // would be taken for the next one's, so this session is over either way.
            markBroken(QCoreApplication::translate("Line", "rigctld did not answer within %1 ms")
                           .arg(kWriteTimeoutMs));
            result = {LineError::Timeout, broken()};
            break;
        case Outcome::Failed:
            markBroken(errorText(error));
            result = {LineError::WriteFailed, broken()};
            break;
    }
    result.may_still_arrive = written;
    return result;
}

RigctldLine::Outcome RigctldLine::exchange(const std::string& command, RigctldReplyReader& reader,
                                           Clock::time_point deadline, std::error_code* error,
                                           bool* written) {
    *written = false;
    const Outcome waiting = discardWaiting(error);
    if (waiting != Outcome::Answered) return waiting;
    const Sent sent = connection_.send(reinterpret_cast<const std::uint8_t*>(command.data()),
                                       command.size(), deadline);
    *written = sent.count > 0;
    if (sent.error) {
        *error = sent.error;
        return Outcome::Failed;
    }
    if (sent.timed_out) return Outcome::TimedOut;
    char buffer[4096];
    for (;;) {
        const Received got = connection_.receive(buffer, sizeof buffer, deadline);
        if (got.timed_out) return Outcome::TimedOut;
        if (got.error) {
            *error = got.error;
            return Outcome::Failed;
        }
        // What comes after the answer's end in the same read is dropped with the buffer: no
        // answer of ours is left in it.
        switch (reader.feed(buffer, got.count)) {
            case RigctldReplyReader::State::Done:
                return Outcome::Answered;
            case RigctldReplyReader::State::NotRigctld:
                return Outcome::NotRigctld;
            case RigctldReplyReader::State::Incomplete:
                break;
        }
    }
}

RigctldLine::Outcome RigctldLine::discardWaiting(std::error_code* error) {
    // Nothing should be waiting: every answer of ours is read whole. What is there came
    // unasked or is left over (a stray line, another protocol's greeting) and would be taken for
    // the answer to what is sent next; it is dropped, its start kept for the open's texts. A
    // server that keeps sending is not drained for ever: past an answer's most it is not rigctld.
    char buffer[4096];
    std::size_t dropped = 0;
    while (dropped <= RigctldReplyReader::kMaxAnswerBytes) {
        const Received got = connection_.receiveWaiting(buffer, sizeof buffer);
        if (got.error) {
            *error = got.error;
            return Outcome::Failed;
        }
        if (got.count == 0) return Outcome::Answered;
        if (unasked_.size() < kUnaskedBytes) {
            unasked_.append(buffer, std::min(got.count, kUnaskedBytes - unasked_.size()));
        }
        dropped += got.count;
    }
    return Outcome::NotRigctld;
}

}  // namespace platform
