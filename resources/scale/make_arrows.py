#!/usr/bin/env python3
"""Draws the colour-scale bar's isotherm arrows (standard library only).

Each arrow is a 35 x 24 wedge that sits left of the bar. Its flat long edge
lies on the threshold line and ends in a point at the bar: the upper arrow's
along its bottom row, the lower arrow's along its top row. Blue is the normal
look (beacon*2.png), green the grabbed one (beacon*1.png).

Run from this folder:  python3 make_arrows.py
"""

import struct
import zlib

WIDTH, HEIGHT = 35, 24
SAMPLES = 6  # per axis, for smooth edges

# The upper arrow; the lower one is its mirror image top to bottom.
WEDGE = [(0.5, 2.0), (17.0, 2.0), (35.0, 24.0), (0.5, 24.0)]

LOOKS = {
    "2": {"fill": (38, 120, 222), "edge": (18, 72, 150), "shine": (120, 178, 246)},
    "1": {"fill": (44, 168, 84), "edge": (22, 104, 48), "shine": (132, 216, 150)},
}


def inside(poly, x, y):
    hit = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
    return hit


def edge_distance(poly, x, y):
    best = 1e9
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        px, py = x1 + t * dx, y1 + t * dy
        best = min(best, ((x - px) ** 2 + (y - py) ** 2) ** 0.5)
    return best


def render(poly, look, shine_row):
    rows = []
    for py in range(HEIGHT):
        row = bytearray([0])  # PNG filter: none
        for px in range(WIDTH):
            cover = 0
            acc = [0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    if not inside(poly, x, y):
                        continue
                    cover += 1
                    if edge_distance(poly, x, y) < 1.3:
                        colour = look["edge"]
                    elif abs(y - shine_row) < 1.0 and x < 14:
                        colour = look["shine"]
                    else:
                        colour = look["fill"]
                    for c in range(3):
                        acc[c] += colour[c]
            if cover:
                rgb = [int(round(a / cover)) for a in acc]
                alpha = int(round(255 * cover / (SAMPLES * SAMPLES)))
            else:
                rgb, alpha = [0, 0, 0], 0
            row += bytes(rgb + [alpha])
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    lower = [(x, HEIGHT - y) for x, y in WEDGE]
    for suffix, look in LOOKS.items():
        with open("beaconUp%s.png" % suffix, "wb") as f:
            f.write(png(render(WEDGE, look, 6.0)))
        with open("beaconDown%s.png" % suffix, "wb") as f:
            f.write(png(render(lower, look, HEIGHT - 6.0)))


if __name__ == "__main__":
    main()
