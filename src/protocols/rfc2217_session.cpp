// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocols/rfc2217_session.h"

namespace platform {
namespace {

// A subnegotiation longer than any answer of COM-PORT-OPTION is cut here; only its start counts.
constexpr std::size_t kMaxSubnegotiation = 64;

bool weMay(std::uint8_t option) {
    return option == Rfc2217Session::kBinary || option == Rfc2217Session::kSuppressGoAhead ||
           option == Rfc2217Session::kComPort;
}

bool serverMay(std::uint8_t option) {
    // Not echo: the server must not send the panel's bytes back.
    return option == Rfc2217Session::kBinary || option == Rfc2217Session::kSuppressGoAhead;
}

// Byte by byte: GCC 12 misreads insert() of a list into an empty vector as an overflow.
void append(std::vector<std::uint8_t>& out, std::initializer_list<std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes) out.push_back(b);
}

void put(std::vector<std::uint8_t>& out, std::uint8_t command, std::uint8_t option) {
    append(out, {Rfc2217Session::kIac, command, option});
}

// IAC SB COM-PORT-OPTION <command> <value, FF doubled> IAC SE
void putCommand(std::vector<std::uint8_t>& out, std::uint8_t command,
                std::initializer_list<std::uint8_t> value) {
    append(out, {Rfc2217Session::kIac, Rfc2217Session::kSb, Rfc2217Session::kComPort, command});
    for (const std::uint8_t b : value) {
        out.push_back(b);
        if (b == Rfc2217Session::kIac) out.push_back(b);
    }
    append(out, {Rfc2217Session::kIac, Rfc2217Session::kSe});
}

void putBaudRate(std::vector<std::uint8_t>& out, std::uint32_t baud) {
    putCommand(out, Rfc2217Session::kSetBaudRate,
               {static_cast<std::uint8_t>(baud >> 24), static_cast<std::uint8_t>(baud >> 16),
                static_cast<std::uint8_t>(baud >> 8), static_cast<std::uint8_t>(baud)});
}

// The radio's line (cat::kCatLine) in the option's values.
constexpr std::uint8_t kDataSize = static_cast<std::uint8_t>(cat::kCatLine.data_bits);
constexpr std::uint8_t kParity =
    cat::kCatLine.parity == cat::Parity::None  ? Rfc2217Session::kParityNone
    : cat::kCatLine.parity == cat::Parity::Odd ? Rfc2217Session::kParityOdd
                                               : Rfc2217Session::kParityEven;
constexpr std::uint8_t kStopSize =
    cat::kCatLine.stop_bits == 2 ? Rfc2217Session::kStopBits2 : Rfc2217Session::kStopBits1;
constexpr std::uint8_t kFlowControl =
    cat::kCatLine.handshake ? Rfc2217Session::kHardwareFlowControl : Rfc2217Session::kNoFlowControl;

bool isFlowControlState(std::uint8_t value) {
    // Outbound/both flow control: none, XON/XOFF, hardware, DCD, DTR, DSR.
    return (value >= 1 && value <= 3) || (value >= 17 && value <= 19);
}

}  // namespace

Rfc2217Session::Rfc2217Session(std::uint32_t baud_rate, ControlLines lines)
    : baud_rate_(baud_rate), lines_(lines) {}

std::vector<std::uint8_t> Rfc2217Session::start() {
    std::vector<std::uint8_t> out;
    ours_[kComPort] = true;
    ours_asked_[kComPort] = true;
    put(out, kWill, kComPort);
    return out;
}

std::vector<std::uint8_t> Rfc2217Session::receive(const std::uint8_t* bytes, std::size_t size,
                                                  std::string* line_data) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = bytes[i];
        switch (parse_) {
            case Parse::Data:
                if (b == kIac) {
                    parse_ = Parse::Iac;
                } else if (line_data) {
                    line_data->push_back(static_cast<char>(b));
                }
                break;
            case Parse::Iac:
                if (b == kIac) {
                    if (line_data) line_data->push_back(static_cast<char>(b));
                    parse_ = Parse::Data;
                } else if (b >= kWill) {  // WILL, WONT, DO, DONT
                    command_ = b;
                    parse_ = Parse::Option;
                } else if (b == kSb) {
                    sub_.clear();
                    parse_ = Parse::Sub;
                } else {
                    parse_ = Parse::Data;  // NOP, GA and the like carry nothing for the panel
                }
                break;
            case Parse::Option:
                onOption(command_, b, out);
                parse_ = Parse::Data;
                break;
            case Parse::Sub:
                if (b == kIac) {
                    parse_ = Parse::SubIac;
                } else if (sub_.size() < kMaxSubnegotiation) {
                    sub_.push_back(b);
                }
                break;
            case Parse::SubIac:
                if (b == kIac) {
                    if (sub_.size() < kMaxSubnegotiation) sub_.push_back(b);
                    parse_ = Parse::Sub;
                } else {
                    // IAC SE, or a malformed end: either way the subnegotiation is over.
                    onSubnegotiation();
                    parse_ = Parse::Data;
                }
                break;
        }
    }
    return out;
}

std::vector<std::uint8_t> Rfc2217Session::encode(const std::uint8_t* data, std::size_t size) const {
    std::vector<std::uint8_t> out;
    out.reserve(size + 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(data[i]);
        if (data[i] == kIac) {
            out.push_back(kIac);
        } else if (data[i] == '\r' && !ours_[kBinary]) {
            out.push_back(0);
        }
    }
    return out;
}

