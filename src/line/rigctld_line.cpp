// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/rigctld_line.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "cat/commands.h"
#include "line/network_line.h"
#include "line/vfo_settling.h"
#include "line_trace.h"
#include "protocols/rigctld_reply.h"
#include "transport/long_wait.h"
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

// Whether the radio may have taken the frame that rigctld answered with `code`: every error but
// those rigctld gives before it writes anything (a command it cannot parse, a refusal of access,
// a radio switched off, ...) and the radio's own refusal.
bool rigctldMayHaveWritten(int code) {
    switch (-std::abs(code)) {
        case -1:   // invalid parameter
        case -2:   // invalid configuration
        case -3:   // out of memory
        case -4:   // not implemented
        case -9:   // rejected by the radio
        case -11:  // not available
        case -12:  // no such target
        case -15:  // invalid argument
        case -16:  // invalid VFO
        case -17:  // out of range
        case -18:  // deprecated
        case -19:  // security
        case -20:  // the radio is off
            return false;
        default:
            return true;
    }
}

// The VFO rigctld named in its answer to kRigctldVfoCommand ("VFOA"); empty for none.
std::string vfoNamed(const RigctldReplyReader& answer) {
    static constexpr std::string_view kName = "VFO: ";
    for (const std::string& value : answer.values()) {
        if (value.rfind(kName, 0) == 0) return value.substr(kName.size());
    }
    return {};
}

}  // namespace

std::unique_ptr<Line> makeRigctldLine(const NetworkAddress& address) {
    return std::make_unique<RigctldLine>(address);
}

RigctldLine::RigctldLine(NetworkAddress address)
    : host_(std::move(address.host)), port_(address.port) {}

RigctldLine::~RigctldLine() { RigctldLine::close(); }

LineResult RigctldLine::open(const QString& name, std::int32_t baud_rate) {
    if (const auto refused = refuseOpen()) return *refused;
    const LineResult started = startSession(kOpenTimeoutMs);
    if (!started.ok()) return started;
    opened(name, baud_rate);
    return {};
}

LineResult RigctldLine::startSession(int timeout_ms) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    const LineResult connected = connection_.connect(host_, port_, deadline, timeout_ms);
    if (!connected.ok()) return connected;
    unasked_.clear();

    RigctldReplyReader state("dump_state");
    LineResult failure = check(kRigctldCheckCommand, state, deadline, timeout_ms);
    if (!failure.ok() && state.said().empty() && !unasked_.empty()) {
        // The server spoke before it was asked, as rigctld never does: its own greeting says
        // best what it is.
        failure = {LineError::OpenFailed, notRigctldText(unasked_)};
    }
    if (failure.ok()) {
        RigctldReplyReader access("get_powerstat");
        failure = check(kRigctldAccessCommand, access, deadline, timeout_ms);
        for (const std::string& value : access.values()) {
            if (failure.ok() && value == "Power Status: 0") {
                failure = {
                    LineError::OpenFailed,
                    QCoreApplication::translate("Line", "rigctld has the radio switched off")};
            }
        }
    }
    expected_vfo_.clear();
    vfo_stale_until_ = {};
    vfo_waits_given_up_ = 0;
    if (failure.ok()) {
        // The VFO the first frame is to find the radio on. Learned here rather than at the first
        // frame, which would take another client's VFO B for it; a rigctld that cannot say
        // (its radio has no VFO to name) leaves the frames unchecked.
        // Asked until the VFO the radio rests on shows, as another client may have it on the
        // other VFO for a moment right now.
        VfoSettling settling(
            std::min(deadline, Clock::now() + std::chrono::milliseconds(kVfoWaitMs)));
        for (bool first = true;; first = false) {
            if (!first)
                LongWait::sleepUntil(Clock::now() + std::chrono::milliseconds(kVfoAskEveryMs));
            RigctldReplyReader vfo("get_vfo");
            failure = check(kRigctldVfoCommand, vfo, deadline, timeout_ms, true);
            if (!failure.ok()) break;
            const std::string named = vfo.code() == 0 ? vfoNamed(vfo) : std::string();
            // A rigctld that cannot say (its radio has no VFO to name) is not asked again.
            if (settling.take(named, Clock::now()) || named.empty()) {
                expected_vfo_ = settling.vfo();
                break;
            }
        }
    }
    if (!failure.ok()) {
        // Ends the connection with a reset instead of an orderly close, so that nothing still
        // queued in it leaves later.
        connection_.abort();
    }
    return failure;
}

