#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a sample height map: a valley between two ridges, with a road that winds along the
valley floor on a gentle, even grade. 256 x 256 grey levels, row 0 at the top.

    scripts/make-height-map.py OUT.png [OUT.pgm ...]

Each output's extension picks its format: .png (8-bit grey), .pgm (binary P5) or .raw.
"""
import math
import struct
import sys
import zlib

SIDE = 256


def road_x(y):
    """The road's centre line: it winds down the valley from top to bottom."""
    return 128 + 34 * math.sin(y / 37.0) + 8 * math.sin(y / 11.0)


def ground(x, y):
    # Ridges rise towards the left and right edges, with knolls on their slopes; the valley
    # floor drops from the top of the map to the bottom.
    centre = 128 + 30 * math.sin(y / 37.0)
    across = (x - centre) / 128.0
    floor = 140 - 0.3 * y
    height = floor + 190 * across * across + 9 * math.sin(x / 9.0) * math.cos(y / 11.0)
    # The road is cut into the slope, level across its width, a little below the ground beside
    # it, with short banks.
    distance = abs(x - road_x(y))
    road = floor + 190 * ((road_x(y) - centre) / 128.0) ** 2 - 14
    if distance < 3.5:
        height = road
    elif distance < 6:
        t = (distance - 3.5) / 2.5
        height = road + (height - road) * t
    return max(0, min(255, int(round(height))))


def cells():
    return bytes(ground(x, y) for y in range(SIDE) for x in range(SIDE))


def png(data):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    rows = b"".join(b"\0" + data[y * SIDE:(y + 1) * SIDE] for y in range(SIDE))
    header = struct.pack(">IIBBBBB", SIDE, SIDE, 8, 0, 0, 0, 0)  # 8-bit grey
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def main(paths):
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    data = cells()
    for path in paths:
        if path.lower().endswith(".png"):
            content = png(data)
        elif path.lower().endswith(".pgm"):
            content = b"P5\n%d %d\n255\n" % (SIDE, SIDE) + data
        elif path.lower().endswith(".raw"):
            content = data
        else:
            print("unknown format: " + path, file=sys.stderr)
            return 2
        with open(path, "wb") as out:
            out.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
