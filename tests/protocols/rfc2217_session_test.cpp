// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Telnet COM Port Control, the client's side, against scripted server bytes. The opening bytes
// are those a real ser2net 4.3 sends; the answers follow RFC 2217.
#include "protocols/rfc2217_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::Rfc2217Session;
using Bytes = std::vector<std::uint8_t>;
using State = Rfc2217Session::State;
using Refusal = Rfc2217Session::Refusal;

constexpr std::uint8_t IAC = 255, SB = 250, SE = 240, WILL = 251, WONT = 252, DO = 253, DONT = 254,
                       COM = 44;

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// IAC SB COM-PORT-OPTION <command> <value as given, already escaped> IAC SE
Bytes sub(std::uint8_t command, Bytes value) {
    return cat({{IAC, SB, COM, command}, value, {IAC, SE}});
}

// What ser2net sends as soon as a client connects: WILL SGA, DO SGA, WILL ECHO, DONT ECHO,
// DO BINARY, WILL BINARY, DO COM-PORT-OPTION.
const Bytes kSer2netGreeting = {IAC, WILL, 3,  IAC, DO,  3,    IAC, WILL, 1,  IAC, DONT,
                                1,   IAC,  DO, 0,   IAC, WILL, 0,   IAC,  DO, COM};

// The settings the panel asks for at 4800 baud, and the closing question for the rate.
const Bytes kSettings4800 = cat({sub(1, {0, 0, 0x12, 0xC0}), sub(2, {8}), sub(3, {1}), sub(4, {2}),
                                 sub(5, {1}), sub(5, {9}), sub(5, {12}), sub(1, {0, 0, 0, 0})});

// What a server says it set, one answer per setting; by default all that was asked for.
struct FarPort {
    Bytes baud{0, 0, 0x12, 0xC0};  // 4800
    std::uint8_t data_bits = 8;
    std::uint8_t parity = 1;  // none
    std::uint8_t stop_bits = 2;
    std::uint8_t flow = 1;  // none
};

// A server that answers each setting with `set`, then the closing question with its rate, as
// ser2net on a pseudo-terminal answers: no word on DTR and RTS, which a pseudo-terminal does not
// have.
Bytes answered(const FarPort& set) {
    return cat({sub(101, set.baud), sub(102, {set.data_bits}), sub(103, {set.parity}),
                sub(104, {set.stop_bits}), sub(105, {set.flow}), sub(101, set.baud)});
}

// A server that takes everything.
Bytes agreed(Bytes baud = FarPort{}.baud) { return answered({.baud = baud}); }

