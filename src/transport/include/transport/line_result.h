// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

// What went wrong on the line to the radio, told apart so that the window can say it plainly.
enum class LineError {
    None,
    AccessRefused,    // another program holds the port, or this user may not open it
    NotFound,         // no such device or host
    SettingsRefused,  // the device or server would not take the baud rate or line settings
    OpenFailed,       // any other reason the open failed
    NotOpen,          // a write without an open line
    Timeout,          // the line did not take every byte within the write time-out
    WriteFailed,      // the line broke during the write (adapter pulled, other end gone)
};

// The result of every line operation: what went wrong, and why in the system's own words.
struct LineResult {
    LineError error = LineError::None;
    QString detail;  // for the operator; empty on success
    // A time-out that had to drop what earlier writes had queued too (part of its own frame was
    // already in the line's queue, which cannot be emptied in part).
    bool dropped_queued = false;
    // A failure after which the frame may still reach the radio, or may have reached it: the far
    // end (rigctld, flrig, a serial server) may already have taken it whole and passes it on
    // later, or did before it went away. Without it a failed frame never reaches the radio.
    bool may_still_arrive = false;
    // A failure after which the next write goes as any other: the session goes on (the far end
    // refused this one frame), or the line starts a new one by itself (its server keeps nothing
    // of a session, as rigctld and flrig): pressing again is enough. Without it the line stays
    // given up until it is closed and opened again (a network line), or is for the operator to
    // mend (a serial port).
    bool recovers = false;
    // Said beside a success, for the operator who asks (the status box's tooltip): what the open
    // could not check, such as other users' processes that may hold the port too.
    QString note = {};

    bool ok() const { return error == LineError::None; }
};

}  // namespace platform
