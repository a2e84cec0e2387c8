// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/panel.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "cat/frequency_entry.h"
#include "text/int_parse.h"

namespace panel {

namespace {

std::string toUtf8(const QString& text) { return text.toUtf8().toStdString(); }

QString writeFailureText(const platform::LineResult& result) {
    if (result.error == platform::LineError::Timeout && result.may_still_arrive) {
        return QStringLiteral("Write timed out: the command may still reach the radio");
    }
    if (result.error == platform::LineError::Timeout) {
        return result.dropped_queued
                   ? QStringLiteral("Write timed out: command not sent, queued commands dropped")
                   : QStringLiteral("Write timed out: command not sent");
    }
    return QStringLiteral("Write failed (%1): close and open the port").arg(result.detail);
}

}  // namespace

Panel::Panel(platform::Port& port, View view) : port_(port), view_(std::move(view)) {}

void Panel::open(const QString& port_name, const QString& baud_text) {
    // A single space is a port name: only a box without any text is no choice.
    if (port_name.isEmpty() || baud_text.isEmpty()) {
        setStatus(kSelectPortSettings.toString());
        return;
    }
    // The open port keeps its name and rate, whatever the boxes show now.
    if (port_.isOpen()) {
        setStatus(kPortAlreadyOpen.toString());
        return;
    }

    const text::Int32Parse baud = text::parse_int32(toUtf8(baud_text));
    if (baud.status == text::Int32Parse::Status::NotANumber) {
        setStatus(QStringLiteral("Baud rate must be a whole number"));
        return;
    }
    if (baud.status == text::Int32Parse::Status::OutOfRange || baud.value <= 0) {
        setStatus(QStringLiteral("Baud rate must be a whole number above 0"));
        return;
    }

    const platform::LineResult opened = port_.open(port_name, baud.value);
    if (opened.error == platform::LineError::AccessRefused) {
        // The text stays as it always was; who holds the port is told beside it.
        setStatus(kPortNotFree.toString(), opened.detail);
        return;
    }
    if (!opened.ok()) {
        setStatus(QStringLiteral("Can't open %1: %2").arg(port_name, opened.detail));
        return;
    }
    setStatus(kPortOpened.toString(), opened.note);
    setIndicator(kIndicatorOpen);
}

void Panel::close() {
    port_.close();
    setIndicator(kIndicatorClosed);
    setStatus(kPortClosed.toString());
}

void Panel::send(cat::Command command) {
    // Its fixed frame would set the radio to 0 Hz.
    if (command == cat::Command::SetFrequency) {
        throw std::invalid_argument("set frequency has no fixed frame: use setFrequency()");
    }
    sendFrame(cat::frame_for(command));
}

void Panel::setFrequency(const QString& typed, cat::FrequencyUnit unit) {
    const cat::TypedFrequency frequency = cat::typed_frequency_frame(toUtf8(typed), unit);
    switch (frequency.status) {
        case cat::TypedFrequency::Status::Ok:
            sendFrame(frequency.frame);
            return;
        case cat::TypedFrequency::Status::NotANumber:
            commandFailed(QStringLiteral("Frequency must be a whole number"));
            return;
        case cat::TypedFrequency::Status::OutOfRange:
            commandFailed(QStringLiteral("Frequency out of range: %1 to %2 %3")
                              .arg(cat::kLowestTypedFrequency)
                              .arg(cat::highest_typed_frequency(unit))
                              .arg(unit == cat::FrequencyUnit::kHz ? QStringLiteral("kHz")
                                                                   : QStringLiteral("Hz")));
            return;
    }
}

void Panel::runCommand(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        commandFailed(internalErrorText());
    }
}

void Panel::runHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        setStatus(internalErrorText());
    }
}

void Panel::statusBoxChanged(const QString& text) {
    if (text == status_) return;
    // The operator's own words stay; no failure is put back over them.
    status_ = text;
    failure_stands_ = false;
}

void Panel::setStatus(const QString& text, const QString& detail) {
    failure_stands_ = false;
    writeStatus(text, detail);
}

void Panel::setIndicator(int value) {
    indicator_ = value;
    if (view_.show_indicator) view_.show_indicator(value);
}

void Panel::sendFrame(const cat::Frame& frame) {
    if (!port_.isOpen()) {
        setStatus(kPortNotOpened.toString());
        return;
    }
    const platform::LineResult written = port_.write(frame.data(), frame.size());
    if (written.ok()) {
        commandWentOut();
    } else if (written.error == platform::LineError::NotOpen) {
        setStatus(kPortNotOpened.toString());
    } else {
        commandFailed(writeFailureText(written));
    }
}

void Panel::commandFailed(const QString& text) {
    // After several failures in a row, the text from before the first one comes back.
    if (!failure_stands_) text_before_failure_ = status_;
    writeStatus(text);
    failure_stands_ = true;
}

void Panel::commandWentOut() {
    if (!failure_stands_) return;
    failure_stands_ = false;
    writeStatus(text_before_failure_);
}

void Panel::writeStatus(const QString& text, const QString& detail) {
    status_ = text;
    if (view_.show_status) view_.show_status(text);
    if (view_.show_status_detail) view_.show_status_detail(detail);
}

QString Panel::internalErrorText() {
    // Called only from a catch block: the failure in flight says what went wrong.
    try {
        throw;
    } catch (const std::exception& e) {
        return QStringLiteral("Internal error: %1").arg(QString::fromUtf8(e.what()));
    } catch (...) {
        return QStringLiteral("Internal error");
    }
}

}  // namespace panel
