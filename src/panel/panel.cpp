// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/panel.h"

#include <QStringList>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "cat/frequency_entry.h"
#include "panel/channel_texts.h"
#include "text/int_parse.h"
#include "text/typed_text.h"
#include "trace/categories.h"

namespace panel {

namespace {

std::string toUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// What the operator typed, as it stands inside the panel's words (text/typed_text.h).
QString typedText(const QString& typed) {
    return QString::fromStdString(text::isolated_typed_text(toUtf8(typed)));
}

QString writeFailureText(const platform::LineResult& result) {
    if (result.error == platform::LineError::Timeout && result.may_still_arrive) {
        return QCoreApplication::translate(
            "Panel", "Write timed out: the command may still reach the radio");
    }
    if (result.error == platform::LineError::Timeout) {
        return result.dropped_queued
                   ? QCoreApplication::translate(
                         "Panel", "Write timed out: command not sent, queued commands dropped")
                   : QCoreApplication::translate("Panel", "Write timed out: command not sent");
    }
    // A failure after the far end took the frame whole is no "not sent": it may have passed it
    // on, or still does.
    if (result.may_still_arrive) {
        return result.recovers
                   ? QCoreApplication::translate(
                         "Panel", "Write failed (%1): the command may still reach the radio")
                         .arg(result.detail)
                   : QCoreApplication::translate("Panel",
                                                 "Write failed (%1): the command may still reach "
                                                 "the radio; close and open the port")
                         .arg(result.detail);
    }
    if (result.recovers) {
        return QCoreApplication::translate("Panel", "Write failed (%1): command not sent")
            .arg(result.detail);
    }
    return QCoreApplication::translate("Panel", "Write failed (%1): close and open the port")
        .arg(result.detail);
}

// What a pick that stops short sent and did not send: "Bristol RPT: Write timed out: command
// not sent; sent: mode, frequency; not sent: repeater shift, offset, tone mode, CTCSS tone".
QString pickReport(const QString& name, const std::vector<cat::ChannelFrame>& frames,
                   std::size_t next, const QString& why) {
    QStringList sent;
    QStringList not_sent;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        (i < next ? sent : not_sent) << channelStepName(frames[i].step);
    }
    const QString comma = QStringLiteral(", ");
    return QCoreApplication::translate("Panel", "%1: %2; sent: %3; not sent: %4")
        .arg(name, why,
             sent.isEmpty() ? QCoreApplication::translate("Panel", "nothing") : sent.join(comma),
             not_sent.join(comma));
}

}  // namespace

QString translated(const char* source) { return QCoreApplication::translate("Panel", source); }

Panel::Panel(platform::Port& port, View view, std::unique_ptr<Alarm> alarm)
    : port_(port), view_(std::move(view)), alarm_(std::move(alarm)) {}

template <typename Body>
void Panel::guarded(Failure failure, Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        // Reporting needs memory too; should even that fail, the box keeps what it shows.
        try {
            const QString text = internalErrorText();
            if (failure == Failure::OfCommand) {
                commandFailed(text);
            } else {
                setStatus(text);
            }
        } catch (...) {
        }
    }
}

void Panel::open(const QString& port_name, const QString& baud_text) {
    guarded(Failure::OfHandler, [&] { openPort(port_name, baud_text); });
}

void Panel::openPort(const QString& port_name, const QString& baud_text) {
    // A single space is a port name: only a box without any text is no choice.
    if (port_name.isEmpty() || baud_text.isEmpty()) {
        setStatus(translated(kSelectPortSettings));
        return;
    }
    // The open port keeps its name and rate, whatever the boxes show now.
    if (port_.isOpen()) {
        setStatus(translated(kPortAlreadyOpen));
        return;
    }

    const text::Int32Parse baud = text::parse_int32(toUtf8(baud_text));
    if (baud.status == text::Int32Parse::Status::NotANumber) {
        setStatus(QCoreApplication::translate("Panel", "Baud rate must be a whole number"));
        return;
    }
    if (baud.status == text::Int32Parse::Status::OutOfRange || baud.value <= 0) {
        setStatus(QCoreApplication::translate("Panel", "Baud rate must be a whole number above 0"));
        return;
    }

    const platform::LineResult opened = port_.open(port_name, baud.value);
    if (opened.error == platform::LineError::AccessRefused) {
        // The text stays as it always was; who holds the port is told beside it.
        setStatus(translated(kPortNotFree), opened.detail);
        return;
    }
    if (!opened.ok()) {
        setStatus(QCoreApplication::translate("Panel", "Can't open %1: %2")
                      .arg(typedText(port_name), opened.detail));
        return;
    }
    setStatus(translated(kPortOpened), opened.note);
    setIndicator(kIndicatorOpen);
}

