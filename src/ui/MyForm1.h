#pragma once

#include <QWidget>

#include "cat/commands.h"
#include "platform/serial_port.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace Project4 {

// The panel's one window. Every control carries its member name as its object name, so that it
// can be found by name (tests, accessibility tools).
class MyForm1 : public QWidget {
public:
    explicit MyForm1(QWidget* parent = nullptr);
    ~MyForm1() override;

    // Texts the window reports in its status box.
    static const QString kPortNotOpened;
    static const QString kSelectPortSettings;
    static const QString kPortAlreadyOpen;
    static const QString kPortOpened;
    static const QString kPortNotFree;
    static const QString kPortClosed;

private:
    void InitializeComponent();
    void findPorts();

    void btnOpenComPort_Click();
    void btnCloseComPort_Click();
    void btnRigModeCw_Click();
    void btnRigModeUsb_Click();
    void btnRigModeLsb_Click();
    void btnRigModeFm_Click();
    void btnRigModeDig_Click();
    void btnRigSetFreq_Click();
    void btnRigLock_Click();
    void btnRigUnlock_Click();
    void btnRigVfoAB_Click();
    void btnRigSplitOn_Click();
    void btnRigSplitOff_Click();

    // The one road to the radio: sends the frame when the port is open, else says so.
    void sendFrame(const cat::Frame& frame);
    void sendCommand(cat::Command command);
    void setStatus(const QString& text);

    // Binds a button's click to a handler; a failure inside the handler becomes a status text
    // instead of leaving the event loop.
    void bindClick(QPushButton* button, void (MyForm1::*handler)());

    platform::SerialPort serialPort1;

    QProgressBar* progressBar1 = nullptr;
    QComboBox* comboBox1 = nullptr;
    QPushButton* btnOpenComPort = nullptr;
    QPushButton* btnCloseComPort = nullptr;
    QLabel* lblComStatus = nullptr;
    QPushButton* btnRigModeCw = nullptr;
    QLabel* lblRigName = nullptr;
    QPushButton* btnRigModeUsb = nullptr;
    QPushButton* btnRigModeLsb = nullptr;
    QPushButton* btnRigModeFm = nullptr;
    QPushButton* btnRigModeDig = nullptr;
    QLineEdit* txtRigFreq = nullptr;
    QPushButton* btnRigSetFreq = nullptr;
    QPlainTextEdit* textBox1 = nullptr;
    QLabel* label1 = nullptr;
    QLabel* label2 = nullptr;
    QComboBox* comboBoxBaudRate = nullptr;
    QLabel* label5 = nullptr;
    QLabel* label3 = nullptr;
    QLabel* label6 = nullptr;
    QPushButton* btnRigLock = nullptr;
    QPushButton* btnRigUnlock = nullptr;
    QPushButton* btnRigVfoAB = nullptr;
    QPushButton* btnRigSplitOn = nullptr;
    QPushButton* btnRigSplitOff = nullptr;
    QRadioButton* radioBtnRigkHz = nullptr;
    QRadioButton* radioBtnRigHz = nullptr;
};

}  // namespace Project4
