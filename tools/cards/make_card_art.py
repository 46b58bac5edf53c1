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
        self.view = (1.0, 0.0, 0.0)  # scale and offset from drawing units to pixels

    def fill_in_view(self, distance, colour, alpha=1.0):
        """As fill, with the shape given in drawing units under the canvas's view."""
        s, ox, oy = self.view
        self.fill(lambda x, y: distance((x - ox) / s, (y - oy) / s) * s, colour, alpha)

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


def card_looks(card):
    """The looks of a player card: those its data gives ("looks": skin, hair and jersey colours as
    "#RRGGBB", "hairStyle" 0-4, "build" about 0.9-1.1), the rest chosen from its id."""
    looks = figure_looks(card["id"])
    given = card.get("looks") or {}
    for key in ("skin", "hair", "jersey"):
        if isinstance(given.get(key), str):
            looks[key] = hex_colour(given[key])
    if isinstance(given.get("hairStyle"), int):
        looks["style"] = given["hairStyle"] % 5
    if isinstance(given.get("build"), (int, float)):
        looks["build"] = float(given["build"])
    looks["trim"] = (1, 1, 1) if sum(looks["jersey"]) < 2.2 else (0.1, 0.1, 0.15)
    return looks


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


def draw_figure(c, looks, ident):
    """Head, shoulders and jersey of a player in the portrait's 200 x 170 drawing units."""
    w = 200
    skin, hair, jersey, trim, build = looks["skin"], looks["hair"], looks["jersey"], looks["trim"], looks["build"]
    f = c.fill_in_view
    # Shoulders and jersey, with its neckline and number.
    f(union(ellipse(w / 2, 170 + 18, 78 * build, 70), box(w / 2 - 20, 96, w / 2 + 20, 130, 8)), jersey)
    f(ellipse(w / 2, 112, 17, 12), skin)
    f(cut(ellipse(w / 2, 116, 24, 16), ellipse(w / 2, 112, 18, 12)), trim, alpha=0.9)
    f(digits_shape(ident, w / 2, 136, 5), trim)
    # Neck and head.
    f(box(w / 2 - 11, 78, w / 2 + 11, 110, 5), mix(skin, (0, 0, 0), 0.15))
    head = ellipse(w / 2, 62, 27, 32)
    style = looks["style"]
    if style == 2:  # round and full
        f(circle(w / 2, 52, 38), hair)
    f(head, skin)
    if style == 0:  # short, over the top of the head
        f(cut(ellipse(w / 2, 50, 29, 24), box(0, 52, w, 400)), hair)
    elif style == 1:  # flat top
        f(box(w / 2 - 27, 22, w / 2 + 27, 46, 6), hair)
    elif style == 3:  # headband over shaved hair
        f(cut(ellipse(w / 2, 52, 28, 22), box(0, 50, w, 400)), hair, alpha=0.55)
        f(box(w / 2 - 28, 40, w / 2 + 28, 50, 3), jersey)
    elif style == 4:  # a high top fade
        f(box(w / 2 - 22, 10, w / 2 + 22, 44, 10), hair)
    # Ears, eyes and a short smile, so that faces read at card size.
    f(union(ellipse(w / 2 - 27, 66, 5, 8), ellipse(w / 2 + 27, 66, 5, 8)), skin)
    f(union(circle(w / 2 - 10, 64, 3), circle(w / 2 + 10, 64, 3)), (0.1, 0.08, 0.08))
    f(cut(ellipse(w / 2, 76, 9, 5), box(0, 0, w, 76)), (0.35, 0.12, 0.12))


def portrait(card, rarity_colour):
    w, h = 200, 170
    ident = card["id"]
    ground_top, ground_bottom = mix(rarity_colour, (1, 1, 1), 0.35), mix(rarity_colour, (0, 0, 0), 0.45)
    c = Canvas(w, h)
    c.fill(box(0, 0, w, h), lambda x, y: mix(ground_top, ground_bottom, y / h))
    # A light behind the figure, off-centre by the card.
    c.fill(circle(w * (0.35 + 0.3 * ((ident * 7) % 5) / 4), 40, 70), (1, 1, 1), alpha=0.12)
    draw_figure(c, card_looks(card), ident)
    c.save(card["smallCardVisual"])


