// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "captured_stdout.h"
#include "loopback_peer.h"
#include "net/client.h"

namespace testsupport {

// All of rxMsg, its zeros included.
inline std::string rxMsgBytes() { return std::string(rxMsg, sizeof rxMsg); }

// rxMsg as it is after a receive that kept `text`: the text, then zeros to the end.
inline std::string rxMsgHolding(std::string text) {
    text.resize(sizeof rxMsg, '\0');
    return text;
}

// The TCP link's tests. The link's state belongs to the process and outlives each test, so every
// test leaves it idle for the next.
class LinkTest : public testing::Test {
protected:
    void TearDown() override { Client::Stop(); }

    template <typename Calls>
    static std::string printed(Calls&& calls) {
        return printedBy(std::forward<Calls>(calls));
    }

    // Connects the client to `server`, silently, and takes the connection there.
    static void connect(LoopbackServer& server) {
        ASSERT_NO_FATAL_FAILURE(start(server.address(), server.port()));
        ASSERT_TRUE(server.accept());
    }

    // Connects the client to `peer`, silently; the peer answers in its own thread.
    static void connectTo(const LoopbackPeer& peer) { start(peer.address(), peer.port()); }

    // Starts the client on `address` and `port`, which must work without a word.
    static void start(const std::string& address, const std::string& port) {
        Client::SetServer(address.c_str(), port.c_str());
        bool started = false;
        ASSERT_EQ(printed([&] { started = Client::Start(); }), "");
        ASSERT_TRUE(started);
    }

    // Outside a connection every call is harmless: nothing sent, nothing printed, rxMsg kept.
    static void expectCallsDoNothing() {
        const std::string before = rxMsgBytes();
        char text[] = "abc";
        bool sent = true;
        bool received = true;
        int receivedByWrapper = 1;
        EXPECT_EQ(printed([&] {
                      sent = Client::Send(text);
                      received = Client::Recv();
                      receivedByWrapper = mojaReceive();
                      Client::Stop();
                      mojaDisconnect();
                  }),
                  "");
        EXPECT_FALSE(sent);
        EXPECT_FALSE(received);
        EXPECT_EQ(receivedByWrapper, 0);
        EXPECT_EQ(rxMsgBytes(), before);
    }
};

}  // namespace testsupport
