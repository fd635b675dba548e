#!/usr/bin/env python3
"""Writes a TrueType font of a few kilobytes whose glyphs are plain boxes, one for each
printable ASCII character, with every table the game reads (head, hhea, maxp, OS/2, cmap,
loca, glyf, hmtx, name, post). It draws, so it passes the start-up check: as the font target's
seed (fuzz/seeds/font/box.ttf) its every byte is one the check or the drawing reads, where a
shipped font of 400 KB is mostly outlines of glyphs the check never asks for.

    python3 fuzz/make_box_font.py fuzz/seeds/font/box.ttf
"""
import struct, sys
first, last = 32, 126
n = 1 + (last - first + 1)   # .notdef, then one glyph a character
upm = 1000
def box_glyph(x0, y0, x1, y1):
    pts = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
    d = struct.pack('>hhhhh', 1, x0, y0, x1, y1) + struct.pack('>HH', 3, 0) + bytes([1] * 4)
    px = py = 0
    xs = ys = b''
    for x, y in pts:
        xs += struct.pack('>h', x - px); ys += struct.pack('>h', y - py); px, py = x, y
    return d + xs + ys
glyphs = [box_glyph(50, 0, 450, 700)]
for c in range(first, last + 1):
    if c == 32:
        glyphs.append(b'')
    else:
        w = 100 + (c * 37) % 350
        glyphs.append(box_glyph(40, -(c % 3) * 60, 40 + w, 300 + (c * 13) % 420))
glyf = b''.join(glyphs)
loca = b''
off = 0
for g in glyphs:
    loca += struct.pack('>H', off // 2); off += len(g)
loca += struct.pack('>H', off // 2)
hmtx = b''.join(struct.pack('>Hh', 500 if i == 0 else (250 if i == 1 else 140 + ((i + 31) * 37) % 350 + 80), 40) for i in range(n))
head = struct.pack('>IIIIHHqqhhhhHHhhh', 0x10000, 0x10000, 0, 0x5F0F3CF5, 0x000B, upm, 0, 0, 0, -200, 600, 800, 0, 8, 2, 0, 0)
hhea = struct.pack('>Ihhh' + 'Hhhh' + 'hhh' + 'hhhh' + 'hH', 0x10000, 800, -200, 0, 600, 0, 0, 600, 1, 0, 0, 0, 0, 0, 0, 0, n)
maxp = struct.pack('>IHHHHHHHHHHHHHH', 0x10000, n, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
os2 = struct.pack('>HhHHH' + 'h' * 10 + 'h', 1, 400, 400, 5, 0, *([0] * 10), 0) + bytes(10) + bytes(16) + b'MRVN' + struct.pack('>HHHhhhHHII', 0x40, first, last, 800, -200, 0, 900, 250, 1, 0)
assert len(os2) == 86
segs = [(first, last, (1 - first) & 0xFFFF), (0xFFFF, 0xFFFF, 1)]
sc = len(segs)
fmt4 = struct.pack('>HHHHHHH', 4, 16 + 8 * sc, 0, sc * 2, 4, 1, 0)
fmt4 += b''.join(struct.pack('>H', e) for _, e, _ in segs) + b'\0\0'
fmt4 += b''.join(struct.pack('>H', s) for s, _, _ in segs)
fmt4 += b''.join(struct.pack('>H', d) for _, _, d in segs)
fmt4 += b''.join(struct.pack('>H', 0) for _ in segs)
cmap = struct.pack('>HHHHI', 0, 1, 3, 1, 12) + fmt4
family = 'Box'.encode('utf-16-be')
name = struct.pack('>HHH', 0, 1, 18) + struct.pack('>HHHHHH', 3, 1, 0x409, 1, len(family), 0) + family
post = struct.pack('>IIhhIIIII', 0x30000, 0, -100, 50, 0, 0, 0, 0, 0)
tables = sorted({'OS/2': os2, 'cmap': cmap, 'glyf': glyf, 'head': head, 'hhea': hhea, 'hmtx': hmtx, 'loca': loca, 'maxp': maxp, 'name': name, 'post': post}.items())
nt = len(tables)
out = struct.pack('>IHHHH', 0x10000, nt, 128, 3, nt * 16 - 128)
offset = 12 + 16 * nt
body = b''
for tag, data in tables:
    out += tag.encode() + struct.pack('>III', 0, offset + len(body), len(data))
    body += data + b'\0' * (-len(data) % 4)
open(sys.argv[1], 'wb').write(out + body)