Bytes feed(Rfc2217Session& session, const Bytes& bytes, bool one_at_a_time = false,
           std::string* data = nullptr) {
    if (!one_at_a_time) return session.receive(bytes.data(), bytes.size(), data);
    Bytes out;
    for (const std::uint8_t b : bytes) {
        const Bytes more = session.receive(&b, 1, data);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

TEST(Rfc2217Session, SetsTheFarPortWithSer2net) {
    for (const bool one_at_a_time : {false, true}) {
        SCOPED_TRACE(one_at_a_time ? "a byte at a time" : "as it comes");
        Rfc2217Session session(4800);
        EXPECT_EQ(session.start(), (Bytes{IAC, WILL, COM}));
        EXPECT_EQ(feed(session, kSer2netGreeting, one_at_a_time),
                  cat({{IAC, DO, 3, IAC, WILL, 3, IAC, DONT, 1, IAC, WILL, 0, IAC, DO, 0},
                       kSettings4800}));
        EXPECT_EQ(session.state(), State::Negotiating);

        // A modem-state notice on the way changes nothing.
        EXPECT_EQ(feed(session, sub(107, {0}), one_at_a_time), Bytes{});
        EXPECT_EQ(feed(session, agreed(), one_at_a_time), Bytes{});
        EXPECT_EQ(session.state(), State::Ready);
        EXPECT_EQ(session.serverBaudRate(), 4800u);
    }
}

// DTR and RTS go to the far port as asked: off (9, 12) unless asked on (8, 11), after flow
// control is off; the rest of the settings stay as they are.
TEST(Rfc2217Session, AsksTheFarPortForDtrAndRtsAsGiven) {
    const struct {
        platform::ControlLines lines;
        std::uint8_t dtr, rts;
    } cases[] = {
        {{}, 9, 12},
        {{.dtr = true}, 8, 12},
        {{.rts = true}, 9, 11},
        {{.dtr = true, .rts = true}, 8, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "DTR " << c.lines.dtr << ", RTS " << c.lines.rts);
        Rfc2217Session session(4800, c.lines);
        session.start();
        const Bytes settings =
            cat({sub(1, {0, 0, 0x12, 0xC0}), sub(2, {8}), sub(3, {1}), sub(4, {2}), sub(5, {1}),
                 sub(5, {c.dtr}), sub(5, {c.rts}), sub(1, {0, 0, 0, 0})});
        EXPECT_EQ(
            feed(session, kSer2netGreeting),
            cat({{IAC, DO, 3, IAC, WILL, 3, IAC, DONT, 1, IAC, WILL, 0, IAC, DO, 0}, settings}));
        // A server that cannot switch them (a pseudo-terminal has none) still makes a line.
        feed(session, agreed());
        EXPECT_EQ(session.state(), State::Ready);
    }
}

TEST(Rfc2217Session, SendsNothingButItsOfferUntilTheServerTakesPortControl) {
    // A server that is not Telnet at all passes the bytes on to the radio: three bytes, never a
    // whole frame, and then the session waits.
    Rfc2217Session session(9600);
    EXPECT_EQ(session.start().size(), 3u);
    EXPECT_EQ(feed(session, {0x00, 0x41}), Bytes{});
    EXPECT_EQ(session.state(), State::Negotiating);

    // A Telnet server without port control says so.
    Rfc2217Session refused(9600);
    refused.start();
    EXPECT_EQ(feed(refused, {IAC, DONT, COM}), Bytes{});
    EXPECT_EQ(refused.state(), State::Failed);
    EXPECT_EQ(refused.refusal(), Refusal::NoPortControl);
}

TEST(Rfc2217Session, WhatTheServerWillNotTakeFailsTheOpen) {
    const struct {
        const char* what;
        Bytes answers;
        State state;
        Refusal refusal;
    } cases[] = {
        {"everything", agreed(), State::Ready, Refusal::None},
        {"DTR and RTS refused", cat({sub(105, {8}), sub(105, {11}), agreed()}), State::Ready,
         Refusal::None},
        {"another rate", answered({.baud = {0, 0, 0x25, 0x80}}), State::Failed, Refusal::BaudRate},
        {"the rate said set but not kept",
         cat({sub(101, {0, 0, 0x12, 0xC0}), sub(102, {8}), sub(103, {1}), sub(104, {2}),
              sub(105, {1}), sub(101, {0, 0, 0x96, 0x00})}),
         State::Failed, Refusal::BaudRate},
        {"7 data bits", answered({.data_bits = 7}), State::Failed, Refusal::DataBits},
        {"even parity", answered({.parity = 3}), State::Failed, Refusal::Parity},
        {"1 stop bit", answered({.stop_bits = 1}), State::Failed, Refusal::StopBits},
        {"hardware handshake kept", answered({.flow = 3}), State::Failed, Refusal::FlowControl},
        {"no answer to the closing question",
         cat({sub(101, {0, 0, 0x12, 0xC0}), sub(102, {8}), sub(103, {1}), sub(104, {2}),
              sub(105, {1})}),
         State::Negotiating, Refusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rfc2217Session session(4800);
        session.start();
        feed(session, kSer2netGreeting);
        feed(session, c.answers);
        EXPECT_EQ(session.state(), c.state);
        EXPECT_EQ(session.refusal(), c.refusal);
    }
}

TEST(Rfc2217Session, TheByteFFIsDoubledBothWays) {
    // A rate whose bytes hold FF goes out escaped, and the escaped answer reads back whole.
    Rfc2217Session session(65535);
    session.start();
    const Bytes settings = feed(session, {IAC, DO, COM});
    const Bytes escaped_rate = sub(1, {0, 0, IAC, IAC, IAC, IAC});
    EXPECT_NE(
        std::search(settings.begin(), settings.end(), escaped_rate.begin(), escaped_rate.end()),
        settings.end());
    feed(session, {IAC, WILL, 0, IAC, DO, 0});
    feed(session, agreed({0, 0, IAC, IAC, IAC, IAC}));
    EXPECT_EQ(session.state(), State::Ready);
    EXPECT_EQ(session.serverBaudRate(), 65535u);

    const Bytes frame = {0xFF, 0x01, 0xFF, 0xFF, 0x0D};
    EXPECT_EQ(session.encode(frame.data(), frame.size()),
              (Bytes{0xFF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0D}));

    // From the far line: IAC IAC is one FF; other bytes pass as they are.
    std::string data;
    feed(session, {0x00, IAC, IAC, 0x41}, false, &data);
    EXPECT_EQ(data, std::string("\x00\xFF\x41", 3));
}

TEST(Rfc2217Session, ACarriageReturnIsPaddedWithoutBinaryTransmission) {
    Rfc2217Session session(4800);
    session.start();
    feed(session, {IAC, DO, COM});
    feed(session, {IAC, DONT, 0, IAC, WONT, 0});  // the server keeps to plain Telnet
    const Bytes frame = {0x0D, 0x00, 0x00, 0x00, 0x01};
    EXPECT_EQ(session.encode(frame.data(), frame.size()),
              (Bytes{0x0D, 0x00, 0x00, 0x00, 0x00, 0x01}));
}

TEST(Rfc2217Session, OptionsAreAnsweredOnceAndUnknownOnesRefused) {
    Rfc2217Session session(4800);
    session.start();
    feed(session, kSer2netGreeting);
    const struct {
        const char* what;
        Bytes from_server;
        Bytes answer;
    } cases[] = {
        {"terminal type asked for", {IAC, DO, 24}, {IAC, WONT, 24}},
        {"the server offers status", {IAC, WILL, 5}, {IAC, DONT, 5}},
        {"binary asked for again", {IAC, DO, 0, IAC, WILL, 0}, {}},
        {"the server stops echoing it never did", {IAC, WONT, 1}, {}},
        {"a no-operation and a go-ahead", {IAC, 241, IAC, 249}, {}},
        {"the server drops go-ahead suppression", {IAC, WONT, 3}, {IAC, DONT, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(feed(session, c.from_server), c.answer);
    }
    EXPECT_EQ(session.state(), State::Negotiating);
    feed(session, agreed());
    EXPECT_EQ(session.state(), State::Ready);
}

}  // namespace

// The mark after a frame: IAC DO TIMING-MARK, its answer (ser2net says WONT, others WILL)
// counted once for each mark asked and answered with nothing; one that comes unasked, or more
// answers than marks, count nothing. Data around an answer is the far line's, as ever.
TEST(Rfc2217Session, TimingMarksAreCountedWhenAnsweredAndNeverAnswered) {
    constexpr std::uint8_t TM = 6;
    for (const bool one_at_a_time : {false, true}) {
        SCOPED_TRACE(one_at_a_time ? "a byte at a time" : "as it comes");
        Rfc2217Session session(4800);
        session.start();
        feed(session, kSer2netGreeting);
        feed(session, agreed());
        ASSERT_EQ(session.state(), State::Ready);

        const struct {
            int marks;  // marks asked before the server's bytes come
            Bytes from_server;
            std::uint64_t answered;  // marks counted answered afterwards
        } steps[] = {
            {0, {IAC, WONT, TM}, 0},  // an answer nobody asked for
            {2, {IAC, WONT, TM}, 1}, {0, {'a', IAC, WILL, TM, 'b'}, 2},
            {0, {IAC, WONT, TM}, 2},  // a third answer to two marks
            {1, {IAC, WONT, TM}, 3},
        };
        std::string data;
        for (const auto& step : steps) {
            for (int i = 0; i < step.marks; ++i) EXPECT_EQ(session.mark(), (Bytes{IAC, DO, TM}));
            EXPECT_EQ(feed(session, step.from_server, one_at_a_time, &data), Bytes{});
            EXPECT_EQ(session.marksAnswered(), step.answered);
        }
        EXPECT_EQ(session.marksAsked(), 3u);
        EXPECT_EQ(data, "ab");
    }
}
