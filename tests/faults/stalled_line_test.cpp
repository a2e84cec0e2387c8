// The line stops taking bytes (output stopped, as by a radio holding off or a wedged adapter), so
// the 500 ms write time-out fires.
#include <termios.h>

#include <QElapsedTimer>
#include <cstdio>

#include "line_fault_fixture.h"

namespace {

using faults::Button;
using faults::commandButtons;
using faults::LineFaultTest;

const QString kTimedOut = QStringLiteral("Write timed out: command not sent");

class StalledLine : public LineFaultTest {
protected:
    void SetUp() override {
        LineFaultTest::SetUp();
        // A hold on the line from before the window opens it: the test can then stop its output.
        slave = pty->openSlave();
    }
    void stall() { ASSERT_EQ(tcflow(slave, TCOOFF), 0); }
    void resume() { ASSERT_EQ(tcflow(slave, TCOON), 0); }

    // Presses a button on the stalled line; prints how long the window was held (not asserted:
    // speed is measured in bench/).
    QString pressStalled(const char* button) {
        QElapsedTimer held;
        held.start();
        const QString text = pressAndStatus(button);
        std::printf("[ stalled  ] %s answered after %lld ms\n", button,
                    static_cast<long long>(held.elapsed()));
        return text;
    }

    int slave = -1;
};

TEST_F(StalledLine, EachCommandTimesOutSaysSoAndNoneGoesOutLater) {
    openPty();
    press("btnRigLock");
    expectOnLine({cat::frame_for(cat::Command::Lock)});

    stall();
    for (const Button& b : commandButtons()) {
        EXPECT_EQ(pressStalled(b.name), kTimedOut) << b.name;
    }
    // The window answers between the stalled presses.
    typeFrequency("14250");
    EXPECT_EQ(control<QLineEdit>("txtRigFreq")->text(), "14250");
    EXPECT_EQ(indicator(), 100) << "the port stays open";

    resume();
    expectNothingOnLine();
    EXPECT_EQ(pressAndStatus("btnRigSetFreq"), "");
    expectOnLine({cat::set_frequency_frame(1'425'000)});
}

TEST_F(StalledLine, StallsComingAndGoingDropOnlyTheTimedOutFrames) {
    openPty();
    // Alternate working and stalled presses: the radio must see exactly the working ones.
    std::vector<cat::Frame> delivered;
    const auto& buttons = commandButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Button& b = buttons[i];
        if (i % 2 == 0) {
            EXPECT_EQ(pressAndStatus(b.name), "") << b.name;
            delivered.push_back(b.frame);
        } else {
            stall();
            EXPECT_EQ(pressStalled(b.name), kTimedOut) << b.name;
            resume();
        }
    }
    expectOnLine(delivered);
}

TEST_F(StalledLine, CloseOnAStalledLineIsPromptAndTheNextOpenStartsClean) {
    openPty();
    stall();
    EXPECT_EQ(pressStalled("btnRigModeFm"), kTimedOut);
    press("btnCloseComPort");
    EXPECT_EQ(status(), "Port closed");
    resume();
    expectNothingOnLine();

    openPty();
    EXPECT_EQ(status(), "Port is openned");
    press("btnRigModeDig");
    expectOnLine({cat::frame_for(cat::Command::ModeDig)});
}

}  // namespace
