#!/usr/bin/env python3
"""Draws the card art of the shipped catalogue into assets/sprites/cards/.

Each player card gets a portrait: a figure on a ground tinted by its rarity, told apart by skin
tone, hair, jersey colour and jersey number, all chosen from the card's id. Each booster card gets
the emblem of its booster type. The card frames per rarity, the locked frame, the two star
images, the compare screen's three verdict marks and the count bar's two card icons are drawn too.
For every picture the inventory loads by address, a sprite document (assets/objects/<address>.json)
names it. Run from anywhere; the output is deterministic.
"""
import json
import math
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
OUT = ASSETS / "sprites" / "cards"
OBJECTS = ASSETS / "objects"


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def write_png(path, width, height, pixels):
    """pixels: rows from the top of (r, g, b, a) floats 0..1."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes(max(0, min(255, round(c * 255))) for c in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


class Canvas:
    """A picture drawn from signed-distance shapes, edges smoothed over about a pixel."""

    def __init__(self, width, height, ground=(0, 0, 0, 0)):
        self.w, self.h = width, height
        self.px = [[ground for _ in range(width)] for _ in range(height)]

    def fill(self, distance, colour, alpha=1.0):
        """distance(x, y) < 0 inside; colour an rgb triple or a function of (x, y)."""
        for y in range(self.h):
            row = self.px[y]
            for x in range(self.w):
                d = distance(x + 0.5, y + 0.5)
                if d > 1:
                    continue
                cover = alpha * min(1.0, max(0.0, 0.5 - d))
                if cover <= 0:
                    continue
                c = colour(x, y) if callable(colour) else colour
                r, g, b, a = row[x]
                out_a = cover + a * (1 - cover)
                mixed = tuple((ci * cover + bi * a * (1 - cover)) / out_a for ci, bi in zip(c, (r, g, b)))
                row[x] = (*mixed, out_a)

    def save(self, name):
        write_png(OUT / f"{name}.png", self.w, self.h, self.px)


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def box(x0, y0, x1, y1, radius=0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius

    return d


def polygon(points):
    def d(x, y):
        best, inside = 1e9, False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0, min(1, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(x - ax - t * ex, y - ay - t * ey))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best

    return d


def star_points(cx, cy, outer, inner, count=5):
    return [(cx + (outer if i % 2 == 0 else inner) * math.sin(math.pi * i / count),
             cy - (outer if i % 2 == 0 else inner) * math.cos(math.pi * i / count)) for i in range(2 * count)]


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, minus):
    return lambda x, y: max(shape(x, y), -minus(x, y))


# A 3 x 5 cell font for jersey numbers.
DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
          "111100111001111", "111100111101111", "111001001010010", "111101111101111", "111101111001111"]


def digits_shape(number, cx, top, cell):
    cells = []
    text = str(number)
    width = len(text) * 4 * cell - cell
    left = cx - width / 2
    for k, ch in enumerate(text):
        pattern = DIGITS[int(ch)]
        for i, bit in enumerate(pattern):
            if bit == "1":
                x0 = left + k * 4 * cell + (i % 3) * cell
                y0 = top + (i // 3) * cell
                cells.append(box(x0, y0, x0 + cell, y0 + cell))
    return union(*cells)


SKIN = [hex_colour(c) for c in ("#F1C8A5", "#D9A47C", "#B57A4F", "#8A5634", "#5E3920")]
HAIR = [hex_colour(c) for c in ("#1B1410", "#3B2414", "#7A4A22", "#C9A15A", "#2A2A2A")]
JERSEY = [hex_colour(c) for c in ("#D7263D", "#1B998B", "#2E86AB", "#F46036", "#5B2A86", "#E2C044",
                                  "#3A7D44", "#EE6C4D", "#293241", "#F7F7F2", "#9E2A2B", "#00A6A6")]


def figure_looks(ident):
    """What tells a player apart, chosen from its card id: the portrait here and the 3D figure of
    tools/viewmodels both take it from this one place."""
    jersey = JERSEY[(ident * 7 + ident // 12) % len(JERSEY)]
    return {
        "skin": SKIN[(ident * 3) % len(SKIN)],
        "hair": HAIR[(ident * 5) % len(HAIR)],
        "jersey": jersey,
        "trim": (1, 1, 1) if sum(jersey) < 2.2 else (0.1, 0.1, 0.15),
        "build": 1 + 0.12 * ((ident * 11) % 3 - 1),  # narrow, middling or broad shoulders
        "style": (ident * 13) % 5,                    # the hair style
    }


def portrait(card, rarity_colour):
    w, h = 200, 170
    ident = card["id"]
    ground_top, ground_bottom = mix(rarity_colour, (1, 1, 1), 0.35), mix(rarity_colour, (0, 0, 0), 0.45)
    c = Canvas(w, h)
    c.fill(box(0, 0, w, h), lambda x, y: mix(ground_top, ground_bottom, y / h))
    # A light behind the figure, off-centre by the card.
    c.fill(circle(w * (0.35 + 0.3 * ((ident * 7) % 5) / 4), 40, 70), (1, 1, 1), alpha=0.12)
    looks = figure_looks(ident)
    skin, hair, jersey, trim, build = looks["skin"], looks["hair"], looks["jersey"], looks["trim"], looks["build"]
    # Shoulders and jersey, with its neckline and number.
    c.fill(union(ellipse(w / 2, h + 18, 78 * build, 70), box(w / 2 - 20, 96, w / 2 + 20, 130, 8)), jersey)
    c.fill(ellipse(w / 2, 112, 17, 12), skin)
    c.fill(cut(ellipse(w / 2, 116, 24, 16), ellipse(w / 2, 112, 18, 12)), trim, alpha=0.9)
    c.fill(digits_shape(ident, w / 2, 136, 5), trim)
    # Neck and head.
    c.fill(box(w / 2 - 11, 78, w / 2 + 11, 110, 5), mix(skin, (0, 0, 0), 0.15))
    head = ellipse(w / 2, 62, 27, 32)
    style = looks["style"]
    if style == 2:  # round and full
        c.fill(circle(w / 2, 52, 38), hair)
    c.fill(head, skin)
    if style == 0:  # short, over the top of the head
        c.fill(cut(ellipse(w / 2, 50, 29, 24), box(0, 52, w, h)), hair)
    elif style == 1:  # flat top
        c.fill(box(w / 2 - 27, 22, w / 2 + 27, 46, 6), hair)
    elif style == 3:  # headband over shaved hair
        c.fill(cut(ellipse(w / 2, 52, 28, 22), box(0, 50, w, h)), hair, alpha=0.55)
        c.fill(box(w / 2 - 28, 40, w / 2 + 28, 50, 3), jersey)
    elif style == 4:  # a high top fade
        c.fill(box(w / 2 - 22, 10, w / 2 + 22, 44, 10), hair)
    # Ears, eyes and a short smile, so that faces read at card size.
    c.fill(union(ellipse(w / 2 - 27, 66, 5, 8), ellipse(w / 2 + 27, 66, 5, 8)), skin)
    c.fill(union(circle(w / 2 - 10, 64, 3), circle(w / 2 + 10, 64, 3)), (0.1, 0.08, 0.08))
    c.fill(cut(ellipse(w / 2, 76, 9, 5), box(0, 0, w, 76)), (0.35, 0.12, 0.12))
    c.save(card["smallCardVisual"])


def emblem(kind):
    """The shape of a booster type, centred in a 200 x 150 picture."""
    cx, cy = 100, 75
    shapes = {
        "AdsInCourt": union(box(50, 45, 150, 105, 8), box(95, 105, 105, 125)),
        "DJ": cut(circle(cx, cy, 50), circle(cx, cy, 12)),
        "Trainer": union(circle(80, 85, 30), box(80, 55, 150, 75, 6)),
        "Cheerleader": polygon(star_points(cx, cy + 4, 54, 24)),
        "EnergyDrink": union(box(75, 35, 125, 125, 10), box(85, 25, 115, 38, 3)),
        "Income": cut(circle(cx, cy, 50), box(93, 45, 107, 105)),
        "Marketing": polygon([(50, 60), (130, 30), (130, 120), (50, 90)]),
        "Mascot": union(circle(cx, 85, 38), circle(72, 45, 16), circle(128, 45, 16)),
    }
    return shapes.get(kind, polygon([(cx, 25), (150, cy), (cx, 125), (50, cy)]))


def booster_picture(card, rarity_colour):
    w, h = 200, 150
    c = Canvas(w, h)
    top, bottom = mix(rarity_colour, (0, 0, 0), 0.2), mix(rarity_colour, (0, 0, 0), 0.65)
    c.fill(box(0, 0, w, h), lambda x, y: mix(top, bottom, y / h))
    c.fill(circle(100, 75, 62), (1, 1, 1), alpha=0.12)
    c.fill(emblem(card.get("boosterType", "")), (1, 1, 1))
    c.save(card["smallCardVisual"])


def frame(name, fill, border):
    w, h = 120, 165
    c = Canvas(w, h)
    c.fill(box(0, 0, w, h, 12), border)
    c.fill(box(4, 4, w - 4, h - 4, 9), lambda x, y: mix(fill, mix(fill, (0, 0, 0), 0.35), y / h))
    c.save(name)


def star(name, colour, hollow):
    c = Canvas(64, 64)
    outer = polygon(star_points(32, 34, 30, 13))
    c.fill(cut(outer, polygon(star_points(32, 34, 20, 8))) if hollow else outer, colour)
    c.save(name)


def verdict_marks():
    # White shapes, tinted by the compare row's verdict colour: up, down, and a level bar.
    up = Canvas(48, 48)
    up.fill(polygon([(24, 6), (44, 30), (32, 30), (32, 42), (16, 42), (16, 30), (4, 30)]), (1, 1, 1))
    up.save("CompareBetter")
    down = Canvas(48, 48)
    down.fill(polygon([(24, 42), (44, 18), (32, 18), (32, 6), (16, 6), (16, 18), (4, 18)]), (1, 1, 1))
    down.save("CompareWorse")
    level = Canvas(48, 48)
    level.fill(union(box(6, 14, 42, 21, 3), box(6, 27, 42, 34, 3)), (1, 1, 1))
    level.save("CompareEqual")


def count_bar_icons(unlocked_name, locked_name):
    # The little card at the left end of a card-count bar, drawn at text height: a white card with
    # a star cut out for a player already owned, a grey one with a padlock cut out for one still
    # locked. Solid shapes, so that they still read at a dozen pixels.
    card = box(12, 3, 36, 45, 5)
    owned = Canvas(48, 48)
    owned.fill(cut(card, polygon(star_points(24, 25, 10, 4.5))), (1, 1, 1))
    owned.save(unlocked_name)
    locked = Canvas(48, 48)
    padlock = union(cut(circle(24, 20, 6.5), circle(24, 20, 3.5)), box(17, 21, 31, 33, 2))
    locked.fill(cut(card, padlock), (0.55, 0.58, 0.64))
    locked.save(locked_name)


def sprite_document(address, sprite):
    (OBJECTS / f"{address}.json").write_text(json.dumps({"sprite": sprite}) + "\n")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    constants = json.loads((ASSETS / "data" / "_GameConstans Holder.json").read_text())
    rarity = {k: hex_colour(v) for k, v in constants["rarityColors"].items()}
    players = json.loads((ASSETS / "data" / "AllPlayerCards.json").read_text())["playerCards"]
    boosters = json.loads((ASSETS / "data" / "AllBoosterCards.json").read_text())["boosterCards"]
    for card in players:
        portrait(card, rarity[card["rarity"]])
        sprite_document(card["smallCardVisual"], card["smallCardVisual"])
    for card in boosters:
        booster_picture(card, rarity[card["rarity"]])
        sprite_document(card["smallCardVisual"], card["smallCardVisual"])
    for name, colour in rarity.items():
        frame("CardBg_" + name.capitalize(), mix(colour, (0.08, 0.1, 0.16), 0.7), colour)
    frame(constants["smallPlayerCardLockedSprite"], (0.22, 0.24, 0.28), (0.42, 0.45, 0.5))
    star(constants["activeStarSprite"], hex_colour("#FFC83D"), False)
    star(constants["inactiveStarSprite"], (0.55, 0.58, 0.64), True)
    # The court marker of a seated player: a little court with its centre circle; one look in
    # every language.
    court = Canvas(64, 64)
    court.fill(box(6, 14, 58, 50, 6), hex_colour("#E8843C"))
    court.fill(cut(box(10, 18, 54, 46, 3), box(13, 21, 51, 43, 2)), (1, 1, 1))
    court.fill(union(box(31, 18, 33, 46), cut(circle(32, 32, 8), circle(32, 32, 6))), (1, 1, 1))
    court.save("CourtIcon")
    for address in ("CourtIcon", "CourtIcon_ptBR", "CourtIcon_ru"):
        sprite_document(address, "CourtIcon")
    verdict_marks()
    count_bar_icons(constants["existingCardUnLockedIcon"], constants["existingCardLockedIcon"])


if __name__ == "__main__":
    main()
