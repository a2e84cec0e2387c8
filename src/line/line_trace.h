// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "trace/categories.h"
#include "transport/line_result.h"

// What the port and the lines write in the trace (trace::line), made only while it is on:
// callers write `qCDebug(trace::line).noquote() << ...`, which makes none of the text when off.
// In English whatever the operator's language, for whoever the trace is sent to; the failure
// texts in it are the operator's own, as the window shows them.
namespace platform {

class HttpResponseReader;
class RigctldReplyReader;
class Rfc2217Session;
struct XmlRpcAnswer;

// "14 57 25 00 01 set frequency 145.725 MHz".
QString frameTraceText(const std::uint8_t* data, std::size_t size);

// " (waits 80 ms for its turn)" for a frame the pacing holds back `wait`; empty for none.
QString turnTraceText(std::chrono::steady_clock::duration wait);

// A failed result: its kind, the detail, and whether the frame may still reach the radio.
QString resultTraceText(const LineResult& result);

// rigctld's answer to `command`: what was asked, "RPRT n" and the values in short.
QString rigctldTraceText(const std::string& command, const RigctldReplyReader& reader);

// flrig's answer to a call of `method`: the HTTP status and the XML-RPC value or fault.
QString flrigTraceText(const std::string& method, const std::optional<std::string>& parameter,
                       const HttpResponseReader& response, const XmlRpcAnswer& answer);

// The far port's settings a serial server took (Telnet COM Port Control), once negotiated.
QString rfc2217TraceText(const Rfc2217Session& session);

// Bytes that came from the radio's side of a serial server: its acknowledgements.
QString farLineTraceText(const std::string& bytes);

}  // namespace platform
