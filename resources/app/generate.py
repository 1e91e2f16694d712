#!/usr/bin/env python3
"""Draws the program's window icon, logo.ico.

A white thermometer with three heat marks on the red of the tab bar, in a
rounded square, at 16, 24, 32, 48, 64 and 128 pixels. Every shape is a signed
distance field in units of the icon's size, sampled once per pixel. Standard
library only: run it from this folder and commit the file it writes.
"""
import math
import struct

RED = (206, 23, 40)
WHITE = (255, 255, 255)
SIZES = (16, 24, 32, 48, 64, 128)


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hw, hh = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hw, abs(y - cy) - hh
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def logo_layers():
    """Shapes in the unit square, drawn in order."""
    tile = box(0.02, 0.02, 0.98, 0.98, 0.2)
    stem = box(0.36, 0.14, 0.56, 0.66, 0.1)
    bulb = circle(0.46, 0.72, 0.16)
    glass = union(stem, bulb)
    # The mercury: a red column inside the white glass.
    mercury = union(box(0.425, 0.34, 0.495, 0.7, 0.035), circle(0.46, 0.72, 0.09))
    marks = union(box(0.63, 0.22, 0.82, 0.28, 0.03),
                  box(0.63, 0.36, 0.76, 0.42, 0.03),
                  box(0.63, 0.50, 0.82, 0.56, 0.03))
    return [(tile, RED), (subtract(glass, mercury), WHITE), (marks, WHITE)]


def render(size, layers):
    """Rows of (r, g, b, a), top row first."""
    rows = []
    for row in range(size):
        pixels = []
        for col in range(size):
            x, y = (col + 0.5) / size, (row + 0.5) / size
            r = g = b = a = 0.0
            for shape, colour in layers:
                # Coverage over one pixel's width.
                cover = max(0.0, min(1.0, 0.5 - shape(x, y) * size))
                if cover <= 0.0:
                    continue
                out_a = cover + a * (1 - cover)
                r = (colour[0] * cover + r * a * (1 - cover)) / out_a
                g = (colour[1] * cover + g * a * (1 - cover)) / out_a
                b = (colour[2] * cover + b * a * (1 - cover)) / out_a
                a = out_a
            pixels.append((round(r), round(g), round(b), round(a * 255)))
        rows.append(pixels)
    return rows


def dib(size, rows):
    """One icon image: a 32-bit BMP body (height doubled for the mask),
    bottom-up BGRA rows, then an all-clear AND mask (alpha decides)."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    body = bytearray()
    for pixels in reversed(rows):
        for r, g, b, a in pixels:
            body += bytes((b, g, r, a))
    mask_row = ((size + 31) // 32) * 4
    return header + bytes(body) + bytes(mask_row * size)


def write_ico(path, sizes):
    layers = logo_layers()
    images = [dib(size, render(size, layers)) for size in sizes]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for image in images:
        out += image
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    write_ico("logo.ico", SIZES)
