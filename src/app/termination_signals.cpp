#include "termination_signals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Read by the signal handler, so a lock-free sig_atomic_t, set before the handler is installed.
volatile sig_atomic_t write_fd = -1;

void onSignal(int signal_number) {
    // Only async-signal-safe calls here; errno belongs to whatever the signal interrupted.
    const int saved_errno = errno;
    const char byte = static_cast<char>(signal_number);
    if (write_fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(write_fd, &byte, 1);
    }
    errno = saved_errno;
}

void setDisposition(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal_number : kSignals) sigaction(signal_number, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> on_signal)
    : on_signal_(std::move(on_signal)) {
    int fds[2];
    const auto prepare = [](int fd) {
        return ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0 &&
               ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == 0;
    };
    const auto warn = [](int error) {
        std::fprintf(stderr, "tessaly: cannot watch for termination signals: %s\n",
                     std::strerror(error));
    };
    if (::pipe(fds) != 0) {
        warn(errno);
        return;
    }
    if (!prepare(fds[0]) || !prepare(fds[1])) {
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        warn(error);
        return;
    }
    read_fd_ = fds[0];
    write_fd = fds[1];
    notifier_ = new QSocketNotifier(read_fd_, QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, [this] { received(); });
    setDisposition(&onSignal);
}

TerminationSignals::~TerminationSignals() {
    if (read_fd_ < 0) return;
    setDisposition(SIG_DFL);
    delete notifier_;
    const int fd = write_fd;
    write_fd = -1;
    ::close(fd);
    ::close(read_fd_);
}

void TerminationSignals::received() {
    char bytes[16];
    while (::read(read_fd_, bytes, sizeof bytes) > 0) {
    }
    notifier_->setEnabled(false);
    on_signal_();
    setDisposition(SIG_DFL);
}

#else

#include <utility>

TerminationSignals::TerminationSignals(std::function<void()> on_signal)
    : on_signal_(std::move(on_signal)) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::received() {}

#endif
