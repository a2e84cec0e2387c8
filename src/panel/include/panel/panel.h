// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cat/channel_frames.h"
#include "cat/commands.h"
#include "cat/frequency_entry.h"
#include "line/port.h"
#include "panel/alarm.h"
#include "panel/frequency_step.h"

namespace panel {

// Texts the panel reports in its status box, as written in English: the sources of their
// translations (context "Panel"). The box shows them in the operator's language (translated()).
inline constexpr const char* kPortNotOpened = QT_TRANSLATE_NOOP("Panel", "Port Not Opened");
inline constexpr const char* kSelectPortSettings =
    QT_TRANSLATE_NOOP("Panel", "Please Select Port Settings");
//: The answer to Open while the port is open already: nothing changed, the port keeps its name
//: and rate. (The English spelling is the panel's own; spell the translation as usual.)
inline constexpr const char* kPortAlreadyOpen = QT_TRANSLATE_NOOP("Panel", "Port isn't openned");
inline constexpr const char* kPortOpened = QT_TRANSLATE_NOOP("Panel", "Port is openned");
inline constexpr const char* kPortNotFree = QT_TRANSLATE_NOOP("Panel", "Port isn't free");
inline constexpr const char* kPortClosed = QT_TRANSLATE_NOOP("Panel", "Port closed");

// One of the texts above in the language of the translations the application has installed;
// as it stands when none is.
QString translated(const char* source);

// The panel's rules without its window: what the Open and Close buttons do to the port, the road
// of a command to the line, and what the status box and the port indicator show afterwards. The
// window forwards each press to it and shows what it says; it must also tell every change of the
// status box that it did not get from here (the operator typing there).
//
// The status box's rule: a command's failure (a frequency that cannot be sent, a write that did
// not go out, an internal error during a command) stands only until a later command goes out;
// then the box shows again what it held before the failure, with its tooltip, unless something
// else was written or typed there in between. Every other text stays until the next one replaces
// it.
//
// The road to the line is one and goes one way: the window's handler calls an operation here
// straight from Qt's slot, and every frame goes through sendFrame() to the port, which alone asks
// whether it is open and paces the frame by the chart, and on to the line. A button's frame waits
// for its turn there, holding the window for at most one spacing (200 ms). A tuning step never
// holds it: when its frame would have to wait, it waits here, in the one place for a frequency
// frame that waits, with the alarm set for its turn; a newer step replaces it, so the radio gets
// the newest frequency at each turn and never a stale one. A button pressed meanwhile first sends
// the waiting frequency (it came first: a VFO A/B after tuning must not carry the tuning over to
// the other VFO), then its own frame; Set sends a newer frequency itself, so the waiting one is
// dropped. Close drops it too.
//
// A channel's pick is several frames (cat::channel_frames()), each waiting here for its turn in
// the same way, so that a pick never holds the window. A newer pick replaces the frames of an
// older one still waiting: the radio ends on the newest pick whole. A button, Set or a tuning
// step while a pick's frames wait is newer than the pick: the rest of the pick is dropped, the
// status box says what was and was not sent, and the press goes at once. A failed frame stops
// its pick the same way, with the failure's text.
class Panel {
public:
    // Where the panel shows its state: called at every write of the status box and every setting
    // of the indicator, even when the value is the one already shown (a repeated text is a new
    // report).
    struct View {
        std::function<void(const QString&)> show_status;
        std::function<void(int)> show_indicator;
        // What the status box's tooltip adds to the text just shown: who holds a port that
        // isn't free, what the open could not check; empty for nothing. Called after every
        // show_status.
        std::function<void(const QString&)> show_status_detail = {};
    };

    // The port indicator's two values.
    static constexpr int kIndicatorClosed = 0;
    static constexpr int kIndicatorOpen = 100;

    // `port` is the window's port object; it must outlive the panel. `alarm` wakes a tuning step
    // that waits for its turn on the line.
    Panel(platform::Port& port, View view,
          std::unique_ptr<Alarm> alarm = std::make_unique<TimerAlarm>());

    // Every operation below is a button's whole work and throws nothing: what fails inside it,
    // an internal error included ("Internal error: ..."), becomes a status text, so that a
    // window's handler may call it straight from Qt's slot.

    // The Open button, with the port box's and the baud-rate box's texts as they stand.
    void open(const QString& port_name, const QString& baud_text);
    // The Close button.
    void close();

