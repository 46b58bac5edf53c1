#!/usr/bin/env python3
"""Draws the inline text icons (gold, cash, video, card, and the perk and booster marks of stat
texts) as flat shapes into RGBA PNG files.

Run from the repository root: tools/icons/make_inline_icons.py. It rewrites assets/sprites/icons/;
the sheet that numbers them is assets/sprites/InlineIcons.json. Each pixel is sampled 4 x 4 times,
so that edges come out anti-aliased.
"""
import math
import os
import struct
import zlib

SIZE = 128
SAMPLES = 4
OUT = os.path.join("assets", "sprites", "icons")


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in range(0, 6, 2))


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, inner, outer):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return inside


def frame(outer, inner):
    return lambda x, y: outer(x, y) and not inner(x, y)


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    def inside(x, y):
        s = (side(a, b, x, y), side(b, c, x, y), side(c, a, x, y))
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)
    return inside


def star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / points
        corners.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return polygon(corners)


def polygon(corners):
    """Inside a closed outline, by the even-odd rule."""
    def inside(x, y):
        crossings = False
        for i in range(len(corners)):
            (ax, ay), (bx, by) = corners[i], corners[(i + 1) % len(corners)]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                crossings = not crossings
        return crossings
    return inside


# Each icon: layers painted in order, a shape in the unit square (y down) and its colour.
ICONS = {
    "gold": [
        (circle(0.5, 0.5, 0.46), "#E0A21C"),
        (circle(0.5, 0.5, 0.40), "#FFC83D"),
        (ring(0.5, 0.5, 0.30, 0.34), "#E0A21C"),
        (star(0.5, 0.51, 0.20, 0.09), "#FFF1B8"),
    ],
    "cash": [
        (rounded(0.02, 0.20, 0.98, 0.80, 0.08), "#2F8F45"),
        (rounded(0.06, 0.24, 0.94, 0.76, 0.05), "#5BD46B"),
        (frame(rounded(0.12, 0.30, 0.88, 0.70, 0.04), rounded(0.15, 0.33, 0.85, 0.67, 0.03)), "#2F8F45"),
        (circle(0.5, 0.5, 0.13), "#D8F7DC"),
    ],
    "video": [
        (rounded(0.04, 0.10, 0.96, 0.90, 0.18), "#C73A3A"),
        (rounded(0.08, 0.14, 0.92, 0.86, 0.15), "#FF5A5A"),
        (triangle((0.39, 0.31), (0.39, 0.69), (0.71, 0.50)), "#FFFFFF"),
    ],
    "card": [
        (rounded(0.16, 0.04, 0.84, 0.96, 0.10), "#1F5FB8"),
        (rounded(0.20, 0.08, 0.80, 0.92, 0.07), "#4DA3FF"),
        (frame(rounded(0.26, 0.14, 0.74, 0.86, 0.05), rounded(0.30, 0.18, 0.70, 0.82, 0.03)), "#FFFFFF"),
        (star(0.5, 0.51, 0.14, 0.06), "#FFFFFF"),
    ],
    # A stat raised by a perk: an upward chevron on violet.
    "perk": [
        (circle(0.5, 0.5, 0.46), "#6D3FC4"),
        (circle(0.5, 0.5, 0.40), "#9B6BFF"),
        (polygon([(0.5, 0.24), (0.80, 0.54), (0.67, 0.67), (0.5, 0.50), (0.33, 0.67), (0.20, 0.54)]), "#FFFFFF"),
    ],
    # A stat raised by a booster: a lightning bolt on the primary orange.
    "booster": [
        (circle(0.5, 0.5, 0.46), "#C96A00"),
        (circle(0.5, 0.5, 0.40), "#FF8A00"),
        (polygon([(0.56, 0.14), (0.28, 0.56), (0.47, 0.56), (0.41, 0.86), (0.72, 0.42), (0.53, 0.42)]), "#FFFFFF"),
    ],
}


def render(layers):
    pixels = bytearray()
    offsets = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
    for py in range(SIZE):
        pixels.append(0)  # PNG filter: none
        for px in range(SIZE):
            r = g = b = a = 0.0
            for shape, colour in layers:
                hits = sum(shape((px + ox) / SIZE, (py + oy) / SIZE) for ox in offsets for oy in offsets)
                cover = hits / (SAMPLES * SAMPLES)
                if cover == 0:
                    continue
                cr, cg, cb = hex_colour(colour)
                # Straight alpha "over": the new layer on what is there.
                out = cover + a * (1 - cover)
                r = (cr * cover + r * a * (1 - cover)) / out
                g = (cg * cover + g * a * (1 - cover)) / out
                b = (cb * cover + b * a * (1 - cover)) / out
                a = out
            pixels += bytes(round(v * 255) for v in (r, g, b, a))
    return bytes(pixels)


def write_png(path, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                  chunk(b"IEND", b""))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), render(layers))
        print("wrote", os.path.join(OUT, name + ".png"))


if __name__ == "__main__":
    main()