def face(card, rarity_colour):
    """The face on a slot button and in the courts list: the portrait's figure, head and collar in
    the upper part, on a darker ground of the rarity with rounded corners, at the slot button's
    shape. The ground darkens towards the bottom, where the button writes the level and draws the
    stamina."""
    w, h = 200, 170
    c = Canvas(w, h)
    middle, edge = mix(rarity_colour, (0, 0, 0), 0.15), mix(rarity_colour, (0, 0, 0), 0.6)
    c.fill(box(0, 0, w, h, 24), lambda x, y: mix(middle, edge, min(1.0, abs(y / h - 0.35) * 1.6)))
    c.fill(circle(w / 2, h * 0.38, 58), (1, 1, 1), alpha=0.14)
    scale = 1.1
    c.view = (scale, w / 2 - 100 * scale, h * 0.39 - 62 * scale)
    inside = box(0, 0, w, h, 24)
    layer = Canvas(w, h)
    layer.view = c.view
    draw_figure(layer, card_looks(card), card["id"])
    # Keep the figure inside the rounded ground.
    for y in range(h):
        for x in range(w):
            r, g, b, a = layer.px[y][x]
            if a <= 0:
                continue
            a *= min(1.0, max(0.0, 0.5 - inside(x + 0.5, y + 0.5)))
            br, bg, bb, ba = c.px[y][x]
            out = a + ba * (1 - a)
            if out > 0:
                c.px[y][x] = tuple((ci * a + bi * ba * (1 - a)) / out for ci, bi in zip((r, g, b), (br, bg, bb))) + (out,)
    c.save(card["buttonVisual"])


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


# The courts' own colours, by scene: the floor of the art and the ground of the icon.
COURT_LOOKS = {
    "Court_Street": ("#E0703A", "#5A5F6B"),
    "Court_School": ("#3F7FE0", "#C98B4E"),
    "Court_Park": ("#43A047", "#7C8A5A"),
    "Court_College": ("#9C4DCC", "#B07A45"),
    "Court_Pro": ("#D4A017", "#2F3440"),
}


def court_art(court):
    """A court seen from above: the surround in the court's ground, the floor with its lines, a
    hoop at each end. Drawn in colour; the courts list greys it with the grey material when locked."""
    w, h = 240, 240
    accent, ground = (hex_colour(c) for c in COURT_LOOKS.get(court["sceneName"], ("#8A94A6", "#3A4050")))
    c = Canvas(w, h)
    c.fill(box(0, 0, w, h, 20), lambda x, y: mix(ground, mix(ground, (0, 0, 0), 0.35), y / h))
    floor = box(40, 22, 200, 218, 6)
    c.fill(floor, lambda x, y: mix(mix(accent, (1, 1, 1), 0.25), accent, y / h))
    lines = (1, 1, 1)
    c.fill(cut(box(46, 28, 194, 212, 4), box(50, 32, 190, 208, 2)), lines)
    c.fill(box(46, 118, 194, 122), lines)
    c.fill(cut(circle(120, 120, 22), circle(120, 120, 18)), lines)
    for top in (True, False):
        y0 = 32 if top else 208
        key = box(96, y0, 144, y0 + 44) if top else box(96, y0 - 44, 144, y0)
        c.fill(cut(key, box(100, y0 + 4 if top else y0 - 40, 140, y0 + 40 if top else y0 - 4)), lines, alpha=0.9)
        rim_y = 42 if top else 198
        c.fill(cut(circle(120, rim_y, 9), circle(120, rim_y, 6)), hex_colour("#FF8A00"))
        c.fill(box(106, rim_y - 12 if top else rim_y + 10, 134, rim_y - 9 if top else rim_y + 13), lines)
    c.save(court["visual"])


def court_icon(court):
    """The court's round badge: a ball on the court's colour."""
    w = h = 96
    accent, _ = (hex_colour(c) for c in COURT_LOOKS.get(court["sceneName"], ("#8A94A6", "#3A4050")))
    c = Canvas(w, h)
    c.fill(circle(48, 48, 46), mix(accent, (0, 0, 0), 0.25))
    c.fill(circle(48, 48, 40), accent)
    ball = hex_colour("#FF8A00")
    c.fill(circle(48, 48, 26), ball)
    seams = (0.2, 0.1, 0.05)
    c.fill(union(box(46.5, 22, 49.5, 74), box(22, 46.5, 74, 49.5)), seams)
    c.fill(cut(circle(30, 48, 18), circle(30, 48, 15.5)), seams)
    c.fill(cut(circle(66, 48, 18), circle(66, 48, 15.5)), seams)
    c.fill(cut(circle(48, 48, 40), circle(48, 48, 26)), accent)
    c.save(court["icon"])
    # Drawn untinted: images that show a court's badge may carry a colour of their own.
    sprite_document(court["icon"], court["icon"], "#FFFFFF")


