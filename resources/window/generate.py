#!/usr/bin/env python3
"""Draws the compiled-in pictures of the analysis window.

The tool-row icons (drawn at twice their 30 x 25 display size), the QR edit,
voice-note and play buttons, the spin-box arrows with their pressed twins and
the placeholder that the picture area shows until the first frame arrives.
Every shape is a signed distance field sampled once per pixel, which gives
smooth edges without supersampling. Standard library only: run it from this
folder and commit the PNGs it writes.
"""
import math
import struct
import zlib

INK = (74, 74, 74)          # line colour of the tool-row icons
ACCENT = (47, 128, 237)     # the one coloured detail of an icon
STROKE = 3.6                # line width at double size


# --- signed distance primitives (negative inside) ---------------------------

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
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return d


def outline(shape, width):
    return lambda x, y: abs(shape(x, y)) - width / 2


def polyline(points, width, closed=False):
    pts = list(points) + ([points[0]] if closed else [])
    parts = [segment(*pts[i], *pts[i + 1], width) for i in range(len(pts) - 1)]
    return union(*parts)


def polygon(points):
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
            if (ay > y) != (by > y) and x < ax + (y - ay) * dx / dy:
                inside = not inside
        return -best if inside else best
    return d


def arc(cx, cy, r, start, end, width):
    """Stroke of the circle arc from angle start to end (degrees, counter-clockwise, y up)."""
    a0, a1 = math.radians(start), math.radians(end)
    p0 = (cx + r * math.cos(a0), cy - r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy - r * math.sin(a1))
    span = (a1 - a0) % (2 * math.pi)

    def d(x, y):
        a = math.atan2(-(y - cy), x - cx)
        if (a - a0) % (2 * math.pi) <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        return min(math.hypot(x - p0[0], y - p0[1]), math.hypot(x - p1[0], y - p1[1])) - width / 2
    return d


