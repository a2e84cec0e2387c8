// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <chrono>
#include <stdexcept>
#include <string>

#include "cat/commands.h"
#include "cat/frequency_entry.h"
#include "ui/MyForm1.h"

// What the press-to-frame benchmarks press in the real window, and how they find its controls.
namespace benchpress {

using Clock = std::chrono::steady_clock;

inline double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Press {
    const char* button;
    cat::Frame frame;
};

// The window's button for `command`, from its own table.
inline const char* buttonFor(cat::Command command) {
    for (const Project4::MyForm1::CommandButton& b : Project4::MyForm1::commandButtons()) {
        if (b.command == command) return b.name;
    }
    throw std::logic_error("no button for a command");
}

// A mix of a fixed frame, the frequency road (the default text, 145725 kHz) and another fixed
// frame, pressed in turn.
inline const Press kPresses[] = {
    {buttonFor(cat::Command::ModeUsb), cat::frame_for(cat::Command::ModeUsb)},
    {buttonFor(cat::Command::SetFrequency),
     cat::typed_frequency_frame("145725", cat::FrequencyUnit::kHz).frame},
    {buttonFor(cat::Command::ToggleVfo), cat::frame_for(cat::Command::ToggleVfo)},
};

template <typename W>
W* find(QWidget& form, const char* name) {
    W* w = form.findChild<W*>(QString::fromLatin1(name));
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return w;
}

// The status box's text.
inline QString status(QWidget& form) {
    return find<QPlainTextEdit>(form, "textBox1")->toPlainText();
}

}  // namespace benchpress
