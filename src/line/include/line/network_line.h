// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "line/line.h"
#include "line/network_address.h"
#include "line/tcp_line.h"

namespace platform {

class Rfc2217Session;

// The line to a radio behind a serial server on the network (ser2net and the like), over TCP:
// raw, where the server's own line settings hold, or with Telnet COM Port Control (RFC 2217),
// where the server sets its port to the panel's baud rate, 8 data bits, no parity, 2 stop bits
// and no flow control, with DTR and RTS as controlLines() asks (off unless asked). Reports like the
// serial port; it only sends, and what the far line sends back is read and dropped.
class NetworkLine : public TcpLine {
public:
    // How long Close waits for the server to end its side too.
    static constexpr int kCloseWaitMs = 200;
    // How long a raw open waits for a server that will not serve the session to say so and hang
    // up (ser2net's "Port already in use" when another session holds its port): the server's
    // computer takes the first frame even so, and it would be reported sent and lost.
    static constexpr int kRefusalWaitMs = 100;

    // The line to the serial server at `address` (a raw or an rfc2217:// one), as makeLine()
    // read it from the line's name.
    explicit NetworkLine(NetworkAddress address);
    ~NetworkLine() override;
    NetworkLine(const NetworkLine&) = delete;
    NetworkLine& operator=(const NetworkLine&) = delete;

    // Connects to the server, trying every address the host resolves to, and negotiates the
    // line when it is rfc2217://; `name` is the name the address was read from. Failures say why:
    // "no such host", "connection refused", "no answer within 3 s", "the server refused 4800 baud",
    // ... On failure the line stays closed and nothing of the attempt is left open.
    LineResult open(const QString& name, std::int32_t baud_rate) override;

    // Ends the session in order: the server is told, and given kCloseWaitMs to end its side too;
    // one that does not (stopped, or still sending) is not waited for longer.
    void close() override;

    // Sends `size` bytes as one piece within kWriteTimeoutMs, done only once the server has
    // acknowledged every byte. A connection the server closed fails with WriteFailed. A time-out
    // drops the connection at once with whatever of the frame is still on its way, so that none
    // of it reaches the radio later; every later write fails until the line is closed and opened
    // again. What the server sends meanwhile is read and dropped, at most 64 KiB a write.
    // Over rfc2217://, once the server has shown that it answers Telnet's timing mark, a write
    // is done only when the server has answered the mark sent after the frame, that is, read
    // the frame itself; a time-out after its computer acknowledged the frame but before the
    // server read it says may_still_arrive: the server may still read it and send it on. So does
    // a connection that breaks after the system took bytes of the frame, before the server
    // acknowledged or (over rfc2217://) answered its mark: the server may have taken it whole
    // and passed it on before it hung up. The line is then given up until Close and Open: a new
    // session is the operator's to ask for: ser2net opens its port anew for each session, which
    // raises DTR and RTS there until the session sets them, and that keys some transmitters.
    LineResult write(const std::uint8_t* data, std::size_t size) override;

private:
    // Reads what a raw server sends until `until`: a hang-up meanwhile fails the open, in the
    // server's words where it said any.
    LineResult awaitRefusal(std::chrono::steady_clock::time_point until);
    LineResult negotiate(std::chrono::steady_clock::time_point deadline);
    // Reads and drops what has come in, at most 64 KiB; false (and the line marked broken) at
    // its end. The Telnet answers it calls for are added to `answers`.
    bool drainInput(std::vector<std::uint8_t>& answers);
    // Reads until the server has answered every mark sent (rfc2217://): done then, timed out when
    // `deadline` passed first, else why the connection broke.
    Received awaitMarks(std::chrono::steady_clock::time_point deadline);
    NetworkAddress address_;
    std::unique_ptr<Rfc2217Session> session_;
    // The server answers marks (it answered one): a write waits for its mark's answer too.
    bool server_marks_ = false;
    // Telnet answers read while waiting for a mark, sent ahead of the next write.
    std::vector<std::uint8_t> pending_answers_;
};

}  // namespace platform