void Panel::close() {
    guarded(Failure::OfHandler, [this] {
        dropWaitingFrame();
        pick_.reset();
        alarm_->stop();
        port_.close();
        setIndicator(kIndicatorClosed);
        setStatus(translated(kPortClosed));
    });
}

void Panel::send(cat::Command command) {
    guarded(Failure::OfCommand, [this, command] {
        // Its fixed frame would set the radio to 0 Hz.
        if (command == cat::Command::SetFrequency) {
            throw std::invalid_argument("set frequency has no fixed frame: use setFrequency()");
        }
        endPick();
        sendWaitingFrame();
        sendFrame(cat::frame_for(command));
    });
}

void Panel::setFrequency(const QString& typed, cat::FrequencyUnit unit) {
    guarded(Failure::OfCommand, [&] {
        const cat::TypedFrequency frequency = cat::typed_frequency_frame(toUtf8(typed), unit);
        if (!frequency.ok()) {
            frequencyRefused(frequency.status, unit);
            return;
        }
        // This frequency is newer than a step's or a pick's that waits.
        endPick();
        dropWaitingFrame();
        sendFrame(frequency.frame);
    });
}

FrequencyStep Panel::stepFrequency(const QString& text, int cursor, int place, int count,
                                   cat::FrequencyUnit unit) {
    // After an internal error the box keeps its number.
    FrequencyStep step{FrequencyStep::Status::AtEdge, text, cursor};
    guarded(Failure::OfCommand, [&] { step = takeStep(text, cursor, place, count, unit); });
    return step;
}

FrequencyStep Panel::takeStep(const QString& text, int cursor, int place, int count,
                              cat::FrequencyUnit unit) {
    const FrequencyStep step = panel::stepFrequency(text, cursor, place, count, unit);
    switch (step.status) {
        case FrequencyStep::Status::Stepped: {
            const cat::TypedFrequency frequency =
                cat::typed_frequency_frame(toUtf8(step.text), unit);
            if (frequency.ok()) {
                tune(frequency.frame);
            } else {
                frequencyRefused(frequency.status, unit);
            }
            break;
        }
        case FrequencyStep::Status::AtEdge:
            break;
        case FrequencyStep::Status::NotANumber:
            frequencyRefused(cat::TypedFrequency::Status::NotANumber, unit);
            break;
        case FrequencyStep::Status::OutOfRange:
            frequencyRefused(cat::TypedFrequency::Status::OutOfRange, unit);
            break;
    }
    return step;
}

void Panel::frequencyRefused(cat::TypedFrequency::Status status, cat::FrequencyUnit unit) {
    if (status == cat::TypedFrequency::Status::NotANumber) {
        commandFailed(QCoreApplication::translate("Panel", "Frequency must be a whole number"));
        return;
    }
    commandFailed(
        QCoreApplication::translate("Panel", "Frequency out of range: %1 to %2 %3")
            .arg(cat::kLowestTypedFrequency)
            .arg(cat::highest_typed_frequency(unit))
            .arg(unit == cat::FrequencyUnit::kHz ? QStringLiteral("kHz") : QStringLiteral("Hz")));
}

void Panel::tune(const cat::Frame& frame) {
    if (!port_.isOpen()) return;
    endPick();
    if (waiting_frame_) {
        // Its turn is already set: the newest frequency takes it.
        waiting_frame_ = frame;
        return;
    }
    const auto wait = port_.untilNextFrame();
    if (wait <= platform::FramePacer::Clock::duration::zero()) {
        sendFrame(frame);
        return;
    }
    waiting_frame_ = frame;
    // Rounded up: rung a fraction early, the frame would wait out the rest in the pacer.
    alarm_->start(std::chrono::ceil<std::chrono::milliseconds>(wait),
                  [this] { guarded(Failure::OfCommand, [this] { sendWaitingFrame(); }); });
}

void Panel::sendWaitingFrame() {
    if (!waiting_frame_) return;
    alarm_->stop();
    const cat::Frame frame = *waiting_frame_;
    waiting_frame_.reset();
    // A port closed since the step (the window released it) takes the step as a closed port
    // does: nothing goes, nothing is said.
    if (!port_.isOpen()) return;
    sendFrame(frame);
}

void Panel::dropWaitingFrame() {
    if (!waiting_frame_) return;
    alarm_->stop();
    waiting_frame_.reset();
}

