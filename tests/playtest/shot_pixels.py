"""Reads the pictures the driver's `shot` writes (8-bit RGBA PNG), with the standard library only."""

import struct
import zlib


def png_rows(path):
    """The rows of an 8-bit RGBA PNG, as the driver's `shot` writes it: a list of bytes, four to a pixel."""
    data = open(path, "rb").read()
    pos, packed, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            packed += body
    raw, stride, rows, previous = zlib.decompress(packed), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 255
        rows.append(bytes(line))
        previous = line
    return rows


def gold_pixels(path, top, bottom):
    """Coin-gold pixels between two heights."""
    rows = png_rows(path)
    return sum(1 for row in rows[top:bottom] for x in range(0, len(row), 4)
               if row[x] > 220 and 150 < row[x + 1] < 215 and row[x + 2] < 100)
