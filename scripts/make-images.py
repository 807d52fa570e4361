#!/usr/bin/env python3
"""Draws the pictures in resources/images. They are checked in: run this only after changing one."""

import colorsys
import math
import struct
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "resources" / "images"


def rows(width, height, paint):
    """The pixels, bottom row first. `paint(x, y)` answers red, green and blue from 0 to 1."""
    return [[[round(255 * c) for c in paint(x, y)] for x in range(width)] for y in range(height)]


def write_bmp(name, width, height, paint):
    padding = bytes(-3 * width % 4)
    data = b"".join(bytes(c for pixel in row for c in reversed(pixel)) + padding for row in rows(width, height, paint))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 0, 0, 0, 0)
    start = 14 + len(info)
    (FOLDER / name).write_bytes(struct.pack("<2sIII", b"BM", start + len(data), 0, start) + info + data)


def write_rgb(name, width, height, paint):
    header = struct.pack(">HBBHHHHII", 474, 0, 1, 3, width, height, 3, 0, 255).ljust(512, b"\0")
    pixels = rows(width, height, paint)
    (FOLDER / name).write_bytes(header + bytes(p[channel] for channel in range(3) for row in pixels for p in row))


def ring(x, y):
    """How much of the pixel the ring covers. The field puts the corner (8, 8) of the image on the colour."""
    distance = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
    return min(max(1.3 - abs(distance - 5), 0), 1)


def arrow(x, y):
    """Points to the right. Pure black is not drawn."""
    return (0.19, 0.21, 0.24) if abs(y - 5) <= (7 - x) * 0.75 else (0, 0, 0)


def funnel(x, y):
    """The drill's sign for a filtered list: yellow with a dark rim. Pure black is not drawn."""

    def inside(x, y):
        return 1 <= y <= 14 and abs(x - 7.5) <= max(y - 7.5, 1)

    if inside(x, y):
        return (1, 0.92, 0)
    touches = any(inside(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    return (0.19, 0.21, 0.24) if touches else (0, 0, 0)


def main():
    FOLDER.mkdir(exist_ok=True)
    write_bmp("target_cursor_1.bmp", 15, 15, lambda x, y: [1 - ring(x, y)] * 3)
    write_bmp("target_cursor_2.bmp", 15, 15, lambda x, y: [ring(x, y)] * 3)
    write_bmp("cursor1.bmp", 8, 11, arrow)
    write_bmp("QORDrillFiltered.bmp", 16, 16, funnel)
    write_rgb("coloreditor.rgb", 240, 240, lambda x, y: colorsys.hls_to_rgb(x / 240, 0.5, y / 240))


if __name__ == "__main__":
    main()
