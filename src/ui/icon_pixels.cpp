// Build tool: decodes the window icon once, while the panel is built, into a header of 32-bit
// ARGB pixels (0xAARRGGBB, one a pixel, rows top to bottom). The window then takes its icon
// straight from memory: reading an image file at start would make Qt's image reader look
// through every image-format plugin installed first.
//
//     icon_pixels <in.png> <out.h>
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels <in.png> <out.h>\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray out;
    out +=
        "// Made by icon_pixels from the window icon's PNG; do not edit.\n#pragma once\n\n"
        "#include <cstdint>\n\nnamespace Project4::icon_pixels {\n\n";
    out += QByteArray("inline constexpr int kWidth = ") + QByteArray::number(image.width()) +
           ";\ninline constexpr int kHeight = " + QByteArray::number(image.height()) +
           ";\nalignas(16) inline constexpr std::uint32_t kArgb[] = {\n";
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out += "0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') +
                   (x % 8 == 7 ? ",\n" : ",");
        }
    }
    out += "};\n\n}  // namespace Project4::icon_pixels\n";
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
