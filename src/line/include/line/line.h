// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "cat/line_settings.h"
#include "transport/line_result.h"

namespace platform {

// One way to the radio's CAT socket: a local serial port, a serial server on the network, or a
// program that already holds the radio and passes our frames on (rigctld, flrig). Each kind
// opens, writes and closes the same way and reports with LineResult; makeLine() picks the kind
// from the name. A line only sends: what comes back is read and dropped where it must be read.
class Line {
public:
    // The most one write may hold the caller: the chart's, for every kind of line.
    static constexpr int kWriteTimeoutMs = static_cast<int>(cat::kWriteTimeout.count());

    virtual ~Line() = default;

    // Opens the line `name` names at `baud_rate`. On failure the line stays closed and nothing
    // of the attempt is left open. Calling it on an open line fails with OpenFailed and leaves
    // the open line as it was.
    virtual LineResult open(const QString& name, std::int32_t baud_rate) = 0;

    // Sends `size` bytes in order, as one piece, within kWriteTimeoutMs; none of a frame that
    // timed out reaches the radio later. The port object writes only to a line it holds open and
    // has asked that already; a line that is not open fails with NotOpen all the same, found
    // where it is cheapest (a descriptor that is none, the session's state).
    virtual LineResult write(const std::uint8_t* data, std::size_t size) = 0;

    // Closes the line; harmless when it is not open. The same object can be opened again.
    virtual void close() = 0;

    virtual bool isOpen() const = 0;
    // The name and rate of the last successful open.
    virtual QString name() const = 0;
    virtual std::int32_t baudRate() const = 0;

    // The opcode of a frame the last open put on the radio's line itself, answered by the radio
    // as the open ended, whose spacing the first frame after the open keeps; none where opening
    // sends the radio nothing.
    virtual std::optional<std::uint8_t> frameAtOpen() const { return std::nullopt; }
};

}  // namespace platform
