// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/line.h"

namespace platform {

// The window's port object: the one line to the radio, of whichever kind the name at Open gives
// (makeLine()). It opens, writes and closes every kind the same way and never asks which kind it
// holds.
class Port {
public:
    Port();
    ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // Opens the line `name` names at `baud_rate` (Line::open()). Calling it on an open port is a
    // caller's error and fails with OpenFailed, leaving the open line as it was.
    LineResult open(const QString& name, std::int32_t baud_rate);

    // Closes the line; harmless when it is not open. The port can be opened again, by any name.
    void close();

    bool isOpen() const;
    QString portName() const;
    std::int32_t baudRate() const;

    // Sends one frame through the open line (Line::write()); NotOpen when no line is open.
    LineResult write(const std::uint8_t* data, std::size_t size);

private:
    std::unique_ptr<Line> line_;
};

}  // namespace platform
