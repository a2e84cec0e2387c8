// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cat/line_settings.h"

namespace platform {

using ControlLines = cat::ControlLines;

// The client's side of Telnet COM Port Control (RFC 2217) as bytes in and bytes out, with no
// socket and no clock, so that it can be driven by any transport and tested with scripted server
// bytes.
//
// The session offers to control the far port (IAC WILL COM-PORT-OPTION) and sends nothing else
// until the server accepts, so a server that does not speak Telnet passes only those three bytes
// on to the radio, never a whole 5-byte frame. Once accepted it asks, in this order, for the
// baud rate, the radio's framing (cat::kCatLine: 8 data bits, no parity, 2 stop bits), no flow
// control, DTR and RTS (each off unless asked for on), and
// then asks for the baud rate once more: servers answer in order, so that last answer marks the
// end and says what the far port really runs at. It is ready when every answer has come and
// matches; DTR and RTS are not checked, since many servers cannot switch them (a pseudo-terminal
// has no modem lines) and a refusal there does the radio no harm.
class Rfc2217Session {
public:
    enum class State { Negotiating, Ready, Failed };

    // What the server would not take. The first refusal found wins.
    enum class Refusal { None, NoPortControl, BaudRate, DataBits, Parity, StopBits, FlowControl };

    // Telnet's bytes and the option numbers used here.
    static constexpr std::uint8_t kIac = 255, kDont = 254, kDo = 253, kWont = 252, kWill = 251,
                                  kSb = 250, kSe = 240;
    static constexpr std::uint8_t kBinary = 0, kEcho = 1, kSuppressGoAhead = 3, kTimingMark = 6,
                                  kComPort = 44;
    // COM-PORT-OPTION commands from the client; the server answers each with the number + 100.
    static constexpr std::uint8_t kSetBaudRate = 1, kSetDataSize = 2, kSetParity = 3,
                                  kSetStopSize = 4, kSetControl = 5, kServerOffset = 100;
    static constexpr std::uint8_t kParityNone = 1, kParityOdd = 2, kParityEven = 3, kStopBits1 = 1,
                                  kStopBits2 = 2, kNoFlowControl = 1, kHardwareFlowControl = 3;
    // SET-CONTROL values for the far port's DTR and RTS signals.
    static constexpr std::uint8_t kDtrOn = 8, kDtrOff = 9, kRtsOn = 11, kRtsOff = 12;

    // `lines`: what the far port's DTR and RTS are to be; both off unless given.
    explicit Rfc2217Session(std::uint32_t baud_rate, ControlLines lines = {});

    // The first bytes to send once the connection is up.
    std::vector<std::uint8_t> start();

    // Takes bytes the server sent and returns what to send back (answers to its options, and the
    // line settings once it accepts port control). Bytes from the far line itself are added to
    // `line_data` when it is given; the panel never uses them.
    std::vector<std::uint8_t> receive(const std::uint8_t* bytes, std::size_t size,
                                      std::string* line_data = nullptr);

    // Bytes for the far line as Telnet carries them: every FF doubled (IAC IAC), and a carriage
    // return followed by NUL while the server has not agreed to binary transmission.
    std::vector<std::uint8_t> encode(const std::uint8_t* data, std::size_t size) const;

    // A mark after what was sent so far (IAC DO TIMING-MARK): a server answers it (WILL or WONT)
    // only once it has read everything before it, which tells the server has the bytes, not just
    // its computer. Not every server answers; marksAnswered() counts those that were.
    std::vector<std::uint8_t> mark();
    std::uint64_t marksAsked() const { return marks_asked_; }
    std::uint64_t marksAnswered() const { return marks_answered_; }

    State state() const { return state_; }
    Refusal refusal() const { return refusal_; }
    std::uint32_t baudRate() const { return baud_rate_; }
    // The baud rate the server said the far port runs at, last while negotiating; 0 before.
    std::uint32_t serverBaudRate() const { return server_baud_; }

private:
    enum class Parse { Data, Iac, Option, Sub, SubIac };

    void onOption(std::uint8_t command, std::uint8_t option, std::vector<std::uint8_t>& out);
    void onSubnegotiation();
    void sendSettings(std::vector<std::uint8_t>& out);
    void settle();
    void fail(Refusal refusal);

    std::uint32_t baud_rate_;
    ControlLines lines_;
    State state_ = State::Negotiating;
    Refusal refusal_ = Refusal::None;

    Parse parse_ = Parse::Data;
    std::uint8_t command_ = 0;
    std::vector<std::uint8_t> sub_;

    // Per option: whether it is on for our side (we WILL) and for the server's (it WILL), and
    // whether we asked for it and wait for the answer.
    std::array<bool, 256> ours_{}, theirs_{}, ours_asked_{}, theirs_asked_{};
    bool settings_sent_ = false;
    std::uint64_t marks_asked_ = 0, marks_answered_ = 0;

    // The server's answers so far, and the last value of each.
    int baud_answers_ = 0, data_answers_ = 0, parity_answers_ = 0, stop_answers_ = 0,
        flow_answers_ = 0;
    std::uint32_t server_baud_ = 0;
    std::uint8_t server_data_ = 0, server_parity_ = 0, server_stop_ = 0, server_flow_ = 0;
};

}  // namespace platform
