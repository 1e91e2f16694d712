#!/usr/bin/env python3
"""Draws the three marker pictures shown over the analysed picture.

center_focus.png      the centre cross-hair: white arms with a gap in the middle
focus_high_32px.png   the hottest pixel: a red ring with a cross-hair
focus_low_32px.png    the coldest pixel: a blue ring with a cross-hair

Each is 32 x 32 and centred on the marked pixel, with a thin dark outline so
that it reads on bright and dark thermal colours alike. Standard library only:
run it from this folder and commit the PNGs it writes.
"""
import math
import struct
import zlib

SIZE = 32
SUPERSAMPLE = 4
C = SIZE / 2.0  # the marked pixel's centre


def cross_arms(px, py, inner, outer, half_width):
    """Inside one of the four arms running from inner to outer off the centre."""
    dx, dy = abs(px - C), abs(py - C)
    return (dy <= half_width and inner <= dx <= outer) or (dx <= half_width and inner <= dy <= outer)


def ring(px, py, radius, half_width):
    return abs(math.hypot(px - C, py - C) - radius) <= half_width


def centre_shape(px, py, grow):
    return cross_arms(px, py, 4.0 - grow, 15.0 + grow, 1.0 + grow)


def extreme_shape(px, py, grow):
    return ring(px, py, 9.0, 1.25 + grow) or cross_arms(px, py, 3.0 - grow, 15.0 + grow, 1.0 + grow)


def render(shape, colour):
    outline = (24, 24, 24)
    rows = []
    step = 1.0 / SUPERSAMPLE
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            body = edge = 0
            for sy in range(SUPERSAMPLE):
                py = y + (sy + 0.5) * step
                for sx in range(SUPERSAMPLE):
                    px = x + (sx + 0.5) * step
                    if shape(px, py, 0.0):
                        body += 1
                    elif shape(px, py, 1.0):
                        edge += 1
            n = SUPERSAMPLE * SUPERSAMPLE
            alpha = (body + edge * 0.8) / n
            if alpha <= 0:
                row += bytes((0, 0, 0, 0))
                continue
            mix = body / (body + edge * 0.8)
            rgb = [round(c * mix + o * (1 - mix)) for c, o in zip(colour, outline)]
            row += bytes(rgb + [round(255 * alpha)])
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, pixels):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(pixels, 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    write_png("center_focus.png", render(centre_shape, (255, 255, 255)))
    write_png("focus_high_32px.png", render(extreme_shape, (235, 30, 30)))
    write_png("focus_low_32px.png", render(extreme_shape, (40, 120, 255)))