def arrow_head(tipx, tipy, angle, size):
    """A filled triangle pointing in direction angle (degrees, y up)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), -math.sin(a)
    px, py = -uy, ux
    back = (tipx - ux * size, tipy - uy * size)
    return polygon([(tipx, tipy),
                    (back[0] + px * size * 0.6, back[1] + py * size * 0.6),
                    (back[0] - px * size * 0.6, back[1] - py * size * 0.6)])


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


# --- rendering ---------------------------------------------------------------

def render(width, height, layers, background=None):
    """layers: (shape, (r, g, b)) drawn in order over background (or transparency)."""
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            px, py = x + 0.5, y + 0.5
            if background is None:
                r = g = b = 0.0
                a = 0.0
            else:
                r, g, b = background
                a = 1.0
            for shape, colour in layers:
                cover = max(0.0, min(1.0, 0.5 - shape(px, py)))
                if cover <= 0.0:
                    continue
                out_a = cover + a * (1 - cover)
                r = (colour[0] * cover + r * a * (1 - cover)) / out_a
                g = (colour[1] * cover + g * a * (1 - cover)) / out_a
                b = (colour[2] * cover + b * a * (1 - cover)) / out_a
                a = out_a
            row += bytes((round(r), round(g), round(b), round(a * 255)))
        rows.append(bytes(row))
    return width, height, b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, picture):
    width, height, pixels = picture
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(pixels, 9)))
        out.write(chunk(b"IEND", b""))


# --- the pictures ------------------------------------------------------------
# Tool-row icons: 60 x 50, shown at 30 x 25.

def open_icon():
    back = polyline([(10, 40), (10, 10), (23, 10), (27, 15), (46, 15), (46, 22)], STROKE)
    front = polyline([(10, 40), (17, 22), (53, 22), (46, 40)], STROKE, closed=True)
    return [(back, INK), (front, INK)]


def floppy(x0=12, y0=8, x1=48, y1=44):
    body = outline(polygon([(x0, y0), (x1 - 7, y0), (x1, y0 + 7), (x1, y1), (x0, y1)]), STROKE)
    shutter = outline(box(x0 + 8, y0, x1 - 12, y0 + 11), STROKE)
    label = outline(box(x0 + 7, y0 + 21, x1 - 7, y1), STROKE)
    return body, shutter, label


def save_icon():
    body, shutter, label = floppy()
    return [(body, INK), (shutter, INK), (label, ACCENT)]


def save_as_icon():
    body, shutter, label = floppy(8, 8, 42, 44)
    pencil = polyline([(36, 42), (52, 26)], 5.5)
    tip = polygon([(33.5, 44.5), (34.5, 39.0), (38.9, 43.4)])
    eraser = segment(50, 24, 54, 20, 5.5)
    clear = union(segment(36, 42, 52, 26, 11), segment(50, 24, 55, 19, 11))
    return [(subtract(union(body, shutter, label), clear), INK),
            (pencil, ACCENT), (tip, ACCENT), (eraser, INK)]


def export_icon():
    page = outline(polygon([(14, 6), (36, 6), (46, 16), (46, 44), (14, 44)]), STROKE)
    fold = polyline([(36, 6), (36, 16), (46, 16)], STROKE)
    band = box(8, 22, 38, 34, 2)
    # three short strokes inside the band read as text at this size
    strokes = union(segment(13, 28, 17, 28, 2.6), segment(21, 28, 26, 28, 2.6), segment(30, 28, 33, 28, 2.6))
    return [(subtract(page, box(6, 20, 40, 36)), INK), (fold, INK), (subtract(band, strokes), ACCENT)]


def circular_arrow(cx, cy, r, start, end, clockwise):
    """An arc from start to end (degrees, counter-clockwise, y up) with a head
    that points along the circle: at start for a clockwise arrow, else at end."""
    stroke = arc(cx, cy, r, start, end, STROKE)
    at = start if clockwise else end
    direction = at - 90 if clockwise else at + 90
    a = math.radians(at)
    d = math.radians(direction)
    tipx = cx + r * math.cos(a) + 6 * math.cos(d)
    tipy = cy - r * math.sin(a) - 6 * math.sin(d)
    return stroke, arrow_head(tipx, tipy, direction, 9)


def turn_icon():
    ring, head = circular_arrow(30, 26, 15, 115, 425, clockwise=True)
    half = subtract(circle(30, 26, 6), box(30, 10, 44, 40))
    return [(ring, INK), (head, INK), (outline(circle(30, 26, 6), 2.4), ACCENT), (half, ACCENT)]


def level_icon():
    left = outline(polygon([(8, 38), (25, 12), (25, 38)]), STROKE)
    right = polygon([(52, 38), (35, 12), (35, 38)])
    axis = union(*[segment(30, y, 30, y + 3, 2.4) for y in range(6, 44, 7)])
    return [(left, INK), (right, ACCENT), (axis, INK)]


def restore_icon():
    ring, head = circular_arrow(30, 26, 15, 115, 425, clockwise=False)
    square = box(25, 21, 35, 31, 1.5)
    return [(ring, INK), (head, INK), (square, ACCENT)]


def undo_icon():
    hook = union(segment(18, 18, 38, 18, STROKE), arc(38, 28, 10, -90, 90, STROKE),
                 segment(38, 38, 22, 38, STROKE))
    head = arrow_head(9, 18, 180, 9)
    return [(hook, INK), (head, ACCENT)]


# Side buttons.

def edit_icon():          # 70 x 70, shown at 35 x 35
    body = segment(22, 48, 46, 24, 9)
    tip = polygon([(16.5, 53.5), (18.7, 43.9), (26.1, 51.3)])
    cap = segment(47.5, 22.5, 52, 18, 9)
    base = segment(16, 58, 54, 58, 2.8)
    return [(body, ACCENT), (tip, INK), (cap, INK), (base, (160, 160, 160))]


def microphone_icon():    # 70 x 70, shown at 35 x 35
    head = outline(box(27, 12, 43, 40, 8), 3.2)
    cup = arc(35, 32, 14, 180, 360, 3.2)
    stem = segment(35, 46, 35, 56, 3.2)
    foot = segment(27, 57, 43, 57, 3.2)
    return [(head, INK), (cup, INK), (stem, INK), (foot, INK)]


def play_icon():          # 90 x 90, shown at 45 x 45
    ring = outline(circle(45, 45, 30), 4)
    triangle = polygon([(38, 31), (38, 59), (60, 45)])
    return [(ring, INK), (triangle, ACCENT)]


def spin_icon(plus, colour):   # 32 x 42, shown at 16 x 21
    shapes = [segment(9, 21, 23, 21, 3.4)]
    if plus:
        shapes.append(segment(16, 14, 16, 28, 3.4))
    return [(union(*shapes), colour)]


def placeholder():        # 640 x 480: what the picture area shows before a frame
    grey = (200, 200, 200)
    frame = outline(box(250, 170, 390, 290, 14), 6)
    sun = circle(350, 208, 13)
    hills = subtract(polygon([(258, 282), (300, 220), (330, 258), (350, 240), (382, 282)]),
                     outline(box(250, 170, 390, 290, 14), 14))
    return [(frame, grey), (sun, grey), (hills, grey)]


if __name__ == "__main__":
    icons = {
        "ic_dq.png": (60, 50, open_icon()),
        "ic_cc.png": (60, 50, save_icon()),
        "ic_zt_01.png": (60, 50, save_as_icon()),
        "ic_pdf_01.png": (60, 50, export_icon()),
        "ic_xz.png": (60, 50, turn_icon()),
        "ic_spdd.png": (60, 50, level_icon()),
        "ic_fy.png": (60, 50, restore_icon()),
        "ic_hf.png": (60, 50, undo_icon()),
        "ic_bj.png": (70, 70, edit_icon()),
        "ic_ly_02.png": (70, 70, microphone_icon()),
        "ic_ly_01.png": (90, 90, play_icon()),
        "+.png": (32, 42, spin_icon(True, INK)),
        "-.png": (32, 42, spin_icon(False, INK)),
        "right_hover.png": (32, 42, spin_icon(True, ACCENT)),
        "left_hover.png": (32, 42, spin_icon(False, ACCENT)),
    }
    for name, (w, h, layers) in icons.items():
        write_png(name, render(w, h, layers))
    write_png("im_tpqs.png", render(640, 480, placeholder(), background=(242, 242, 242)))
