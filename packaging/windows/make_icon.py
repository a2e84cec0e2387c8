# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's Windows icon, made by the build from the window icon's committed pixels.

    make_icon.py PIXELS WIDTH HEIGHT OUT.ico

PIXELS holds 4 bytes a pixel (A R G B, rows top to bottom; src/ui/resources/tessaly-128.argb).
The icon holds it at 16, 24, 32 and 48 pixels (32-bit images with a mask, as every Windows
reads them) and at 256 (PNG, as Explorer's large views read it): the smaller ones averaged from
the pixels each covers, the largest doubled pixel for pixel, so that every size is drawn from
the same pixels and none is invented. Python's own library only: the cross build needs no
imaging package.
"""
import os
import struct
import sys
import zlib

SMALL_SIZES = (16, 24, 32, 48)
LARGE_SIZE = 256


def read_pixels(path, width, height):
    data = open(path, "rb").read()
    if len(data) != width * height * 4:
        sys.exit(f"make_icon: {path} holds {len(data)} bytes, not {width * height * 4}")
    # (a, r, g, b) per pixel, rows top to bottom.
    return [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]


def scaled_down(pixels, width, height, size):
    """Each target pixel the area-weighted mean of the source pixels it covers, colour weighted
    by alpha so that transparent ground does not darken the edges."""
    out = []
    sx = width / size
    sy = height / size
    for ty in range(size):
        y0, y1 = ty * sy, (ty + 1) * sy
        for tx in range(size):
            x0, x1 = tx * sx, (tx + 1) * sx
            a_sum = r_sum = g_sum = b_sum = area = 0.0
            for y in range(int(y0), min(height, int(-(-y1 // 1)))):
                wy = min(y + 1, y1) - max(y, y0)
                if wy <= 0:
                    continue
                for x in range(int(x0), min(width, int(-(-x1 // 1)))):
                    wx = min(x + 1, x1) - max(x, x0)
                    if wx <= 0:
                        continue
                    w = wx * wy
                    a, r, g, b = pixels[y * width + x]
                    area += w
                    a_sum += a * w
                    r_sum += r * a * w
                    g_sum += g * a * w
                    b_sum += b * a * w
            alpha = a_sum / area
            if a_sum > 0:
                colour = (r_sum / a_sum, g_sum / a_sum, b_sum / a_sum)
            else:
                colour = (0, 0, 0)
            out.append(tuple(int(round(v)) for v in (alpha, *colour)))
    return out


def doubled(pixels, width, height, size):
    factor = size // width
    out = []
    for ty in range(size):
        row = pixels[(ty // factor) * width:(ty // factor + 1) * width]
        for tx in range(size):
            out.append(row[tx // factor])
    return out


def dib(pixels, size):
    """A 32-bit BGRA bitmap, rows bottom to top, its height doubled for the AND mask after it."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in reversed(range(size)):
        rows.append(b"".join(struct.pack("BBBB", b, g, r, a)
                             for a, r, g, b in pixels[y * size:(y + 1) * size]))
    # The mask: set where the pixel is transparent; each row padded to 4 bytes.
    mask_row_bytes = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(size)):
        bits = bytearray(mask_row_bytes)
        for x in range(size):
            if pixels[y * size + x][0] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + b"".join(rows) + bytes(mask)


def png(pixels, size):
    raw = bytearray()
    for y in range(size):
        raw.append(0)  # no filter
        for a, r, g, b in pixels[y * size:(y + 1) * size]:
            raw += bytes((r, g, b, a))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    path, width, height, out_path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    pixels = read_pixels(path, width, height)
    if width != height or LARGE_SIZE % width:
        sys.exit(f"make_icon: {width} x {height} pixels: a square that divides {LARGE_SIZE}")
    images = [(size, dib(scaled_down(pixels, width, height, size), size)) for size in SMALL_SIZES]
    images.append((LARGE_SIZE, png(doubled(pixels, width, height, LARGE_SIZE), LARGE_SIZE)))
    # ICONDIR, then one ICONDIRENTRY each (0 stands for 256), then the images.
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, image in images:
        side = 0 if size == 256 else size
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for _, image in images:
        out += image
    with open(out_path + ".tmp", "wb") as f:
        f.write(out)
    os.replace(out_path + ".tmp", out_path)


if __name__ == "__main__":
    main()