LineResult RigctldLine::check(const std::string& command, RigctldReplyReader& reader,
                              Clock::time_point deadline, int timeout_ms, bool refusal_ok) {
    std::error_code error;
    bool written = false;
    switch (exchange(command, reader, deadline, &error, &written)) {
        case Outcome::Answered:
            if (reader.code() != 0 && !refusal_ok) {
                return {LineError::OpenFailed, reportText(reader.code())};
            }
            return {};
        case Outcome::NotRigctld:
            return {LineError::OpenFailed, notRigctldText(reader.said())};
        case Outcome::TimedOut:
            // Something that talks but never ends an answer the way rigctld does.
            return {LineError::OpenFailed, reader.said().empty() ? noAnswerText(timeout_ms)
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
    if (lost()) {
        // rigctld keeps nothing of a session: once it is back, a new one is as good as the old.
        // Until then each press says why now, and nothing of its frame goes out.
        const LineResult started = startSession(kWriteTimeoutMs);
        if (!started.ok()) {
            markLost(started.detail);
            LineResult failed{LineError::WriteFailed, started.detail};
            failed.recovers = true;
            return failed;
        }
        restored();
    }

    for (bool again = true;; again = false) {
        RigctldReplyReader reader("send_cmd_rx");
        std::error_code error;
        bool written = false;
        const LineResult result = writeInSession(data, size, reader, &error, &written);
        // A session that ended while the line sat idle (rigctld ended in order, or restarted)
        // shows only now, before any of the frame went to it: a new one takes the frame at once,
        // where rigctld is back. Where it is not, the press says what it found first; a rigctld
        // that does not answer, or a server that is no rigctld, is not asked again.
        const bool connection_ended = lost() && error && result.error == LineError::WriteFailed;
        if (result.ok() || written || !connection_ended || !again) return result;
        if (!startSession(kWriteTimeoutMs).ok()) return result;
        restored();
    }
}

LineResult RigctldLine::writeInSession(const std::uint8_t* data, std::size_t size,
                                       RigctldReplyReader& reader, std::error_code* error_out,
                                       bool* written_out) {
    std::error_code& error = *error_out;
    bool& written = *written_out;
    Outcome outcome = awaitVfoInUse(&error);
    if (outcome == Outcome::Answered) {
        const Clock::time_point deadline =
            Clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
        outcome = exchange(rigctldSendCommand(data, size), reader, deadline, &error, &written);
    } else if (outcome == Outcome::TimedOut) {
        // rigctld did not say which VFO in time: the frame never went, and a late answer to
        // the question is all that can follow, so a new session does.
        markLost(QCoreApplication::translate("Line", "rigctld did not answer within %1 ms")
                     .arg(kWriteTimeoutMs));
        LineResult late{LineError::Timeout, broken()};
        late.recovers = true;
        return late;
    }
    LineResult result;
    switch (outcome) {
        case Outcome::Answered:
            if (reader.code() == 0) {
                // rigctld goes on naming the VFO from before the panel's own VFO A/B for a while.
                if (size > 0 && data[size - 1] == cat::kOpToggleVfo) {
                    expected_vfo_.clear();
                    vfo_stale_until_ = Clock::now() + std::chrono::milliseconds(kVfoStaleMs);
                }
                return {};
            }
            // The session goes on; the radio may have had the frame unless rigctld refused it
            // before writing.
            result = {LineError::WriteFailed, reportText(reader.code())};
            result.may_still_arrive = rigctldMayHaveWritten(reader.code());
            result.recovers = true;
            return result;
        case Outcome::NotRigctld:
            markLost(notRigctldText(reader.said().empty() ? unasked_ : reader.said()));
            result = {LineError::WriteFailed, broken()};
            result.recovers = true;
            break;
        case Outcome::TimedOut:
            // Once the command is on the connection, rigctld may have read it already and run
            // it when its lock is free, whatever becomes of the connection; its late answer
            // would be taken for the next one's, and a new session's frame could overtake it,
            // so the line is given up until Close and Open.
            markBroken(QCoreApplication::translate("Line", "rigctld did not answer within %1 ms")
                           .arg(kWriteTimeoutMs));
            result = {LineError::Timeout, broken()};
            break;
        case Outcome::Failed:
            // rigctld went away (killed, restarted, its computer gone): what it had read died
            // with it, so the next press may start a new session.
            markLost(errorText(error));
            result = {LineError::WriteFailed, broken()};
            result.recovers = true;
            break;
    }
    result.may_still_arrive = written;
    return result;
}

RigctldLine::Outcome RigctldLine::awaitVfoInUse(std::error_code* error) {
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(kVfoWaitMs);
    for (;;) {
        std::string vfo;
        const Outcome asked = askVfo(&vfo, error);
        if (asked != Outcome::Answered || vfo.empty()) return asked;
        const Clock::time_point now = Clock::now();
        if (expected_vfo_.empty()) {
            // Learned once rigctld's answer can be trusted; until then the frame goes unchecked.
            vfo_waits_given_up_ = 0;
            if (now < vfo_stale_until_) return Outcome::Answered;
            return settleVfo(vfo, error);
        }
        if (vfo == expected_vfo_) {
            vfo_waits_given_up_ = 0;
            return Outcome::Answered;
        }
        if (now >= until) {
            // Not back within the wait. Twice in a row, at two frames, and the radio is on the
            // other VFO for good (the operator switched it at the radio, another program did,
            // or the other panel); once may be another client slow to come back (a loaded
            // machine), and taking its VFO for the one in use would let the next frames through
            // on it whenever it goes there again.
            if (++vfo_waits_given_up_ >= kVfoWaitsForAChange) {
                expected_vfo_ = vfo;
                vfo_waits_given_up_ = 0;
            }
            return Outcome::Answered;
        }
        LongWait::sleepUntil(Clock::now() + std::chrono::milliseconds(kVfoAskEveryMs));
    }
}

RigctldLine::Outcome RigctldLine::settleVfo(const std::string& first, std::error_code* error) {
    VfoSettling settling(Clock::now() + std::chrono::milliseconds(kVfoWaitMs));
    for (std::string vfo = first; !settling.take(vfo, Clock::now());) {
        LongWait::sleepUntil(Clock::now() + std::chrono::milliseconds(kVfoAskEveryMs));
        const Outcome asked = askVfo(&vfo, error);
        if (asked != Outcome::Answered) return asked;
    }
    expected_vfo_ = settling.vfo();
    return Outcome::Answered;
}

RigctldLine::Outcome RigctldLine::askVfo(std::string* vfo, std::error_code* error) {
    RigctldReplyReader reader("get_vfo");
    bool written = false;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
    const Outcome asked = exchange(kRigctldVfoCommand, reader, deadline, error, &written);
    if (asked == Outcome::Answered && reader.code() == 0) *vfo = vfoNamed(reader);
    return asked;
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
                qCDebug(trace::line).noquote() << rigctldTraceText(command, reader);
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
