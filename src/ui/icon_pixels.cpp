// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the window icon's PNG into the raw pixel file committed beside it
// (resources/tessaly-128.argb: 4 bytes a pixel, A R G B, rows top to bottom, no header), which
// the build turns into a C array with a CMake script (cmake/EmbedPixels.cmake). The window then
// takes its icon straight from memory: reading an image file at start would make Qt's image
// reader look through every image-format plugin installed first. Nothing is run from the build
// itself, so a cross build needs no program of the target's; the tests run this tool and compare
// its output with the committed file.
//
//     icon_pixels <in.png> <out.argb>
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels <in.png> <out.argb>\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray out;
    out.reserve(static_cast<qsizetype>(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Byte order fixed in the file, whatever the machine's: A, R, G, B.
            out += static_cast<char>(qAlpha(row[x]));
            out += static_cast<char>(qRed(row[x]));
            out += static_cast<char>(qGreen(row[x]));
            out += static_cast<char>(qBlue(row[x]));
        }
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
