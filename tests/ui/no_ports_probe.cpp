// Builds the window as on a machine without serial ports and prints what its port box lists:
// "entries N" and then one name a line. The machine's ports are hidden in a private mount
// namespace of this process alone: an empty file system is mounted over /sys/class/tty, where
// the kernel lists its serial devices. Exits with 77 when no such namespace can be made here.
#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/MyForm1.h"

namespace {

constexpr int kCannotIsolate = 77;

bool writeText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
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

}  // namespace

int main(int argc, char** argv) {
    if (!enterPrivateMounts()) {
        std::fprintf(stderr, "no private mount namespace: %s\n", std::strerror(errno));
        return kCannotIsolate;
    }
    if (::mount("tmpfs", "/sys/class/tty", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                "size=16k,mode=0755") != 0) {
        std::fprintf(stderr, "cannot hide /sys/class/tty: %s\n", std::strerror(errno));
        return kCannotIsolate;
    }

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qt_argc = argc > 0 ? 1 : 0;
    QApplication app(qt_argc, argv);
    Project4::MyForm1 form;
    form.show();
    const auto* ports = form.findChild<QComboBox*>(QStringLiteral("comboBox1"));
    if (!ports) return 1;
    std::printf("entries %d\n", ports->count());
    for (int i = 0; i < ports->count(); ++i) std::printf("%s\n", qPrintable(ports->itemText(i)));
    return 0;
}