    // A command button with a fixed frame. SetFrequency has none (it would set the radio to
    // 0 Hz): asked for it, the panel sends nothing and reports an internal error.
    void send(cat::Command command);
    // The Set button, with the frequency box's text and the unit chosen.
    void setFrequency(const QString& typed, cat::FrequencyUnit unit);

    // A tuning step of the frequency box (stepFrequency() in panel/frequency_step.h gives the
    // arguments' meaning); the window shows the step's text and cursor. With the port open the
    // new number goes to the radio as Set sends it, coalesced as the class comment says; with it
    // closed the step only edits the number: a step is no command, and a status text at every
    // notch would bury the one that says why the port is closed. A text that cannot be stepped
    // is reported as Set reports it; after an internal error the text and cursor stay as given.
    FrequencyStep stepFrequency(const QString& text, int cursor, int place, int count,
                                cat::FrequencyUnit unit);

    // Whether a tuning step's frame waits for its turn.
    bool frequencyWaiting() const { return waiting_frame_.has_value(); }

    // A pick in the channel box: with the port open, the channel's frames go to the radio as the
    // class comment says; with it closed nothing goes and the status box says that only the
    // frequency box was set. Either way the frequency box is to show what is returned: the
    // channel's frequency as Set would take it, in `unit` where that holds it exactly (the unit
    // to select is returned beside it). `name` is the channel's, for the status texts. Unlike the
    // operations above it lets a failure out, since only the window knows what the frequency box
    // keeps then: the channel box's handler runs it, with its own look-ups, under runCommand().
    struct ChannelPick {
        QString frequency_text;
        cat::FrequencyUnit unit;
    };
    ChannelPick pickChannel(const cat::ChannelSettings& channel, const QString& name,
                            cat::FrequencyUnit unit);
    // Whether frames of a pick wait for their turn.
    bool pickWaiting() const { return pick_.has_value(); }

    // Runs a handler of the window's own that is no operation above (a menu item, the timer)
    // under the same guard: a failure that escapes it becomes a status text ("Internal error:
    // ..."); nothing escapes. runCommand() lets that failure stand as a command's does.
    void runCommand(const std::function<void()>& handler);
    void runHandler(const std::function<void()>& handler);

    // A text of the window's own for the status box (a channel list read, or why not); it stands
    // as a port's text does.
    void report(const QString& text) { setStatus(text); }

    // The status box now holds `text`. Calls with the text the panel has just written are
    // ignored, so that the window may pass on every change the box reports.
    void statusBoxChanged(const QString& text);

    const QString& status() const { return status_; }
    int indicator() const { return indicator_; }

private:
    // How a failure caught by guarded() is reported: as a command's, which stands only until a
    // later command goes out, or as any other status text.
    enum class Failure { OfCommand, OfHandler };
    // The one guard between Qt's slots and the road to the line: runs `body`, and turns whatever
    // escapes it into the status text of an internal error.
    template <typename Body>
    void guarded(Failure failure, Body&& body) noexcept;

    void openPort(const QString& port_name, const QString& baud_text);
    FrequencyStep takeStep(const QString& text, int cursor, int place, int count,
                           cat::FrequencyUnit unit);
    void setStatus(const QString& text, const QString& detail = {});
    void setIndicator(int value);
    void sendFrame(const cat::Frame& frame);
    void tune(const cat::Frame& frame);
    void sendWaitingFrame();
    void dropWaitingFrame();
    void sendDue();
    void armAlarm(platform::FramePacer::Clock::duration wait);
    void sendNextPickFrame();
    void endPick();
    void frequencyRefused(cat::TypedFrequency::Status status, cat::FrequencyUnit unit);
    void commandFailed(const QString& text);
    void commandWentOut();
    void writeStatus(const QString& text, const QString& detail = {});
    static QString internalErrorText();

    platform::Port& port_;
    View view_;
    QString status_;
    QString status_detail_;  // what the tooltip adds to status_
    int indicator_ = kIndicatorClosed;
    // Whether a command's failure stands, and what the box held before the first of them.
    bool failure_stands_ = false;
    QString text_before_failure_;
    QString detail_before_failure_;
    std::unique_ptr<Alarm> alarm_;
    // The tuning step's frame that waits for its turn; at most one, always the newest.
    std::optional<cat::Frame> waiting_frame_;
    // The pick whose frames wait, from `next` on; at most one, always the newest.
    struct PickInFlight {
        QString name;
        std::vector<cat::ChannelFrame> frames;
        std::size_t next = 0;
    };
    std::optional<PickInFlight> pick_;
};

}  // namespace panel