def lock_icon(name):
    """A white padlock, tinted where it is shown."""
    c = Canvas(96, 96)
    c.fill(cut(box(30, 10, 66, 56, 18), box(38, 18, 58, 56, 10)), (1, 1, 1))
    c.fill(cut(box(20, 44, 76, 88, 10), union(circle(48, 62, 6), box(45, 62, 51, 76, 2))), (1, 1, 1))
    c.save(name)


def pill(name, width=96, height=40):
    """A white rounded plate, tinted by the image that shows it: count and stamina bars."""
    c = Canvas(width, height)
    c.fill(box(0, 0, width, height, height / 2), (1, 1, 1))
    c.save(name)


def large_frame(name, fill, border):
    w, h = 240, 330
    c = Canvas(w, h)
    c.fill(box(0, 0, w, h, 22), border)
    c.fill(box(7, 7, w - 7, h - 7, 17), lambda x, y: mix(fill, mix(fill, (0, 0, 0), 0.35), y / h))
    c.fill(cut(box(14, 14, w - 14, h - 14, 12), box(17, 17, w - 17, h - 17, 10)), border, alpha=0.35)
    c.save(name)


def currency_picture(name, gold):
    """The picture of a cash card (a banknote) or a gold card (a pile of coins)."""
    w, h = 200, 150
    c = Canvas(w, h)
    base = hex_colour("#FFC83D") if gold else hex_colour("#5BD46B")
    c.fill(box(0, 0, w, h), lambda x, y: mix(mix(base, (0, 0, 0), 0.35), mix(base, (0, 0, 0), 0.7), y / h))
    c.fill(circle(100, 75, 62), (1, 1, 1), alpha=0.12)
    if gold:
        for cx, cy in ((78, 92), (122, 92), (100, 60)):
            c.fill(circle(cx, cy, 28), mix(base, (0.5, 0.3, 0), 0.3))
            c.fill(circle(cx, cy, 24), base)
            c.fill(polygon(star_points(cx, cy + 1, 13, 6)), mix(base, (1, 1, 1), 0.5))
    else:
        for k in range(3):
            dx, dy = -12 + 12 * k, 14 - 12 * k
            c.fill(box(40 + dx, 45 + dy, 160 + dx, 105 + dy, 8), mix(base, (0, 0, 0), 0.25 - 0.1 * k))
            c.fill(box(46 + dx, 51 + dy, 154 + dx, 99 + dy, 5), mix(base, (1, 1, 1), 0.15 * k))
            c.fill(circle(100 + dx, 75 + dy, 14), mix(base, (1, 1, 1), 0.55))
    c.save(name)


def fame_ground(name, colour):
    w, h = 256, 128
    c = Canvas(w, h)
    c.fill(box(0, 0, w, h), lambda x, y: mix(mix(colour, (1, 1, 1), 0.25), mix(colour, (0, 0, 0), 0.35), y / h))
    for k in range(4):
        c.fill(polygon([(40 + 60 * k, 0), (70 + 60 * k, 0), (30 + 60 * k, h), (0 + 60 * k, h)]), (1, 1, 1), alpha=0.08)
    c.save(name)


def type_icon(name, kind):
    """A booster type's emblem in white on nothing, tinted where it is shown."""
    c = Canvas(200, 150)
    c.fill(emblem(kind), (1, 1, 1))
    c.save(name)


