#!/usr/bin/env python3
"""Draws the pictures of the measurement tools.

custom_max.png   a tool's hottest pixel: a red triangle pointing up, 22 x 22
custom_min.png   a tool's coldest pixel: a blue triangle pointing down, 22 x 22
dot.png          a point tool: a white ring with a cross-hair, 20 x 20

Each picture is centred on the pixel it marks and has a thin dark outline so
that it reads on bright and dark thermal colours alike. Standard library only:
run it from this folder and commit the PNGs it writes.
"""
import math
import struct
import zlib

SUPERSAMPLE = 4
OUTLINE = (24, 24, 24)


def triangle(up):
    """Inside test of an isosceles triangle in a 22 x 22 box, grown by g."""
    def inside(px, py, size, g):
        top, bottom = 4.0 - g, 18.0 + g
        if not up:
            py = size - py
        if py < top or py > bottom:
            return False
        half = (py - top) / (bottom - top) * (8.0 + g) + 0.0
        return abs(px - size / 2.0) <= half
    return inside


def crosshair_ring(px, py, size, g):
    c = size / 2.0
    r = math.hypot(px - c, py - c)
    ring = abs(r - 6.0) <= 1.1 + g
    dx, dy = abs(px - c), abs(py - c)
    arms = (dy <= 0.7 + g and 2.0 - g <= dx <= 9.5 + g) or (dx <= 0.7 + g and 2.0 - g <= dy <= 9.5 + g)
    return ring or arms


def render(size, shape, colour):
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            fill = edge = 0
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    px = x + (sx + 0.5) / SUPERSAMPLE
                    py = y + (sy + 0.5) / SUPERSAMPLE
                    if shape(px, py, size, 0.0):
                        fill += 1
                    elif shape(px, py, size, 1.0):
                        edge += 1
            n = SUPERSAMPLE * SUPERSAMPLE
            alpha = (fill + edge) / n
            if alpha == 0:
                row += bytes((0, 0, 0, 0))
                continue
            w = fill / (fill + edge)
            rgb = [round(c * w + o * (1 - w)) for c, o in zip(colour, OUTLINE)]
            row += bytes(rgb + [round(alpha * 255)])
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


if __name__ == "__main__":
    write_png("custom_max.png", 22, render(22, triangle(True), (230, 30, 30)))
    write_png("custom_min.png", 22, render(22, triangle(False), (40, 110, 255)))
    write_png("dot.png", 20, render(20, crosshair_ring, (255, 255, 255)))
