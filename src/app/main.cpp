#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/MyForm1.h"

namespace {

bool hasDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    // Without one Qt aborts with a core dump; say plainly what is missing instead.
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "tessaly: no display found. Tessaly is a desktop program: start it from a "
                     "desktop session.\n");
        return 1;
    }
    // The panel takes no command line, and Qt must not read one either.
    int qt_argc = argc > 0 ? 1 : 0;
    QApplication app(qt_argc, argv);
    Project4::MyForm1 window;
    window.show();
    return QApplication::exec();
}