Panel::ChannelPick Panel::pickChannel(const cat::ChannelSettings& channel, const QString& name,
                                      cat::FrequencyUnit unit) {
    ChannelPick shown{frequencyBoxText(channel.steps_10hz, &unit), unit};
    shown.unit = unit;
    if (!port_.isOpen()) {
        setStatus(QCoreApplication::translate(
                      "Panel", "Port Not Opened: only the frequency box was set (%1)")
                      .arg(name));
        return shown;
    }
    // The pick is newer than a step's frequency and than an earlier pick's frames that wait.
    dropWaitingFrame();
    pick_ = PickInFlight{name, cat::channel_frames(channel), 0};
    alarm_->stop();
    sendDue();
    return shown;
}

void Panel::sendDue() {
    while (pick_) {
        // A port closed since the pick (the window released it) takes the rest as a closed port
        // takes a step: nothing goes, nothing is said.
        if (!port_.isOpen()) {
            pick_.reset();
            return;
        }
        const auto wait = port_.untilNextFrame();
        if (wait > platform::FramePacer::Clock::duration::zero()) {
            armAlarm(wait);
            return;
        }
        sendNextPickFrame();
    }
}

void Panel::armAlarm(platform::FramePacer::Clock::duration wait) {
    // Rounded up: rung a fraction early, the frame would wait out the rest in the pacer.
    alarm_->start(std::chrono::ceil<std::chrono::milliseconds>(wait),
                  [this] { guarded(Failure::OfCommand, [this] { sendDue(); }); });
}

void Panel::sendNextPickFrame() {
    PickInFlight& pick = *pick_;
    const cat::Frame frame = pick.frames[pick.next].frame;
    const platform::LineResult written = port_.write(frame.data(), frame.size());
    if (written.ok()) {
        if (++pick.next == pick.frames.size()) pick_.reset();
        commandWentOut();
        return;
    }
    const bool closed = written.error == platform::LineError::NotOpen;
    const QString text =
        pickReport(pick.name, pick.frames, pick.next,
                   closed ? translated(kPortNotOpened) : writeFailureText(written));
    pick_.reset();
    if (closed) {
        setStatus(text);
    } else {
        commandFailed(text);
    }
}

void Panel::endPick() {
    if (!pick_) return;
    alarm_->stop();
    const PickInFlight pick = std::move(*pick_);
    pick_.reset();
    setStatus(pickReport(pick.name, pick.frames, pick.next,
                         QCoreApplication::translate("Panel", "stopped by a newer command")));
}

void Panel::runCommand(const std::function<void()>& handler) {
    guarded(Failure::OfCommand, handler);
}

void Panel::runHandler(const std::function<void()>& handler) {
    guarded(Failure::OfHandler, handler);
}

void Panel::statusBoxChanged(const QString& text) {
    if (text == status_) return;
    // The operator's own words stay; no failure is put back over them.
    status_ = text;
    status_detail_.clear();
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
    // The port decides whether it is open, once for the frame, and says so in its result.
    const platform::LineResult written = port_.write(frame.data(), frame.size());
    if (written.ok()) {
        commandWentOut();
    } else if (written.error == platform::LineError::NotOpen) {
        setStatus(translated(kPortNotOpened));
    } else {
        commandFailed(writeFailureText(written));
    }
}

void Panel::commandFailed(const QString& text) {
    // After several failures in a row, the text from before the first one comes back.
    if (!failure_stands_) {
        text_before_failure_ = status_;
        detail_before_failure_ = status_detail_;
    }
    writeStatus(text);
    failure_stands_ = true;
}

void Panel::commandWentOut() {
    if (!failure_stands_) return;
    failure_stands_ = false;
    writeStatus(text_before_failure_, detail_before_failure_);
}

void Panel::writeStatus(const QString& text, const QString& detail) {
    qCDebug(trace::panel).noquote()
        << QStringLiteral("status: ") + text +
               (detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail));
    status_ = text;
    status_detail_ = detail;
    if (view_.show_status) view_.show_status(text);
    if (view_.show_status_detail) view_.show_status_detail(detail);
}

QString Panel::internalErrorText() {
    // Called only from a catch block: the failure in flight says what went wrong.
    try {
        throw;
    } catch (const std::exception& e) {
        return QCoreApplication::translate("Panel", "Internal error: %1")
            .arg(QString::fromUtf8(e.what()));
    } catch (...) {
        return QCoreApplication::translate("Panel", "Internal error");
    }
}

}  // namespace panel
