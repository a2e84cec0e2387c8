// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <functional>

#include "cat/commands.h"
#include "platform/port.h"

namespace panel {

// Texts the panel reports in its status box.
inline constexpr QStringView kPortNotOpened = u"Port Not Opened";
inline constexpr QStringView kSelectPortSettings = u"Please Select Port Settings";
inline constexpr QStringView kPortAlreadyOpen = u"Port isn't openned";
inline constexpr QStringView kPortOpened = u"Port is openned";
inline constexpr QStringView kPortNotFree = u"Port isn't free";
inline constexpr QStringView kPortClosed = u"Port closed";

// The panel's rules without its window: what the Open and Close buttons do to the port, the road
// of a command to the line, and what the status box and the port indicator show afterwards. The
// window forwards each press to it and shows what it says; it must also tell every change of the
// status box that it did not get from here (the operator typing there).
//
// The status box's rule: a command's failure (a frequency that cannot be sent, a write that did
// not go out, an internal error during a command) stands only until a later command goes out;
// then the box shows again what it held before the failure, unless something else was written or
// typed there in between. Every other text stays until the next one replaces it.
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

    // `port` is the window's port object; it must outlive the panel.
    Panel(platform::Port& port, View view);

    // The Open button, with the port box's and the baud-rate box's texts as they stand.
    void open(const QString& port_name, const QString& baud_text);
    // The Close button.
    void close();

    // A command button with a fixed frame; SetFrequency, which has none, throws
    // std::invalid_argument.
    void send(cat::Command command);
    // The Set button, with the frequency box's text and the unit chosen.
    void setFrequency(const QString& typed, cat::FrequencyUnit unit);

    // Runs a command button's handler, or any other handler: a failure that escapes it becomes a
    // status text ("Internal error: ..."), standing as a command's failure does for a command;
    // nothing escapes.
    void runCommand(const std::function<void()>& handler);
    void runHandler(const std::function<void()>& handler);

    // The status box now holds `text`. Calls with the text the panel has just written are
    // ignored, so that the window may pass on every change the box reports.
    void statusBoxChanged(const QString& text);

    const QString& status() const { return status_; }
    int indicator() const { return indicator_; }

private:
    void setStatus(const QString& text, const QString& detail = {});
    void setIndicator(int value);
    void sendFrame(const cat::Frame& frame);
    void commandFailed(const QString& text);
    void commandWentOut();
    void writeStatus(const QString& text, const QString& detail = {});
    static QString internalErrorText();

    platform::Port& port_;
    View view_;
    QString status_;
    int indicator_ = kIndicatorClosed;
    // Whether a command's failure stands, and what the box held before the first of them.
    bool failure_stands_ = false;
    QString text_before_failure_;
};

}  // namespace panel
