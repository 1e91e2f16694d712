#!/usr/bin/env python3
"""Draws the four pictures of the busy animation (wait1.png .. wait4.png).

Eight dots on a ring, white on transparent; the brightest dot and its fading
tail turn by a quarter of the ring from one picture to the next, so that the
four pictures shown in turn read as one steady rotation. Standard library only:
run it from this folder and commit the PNGs it writes.
"""
import math
import struct
import zlib

SIZE = 81            # the picture label is 81 x 81
DOTS = 8
RING_RADIUS = 27.0
DOT_RADIUS = 6.5
SUPERSAMPLE = 4      # samples per axis per pixel, for smooth dot edges


def dot_alpha(index, head):
    """Opacity of dot index when dot head is the brightest one."""
    behind = (head - index) % DOTS
    return max(0.18, 1.0 - behind * 0.14)


def render(frame):
    head = (frame * DOTS // 4) % DOTS
    centres = []
    for i in range(DOTS):
        angle = -math.pi / 2 + 2 * math.pi * i / DOTS
        centres.append((SIZE / 2 + RING_RADIUS * math.cos(angle),
                        SIZE / 2 + RING_RADIUS * math.sin(angle),
                        dot_alpha(i, head)))
    rows = []
    step = 1.0 / SUPERSAMPLE
    for y in range(SIZE):
        row = bytearray([0])  # PNG filter type 0 for this scanline
        for x in range(SIZE):
            cover = 0.0
            for sy in range(SUPERSAMPLE):
                py = y + (sy + 0.5) * step
                for sx in range(SUPERSAMPLE):
                    px = x + (sx + 0.5) * step
                    for cx, cy, a in centres:
                        if (px - cx) ** 2 + (py - cy) ** 2 <= DOT_RADIUS ** 2:
                            cover += a
                            break
            alpha = round(255 * cover / (SUPERSAMPLE * SUPERSAMPLE))
            row += bytes((255, 255, 255, alpha))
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
    for frame in range(4):
        write_png("wait%d.png" % (frame + 1), render(frame))
