#!/usr/bin/env python3
"""Draws the settings page's row icons and its arrow.

Each row icon is a 30 x 30 pictogram in the red of the tab bar (the caption
button gives it up to 60 x 30), the arrow a grey chevron of 30 x 30. Every
shape is a signed distance field sampled once per pixel. Standard library
only: run it from this folder and commit the PNGs it writes. The edit icon of
the two folder rows is the analysis window's (resources/window/ic_bj.png).
"""
import math
import struct
import zlib

RED = (206, 23, 40)
GREY = (153, 153, 153)
STROKE = 2.2
SIZE = 30


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def segment(ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def d(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
    return d


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hw, hh = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hw, abs(y - cy) - hh
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return d


def outline(shape, width=STROKE):
    return lambda x, y: abs(shape(x, y)) - width / 2


def ellipse_outline(cx, cy, rx, ry, width=STROKE):
    # Distance to an ellipse, scaled by the smaller radius: close enough for thin strokes.
    def d(x, y):
        k = math.hypot((x - cx) / rx, (y - cy) / ry)
        return abs(k - 1) * min(rx, ry) - width / 2
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def polyline(points, width=STROKE):
    return union(*[segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)])


def render(shape, colour):
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            cover = max(0.0, min(1.0, 0.5 - shape(x + 0.5, y + 0.5)))
            row += bytes((*colour, round(cover * 255)))
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, pixels):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(pixels, 9)))
        out.write(chunk(b"IEND", b""))


def thermometer():
    glass = outline(union(box(12, 3, 18, 20, 3), circle(15, 22, 5)))
    mercury = union(box(14, 10, 16, 21, 1), circle(15, 22, 2.6))
    return union(glass, mercury)


def ruler():
    body = outline(box(3, 10, 27, 20, 1.5))
    ticks = union(*[segment(x, 10, x, 10 + (6 if i % 2 == 0 else 3.5), 1.8)
                    for i, x in enumerate((8, 12, 16, 20, 24)) if x < 26])
    return union(body, ticks)


def book():
    left = polyline([(15, 8), (10, 5), (3, 5), (3, 24), (10, 24), (15, 27)])
    right = polyline([(15, 8), (20, 5), (27, 5), (27, 24), (20, 24), (15, 27)])
    spine = segment(15, 8, 15, 26, STROKE)
    lines = union(segment(7, 11, 11, 12.5, 1.6), segment(7, 16, 11, 17.5, 1.6),
                  segment(19, 12.5, 23, 11, 1.6), segment(19, 17.5, 23, 16, 1.6))
    return union(left, right, spine, lines)


def globe():
    rim = outline(circle(15, 15, 11.5))
    meridian = ellipse_outline(15, 15, 5, 11.5)
    equator = segment(3.5, 15, 26.5, 15, STROKE)
    north = segment(5.5, 9, 24.5, 9, 1.8)
    south = segment(5.5, 21, 24.5, 21, 1.8)
    inside = circle(15, 15, 11.5)
    lines = union(meridian, equator, north, south)
    return union(rim, lambda x, y: max(lines(x, y), inside(x, y)))


def document():
    page = outline(union(box(6, 3, 20, 27, 1.5), box(6, 8, 24, 27, 1.5)))
    fold = polyline([(20, 3), (20, 8), (24, 8)])
    page = subtract(page, box(19.5, 2, 25, 7.6))
    corner = segment(20, 3.2, 24, 7.6, STROKE)
    band = box(3, 14, 21, 22, 1.5)
    letters = union(segment(6.5, 16, 6.5, 20, 1.4), segment(10.5, 16, 10.5, 20, 1.4),
                    segment(14.5, 16, 14.5, 20, 1.4), segment(14.5, 16, 17.5, 16, 1.4))
    return union(page, fold, corner, subtract(band, letters))


def building():
    tower = outline(box(6, 4, 19, 27, 1))
    wing = outline(box(19, 12, 26, 27, 1))
    windows = union(*[box(x, y, x + 2.6, y + 2.6) for x in (9, 13.4) for y in (8, 13, 18)])
    door = box(11, 22, 14, 27)
    return union(tower, wing, windows, door, box(21.2, 16, 23.8, 18.6), box(21.2, 21, 23.8, 23.6))


def chevron():
    return polyline([(12, 8), (19, 15), (12, 22)], 2.4)


if __name__ == "__main__":
    for name, shape, colour in (("ic_wddw.png", thermometer(), RED), ("ic_jldw.png", ruler(), RED),
                                ("ic_syz.png", book(), RED), ("ic_yyxz.png", globe(), RED),
                                ("ic_pdf.png", document(), RED), ("ic_gsmc.png", building(), RED),
                                ("ic_xyb_02.png", chevron(), GREY)):
        write_png(name, render(shape, colour))
