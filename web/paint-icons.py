#!/usr/bin/env python3
"""Paints the home-screen icons: the house at night under a pale moon, one window lit.

Usage: paint-icons.py OUT_DIR  (writes icon-192.png and icon-512.png)
"""
import os
import struct
import sys
import zlib

NIGHT = (12, 10, 18)
MOON = (214, 208, 188)
HOUSE = (36, 30, 34)
WINDOW = (236, 170, 64)
DOOR = (20, 14, 14)


def colour_at(x, y):
    """The picture in unit coordinates, y down."""
    # A moon upper right, cut into a crescent by a second disc.
    if (x - 0.72) ** 2 + (y - 0.24) ** 2 < 0.013 and (x - 0.76) ** 2 + (y - 0.21) ** 2 > 0.010:
        return MOON
    body = 0.26 <= x <= 0.74 and 0.52 <= y <= 0.86
    roof = 0.30 <= y < 0.52 and abs(x - 0.5) <= (y - 0.30) / 0.22 * 0.30
    chimney = 0.60 <= x <= 0.66 and 0.30 <= y < 0.42
    if body or roof or chimney:
        if 0.34 <= x <= 0.44 and 0.58 <= y <= 0.68:
            return WINDOW
        if 0.54 <= x <= 0.64 and 0.68 <= y <= 0.86:
            return DOOR
        return HOUSE
    if y > 0.86:
        return (8, 6, 10)
    return NIGHT


def png(size):
    rows = bytearray()
    for py in range(size):
        rows.append(0)
        for px in range(size):
            rows.extend(colour_at((px + 0.5) / size, (py + 0.5) / size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for size in (192, 512):
        with open(os.path.join(out, f"icon-{size}.png"), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