def control_icons():
    """The inventory filter button's two marks in white: a funnel while the list is closed, a
    cross while it is open."""
    funnel = Canvas(64, 64)
    funnel.fill(polygon([(6, 10), (58, 10), (38, 34), (38, 54), (26, 60), (26, 34)]), (1, 1, 1))
    funnel.save("FilterIcon")
    cross = Canvas(64, 64)
    bar = lambda a: polygon([(32 + 26 * math.cos(a) - 5 * math.sin(a), 32 + 26 * math.sin(a) + 5 * math.cos(a)),
                             (32 + 26 * math.cos(a) + 5 * math.sin(a), 32 + 26 * math.sin(a) - 5 * math.cos(a)),
                             (32 - 26 * math.cos(a) + 5 * math.sin(a), 32 - 26 * math.sin(a) - 5 * math.cos(a)),
                             (32 - 26 * math.cos(a) - 5 * math.sin(a), 32 - 26 * math.sin(a) + 5 * math.cos(a))])
    cross.fill(union(bar(math.pi / 4), bar(-math.pi / 4)), (1, 1, 1))
    cross.save("FilterCloseIcon")


def earnings_sparkle(name):
    """The court upgrade's earnings effect: a soft green glow with gold four-point sparkles,
    drawn over the earnings text."""
    w, h = 280, 56
    c = Canvas(w, h)
    glow = hex_colour("#5BD46B")
    c.fill(ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4), glow, alpha=0.22)
    gold = hex_colour("#FFC83D")
    for cx, cy, r in ((34, 18, 12), (88, 40, 8), (150, 12, 10), (206, 42, 12), (250, 20, 8)):
        c.fill(polygon(star_points(cx, cy, r, r * 0.3, 4)), gold)
    c.save(name)


def sprite_document(address, sprite, colour=None):
    document = {"sprite": sprite}
    if colour:
        document["color"] = colour
    (OBJECTS / f"{address}.json").write_text(json.dumps(document) + "\n")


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
    for card in players:
        face(card, rarity[card["rarity"]])
    courts = json.loads((ASSETS / "data" / "AllMaps.json").read_text())["map_SOs"]
    for court in courts:
        court_art(court)
        court_icon(court)
    lock_icon("LockIcon")
    looks = dict(constants["rarityPlayerUIElementsDict"])
    looks.update(constants["storeItemRewardContentTypeUIElementsDict"])
    for key, look in looks.items():
        colour = rarity.get(key) or hex_colour(look["backGroundColor"])
        fill = mix(colour, (0.08, 0.1, 0.16), 0.7)
        if look["backGroundSprite"] not in ("CardBg_" + k.capitalize() for k in rarity):
            frame(look["backGroundSprite"], fill, colour)
        large_frame(look["largeBackGroundSprite"], fill, colour)
    large_frame(constants["largePlayerCardLockedSprite"], (0.22, 0.24, 0.28), (0.42, 0.45, 0.5))
    cash, gold = hex_colour("#5BD46B"), hex_colour("#FFC83D")
    frame(constants["smallCashCardSprite"], mix(cash, (0.08, 0.1, 0.16), 0.7), cash)
    frame(constants["smallGoldCardSprite"], mix(gold, (0.08, 0.1, 0.16), 0.7), gold)
    large_frame(constants["largeCashCardSprite"], mix(cash, (0.08, 0.1, 0.16), 0.7), cash)
    large_frame(constants["largeGoldCardSprite"], mix(gold, (0.08, 0.1, 0.16), 0.7), gold)
    for file, key, is_gold in (("AllCashCurrencyCards.json", "cashCards", False), ("AllGoldCurrencyCards.json", "goldCards", True)):
        for card in json.loads((ASSETS / "data" / file).read_text())[key]:
            currency_picture(card["smallCardVisual"], is_gold)
            sprite_document(card["smallCardVisual"], card["smallCardVisual"])
    for key in ("smallPlayerCardLockedStarCountBg", "smallPlayerCardUnLockedStarCountBg", "largePlayerCardLockedStarCountBg",
                "largePlayerCardUnLockedStarCountBg", "smallBoosterCardLockedCardCountBg", "smallBoosterCardUnLockedCardCountBg"):
        pill(constants[key])
    for key in ("staminaBar0", "staminaBar1", "staminaBar2", "staminaBar3"):
        pill(constants[key], 128, 16)
    for fame in constants["fameValuesDict"].values():
        fame_ground(fame["backgroundSprite"], hex_colour(fame["bgColor"]))
    for kind, name in constants["boosterTypeIcons"].items():
        type_icon(name, kind)
    control_icons()
    earnings_sparkle("EarningsSparkle")
    verdict_marks()
    count_bar_icons(constants["existingCardUnLockedIcon"], constants["existingCardLockedIcon"])


if __name__ == "__main__":
    main()
