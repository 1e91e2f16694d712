#!/usr/bin/env python3
"""Draws the compiled-in pictures of the tool-bar menus and the value lists.

The strip icons (drawn at twice their 30 x 25 or 30 x 30 display size), the
panel icons of the marker, image-mode, colour-scale and tool panels (drawn at
twice their 80 x 80 display size) and the value lists' scroll-bar arrows.
The palette buttons need no pictures: the panel draws them from the palette
tables. The shapes and the renderer are the window's (../window/generate.py),
so the menus share the tool row's line weight and accent; the menus sit on
dark backgrounds, hence the light ink. Standard library only: run it from
this folder and commit the PNGs it writes.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))
from generate import (ACCENT, arc, arrow_head, box, circle, outline, polygon,  # noqa: E402
                      polyline, render, segment, subtract, union, write_png)

LIGHT = (240, 240, 240)     # line colour on the dark strip and panels
DIM = (128, 128, 128)       # a marker that is switched off
WARM = (232, 96, 56)        # heat: thermal picture, maximum, hot end
STRIP = 3.6                 # line width of the strip icons at double size
PANEL = 7.0                 # line width of the panel icons at double size


# --- shared shapes --------------------------------------------------------------

def crosshair(cx, cy, r, gap, reach, width):
    ring = outline(circle(cx, cy, r), width)
    ticks = union(segment(cx, cy - reach, cx, cy - gap, width),
                  segment(cx, cy + gap, cx, cy + reach, width),
                  segment(cx - reach, cy, cx - gap, cy, width),
                  segment(cx + gap, cy, cx + reach, cy, width))
    return union(ring, ticks)


def frame(x0, y0, x1, y1, width, radius=8):
    return outline(box(x0, y0, x1, y1, radius), width)


def hills(x0, y0, x1, y1):
    """Two peaks standing on the bottom edge of the box."""
    w, h = x1 - x0, y1 - y0
    return polygon([(x0, y1), (x0 + w * 0.35, y0 + h * 0.2), (x0 + w * 0.58, y0 + h * 0.58),
                    (x0 + w * 0.72, y0 + h * 0.42), (x1, y1)])


def bar(x0, y0, x1, y1, width):
    """The colour bar of the scale icons."""
    return frame(x0, y0, x1, y1, width, 6)


def wedge(tipx, tipy, size):
    """An isotherm arrow: a wedge right of the bar pointing left at it."""
    return polygon([(tipx, tipy), (tipx + size, tipy - size * 0.7), (tipx + size, tipy + size * 0.7)])


SEGMENTS = {  # seven-segment digits: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle
    "3": "abcdg", "6": "acdefg", "5": "acdfg",
}


def digit(ch, x, y, w, h, width):
    ends = {
        "a": ((x, y), (x + w, y)), "b": ((x + w, y), (x + w, y + h / 2)),
        "c": ((x + w, y + h / 2), (x + w, y + h)), "d": ((x, y + h), (x + w, y + h)),
        "e": ((x, y + h / 2), (x, y + h)), "f": ((x, y), (x, y + h / 2)),
        "g": ((x, y + h / 2), (x + w, y + h / 2)),
    }
    return union(*[segment(*ends[s][0], *ends[s][1], width) for s in SEGMENTS[ch]])


# --- strip icons: 60 x 50 (the image-mode one 60 x 60) ---------------------------

def strip_markers():
    return [(crosshair(30, 25, 12, 6, 20, STRIP), LIGHT), (circle(30, 25, 3.2), ACCENT)]


def strip_image():
    picture = frame(9, 13, 51, 47, STRIP, 4)
    land = subtract(hills(11, 25, 49, 45), box(0, 45.5, 60, 60))
    return [(picture, LIGHT), (land, LIGHT), (circle(41, 22, 3.6), ACCENT)]


def strip_palette():
    body = bar(21, 6, 39, 44, STRIP)
    stripes = union(segment(22, 19, 38, 19, STRIP), segment(22, 31, 38, 31, STRIP))
    return [(body, LIGHT), (stripes, LIGHT), (box(23, 8, 37, 17), WARM), (box(23, 33, 37, 42), ACCENT)]


def strip_tools():
    square = frame(13, 9, 47, 41, STRIP, 1)
    handles = union(*[box(x - 3.5, y - 3.5, x + 3.5, y + 3.5, 1) for x in (13, 47) for y in (9, 41)])
    point = circle(30, 25, 3.4)
    return [(square, LIGHT), (handles, LIGHT), (point, ACCENT)]


def strip_scale():
    column = bar(22, 5, 36, 45, STRIP)
    ticks = union(*[segment(12, y, 16, y, 2.4) for y in (12, 25, 38)])
    return [(column, LIGHT), (ticks, LIGHT), (wedge(40, 25, 11), ACCENT)]


# --- marker panel: 160 x 160, on and off ------------------------------------------

def marker_ring():
    return crosshair(80, 80, 44, 14, 62, PANEL)


def centre_icon(on):
    ink = LIGHT if on else DIM
    return [(marker_ring(), ink), (circle(80, 80, 9), ACCENT if on else DIM)]


def extreme_icon(high, on):
    ink = LIGHT if on else DIM
    if high:
        tri = polygon([(80, 54), (104, 96), (56, 96)])
    else:
        tri = polygon([(56, 64), (104, 64), (80, 106)])
    mark = tri if on else outline(tri, 5)
    colour = (WARM if high else ACCENT) if on else DIM
    return [(outline(circle(80, 80, 56), PANEL), ink), (mark, colour)]


def number_icon(on):
    ink = LIGHT if on else DIM
    label = frame(14, 40, 146, 120, PANEL, 12)
    w, h, top, stroke = 22, 44, 58, 6.5
    digits = union(digit("3", 30, top, w, h, stroke), digit("6", 64, top, w, h, stroke),
                   digit("5", 108, top, w, h, stroke))
    point = circle(97, top + h, 4.5)
    return [(label, ink), (digits, ink), (point, ACCENT if on else DIM)]


# --- image-mode panel: 160 x 160 ----------------------------------------------------

PIC = (22, 34, 138, 126)


def image_hot():
    x0, y0, x1, y1 = PIC
    blob = circle(80, 80, 18)
    halo = union(outline(circle(80, 80, 31), 5.5), outline(circle(80, 80, 42), 4))
    return [(frame(x0, y0, x1, y1, PANEL), LIGHT), (subtract(halo, subtract(box(0, 0, 160, 160), box(x0, y0, x1, y1))), WARM),
            (blob, WARM)]


def image_visible():
    x0, y0, x1, y1 = PIC
    land = subtract(hills(x0 + 6, y0 + 30, x1 - 6, y1 - 2), box(0, y1 - 2, 160, 160))
    return [(frame(x0, y0, x1, y1, PANEL), LIGHT), (land, LIGHT), (circle(112, 58, 9), ACCENT)]


def image_fusion():
    back = frame(14, 26, 118, 108, PANEL)
    front = frame(42, 52, 146, 134, PANEL)
    blob = circle(94, 93, 15)
    return [(subtract(back, box(38, 48, 150, 138)), LIGHT), (front, WARM), (blob, WARM),
            (outline(circle(94, 93, 27), 4.5), WARM)]


def image_pip():
    x0, y0, x1, y1 = PIC
    land = subtract(hills(x0 + 6, y0 + 30, x1 - 6, y1 - 2), box(0, y1 - 2, 160, 160))
    inset = (58, 58, 102, 92)
    clear = box(inset[0] - 8, inset[1] - 8, inset[2] + 8, inset[3] + 8)
    return [(frame(x0, y0, x1, y1, PANEL), LIGHT), (subtract(land, clear), LIGHT),
            (box(*inset, 4), WARM), (frame(*inset, 4.5, 4), LIGHT)]


# --- colour-scale panel: 160 x 160 --------------------------------------------------
# A colour bar with what each mode does to it; the wedges are the isotherm arrows.

BAR = (46, 20, 82, 140)


def scale_icon(extra):
    x0, y0, x1, y1 = BAR
    return [(bar(x0, y0, x1, y1, PANEL), LIGHT)] + extra


def scale_agc():
    letter = union(segment(98, 112, 114, 56, PANEL), segment(114, 56, 130, 112, PANEL),
                   segment(104, 92, 124, 92, PANEL))
    return scale_icon([(union(*[segment(52, y, 76, y, 4) for y in (50, 80, 110)]), LIGHT), (letter, ACCENT)])


def scale_auto():
    x0, y0, x1, y1 = BAR
    up = union(segment(114, 76, 114, 40, PANEL), arrow_head(114, 28, 90, 14))
    down = union(segment(114, 84, 114, 120, PANEL), arrow_head(114, 132, 270, 14))
    fill = box(x0 + 6, y0 + 6, x1 - 6, y1 - 6, 2)
    return scale_icon([(fill, (96, 96, 96)), (up, ACCENT), (down, ACCENT)])


def scale_band(lo, hi, colour, arrows):
    x0, y0, x1, y1 = BAR
    fill = box(x0 + 6, lo, x1 - 6, hi, 2)
    return scale_icon([(fill, colour)] + [(wedge(x1 + 8, y, 22), ACCENT) for y in arrows])


def scale_down():
    return scale_band(88, 134, ACCENT, [88])


def scale_up():
    return scale_band(26, 72, WARM, [72])


def scale_interval():
    return scale_band(56, 104, WARM, [56, 104])


def scale_lock():
    shackle = arc(118, 78, 13, 0, 180, PANEL)
    legs = union(segment(105, 78, 105, 88, PANEL), segment(131, 78, 131, 88, PANEL))
    body = box(98, 88, 138, 122, 5)
    hole = union(circle(118, 101, 4.5), segment(118, 101, 118, 112, 4.5))
    return scale_icon([(union(*[segment(52, y, 76, y, 4) for y in (50, 80, 110)]), LIGHT),
                       (union(shackle, legs), LIGHT), (subtract(body, hole), ACCENT)])


# --- tool panel: 160 x 160 ----------------------------------------------------------

def tool_point():
    return [(crosshair(80, 80, 30, 12, 50, PANEL), LIGHT), (circle(80, 80, 8), ACCENT)]


def tool_line():
    return [(segment(36, 118, 124, 42, PANEL), LIGHT), (circle(36, 118, 11), ACCENT), (circle(124, 42, 11), ACCENT)]


def handles(points, half=8):
    return union(*[box(x - half, y - half, x + half, y + half, 2) for x, y in points])


def tool_rectangle():
    x0, y0, x1, y1 = 34, 44, 126, 116
    return [(frame(x0, y0, x1, y1, PANEL, 1), LIGHT), (handles([(x0, y0), (x1, y0), (x0, y1), (x1, y1)]), ACCENT)]


def tool_circle():
    r = 44
    return [(outline(circle(80, 80, r), PANEL), LIGHT),
            (handles([(80, 80 - r), (80 + r, 80), (80, 80 + r), (80 - r, 80)]), ACCENT)]


def tool_difference():
    square = frame(16, 30, 60, 74, PANEL, 1)
    ring = outline(circle(122, 108, 22), PANEL)
    link = union(segment(66, 80, 96, 100, PANEL), arrow_head(58, 75, 150, 14), arrow_head(104, 105, 330, 14))
    return [(square, LIGHT), (ring, LIGHT), (link, ACCENT)]


def tool_delete():
    lid = union(segment(40, 46, 120, 46, PANEL), frame(66, 30, 94, 46, PANEL, 3))
    can = polyline([(48, 56), (54, 130), (106, 130), (112, 56)], PANEL)
    ribs = union(segment(70, 68, 72, 116, PANEL * 0.8), segment(90, 68, 88, 116, PANEL * 0.8))
    return [(lid, LIGHT), (can, LIGHT), (ribs, WARM)]


# --- value-list scroll arrows: 20 x 20, shown at 10 x 10 -----------------------------

def scroll_arrow(left, colour):
    tri = polygon([(6, 10), (14, 4), (14, 16)]) if left else polygon([(14, 10), (6, 4), (6, 16)])
    return [(tri, colour)]


if __name__ == "__main__":
    pictures = {
        "MainMenu/ic_gdwd.png": (60, 50, strip_markers()),
        "MainMenu/ic_kjgqh.png": (60, 60, strip_image()),
        "MainMenu/ic_sbqh.png": (60, 50, strip_palette()),
        "MainMenu/ic_cwgj.png": (60, 50, strip_tools()),
        "MainMenu/ic_stgj.png": (60, 50, strip_scale()),
        "MainMenu/centre/center.png": (160, 160, centre_icon(True)),
        "MainMenu/centre/centerW.png": (160, 160, centre_icon(False)),
        "MainMenu/centre/maxH.png": (160, 160, extreme_icon(True, True)),
        "MainMenu/centre/maxW.png": (160, 160, extreme_icon(True, False)),
        "MainMenu/centre/maxL.png": (160, 160, extreme_icon(False, True)),
        "MainMenu/centre/minW.png": (160, 160, extreme_icon(False, False)),
        "MainMenu/centre/number.png": (160, 160, number_icon(True)),
        "MainMenu/centre/numberW.png": (160, 160, number_icon(False)),
        "MainMenu/image/hotImage.png": (160, 160, image_hot()),
        "MainMenu/image/whiteImage.png": (160, 160, image_visible()),
        "MainMenu/image/fusion.png": (160, 160, image_fusion()),
        "MainMenu/image/pipImage.png": (160, 160, image_pip()),
        "MainMenu/scale/ColorScaleAGC.png": (160, 160, scale_agc()),
        "MainMenu/scale/ColorScaleAuto.png": (160, 160, scale_auto()),
        "MainMenu/scale/ColorScaleDown.png": (160, 160, scale_down()),
        "MainMenu/scale/ColorScaleUp.png": (160, 160, scale_up()),
        "MainMenu/scale/ColorScaleOther.png": (160, 160, scale_interval()),
        "MainMenu/scale/ColorScaleLock.png": (160, 160, scale_lock()),
        "MainMenu/focus/dots.png": (160, 160, tool_point()),
        "MainMenu/focus/line.png": (160, 160, tool_line()),
        "MainMenu/focus/rectangle.png": (160, 160, tool_rectangle()),
        "MainMenu/focus/round.png": (160, 160, tool_circle()),
        "MainMenu/focus/diff.png": (160, 160, tool_difference()),
        "MainMenu/focus/deleteOne.png": (160, 160, tool_delete()),
        "a/1.png": (20, 20, scroll_arrow(True, (150, 150, 150))),
        "a/2.png": (20, 20, scroll_arrow(True, (90, 90, 90))),
        "a/3.png": (20, 20, scroll_arrow(False, (150, 150, 150))),
        "a/4.png": (20, 20, scroll_arrow(False, (90, 90, 90))),
    }
    only = set(sys.argv[1:])
    for path, (w, h, layers) in pictures.items():
        if only and path not in only:
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(path, render(w, h, layers))
