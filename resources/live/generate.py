#!/usr/bin/env python3
"""Draws the compiled-in pictures of the live camera page.

The refresh button's icon, two arrows chasing each other round a circle,
drawn at twice its 32 x 32 display size with the signed-distance helpers of
the analysis window's generator. Run it from this folder and commit the PNG
it writes.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))

from generate import arc, arrow_head, render, write_png  # noqa: E402

INK = (51, 51, 51)       # the page's text colour, #333333
STROKE = 5.0


def refresh_icon():      # 64 x 64, shown at 32 x 32
    cx, cy, r = 32, 32, 20
    layers = []
    # Two arcs of 140 degrees, each ending in a head that points clockwise.
    for start in (200, 20):
        end = start + 140
        layers.append((arc(cx, cy, r, start, end, STROKE), INK))
    for at in (200, 20):
        a = math.radians(at)
        direction = at - 90
        d = math.radians(direction)
        tipx = cx + r * math.cos(a) + 7 * math.cos(d)
        tipy = cy - r * math.sin(a) - 7 * math.sin(d)
        layers.append((arrow_head(tipx, tipy, direction, 11), INK))
    return layers


if __name__ == "__main__":
    write_png("ic_lj_01.png", render(64, 64, refresh_icon()))
