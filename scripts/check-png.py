#!/usr/bin/env python3
"""Checks that a PNG exists, has the expected size and is not one flat colour.

Usage: check-png.py FILE WIDTH HEIGHT
Reads 8-bit RGB/RGBA PNGs (what the game writes) with the standard library only.
"""
import struct
import sys
import zlib


def fail(message):
    print(f"check-png: {message}", file=sys.stderr)
    sys.exit(1)


def read_png(path):
    try:
        data = open(path, "rb").read()
    except OSError as e:
        fail(f"{path}: {e.strerror}")
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    if header is None:
        fail(f"{path}: no header")
    return header, zlib.decompress(idat)


def rows(width, height, channels, raw):
    stride = width * channels
    prev = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        yield line
        prev = line


def main():
    if len(sys.argv) != 4:
        fail("usage: check-png.py FILE WIDTH HEIGHT")
    path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    (width, height, depth, colour, _, _, interlace), raw = read_png(path)
    if (width, height) != (want_w, want_h):
        fail(f"{path}: size {width}x{height}, expected {want_w}x{want_h}")
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        fail(f"{path}: unsupported PNG kind (depth {depth}, colour type {colour})")
    channels = 3 if colour == 2 else 4
    first = None
    for line in rows(width, height, channels, raw):
        for x in range(0, len(line), channels):
            pixel = bytes(line[x:x + 3])
            if first is None:
                first = pixel
            elif pixel != first:
                print(f"check-png: {path}: {width}x{height}, not one colour")
                return
    fail(f"{path}: every pixel is the same colour")


main()
