// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "line/line.h"
#include "line/network_address.h"
#include "line/tcp_line.h"
#include "protocols/http_response.h"
#include "protocols/xmlrpc_call.h"

namespace platform {

// The radio through flrig, which holds its port and shares it with fldigi, WSJT-X and the like
// over XML-RPC (flrig://HOST[:PORT], 12345 by default). Each frame goes as one rig.cat_priority
// call, on a connection of its own: flrig waits until its own poll of the radio is done, writes
// the frame to the radio's line and then answers. The rate is flrig's own; the one given at open
// is kept only to be reported.
class FlrigLine : public TcpLine {
public:
    // The line to the flrig at `address`, as makeLine() read it from the line's name.
    explicit FlrigLine(NetworkAddress address);
    ~FlrigLine() override;
    FlrigLine(const FlrigLine&) = delete;
    FlrigLine& operator=(const FlrigLine&) = delete;

    // Connects and checks, with calls that put nothing on the radio's line, that the server is
    // flrig (main.get_version) and has a transceiver (rig.get_xcvr). Failures say why:
    // "connection refused", "no such host", "no answer within 3 s", "the server is not flrig
    // (...)", "flrig has no transceiver configured" (flrig 2 names none as NONE), "flrig has no
    // radio connected" (it names none at all). Once open, the result's note says what flrig
    // cannot tell: whether its radio takes the frames.
    LineResult open(const QString& name, std::int32_t baud_rate) override;
    void close() override;

    // Calls rig.cat_priority with the frame and waits for flrig's answer, within
    // kWriteTimeoutMs. flrig answers once it has written the frame, after its own poll, so the
    // write returns when the frame reached the radio and the port object's spacing, counted from
    // the end of each write, holds at the radio. None is a Timeout and gives the line up until
    // it is closed and opened (flrig may still write the frame, and a later call's could
    // overtake it); 0 instead of "OK" means flrig has no radio set up. Once the whole call has
    // gone out, a failure is may_still_arrive: flrig may have the frame. Before, the connection
    // is reset and nothing of the call leaves later. Every other failure recovers: the next
    // write calls flrig anew, as each call has a connection of its own.
    LineResult write(const std::uint8_t* data, std::size_t size) override;

    // Open's read of frequency and mode, which went through flrig to the radio: flrig 1.4.7 holds
    // its own poll back while it waits on the read and sends it the moment the read is done, so
    // a frame at once after it would have flrig's poll right behind it, before the radio
    // acknowledged the frame.
    std::optional<std::uint8_t> frameAtOpen() const override;

private:
    struct Call {
        enum class Outcome { Answered, NotHttp, TimedOut, Failed } outcome = Outcome::Failed;
        bool request_sent = false;  // all of it went to the connection
        HttpResponseReader response;
        XmlRpcAnswer answer;
        LineResult failure;  // when Failed: why, in the network lines' words
    };
    Call call(const std::string& method, const std::optional<std::string>& parameter,
              Clock::time_point deadline, int timeout_ms);
    LineResult reconnect(Clock::time_point deadline, int timeout_ms);

    QString host_;
    quint16 port_ = 0;
    bool read_at_open_ = false;
};

}  // namespace platform
