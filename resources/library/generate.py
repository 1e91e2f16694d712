#!/usr/bin/env python3
"""Draws the compiled-in pictures of the image library page.

The folder arrows (closed and open), the tool-bar icons of the page and the
marks laid over a thumbnail (voice note, QR text, video). Uses the signed
distance primitives of ../window/generate.py; standard library only. Run it
from this folder and commit the PNGs it writes.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))
from generate import (INK, ACCENT, STROKE, arc, arrow_head, box, circle, outline, polygon, polyline,  # noqa: E402
                      render, segment, subtract, union, write_png)

GREY = (120, 120, 120)


# --- folder arrows -----------------------------------------------------------

def arrow_right():        # 10 x 16: a chevron pointing right
    return [(polyline([(3, 3), (7.5, 8), (3, 13)], 2.2), GREY)]


def arrow_down():         # 16 x 10: the same chevron pointing down
    return [(polyline([(3, 3), (8, 7.5), (13, 3)], 2.2), GREY)]


# --- tool bar: 60 x 50, shown at 30 x 25 ------------------------------------

def open_icon():          # a folder with its flap lifted
    back = polyline([(10, 40), (10, 10), (23, 10), (27, 15), (46, 15), (46, 22)], STROKE)
    front = polyline([(10, 40), (17, 22), (53, 22), (46, 40)], STROKE, closed=True)
    return [(back, INK), (front, ACCENT)]


def copy_icon():          # two overlapping sheets
    back = outline(box(12, 6, 36, 34, 3), STROKE)
    front = outline(box(24, 16, 48, 44, 3), STROKE)
    return [(subtract(back, box(22, 14, 50, 46)), INK), (front, ACCENT)]


def cut_icon():           # scissors
    blades = union(segment(20, 8, 36, 32, STROKE), segment(40, 8, 24, 32, STROKE))
    rings = union(outline(circle(20, 38, 6), STROKE), outline(circle(40, 38, 6), STROKE))
    return [(blades, INK), (rings, ACCENT)]


def delete_icon():        # a bin with its lid
    lid = union(segment(12, 13, 48, 13, STROKE), segment(24, 8, 36, 8, STROKE))
    body = polyline([(16, 17), (19, 44), (41, 44), (44, 17)], STROKE)
    ribs = union(segment(26, 22, 26, 38, 2.6), segment(34, 22, 34, 38, 2.6))
    return [(lid, INK), (body, INK), (ribs, ACCENT)]


def rename_icon():        # a text field with a cursor
    field = outline(box(8, 14, 52, 38, 3), STROKE)
    text = union(segment(15, 26, 22, 26, 3), segment(26, 26, 33, 26, 3))
    cursor = union(segment(40, 9, 40, 43, 2.6), segment(36, 9, 44, 9, 2.6), segment(36, 43, 44, 43, 2.6))
    return [(subtract(field, box(37, 10, 43, 42)), INK), (text, INK), (cursor, ACCENT)]


def select_all_icon():    # a ticked box
    frame = outline(box(12, 8, 48, 44, 4), STROKE)
    tick = polyline([(20, 26), (27, 34), (41, 18)], 4.2)
    return [(frame, INK), (tick, ACCENT)]


def select_none_icon():   # an empty box with a cross
    frame = outline(box(12, 8, 48, 44, 4), STROKE)
    cross = union(segment(22, 18, 38, 34, 3.6), segment(38, 18, 22, 34, 3.6))
    return [(frame, INK), (cross, ACCENT)]


def refresh_icon():       # 64 x 64, shown at 32 x 32: two arrows chasing round
    ring1 = arc(32, 32, 17, 20, 160, 4)
    ring2 = arc(32, 32, 17, 200, 340, 4)
    head1 = arrow_head(17, 24, 270, 8)
    head2 = arrow_head(47, 40, 90, 8)
    return [(ring1, INK), (ring2, INK), (head1, INK), (head2, INK)]


# --- marks over a thumbnail, each 160 wide so that they never cover one
# another: the voice note at the left, the QR text beside it, the video play
# sign in the middle ---------------------------------------------------------

BADGE = (40, 40, 40)
WHITE = (255, 255, 255)


def speaker_mark():       # 160 x 26
    badge = box(2, 2, 24, 24, 5)
    cone = polygon([(7, 10), (11, 10), (16, 6), (16, 20), (11, 16), (7, 16)])
    wave = arc(15, 13, 5, -50, 50, 1.8)
    return [(badge, BADGE), (cone, WHITE), (wave, WHITE)]


def qrcode_mark():        # 160 x 26
    badge = box(28, 2, 50, 24, 5)
    squares = union(outline(box(32, 6, 38, 12), 1.6), outline(box(40, 6, 46, 12), 1.6),
                    outline(box(32, 14, 38, 20), 1.6), box(41, 15, 43, 17), box(44, 18, 46, 20))
    return [(badge, BADGE), (squares, WHITE)]


def video_mark():         # 160 x 120
    disc = circle(80, 60, 18)
    triangle = polygon([(74, 50), (74, 70), (91, 60)])
    return [(disc, BADGE), (triangle, WHITE)]


PICTURES = {
    "ic_xyb.png": (10, 16, arrow_right()),
    "ic_xyb_down.png": (16, 10, arrow_down()),
    "ic_dk_01.png": (60, 50, open_icon()),
    "ic_fz_01.png": (60, 50, copy_icon()),
    "ic_jq_01.png": (60, 50, cut_icon()),
    "ic_sc_01.png": (60, 50, delete_icon()),
    "ic_cxmm_01.png": (60, 50, rename_icon()),
    "ic_qbxz_01.png": (60, 50, select_all_icon()),
    "ic_excel.png": (60, 50, select_none_icon()),
    "ic_lj_01.png": (64, 64, refresh_icon()),
    "Album/speaker.png": (160, 26, speaker_mark()),
    "Album/qrcode.png": (160, 26, qrcode_mark()),
    "Album/video.png": (160, 120, video_mark()),
}


if __name__ == "__main__":
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    os.makedirs("Album", exist_ok=True)
    for name, (w, h, layers) in PICTURES.items():
        write_png(name, render(w, h, layers))
