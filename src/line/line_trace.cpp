// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_trace.h"

#include "cat/frame_words.h"
#include "protocols/http_response.h"
#include "protocols/rfc2217_session.h"
#include "protocols/rigctld_reply.h"
#include "protocols/xmlrpc_call.h"
#include "transport/tcp_connection.h"

namespace platform {
namespace {

// Builds the trace's texts from frames, results and servers' answers. The functions share no state
// and can be called in any order; each works only from what its caller hands it, so a reader,
// response or session must have finished its exchange before its text is made. Most words that
// came from a server go through serverWords first.
QString hex(const std::string& bytes) {
    return QString::fromStdString(
        cat::hex_bytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

const char* errorName(LineError error) {
    switch (error) {
        case LineError::None:
            return "ok";
        case LineError::AccessRefused:
            return "access refused";
        case LineError::NotFound:
            return "not found";
        case LineError::SettingsRefused:
            return "settings refused";
        case LineError::OpenFailed:
            return "open failed";
        case LineError::NotOpen:
            return "not open";
        case LineError::Timeout:
            return "time-out";
        case LineError::WriteFailed:
            return "write failed";
    }
    // Reached only by a value outside the cases above; with no default in the switch, compilers
    // can warn of an enumerator left out.
    return "?";
}

// Strings are quoted, so that an empty one still shows and "14" differs from the number 14.
// Booleans print as numbers, from the same field as integers; arrays and structs give just their
// size, which keeps the text short however large the answer is.
QString valueText(const XmlRpcValue& value) {
    switch (value.type) {
        case XmlRpcValue::Type::String:
            return QLatin1Char('"') + serverWords(value.text) + QLatin1Char('"');
        case XmlRpcValue::Type::Integer:
        case XmlRpcValue::Type::Boolean:
            return QString::number(value.integer);
        case XmlRpcValue::Type::Double:
            return QString::number(value.real);
        case XmlRpcValue::Type::Array:
            return QStringLiteral("an array of %1").arg(value.items.size());
        case XmlRpcValue::Type::Struct:
            return QStringLiteral("a struct of %1").arg(value.items.size());
        case XmlRpcValue::Type::Other:
            break;
    }
    return QString::fromStdString(value.text);
}

}  // namespace

QString frameTraceText(const std::uint8_t* data, std::size_t size) {
    return QString::fromStdString(cat::hex_bytes(data, size) + ' ' +
                                  cat::describe_frame(data, size));
}

QString turnTraceText(std::chrono::steady_clock::duration wait) {
    // The test comes before rounding: a wait of zero or less gives no text, while one of 0.04 ms
    // still prints, as 0.0.
    if (wait <= wait.zero()) return {};
    // Floating-point milliseconds keep the fraction an integer cast would cut off: 11460
    // microseconds print as 11.5 ms.
    const auto ms = std::chrono::duration_cast<std::chrono::duration<double, std::milli>>(wait);
    return QStringLiteral(" (waits %1 ms for its turn)").arg(ms.count(), 0, 'f', 1);
}

// Parts are added only where set, so a time-out that emptied the queue reads "time-out: write
// timed out; the frames queued before were dropped".
QString resultTraceText(const LineResult& result) {
    QString text = QLatin1String(errorName(result.error));
    if (!result.detail.isEmpty()) text += QLatin1String(": ") + result.detail;
    if (result.dropped_queued) text += QLatin1String("; the frames queued before were dropped");
    if (result.may_still_arrive) text += QLatin1String("; the frame may still reach the radio");
    return text;
}

QString rigctldTraceText(const std::string& command, const RigctldReplyReader& reader) {
    QString text = QStringLiteral("rigctld asked \"%1\", answered ").arg(serverWords(command));
    // dump_state's answer is some forty lines of numbers: their count is enough.
    const auto& values = reader.values();
    if (values.size() > 4) {
        text += QStringLiteral("%1 lines, ").arg(values.size());
    } else {
        for (const std::string& value : values) {
            text += QLatin1Char('"') + serverWords(value) + QLatin1String("\", ");
        }
    }
    // arg() runs on this literal, not on the text so far, where a "%1" among the server's words
    // would be taken for a place to fill.
    return text + QStringLiteral("RPRT %1").arg(reader.code());
}

QString flrigTraceText(const std::string& method, const std::optional<std::string>& parameter,
                       const HttpResponseReader& response, const XmlRpcAnswer& answer) {
    QString text = QStringLiteral("flrig asked %1").arg(QString::fromStdString(method));
    if (parameter) text += QLatin1Char(' ') + serverWords(*parameter);
    text += QStringLiteral(", answered HTTP %1 ").arg(response.status());
    switch (answer.kind) {
        case XmlRpcAnswer::Kind::Value:
            return text + valueText(answer.value);
        case XmlRpcAnswer::Kind::Fault:
            // The code goes in before the server's words: an arg() after them would fill a "%1"
            // they happened to hold.
            return text + QStringLiteral("fault %1 (%2)")
                              .arg(answer.fault_code)
                              .arg(serverWords(answer.fault_text));
        case XmlRpcAnswer::Kind::NotXmlRpc:
            break;
    }
    return text + QStringLiteral("that is not XML-RPC: ") + serverWords(response.body());
}

// Only the baud rate is read from the session; the other settings are fixed text, true once
// negotiation has ended in Ready, which NetworkLine::open makes sure of before calling.
QString rfc2217TraceText(const Rfc2217Session& session) {
    return QStringLiteral(
               "RFC 2217: the server took port control and runs the far port at %1 baud, 8 data "
               "bits, no parity, 2 stop bits, no flow control")
        .arg(session.serverBaudRate());
}

QString farLineTraceText(const std::string& bytes) {
    return QStringLiteral("the far line sent %1 since the frame before").arg(hex(bytes));
}

}  // namespace platform