std::vector<std::uint8_t> Rfc2217Session::mark() {
    ++marks_asked_;
    std::vector<std::uint8_t> out;
    put(out, kDo, kTimingMark);
    return out;
}

void Rfc2217Session::onOption(std::uint8_t command, std::uint8_t option,
                              std::vector<std::uint8_t>& out) {
    // The answer to a mark is no offer of an option: nothing to answer in turn. One that comes
    // unasked is not counted.
    if (option == kTimingMark && (command == kWill || command == kWont)) {
        if (marks_answered_ < marks_asked_) ++marks_answered_;
        return;
    }
    // Each side answers only a change of state, so two sides that both follow this cannot loop.
    switch (command) {
        case kDo:
            if (!ours_[option]) {
                if (weMay(option)) {
                    ours_[option] = true;
                    put(out, kWill, option);
                } else {
                    put(out, kWont, option);
                }
            }
            ours_asked_[option] = false;
            if (option == kComPort && state_ == State::Negotiating && !settings_sent_) {
                sendSettings(out);
            }
            break;
        case kDont:
            if (ours_[option]) {
                ours_[option] = false;
                if (!ours_asked_[option]) put(out, kWont, option);
            }
            ours_asked_[option] = false;
            if (option == kComPort && state_ == State::Negotiating) fail(Refusal::NoPortControl);
            break;
        case kWill:
            if (!theirs_[option]) {
                if (serverMay(option)) {
                    theirs_[option] = true;
                    if (!theirs_asked_[option]) put(out, kDo, option);
                } else {
                    put(out, kDont, option);
                }
            }
            theirs_asked_[option] = false;
            break;
        case kWont:
            if (theirs_[option]) {
                theirs_[option] = false;
                if (!theirs_asked_[option]) put(out, kDont, option);
            }
            theirs_asked_[option] = false;
            break;
        default:
            break;
    }
}

void Rfc2217Session::sendSettings(std::vector<std::uint8_t>& out) {
    settings_sent_ = true;
    // Binary both ways, so that a byte such as 0D reaches the radio as it is.
    if (!ours_[kBinary]) {
        ours_[kBinary] = ours_asked_[kBinary] = true;
        put(out, kWill, kBinary);
    }
    if (!theirs_[kBinary]) {
        theirs_asked_[kBinary] = true;
        put(out, kDo, kBinary);
    }
    putBaudRate(out, baud_rate_);
    putCommand(out, kSetDataSize, {kDataSize});
    putCommand(out, kSetParity, {kParity});
    putCommand(out, kSetStopSize, {kStopSize});
    // Flow control off before the lines, so the driver does not hold RTS for a handshake.
    putCommand(out, kSetControl, {kFlowControl});
    putCommand(out, kSetControl, {lines_.dtr ? kDtrOn : kDtrOff});
    putCommand(out, kSetControl, {lines_.rts ? kRtsOn : kRtsOff});
    putBaudRate(out, 0);  // asks what the far port runs at now
}

void Rfc2217Session::onSubnegotiation() {
    // Once settled, the outcome stands: later notices do not change what was agreed.
    if (state_ != State::Negotiating || sub_.size() < 3 || sub_[0] != kComPort) return;
    const std::uint8_t answer = sub_[1];
    switch (answer) {
        case kServerOffset + kSetBaudRate:
            if (sub_.size() >= 6) {
                server_baud_ = (std::uint32_t{sub_[2]} << 24) | (std::uint32_t{sub_[3]} << 16) |
                               (std::uint32_t{sub_[4]} << 8) | std::uint32_t{sub_[5]};
                ++baud_answers_;
            }
            break;
        case kServerOffset + kSetDataSize:
            server_data_ = sub_[2];
            ++data_answers_;
            break;
        case kServerOffset + kSetParity:
            server_parity_ = sub_[2];
            ++parity_answers_;
            break;
        case kServerOffset + kSetStopSize:
            server_stop_ = sub_[2];
            ++stop_answers_;
            break;
        case kServerOffset + kSetControl:
            if (isFlowControlState(sub_[2])) {
                server_flow_ = sub_[2];
                ++flow_answers_;
            }
            break;
        default:
            break;  // line and modem state notices, signatures: nothing the panel needs
    }
    settle();
}

void Rfc2217Session::settle() {
    // Two baud answers: the one to the setting and the one to the closing question.
    if (state_ != State::Negotiating || !settings_sent_ || baud_answers_ < 2 || data_answers_ < 1 ||
        parity_answers_ < 1 || stop_answers_ < 1 || flow_answers_ < 1) {
        return;
    }
    if (server_baud_ != baud_rate_) {
        fail(Refusal::BaudRate);
    } else if (server_data_ != kDataSize) {
        fail(Refusal::DataBits);
    } else if (server_parity_ != kParity) {
        fail(Refusal::Parity);
    } else if (server_stop_ != kStopSize) {
        fail(Refusal::StopBits);
    } else if (server_flow_ != kFlowControl) {
        fail(Refusal::FlowControl);
    } else {
        state_ = State::Ready;
    }
}

void Rfc2217Session::fail(Refusal refusal) {
    state_ = State::Failed;
    refusal_ = refusal;
}

}  // namespace platform
