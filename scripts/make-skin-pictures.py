#!/usr/bin/env python3
"""Draws the pictures of the bundled Default skin's control preview section
(plain 24-bit BMP files, no other tool needed) into assets/Skins/Default.

    python3 scripts/make-skin-pictures.py

The pictures are committed; run this again only to change them."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'assets', 'Skins', 'Default')

FRAME = (26, 46, 84)
TITLE = (38, 64, 112)
INNER = (236, 240, 246)
PLATE = (58, 102, 170)
PLATE_OVER = (86, 136, 210)
PLATE_DOWN = (30, 58, 108)
TRACK = (196, 204, 218)
FILL = (66, 168, 96)
LIMIT = (150, 178, 214)
KEY_BLUE = (0, 0, 255)
KEY_RED = (255, 0, 0)

WIDTH, HEIGHT = 360, 240
# Rectangles (x, y, width, height) of the controls, as the section's lines give them.
BUTTONS = [(20, 44, 70, 24), (100, 44, 70, 24)]
ROUND = (180, 44, 24, 24)
SLIDER = (20, 124, 200, 16)
PROGRESS = (20, 154, 200, 10)
EDIT = (240, 44, 100, 20)
LIST = (240, 78, 100, 90)
COMBO = (20, 184, 120, 22)
PANEL = (214, 222, 234)
ARROW = (236, 240, 246)


def write_bmp(name, width, height, pixel):
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b'\0' * (stride - width * 3)
        rows.append(bytes(row))
    data = b''.join(rows)
    header = b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(os.path.join(OUT, name), 'wb') as f:
        f.write(header + info + data)


def inside(x, y, rect, inset=0):
    rx, ry, rw, rh = rect
    return rx + inset <= x < rx + rw - inset and ry + inset <= y < ry + rh - inset


def rounded(x, y, rect, radius):
    rx, ry, rw, rh = rect
    if not inside(x, y, rect):
        return False
    cx = min(max(x, rx + radius), rx + rw - 1 - radius)
    cy = min(max(y, ry + radius), ry + rh - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def window(plate, track, progress):
    """The window in one state: frame, title bar, inner area and the control plates."""
    def pixel(x, y):
        if x < 6 or y < 6 or x >= WIDTH - 6 or y >= HEIGHT - 6:
            return FRAME
        if y < 34:
            return TITLE
        for rect in BUTTONS + [ROUND]:
            if rounded(x, y, rect, 6 if rect != ROUND else 11):
                return plate
        if rounded(x, y, COMBO, 6):
            # the drop-down arrow near the right end
            cx, cy = COMBO[0] + COMBO[2] - 14, COMBO[1] + COMBO[3] // 2
            if 0 <= y - (cy - 2) <= 4 and abs(x - cx) <= 4 - (y - (cy - 2)):
                return ARROW
            return plate
        if inside(x, y, LIST) or inside(x, y, EDIT):
            return PANEL
        if inside(x, y, SLIDER) and abs(y - (SLIDER[1] + SLIDER[3] // 2)) <= 2:
            return track
        if inside(x, y, PROGRESS):
            return progress
        return INNER
    return pixel


def parts(x, y):
    """The image list: four slider thumbs of 12 x 16 (blue is see-through) and a round mask (red is outside)."""
    colours = [(240, 240, 240), (200, 220, 255), (255, 255, 255), (160, 160, 160)]
    if y < 16 and x < 48:
        tx = x % 12
        if 2 <= tx < 10 and 1 <= y < 15:
            return (40, 40, 60) if tx in (2, 9) or y in (1, 14) else colours[x // 12]
        return KEY_BLUE
    if y < 24 and 48 <= x < 72:
        return (0, 0, 0) if (x - 59.5) ** 2 + (y - 11.5) ** 2 <= 11.5 ** 2 else KEY_RED
    return (0, 0, 0)


def main():
    write_bmp('controls_main.bmp', WIDTH, HEIGHT, window(PLATE, TRACK, TRACK))
    write_bmp('controls_over.bmp', WIDTH, HEIGHT, window(PLATE_OVER, LIMIT, LIMIT))
    write_bmp('controls_down.bmp', WIDTH, HEIGHT, window(PLATE_DOWN, FILL, FILL))
    write_bmp('controls_parts.bmp', 72, 24, parts)


if __name__ == '__main__':
    main()
