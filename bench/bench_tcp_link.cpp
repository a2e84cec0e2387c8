// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Round trips per second of the TCP link (Client::Send then Client::Recv) against an echo server
// on loopback, beside a plain loop of the same socket calls (send, recv) on the same server, in
// the same run. Rounds alternate which goes first; the medians and their ratio are printed.
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "loopback_peer.h"
#include "net/client.h"
#include "posix/unique_fd.h"

namespace {

using Clock = std::chrono::steady_clock;

// Not const, yet both ways send the same text. The plain loop takes its length from strlen, so 12
// bytes go out and the terminating null stays behind.
char kMessage[] = "FA014250000;";

// The duration becomes seconds as a double before the division, so fractions survive: 20000 trips
// in 0.5 s give 40000.
double roundTripsPerSecond(int trips, Clock::duration took) {
    return trips / std::chrono::duration<double>(took).count();
}

double viaLink(const testsupport::LoopbackPeer& peer, int trips) {
    Client::SetServer(peer.address().c_str(), peer.port().c_str());
    if (!Client::Start()) throw std::runtime_error("the link did not connect");
    // Taken once the link is up, so connecting is not part of the figure.
    const auto start = Clock::now();
    for (int i = 0; i < trips; ++i) {
        if (!Client::Send(kMessage) || !Client::Recv())
            throw std::runtime_error("link trip failed");
    }
    const auto took = Clock::now() - start;
    // Compared once, after the clock was read, so the check costs the link no measured time; it
    // covers what rxMsg holds after the last trip.
    if (std::strcmp(rxMsg, kMessage) != 0) throw std::runtime_error("the echo came back changed");
    Client::Stop();
    return roundTripsPerSecond(trips, took);
}

// The same calls the link makes, written out plainly.
double viaPlainCalls(const testsupport::LoopbackPeer& peer, int trips) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    if (getaddrinfo(peer.address().c_str(), peer.port().c_str(), &hints, &found) != 0) {
        throw std::runtime_error("getaddrinfo");
    }
    const posix::UniqueFd socket_fd(
        socket(found->ai_family, found->ai_socktype, found->ai_protocol));
    const int fd = socket_fd.get();
    // The descriptor is tested first, so connect never runs on a failed socket. Keeping the
    // outcome in a bool lets the address list be freed before the throw.
    const bool connected = socket_fd && connect(fd, found->ai_addr, found->ai_addrlen) == 0;
    freeaddrinfo(found);
    if (!connected) throw std::runtime_error("the plain socket did not connect");
    const std::size_t length = std::strlen(kMessage);
    char buffer[512];
    const auto start = Clock::now();
    for (int i = 0; i < trips; ++i) {
        // A short send counts as a failure, and so does a recv of 0, which means the peer closed.
        // MSG_NOSIGNAL turns a broken connection into an error return instead of a SIGPIPE that
        // would end the program.
        if (send(fd, kMessage, length, MSG_NOSIGNAL) != static_cast<ssize_t>(length) ||
            recv(fd, buffer, sizeof buffer, 0) <= 0) {
            throw std::runtime_error("plain trip failed");
        }
    }
    const auto took = Clock::now() - start;
    // Tells the peer that no more data will come; the descriptor itself belongs to socket_fd.
    shutdown(fd, SHUT_WR);
    return roundTripsPerSecond(trips, took);
}

}  // namespace

int main(int argc, char** argv) {
    const int trips = benchfig::countOption(argc, argv, "--trips", 20000);
    const int rounds = benchfig::countOption(argc, argv, "--rounds", 7);
    try {
        for (const char* address : {"127.0.0.1", "::1"}) {
            testsupport::LoopbackPeer peer(address, testsupport::echo);
            std::vector<double> link, plain;
            for (int r = 0; r < rounds; ++r) {
                // With 7 rounds the link goes first in four (0, 2, 4, 6) and the plain calls in
                // three.
                if (r % 2 == 0) {
                    link.push_back(viaLink(peer, trips));
                    plain.push_back(viaPlainCalls(peer, trips));
                } else {
                    plain.push_back(viaPlainCalls(peer, trips));
                    link.push_back(viaLink(peer, trips));
                }
            }
            // The goal is judged on the unrounded ratio: 0.9496 prints as 0.950 but counts as
            // missed. A missed goal still exits with 0; only an exception gives 1.
            const double l = benchfig::median(link), p = benchfig::median(plain);
            std::printf(
                "%-9s %d round trips x %d rounds: link %.0f/s, plain calls %.0f/s, "
                "ratio %.3f (goal at least 0.95: %s)\n",
                address, trips, rounds, l, p, l / p, l / p >= 0.95 ? "met" : "missed");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_tcp_link: %s\n", e.what());
        return 1;
    }
    return 0;
}
