// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/flrig_line.h"

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "cat/radio.h"
#include "line/network_line.h"
#include "line_trace.h"
#include "transport/tcp_connection.h"

namespace platform {
namespace {

QString notFlrigText(const std::string& said) {
    const QString words = serverWords(said);
    if (words.isEmpty()) return QCoreApplication::translate("Line", "the server is not flrig");
    return QCoreApplication::translate("Line", "the server is not flrig (it said \"%1\")")
        .arg(words);
}

QString noRadioText() {
    return QCoreApplication::translate("Line", "flrig has no radio connected");
}

// What flrig 2 names as its transceiver until one is chosen; it then answers every frame with
// OK and sends it nowhere.
constexpr std::string_view kNoTransceiver = "NONE";

// How flrig begins its answer to rig.cat_string when the radio sent nothing back.
constexpr std::string_view kNoResponse = "No response";

}  // namespace

std::unique_ptr<Line> makeFlrigLine(const NetworkAddress& address) {
    return std::make_unique<FlrigLine>(address);
}

FlrigLine::FlrigLine(NetworkAddress address)
    : host_(std::move(address.host)), port_(address.port) {}

FlrigLine::~FlrigLine() { FlrigLine::close(); }

LineResult FlrigLine::open(const QString& name, std::int32_t baud_rate) {
    if (const auto refused = refuseOpen()) return *refused;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kOpenTimeoutMs);

    // What became of a call of the open's, in its words; none when flrig answered.
    const auto failed = [](const Call& c) -> std::optional<LineResult> {
        switch (c.outcome) {
            case Call::Outcome::Failed:
                return LineResult{c.failure.error == LineError::NotFound ? LineError::NotFound
                                                                         : LineError::OpenFailed,
                                  c.failure.detail};
            case Call::Outcome::TimedOut:
                return LineResult{LineError::OpenFailed, c.response.said().empty()
                                                             ? noAnswerText(kOpenTimeoutMs)
                                                             : notFlrigText(c.response.said())};
            case Call::Outcome::NotHttp:
                return LineResult{LineError::OpenFailed, notFlrigText(c.response.said())};
            case Call::Outcome::Answered:
                break;
        }
        return std::nullopt;
    };
    // Neither call reaches the radio: flrig answers both from what it knows.
    const auto check = [&](const char* method) -> LineResult {
        Call c = call(method, std::nullopt, deadline, kOpenTimeoutMs);
        if (const auto failure = failed(c)) return *failure;
        if (c.response.status() != 200 || c.answer.kind != XmlRpcAnswer::Kind::Value ||
            c.answer.value.type != XmlRpcValue::Type::String) {
            return {LineError::OpenFailed,
                    c.response.status() != 200
                        ? notFlrigText(c.response.statusLine())
                        : QCoreApplication::translate("Line", "the server is not flrig")};
        }
        if (std::string(method) == "rig.get_xcvr") {
            if (c.answer.value.text.empty()) return {LineError::OpenFailed, noRadioText()};
            if (c.answer.value.text == kNoTransceiver) {
                return {LineError::OpenFailed,
                        QCoreApplication::translate("Line", "flrig has no transceiver configured")};
            }
        }
        return {};
    };
    for (const char* method : {"main.get_version", "rig.get_xcvr"}) {
        const LineResult checked = check(method);
        if (!checked.ok()) return checked;
    }
    // Whether the radio behind flrig answers: flrig passes a read of frequency and mode on and
    // gives back the radio's answer, or "No response" where none came (the radio switched off,
    // its cable out; flrig 1.4.7 and 2.0 alike). A read changes nothing at the radio, and every
    // FT-857 and FT-817 answers it.
    const std::uint8_t read[] = {0x00, 0x00, 0x00, 0x00, cat::kOpReadFrequencyMode};
    const Call probe =
        call("rig.cat_string", flrigHexFrame(read, sizeof read), deadline, kOpenTimeoutMs);
    if (const auto failure = failed(probe)) return *failure;
    if (probe.answer.kind == XmlRpcAnswer::Kind::Value &&
        probe.answer.value.type == XmlRpcValue::Type::String &&
        probe.answer.value.text.rfind(kNoResponse, 0) == 0) {
        return {LineError::OpenFailed,
                QCoreApplication::translate("Line", "the radio behind flrig does not answer")};
    }
    // A fault (an flrig without the call) means the read never went to the radio.
    read_at_open_ = probe.answer.kind == XmlRpcAnswer::Kind::Value;
    opened(name, baud_rate);
    LineResult done;
    // flrig answers OK to every frame once it has written it to its port, also when the radio
    // there has gone (flrig 1.4.7 and 2.0 measured). Only a read, which the radio answers, tells
    // a lost radio, and flrig 1.4.7 takes 523 ms for one (it waits out its time-out): longer
    // than a press may hold the window, so Open asks and presses do not.
    done.note = QCoreApplication::translate(
        "Line",
        "flrig passes each command on to the radio, but cannot tell whether the radio took it: "
        "with the radio gone (switched off, its cable out) presses still count as sent");
    return done;
}

std::optional<std::uint8_t> FlrigLine::frameAtOpen() const {
    if (!read_at_open_) return std::nullopt;
    return cat::kOpReadFrequencyMode;
}

