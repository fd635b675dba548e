#!/usr/bin/env python3
"""Finds a frame, each of its pixels a FACTOR x FACTOR square, in a shot of the whole display.

Usage: find_picture.py DISPLAY.png FRAME.png FACTOR
Prints "X Y" where the picture lies and exits 0 when every pixel of it is there exactly;
exits 1 saying how near it came otherwise.
"""
import subprocess
import sys


def pixels(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return int(size[0]), int(size[1]), raw


def main():
    shot, frame, factor = sys.argv[1], sys.argv[2], int(sys.argv[3])
    sw, sh, screen = pixels(shot)
    fw, fh, small = pixels(frame)
    # The frame's rows as they are on the display: each pixel repeated, each row repeated.
    rows = []
    for y in range(fh):
        row = small[y * fw * 3:(y + 1) * fw * 3]
        rows.append(b"".join(row[x * 3:x * 3 + 3] * factor for x in range(fw)))
    width = fw * factor * 3
    best = 0
    for y in range(sh - fh * factor + 1):
        line = screen[y * sw * 3:(y + 1) * sw * 3]
        at = line.find(rows[0])
        while at >= 0 and at % 3:
            at = line.find(rows[0], at + 1)
        if at < 0:
            continue
        same = 0
        for fy in range(fh * factor):
            start = (y + fy) * sw * 3 + at
            if screen[start:start + width] != rows[fy // factor]:
                break
            same += 1
        if same == fh * factor:
            print(at // 3, y)
            return 0
        best = max(best, same)
    print(f"the sharp picture is not on the display (at best {best} of {fh * factor} rows)")
    return 1


sys.exit(main())
