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
from generate import (INK, ACCENT, arc, box, circle, outline, polygon, polyline,  # noqa: E402
                      render, segment, subtract, union, write_png)

GREY = (120, 120, 120)


# --- folder arrows -----------------------------------------------------------

def arrow_right():        # 10 x 16: a chevron pointing right
    return [(polyline([(3, 3), (7.5, 8), (3, 13)], 2.2), GREY)]


def arrow_down():         # 16 x 10: the same chevron pointing down
    return [(polyline([(3, 3), (8, 7.5), (13, 3)], 2.2), GREY)]


PICTURES = {
    "ic_xyb.png": (10, 16, arrow_right()),
    "ic_xyb_down.png": (16, 10, arrow_down()),
}


if __name__ == "__main__":
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    for name, (w, h, layers) in PICTURES.items():
        write_png(name, render(w, h, layers))
