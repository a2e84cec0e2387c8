// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "line/frame_pacer.h"
#include "line/line.h"

namespace platform {

// The window's port object: the one line to the radio, of whichever kind the name at Open gives
// (makeLine()). It opens, writes and closes every kind the same way and never asks which kind it
// holds. Its frames leave apart by the radio's chart, whatever the line's kind (FramePacer):
// 200 ms after a set-frequency frame, 100 ms after any other, counted from the start of one
// frame, or from the end of its write when that came later (a network line's write ends once
// the far end has the frame), to the next.
class Port {
public:
    // Paced in real time by the chart (cat::panel_spacing_after).
    Port();
    // Paced by `pacer` instead (time passed in, or another spacing).
    explicit Port(FramePacer pacer);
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

    // Sends one frame through the open line (Line::write()); NotOpen when no line is open, and
    // then nothing waits. A frame that comes sooner than the spacing after the one before waits
    // out the rest first; the frame's last byte is its opcode, which sets the spacing after it.
    // Every frame handed to a line counts, failed or not (part of it may have gone out), and so
    // do those of lines closed since: the radio at the end of the cable does not see the close.
    LineResult write(const std::uint8_t* data, std::size_t size);

    // How long a frame written now would wait for its turn; zero when it would go at once.
    FramePacer::Clock::duration untilNextFrame() const { return pacer_.untilNextFrame(); }
    // Calls `begin` once an open, write or close has held its caller for `after` (waiting for the
    // line, or for the spacing), and `end` as that call returns when `begin` was called: the
    // window's busy pointer. Both run on the caller's thread; `end` must not throw.
    void setBusyNotice(std::chrono::milliseconds after, std::function<void()> begin,
                       std::function<void()> end);

private:
    template <typename Call>
    auto watched(Call call);

    FramePacer pacer_;
    std::chrono::milliseconds busy_after_{0};
    std::function<void()> busy_begin_;
    std::function<void()> busy_end_;
    std::unique_ptr<Line> line_;
};

}  // namespace platform
