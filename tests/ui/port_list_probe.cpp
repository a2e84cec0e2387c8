// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the window where the machine's serial ports are hidden, in a private mount namespace of
// this process alone: an empty file system is mounted over /sys/class/tty, where the kernel lists
// its tty devices. Exits with 77 when no such namespace can be made here.
//
// Without arguments it opens the port box's list once and prints "entries N" and then one name
// a line. With "hotplug" it plugs and unplugs stand-in USB adapters while the window runs and
// prints, at each opening of the list, the box's text and the entries with their tooltips:
//     text="<box text>" entries=<name>[<tooltip, lines joined by " | ">],...
// and last the text of a new window's box after the Down key: down: text="<box text>"
//
// How the stand-ins are seen: Qt asks libudev first, which walks /sys/class/tty but takes only
// devices below /sys/devices, so in the namespace it finds none; Qt then reads /sys/class/tty
// itself, following each link to a device folder with a uevent file (DEVNAME), its "device"
// link to the interface and that one's driver, and looks for the product and manufacturer
// files on the way up, as the kernel lays them out for a USB adapter. The stand-ins are made
// that way, inside the mounted file system.
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "posix/unique_fd.h"
#include "ui/MyForm1.h"

namespace {

constexpr int kCannotIsolate = 77;

bool writeText(const char* path, const std::string& text) {
    const posix::UniqueFd fd(::open(path, O_WRONLY | O_CLOEXEC));
    return fd && ::write(fd.get(), text.data(), text.size()) == ssize_t(text.size());
}

// Must run before any thread exists: the kernel refuses a new namespace to a threaded process.
bool enterPrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        // Without the right to mount, a user namespace of our own grants it inside.
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!writeText("/proc/self/setgroups", "deny") ||
            !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    // Nothing mounted here may reach the rest of the machine.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

namespace fs = std::filesystem;

const fs::path kTty = "/sys/class/tty";
const fs::path kDevices = kTty / ".devices";  // hidden: not itself listed as a tty

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// A USB serial adapter as the kernel shows it: the USB device (maker, model), its interface
// bound to `driver`, and the tty below it, linked from /sys/class/tty.
void plug(const std::string& tty, const std::string& driver, const std::string& maker,
          const std::string& model) {
    const fs::path usb = kDevices / tty / "1-1";
    const fs::path interface = usb / "1-1:1.0";
    const fs::path device = interface / tty;
    fs::create_directories(device);
    writeFile(usb / "uevent", "DEVTYPE=usb_device\nDRIVER=usb\n");
    if (!maker.empty()) writeFile(usb / "manufacturer", maker + "\n");
    if (!model.empty()) writeFile(usb / "product", model + "\n");
    writeFile(interface / "uevent", "DEVTYPE=usb_interface\nDRIVER=" + driver + "\n");
    writeFile(device / "uevent", "MAJOR=188\nMINOR=0\nDEVNAME=" + tty + "\n");
    fs::create_directory_symlink(interface, device / "device");
    fs::create_directory_symlink(device, kTty / tty);
}

void unplug(const std::string& tty) {
    fs::remove(kTty / tty);
    fs::remove_all(kDevices / tty);
}

// Opens the list as the operator does, then reports what it shows.
void openAndReport(QComboBox& box) {
    box.showPopup();
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) {
        const QString tip = box.itemData(i, Qt::ToolTipRole).toString();
        entries << QStringLiteral("%1[%2]").arg(box.itemText(i),
                                                tip.split(QLatin1Char('\n')).join(" | "));
    }
    box.hidePopup();
    std::printf("text=\"%s\" entries=%s\n", qPrintable(box.currentText()),
                qPrintable(entries.join(QLatin1Char(','))));
    std::fflush(stdout);
}

int hotPlug(QComboBox& box) {
    openAndReport(box);
    plug("ttyUSB7", "ftdi_sio", "FTDI", "FT232R USB UART");
    openAndReport(box);
    box.setCurrentIndex(0);  // the operator picks it
    plug("ttyACM0", "cdc_acm", "", "");
    openAndReport(box);
    unplug("ttyUSB7");
    openAndReport(box);
    box.lineEdit()->setText(QStringLiteral("ttyS9"));  // the operator types a name
    unplug("ttyACM0");
    openAndReport(box);

    // In a window whose list was never opened, the Down key steps to the first port there is.
    plug("ttyUSB7", "ftdi_sio", "FTDI", "FT232R USB UART");
    Project4::MyForm1 fresh;
    fresh.show();
    auto* fresh_box = fresh.findChild<QComboBox*>(QStringLiteral("comboBox1"));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(fresh_box->lineEdit(), &down);
    std::printf("down: text=\"%s\"\n", qPrintable(fresh_box->currentText()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!enterPrivateMounts()) {
        std::fprintf(stderr, "no private mount namespace: %s\n", std::strerror(errno));
        return kCannotIsolate;
    }
    if (::mount("tmpfs", "/sys/class/tty", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                "size=1m,mode=0755") != 0) {
        std::fprintf(stderr, "cannot hide /sys/class/tty: %s\n", std::strerror(errno));
        return kCannotIsolate;
    }

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qt_argc = argc > 0 ? 1 : 0;
    QApplication app(qt_argc, argv);
    Project4::MyForm1 form;
    form.show();
    auto* ports = form.findChild<QComboBox*>(QStringLiteral("comboBox1"));
    if (!ports) return 1;
    if (argc > 1 && std::strcmp(argv[1], "hotplug") == 0) return hotPlug(*ports);
    ports->showPopup();
    ports->hidePopup();
    std::printf("entries %d\n", ports->count());
    for (int i = 0; i < ports->count(); ++i) std::printf("%s\n", qPrintable(ports->itemText(i)));
    return 0;
}
