// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace Project4 {
class MyForm1;
}

// Works the real window the way an operator does, one text command at a time, so that a script
// or a test in another process can drive the panel:
//   type NAME TEXT   replace the text of the line edit or editable combo box NAME by typing TEXT
//                    (the rest of the line, any UTF-8 text; may be empty): printable ASCII as
//                    keys, the rest as an input method commits it
//   press NAME       click the button or radio button NAME
//   text NAME        read the text of the control NAME
//   channels PATH    open the channel list PATH as File > Open channels… does once the file is
//                    chosen, and wait until it is read (the status box's text)
//   choose NAME N    pick entry N (from 0) of the drop-down NAME, as a click in its list does
//   wait MS          let MS milliseconds pass with the window running (at most 60000)
//   screenshot PATH  save the window as a PNG image at PATH
//   quit             end
// Controls are found by their object name. Each command is answered by one line: "ok" and what
// it found (the status box's text after a press), or "error" and why.
class PanelDriver {
public:
    explicit PanelDriver(Project4::MyForm1& window) : window_(window) {}

    struct Reply {
        bool ok;
        QString text;
        bool quit = false;
        bool silent = false;  // a blank or comment line: nothing to answer
    };

    Reply run(const std::string& line);

private:
    Reply type(const QString& name, const QString& text);
    Reply press(const QString& name);
    Reply read(const QString& name);
    Reply wait(const QString& ms);
    Reply channels(const QString& path);
    Reply choose(const QString& name, const QString& entry);
    Reply screenshot(const QString& path);
    QString statusText();

    Project4::MyForm1& window_;
};
