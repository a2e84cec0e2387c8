// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "line/line.h"
#include "line/network_address.h"
#include "line/tcp_line.h"

namespace platform {

class RigctldReplyReader;

// The radio through Hamlib's rigctld, which holds its port and shares it with the other programs
// (rigctld://HOST[:PORT], 4532 by default). Each frame goes as one raw command that rigctld puts
// on the radio's line exactly and under its lock, so frames of several programs never tear; the
// rate is rigctld's own, the one given at open is kept only to be reported.
class RigctldLine : public TcpLine {
public:
    // The most a frame waits, before it is sent, for another client to bring the radio back to
    // the VFO it was on at the panel's frame before (a logger reading VFO B with V VFOB, f,
    // V VFOA, one command at a time); then the frame goes on.
    static constexpr int kVfoWaitMs = 300;
    // How many frames in a row must wait that long before the other VFO counts as the one in
    // use: one such wait may be another client slow to come back on a loaded machine.
    static constexpr int kVfoWaitsForAChange = 2;
    // How long after the panel's own VFO A/B rigctld may still name the VFO from before (Hamlib
    // keeps the VFO it read for 500 ms, and the frame went past it).
    static constexpr int kVfoStaleMs = 600;
    // How often the VFO is asked while a frame waits or the VFO in use is being learned.
    static constexpr int kVfoAskEveryMs = 5;

    // The line to the rigctld at `address`, as makeLine() read it from the line's name.
    explicit RigctldLine(NetworkAddress address);
    ~RigctldLine() override;
    RigctldLine(const RigctldLine&) = delete;
    RigctldLine& operator=(const RigctldLine&) = delete;

    // Connects and checks that rigctld answers and lets the panel in, with requests that put
    // nothing on the radio's line. Failures say why: "connection refused", "no such host", "no
    // answer within 3 s", "the server is not rigctld (it said ...)", "rigctld answered RPRT -19
    // (security error ...)", "rigctld has the radio switched off".
    LineResult open(const QString& name, std::int32_t baud_rate) override;
    void close() override;

    // Sends the frame and waits for rigctld's RPRT, within kWriteTimeoutMs: none is a Timeout,
    // RPRT -n a WriteFailed with Hamlib's words for n (may_still_arrive unless rigctld refused
    // the frame before writing it; the session goes on). The answer is the frame's own:
    // whatever was waiting on the connection before is dropped first. A time-out or a lost
    // connection ends the session with a reset, so nothing still queued leaves later; once the
    // command was on the connection, rigctld may hold it and still pass it on, or have passed
    // it on before it died, and the result says so (may_still_arrive). After a time-out every
    // later write fails until the line is closed and opened again: rigctld may still run the
    // frame, and a new session's could overtake it. After rigctld went away, hung up or spoke
    // out of turn, the next write starts a new session first (the checks of Open, within
    // kWriteTimeoutMs), as rigctld keeps nothing of one (recovers); a session that cannot be
    // started says why now, and nothing of its frame goes out.
    //
    // Before the frame it asks rigctld which VFO the radio is on (kRigctldVfoCommand) and, while
    // that is another than at the panel's frame before, waits for it to come back, at most
    // kVfoWaitMs: rigctld runs each client's command whole under its lock, but a client that
    // takes the radio to VFO B and back in commands of its own leaves it on B between them.
    LineResult write(const std::uint8_t* data, std::size_t size) override;

private:
    enum class Outcome { Answered, NotRigctld, TimedOut, Failed };
    // The frame in the session there is: the VFO question, then the frame, and what became of
    // them; `written`: the frame itself went on the connection.
    LineResult writeInSession(const std::uint8_t* data, std::size_t size,
                              RigctldReplyReader& reader, std::error_code* error, bool* written);
    // Waits while rigctld names another VFO than the one expected (see write()); Answered when
    // the frame may go, else why not, as exchange() says.
    Outcome awaitVfoInUse(std::error_code* error);
    // Learns the VFO in use, where rigctld named `first` just now: asks again until one VFO has
    // been named long enough to be the one the radio rests on (VfoSettling), at most kVfoWaitMs.
    Outcome settleVfo(const std::string& first, std::error_code* error);
    // Asks rigctld for the VFO: its name ("VFOA") in `vfo`, empty when rigctld gives none.
    Outcome askVfo(std::string* vfo, std::error_code* error);
    // Drops what waits on the connection, then sends `command` and reads rigctld's answer into
    // `reader` before `deadline`; why in `error` when Failed, and in `written`
    // whether any of the command went out.
    Outcome exchange(const std::string& command, RigctldReplyReader& reader,
                     Clock::time_point deadline, std::error_code* error, bool* written);
    // Reads and drops what is waiting, at most an answer's most: Answered when that is all,
    // NotRigctld when more keeps coming, Failed when the server hung up.
    Outcome discardWaiting(std::error_code* error);

    // Connects and checks that rigctld answers and lets the panel in, within `timeout_ms`;
    // what went wrong in the open's words, the connection reset then.
    LineResult startSession(int timeout_ms);
    // One check of a session's start: `command` sent and its answer read into `reader`; what
    // went wrong in the open's words. With `refusal_ok` an RPRT -n is an answer too.
    LineResult check(const std::string& command, RigctldReplyReader& reader,
                     Clock::time_point deadline, int timeout_ms, bool refusal_ok = false);

    QString host_;
    quint16 port_ = 0;
    std::string unasked_;
    // The VFO the radio was on at the panel's frame before, or rested on at Open ("VFOA"); empty
    // when not known.
    std::string expected_vfo_;
    // Until then rigctld may name the VFO from before the panel's own VFO A/B.
    Clock::time_point vfo_stale_until_{};
    // Frames in a row that waited kVfoWaitMs in vain.
    int vfo_waits_given_up_ = 0;
    static constexpr std::size_t kUnaskedBytes = 200;
};

}  // namespace platform
