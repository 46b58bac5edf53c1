#!/usr/bin/env python3
"""Writes the figure each player card has on the court, as an object template under
assets/objects/PlayerFigure_<id>.json, and names it as the card's playerTemplate in
assets/data/AllPlayerCards.json.

A court figure wears its card's looks, chosen from the card id in the one place the card portrait
(tools/cards) and the panels' view model (tools/viewmodels) take them from: the jersey colour with
its number on the back, where the court camera sees it, the skin of the head and arms, and the
hair in the card's style and colour. Its parts keep the names the window poses by (Body, Head,
LeftArm, RightArm under the Model that carries the animator); the hair follows the head and the
number the body. Run from anywhere; the output is deterministic.
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "cards"))
from make_card_art import DIGITS, figure_looks  # noqa: E402  (the looks a card's pictures share)

OBJECTS = ROOT / "assets" / "objects"
CARDS = ROOT / "assets" / "data" / "AllPlayerCards.json"

BODY_RADIUS = 0.23
HEAD_Y, HEAD_RADIUS = 1.72, 0.16
NUMBER_CELL = 0.04
NUMBER_CENTRE_Y = 1.12
BALL = [0.95, 0.45, 0.1]


def colour(value):
    return [round(c, 3) for c in value]


def mesh(name, shape, size, tint, position, rotation=None):
    node = {"name": name, "position": [round(v, 3) for v in position],
            "mesh": {"shape": shape, "size": [round(v, 3) for v in size], "color": colour(tint)}}
    if rotation:
        node["rotation"] = rotation
    return node


def mix(a, b, t):
    return [a[i] + (b[i] - a[i]) * t for i in range(3)]


def back_number(number, tint):
    """The jersey number in small blocks on the back, read from behind: the digits run towards +x,
    each block set on the body's round surface."""
    text = str(number)
    cell = NUMBER_CELL
    width = len(text) * 4 * cell - cell
    left = -width / 2
    cells = []
    for k, ch in enumerate(text):
        for i, bit in enumerate(DIGITS[int(ch)]):
            if bit != "1":
                continue
            x = left + k * 4 * cell + (i % 3) * cell + cell / 2
            y = NUMBER_CENTRE_Y + 2.5 * cell - (i // 3) * cell - cell / 2
            z = -(BODY_RADIUS * BODY_RADIUS - x * x) ** 0.5 - 0.004
            cells.append(mesh("Number%d_%d" % (k, i), "Box", [cell, cell, 0.02], tint, [x, y, z]))
    return cells


def hair(style, hair_tint, skin, jersey):
    """The card's hair style on the court head, scaled from the view model's head."""
    top = HEAD_Y + HEAD_RADIUS
    if style == 0:    # short, over the top of the head
        return [mesh("Hair", "Sphere", [0.34, 0.2, 0.34], hair_tint, [0, top - 0.06, -0.012])]
    if style == 1:    # flat top
        return [mesh("Hair", "Box", [0.3, 0.14, 0.3], hair_tint, [0, top + 0.0, 0])]
    if style == 2:    # round and full
        return [mesh("Hair", "Sphere", [0.42, 0.4, 0.4], hair_tint, [0, HEAD_Y + 0.06, -0.05])]
    if style == 3:    # headband over shaved hair
        return [mesh("Hair", "Sphere", [0.33, 0.18, 0.33], mix(hair_tint, skin, 0.4), [0, top - 0.06, -0.012]),
                mesh("HairBand", "Cylinder", [0.34, 0.055, 0.34], jersey, [0, top - 0.08, 0])]
    return [mesh("Hair", "Box", [0.24, 0.26, 0.24], hair_tint, [0, top + 0.07, -0.012])]  # a high top fade


def court_figure(card):
    ident = card["id"]
    # Rounded as the view models round them, so that a mixed colour comes out the same there.
    looks = {k: colour(v) if isinstance(v, tuple) else v for k, v in figure_looks(ident).items()}
    skin, jersey, trim = looks["skin"], looks["jersey"], looks["trim"]
    name = "PlayerFigure_%d" % ident
    parts = [
        mesh("Body", "Capsule", [0.46, 1.5, 0.46], jersey, [0, 0.75, 0]),
        mesh("Head", "Sphere", [0.32, 0.32, 0.32], skin, [0, HEAD_Y, 0]),
    ]
    parts += hair(looks["style"], looks["hair"], skin, jersey)
    parts += [
        mesh("LeftArm", "Capsule", [0.12, 0.6, 0.12], skin, [-0.3, 1.33, 0.13], [-60, 0, 0]),
        mesh("RightArm", "Capsule", [0.12, 0.6, 0.12], skin, [0.3, 1.33, 0.13], [-60, 0, 0]),
        mesh("AnimatedBall", "Sphere", [0.24, 0.24, 0.24], BALL, [0, 1.2, 0.45]),
    ]
    parts += back_number(ident, trim)
    return {
        "name": name,
        "components": [{"type": "Player_InCourt"}],
        "children": [{
            "name": "Model",
            "components": [
                {"type": "Animator", "graph": "player"},
                {"type": "AnimatorFigureAnimator"},
                {"type": "PlayerAnimationController", "animatedBall": name + "/Model/AnimatedBall"},
                {"type": "PlayerAnimationEventController", "playerInCourt": name},
            ],
            "children": parts,
        }],
    }


def main():
    text = CARDS.read_text()
    cards = json.loads(text)["playerCards"]
    for card in cards:
        figure = court_figure(card)
        with open(OBJECTS / (figure["name"] + ".json"), "w") as f:
            json.dump(figure, f, indent=1)
            f.write("\n")
        # The card names its figure; the rest of the card data keeps its layout.
        pattern = r'("id": %d,\n(?:(?!"id": ).)*?"playerTemplate": )"[^"]*"' % card["id"]
        text, count = re.subn(pattern, lambda m: m.group(1) + '"%s"' % figure["name"], text, count=1, flags=re.S)
        if count != 1:
            sys.exit("card %d has no playerTemplate to set" % card["id"])
    CARDS.write_text(text)


if __name__ == "__main__":
    main()
