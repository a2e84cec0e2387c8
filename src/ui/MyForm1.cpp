#include "ui/MyForm1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "platform/int_parse.h"

namespace Project4 {

const QString MyForm1::kPortNotOpened = QStringLiteral("Port Not Opened");
const QString MyForm1::kSelectPortSettings = QStringLiteral("Please Select Port Settings");
const QString MyForm1::kPortAlreadyOpen = QStringLiteral("Port isn't openned");
const QString MyForm1::kPortOpened = QStringLiteral("Port is openned");
const QString MyForm1::kPortNotFree = QStringLiteral("Port isn't free");
const QString MyForm1::kPortClosed = QStringLiteral("Port closed");

namespace {

template <typename W>
W* make(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    if constexpr (requires { widget->setText(text); }) {
        widget->setText(text);
    }
    widget->setGeometry(x, y, w, h);
    return widget;
}

QComboBox* makeCombo(QWidget* parent, const char* name, int x, int y) {
    auto* box = make<QComboBox>(parent, name, {}, x, y, 80, 21);
    box->setEditable(true);
    // Typed text is used as it stands; it does not become a list entry.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

std::string toUtf8(const QString& text) { return text.toUtf8().toStdString(); }

QString serialFailureText(const platform::SerialResult& result) {
    switch (result.error) {
        case platform::SerialError::Timeout:
            return QStringLiteral("Write timed out: command not sent");
        case platform::SerialError::NotOpen:
            return MyForm1::kPortNotOpened;
        default:
            return QStringLiteral("Write failed (%1): close and open the port").arg(result.detail);
    }
}

}  // namespace

MyForm1::MyForm1(QWidget* parent) : QWidget(parent) {
    InitializeComponent();
    findPorts();
}

MyForm1::~MyForm1() { serialPort1.close(); }

void MyForm1::InitializeComponent() {
    setObjectName(QStringLiteral("MyForm1"));
    setWindowTitle(QStringLiteral("Orbeck - Tessaly"));
    resize(834, 361);

    progressBar1 = make<QProgressBar>(this, "progressBar1", {}, 767, 303, 20, 20);
    progressBar1->setRange(0, 100);
    progressBar1->setValue(0);
    progressBar1->setTextVisible(false);

    comboBox1 = makeCombo(this, "comboBox1", 608, 217);
    btnOpenComPort = make<QPushButton>(this, "btnOpenComPort", "Open", 717, 214, 70, 25);
    btnCloseComPort = make<QPushButton>(this, "btnCloseComPort", "Close", 717, 250, 70, 25);
    lblComStatus = make<QLabel>(this, "lblComStatus", "COM status:", 548, 287, 65, 13);
    btnRigModeCw = make<QPushButton>(this, "btnRigModeCw", "CW", 116, 203, 80, 30);
    lblRigName = make<QLabel>(this, "lblRigName", "FT-857 / FT-817", 330, 33, 158, 25);
    btnRigModeUsb = make<QPushButton>(this, "btnRigModeUsb", "USB", 288, 203, 80, 30);
    btnRigModeLsb = make<QPushButton>(this, "btnRigModeLsb", "LSB", 374, 203, 80, 30);
    btnRigModeFm = make<QPushButton>(this, "btnRigModeFm", "FM", 30, 203, 80, 30);
    btnRigModeDig = make<QPushButton>(this, "btnRigModeDig", "DIG", 202, 203, 80, 30);
    txtRigFreq = make<QLineEdit>(this, "txtRigFreq", "145725", 30, 106, 200, 23);
    btnRigSetFreq = make<QPushButton>(this, "btnRigSetFreq", "Set", 288, 102, 80, 30);

    textBox1 = make<QPlainTextEdit>(this, "textBox1", {}, 549, 303, 212, 20);
    textBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox1->setTabChangesFocus(true);

    label1 = make<QLabel>(this, "label1", "Frequency:", 27, 90, 60, 13);
    label2 = make<QLabel>(this, "label2", "Mode:", 27, 187, 37, 13);

    comboBoxBaudRate = makeCombo(this, "comboBoxBaudRate", 608, 254);
    comboBoxBaudRate->addItems({"4800", "9600", "19200", "38400", "115200"});
    comboBoxBaudRate->setCurrentText(QStringLiteral("4800"));

    label5 = make<QLabel>(this, "label5", "Baud rate:", 548, 257, 56, 13);
    label3 = make<QLabel>(this, "label3", "COM port:", 548, 220, 55, 13);
    label6 = make<QLabel>(this, "label6", "CAT settings:", 635, 186, 92, 17);
    btnRigLock = make<QPushButton>(this, "btnRigLock", "Lock", 404, 283, 50, 20);
    btnRigUnlock = make<QPushButton>(this, "btnRigUnlock", "Unlock", 404, 303, 50, 20);
    btnRigVfoAB = make<QPushButton>(this, "btnRigVfoAB", "VFO A/B", 30, 293, 80, 30);
    btnRigSplitOn = make<QPushButton>(this, "btnRigSplitOn", "Split ON", 116, 293, 80, 30);
    btnRigSplitOff = make<QPushButton>(this, "btnRigSplitOff", "Split OFF", 202, 293, 80, 30);
    radioBtnRigkHz = make<QRadioButton>(this, "radioBtnRigkHz", "kHz", 236, 102, 44, 17);
    radioBtnRigkHz->setChecked(true);
    radioBtnRigHz = make<QRadioButton>(this, "radioBtnRigHz", "Hz", 236, 119, 38, 17);

    bindClick(btnOpenComPort, &MyForm1::btnOpenComPort_Click);
    bindClick(btnCloseComPort, &MyForm1::btnCloseComPort_Click);
    bindClick(btnRigModeCw, &MyForm1::btnRigModeCw_Click);
    bindClick(btnRigModeUsb, &MyForm1::btnRigModeUsb_Click);
    bindClick(btnRigModeLsb, &MyForm1::btnRigModeLsb_Click);
    bindClick(btnRigModeFm, &MyForm1::btnRigModeFm_Click);
    bindClick(btnRigModeDig, &MyForm1::btnRigModeDig_Click);
    bindClick(btnRigSetFreq, &MyForm1::btnRigSetFreq_Click);
    bindClick(btnRigLock, &MyForm1::btnRigLock_Click);
    bindClick(btnRigUnlock, &MyForm1::btnRigUnlock_Click);
    bindClick(btnRigVfoAB, &MyForm1::btnRigVfoAB_Click);
    bindClick(btnRigSplitOn, &MyForm1::btnRigSplitOn_Click);
    bindClick(btnRigSplitOff, &MyForm1::btnRigSplitOff_Click);
}

void MyForm1::bindClick(QPushButton* button, void (MyForm1::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] {
        try {
            (this->*handler)();
        } catch (const std::exception& e) {
            setStatus(QStringLiteral("Internal error: %1").arg(QString::fromUtf8(e.what())));
        } catch (...) {
            setStatus(QStringLiteral("Internal error"));
        }
    });
}

void MyForm1::findPorts() {
    comboBox1->addItems(platform::SerialPort::portNames());
    // The list offers the ports; the box itself starts empty until the operator chooses.
    comboBox1->setCurrentIndex(-1);
    comboBox1->setEditText(QString());
}

void MyForm1::setStatus(const QString& text) { textBox1->setPlainText(text); }

void MyForm1::btnOpenComPort_Click() {
    const QString name = comboBox1->currentText();
    const QString baud_text = comboBoxBaudRate->currentText();
    if (name.isEmpty() || baud_text.isEmpty()) {
        setStatus(kSelectPortSettings);
        return;
    }
    if (serialPort1.isOpen()) {
        setStatus(kPortAlreadyOpen);
        return;
    }

    const platform::Int32Parse baud = platform::parse_int32(toUtf8(baud_text));
    if (baud.status == platform::Int32Parse::Status::NotANumber) {
        setStatus(QStringLiteral("Baud rate must be a whole number"));
        return;
    }
    if (baud.status == platform::Int32Parse::Status::OutOfRange || baud.value <= 0) {
        setStatus(QStringLiteral("Baud rate must be a whole number above 0"));
        return;
    }

    const platform::SerialResult opened = serialPort1.open(name, baud.value);
    if (opened.error == platform::SerialError::AccessRefused) {
        setStatus(kPortNotFree);
        return;
    }
    if (!opened.ok()) {
        setStatus(QStringLiteral("Can't open %1: %2").arg(name, opened.detail));
        return;
    }
    setStatus(kPortOpened);
    progressBar1->setValue(100);
}

void MyForm1::btnCloseComPort_Click() {
    serialPort1.close();
    progressBar1->setValue(0);
    setStatus(kPortClosed);
}

void MyForm1::sendFrame(const cat::Frame& frame) {
    if (!serialPort1.isOpen()) {
        setStatus(kPortNotOpened);
        return;
    }
    const platform::SerialResult written = serialPort1.write(frame.data(), frame.size());
    if (!written.ok()) {
        setStatus(serialFailureText(written));
    }
}

void MyForm1::sendCommand(cat::Command command) { sendFrame(cat::frame_for(command)); }

void MyForm1::btnRigModeCw_Click() { sendCommand(cat::Command::ModeCw); }
void MyForm1::btnRigModeUsb_Click() { sendCommand(cat::Command::ModeUsb); }
void MyForm1::btnRigModeLsb_Click() { sendCommand(cat::Command::ModeLsb); }
void MyForm1::btnRigModeFm_Click() { sendCommand(cat::Command::ModeFm); }
void MyForm1::btnRigModeDig_Click() { sendCommand(cat::Command::ModeDig); }
void MyForm1::btnRigLock_Click() { sendCommand(cat::Command::Lock); }
void MyForm1::btnRigUnlock_Click() { sendCommand(cat::Command::Unlock); }
void MyForm1::btnRigVfoAB_Click() { sendCommand(cat::Command::ToggleVfo); }
void MyForm1::btnRigSplitOn_Click() { sendCommand(cat::Command::SplitOn); }
void MyForm1::btnRigSplitOff_Click() { sendCommand(cat::Command::SplitOff); }

void MyForm1::btnRigSetFreq_Click() {
    const platform::Int32Parse typed = platform::parse_int32(toUtf8(txtRigFreq->text()));
    if (typed.status == platform::Int32Parse::Status::NotANumber) {
        setStatus(QStringLiteral("Frequency must be a whole number"));
        return;
    }
    const cat::FrequencyUnit unit =
        radioBtnRigkHz->isChecked() ? cat::FrequencyUnit::kHz : cat::FrequencyUnit::Hz;
    const auto steps = typed.ok() ? cat::frequency_steps_10hz(typed.value, unit) : std::nullopt;
    if (!steps) {
        setStatus(unit == cat::FrequencyUnit::kHz
                      ? QStringLiteral("Frequency out of range: 0 to 999999 kHz")
                      : QStringLiteral("Frequency out of range: 0 to 999999999 Hz"));
        return;
    }
    sendFrame(cat::set_frequency_frame(*steps));
}

}  // namespace Project4