void FlrigLine::close() {
    connection_.close();
    closed();
}

LineResult FlrigLine::write(const std::uint8_t* data, std::size_t size) {
    if (const auto refused = refuseWrite()) return *refused;
    // Every call has a connection of its own and flrig keeps nothing between calls: after flrig
    // went away, this call is the new session.
    if (lost()) restored();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
    Call c = call("rig.cat_priority", flrigHexFrame(data, size), deadline, kWriteTimeoutMs);
    LineResult result;
    result.recovers = true;
    switch (c.outcome) {
        case Call::Outcome::Failed:
            // A connection that did not come up in time is flrig not answering, in ms here.
            if (c.failure.detail != noAnswerText(kWriteTimeoutMs)) {
                markLost(c.failure.detail);
                result.error = LineError::WriteFailed;
                result.detail = broken();
                break;
            }
            [[fallthrough]];
        case Call::Outcome::TimedOut:
            // flrig may still write the frame once it goes on; a new call's frame could overtake
            // it, so the line is given up until Close and Open.
            markBroken(QCoreApplication::translate("Line", "flrig did not answer within %1 ms")
                           .arg(kWriteTimeoutMs));
            result = {LineError::Timeout, broken()};
            break;
        case Call::Outcome::NotHttp:
            markLost(notFlrigText(c.response.said()));
            result.error = LineError::WriteFailed;
            result.detail = broken();
            break;
        case Call::Outcome::Answered: {
            const XmlRpcAnswer& answer = c.answer;
            if (answer.kind == XmlRpcAnswer::Kind::Value && answer.value.isString("OK")) return {};
            // flrig answers 0, and a refusal is a fault, without writing the frame.
            if (answer.kind == XmlRpcAnswer::Kind::Value &&
                answer.value.type == XmlRpcValue::Type::Integer && answer.value.integer == 0) {
                result.error = LineError::WriteFailed;
                result.detail = noRadioText();
                return result;
            }
            if (answer.kind == XmlRpcAnswer::Kind::Fault) {
                result.error = LineError::WriteFailed;
                result.detail = QCoreApplication::translate("Line", "flrig refused the frame (%1)")
                                    .arg(serverWords(answer.fault_text));
                return result;
            }
            result.error = LineError::WriteFailed;
            result.detail =
                QCoreApplication::translate("Line", "flrig answered the frame with something else");
            break;
        }
    }
    // flrig may have the frame once the whole call reached it.
    if (c.request_sent) result.may_still_arrive = true;
    return result;
}

LineResult FlrigLine::reconnect(Clock::time_point deadline, int timeout_ms) {
    return connection_.connect(host_, port_, deadline, timeout_ms);
}

FlrigLine::Call FlrigLine::call(const std::string& method,
                                const std::optional<std::string>& parameter,
                                Clock::time_point deadline, int timeout_ms) {
    Call c;
    char buffer[4096];
    // A connection of its own for each call, ended with a reset once the answer is in (or the
    // call failed): flrig's server closes its side after each answer too, and whichever side
    // closes first keeps the connection's remains for a minute (TIME_WAIT); on flrig's side they
    // would keep a restarted flrig from taking its port again. Nothing is lost by the reset: the
    // whole answer has been read.
    connection_.close();
    const LineResult connected = reconnect(deadline, timeout_ms);
    if (!connected.ok()) {
        c.failure = connected;
        return c;
    }
    struct ResetAfter {
        TcpConnection& connection;
        ~ResetAfter() { connection.abort(); }
    } reset_after{connection_};
    const std::string request = xmlrpcRequest(host_.toStdString(), method, parameter);
    const Sent sent = connection_.send(reinterpret_cast<const std::uint8_t*>(request.data()),
                                       request.size(), deadline);
    if (sent.error) {
        c.failure = {LineError::WriteFailed, errorText(sent.error)};
        return c;
    }
    if (sent.timed_out) {
        c.outcome = Call::Outcome::TimedOut;
        return c;
    }
    c.request_sent = true;
    for (;;) {
        const Received got = connection_.receive(buffer, sizeof buffer, deadline);
        if (got.timed_out) {
            c.outcome = Call::Outcome::TimedOut;
            return c;
        }
        if (got.error) {
            // A server that hung up after saying something is not flrig.
            c.failure = {LineError::WriteFailed,
                         got.error != serverEndedError() || c.response.said().empty()
                             ? errorText(got.error)
                             : notFlrigText(c.response.said())};
            return c;
        }
        switch (c.response.feed(buffer, got.count)) {
            case HttpResponseReader::State::Incomplete:
                // A server that keeps sending, however slowly, is still held to the deadline.
                if (Clock::now() >= deadline) {
                    c.outcome = Call::Outcome::TimedOut;
                    return c;
                }
                continue;
            case HttpResponseReader::State::NotHttp:
                c.outcome = Call::Outcome::NotHttp;
                return c;
            case HttpResponseReader::State::Done:
                break;
        }
        c.answer = readXmlRpcAnswer(c.response.body());
        qCDebug(trace::line).noquote() << flrigTraceText(method, parameter, c.response, c.answer);
        c.outcome = Call::Outcome::Answered;
        return c;
    }
}

}  // namespace platform
