#!/usr/bin/env python3
"""Writes the models the panels' 3D views stage, as object templates under assets/objects/:

- a figure per player card at Player_RenderTexture<renderTextureTemplate>.json, moving by the
  animator graph anim/player_view (standing, with the ball, or dancing with its "Anim<n>" moves
  between the standing-idle passes of its Dance state): skin, hair and
  jersey chosen from the card's id as its card portrait chooses them (tools/cards), its build and
  height from the id too, and its rarity in the jersey trim, the shoes and the disc it stands on;
  its shadow is a child the view switches on and off;
- a figure per booster card at RenderTexture/<renderTextureTemplate>.json, shaped after its type's
  emblem on a stand of its rarity;
- a pile per cash and gold card at its renderTextureTemplate, higher for a rarer card;
- a badge per fame level at its badge3D address, rimmed in the level's colour.

Every model stands on its origin facing +z, where the view camera looks from. Run from anywhere;
the output is deterministic.
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "courtmodels"))
sys.path.insert(0, str(ROOT / "tools" / "cards"))
from make_court_models import WHITE, mesh, mix  # noqa: E402  (the court models' solids and colour mixing)
import make_card_art  # noqa: E402  (a figure looks like its card portrait)
from make_card_art import DIGITS, figure_looks  # noqa: E402

ASSETS = ROOT / "assets"
OBJECTS = ASSETS / "objects"
DARK = [0.1, 0.1, 0.14]


def rounded(colour):
    """A colour as the model files hold it: a list of channels to three decimals."""
    return [round(c, 3) for c in colour]


def hex_colour(text):
    return rounded(make_card_art.hex_colour(text))


def number_cells(number, centre_y, front_z, cell, colour):
    """The jersey number in small blocks on the chest, read from the front: the figure's left (+x)
    is the viewer's right, so the digits run towards -x."""
    text = str(number)
    width = len(text) * 4 * cell - cell
    left = -width / 2
    cells = []
    for k, ch in enumerate(text):
        for i, bit in enumerate(DIGITS[int(ch)]):
            if bit == "1":
                x = -(left + k * 4 * cell + (i % 3) * cell + cell / 2)
                y = centre_y + 2.5 * cell - (i // 3) * cell - cell / 2
                cells.append(mesh("Number%d_%d" % (k, i), "Box", [cell, cell, 0.02], colour, [x, y, front_z]))
    return cells


def player_model(card, rarity_colour):
    ident = card["id"]
    looks = {k: rounded(v) if isinstance(v, tuple) else v for k, v in figure_looks(ident).items()}
    skin, hair, jersey, trim, build = looks["skin"], looks["hair"], looks["jersey"], looks["trim"], looks["build"]
    tall = 0.94 + 0.035 * ((ident * 17) % 5)        # from 0.94 to 1.08 of the standard height
    style = looks["style"]
    shorts = mix(jersey, DARK, 0.25)
    h = lambda y: y * tall
    chest = 0.4 * build
    children = [
        mesh("Shadow", "Cylinder", [0.9 * build, 0.005, 0.6], [0.05, 0.05, 0.07], [0, 0.004, 0]),
        mesh("Disc", "Cylinder", [1.05, 0.04, 1.05], rarity_colour, [0, 0.02, 0]),
        mesh("LeftShoe", "Box", [0.15, 0.1, 0.28], rarity_colour, [-0.12, 0.09, 0.04]),
        mesh("RightShoe", "Box", [0.15, 0.1, 0.28], rarity_colour, [0.12, 0.09, 0.04]),
        mesh("LeftLeg", "Capsule", [0.14, h(0.72), 0.14], skin, [-0.12, h(0.48), 0]),
        mesh("RightLeg", "Capsule", [0.14, h(0.72), 0.14], skin, [0.12, h(0.48), 0]),
        mesh("Shorts", "Box", [chest, h(0.3), 0.26], shorts, [0, h(0.84), 0]),
        mesh("ShortsStripe", "Box", [chest + 0.01, 0.05, 0.27], rarity_colour, [0, h(0.72), 0]),
        mesh("Jersey", "Box", [chest, h(0.52), 0.24], jersey, [0, h(1.24), 0]),
        mesh("Collar", "Box", [0.16, 0.04, 0.245], trim, [0, h(1.49), 0]),
        mesh("LeftTrim", "Box", [0.03, h(0.5), 0.245], rarity_colour, [-chest / 2 + 0.015, h(1.24), 0]),
        mesh("RightTrim", "Box", [0.03, h(0.5), 0.245], rarity_colour, [chest / 2 - 0.015, h(1.24), 0]),
        mesh("LeftArm", "Capsule", [0.11, h(0.62), 0.11], skin, [-chest / 2 - 0.07, h(1.2), 0], [0, 0, 8]),
        mesh("RightArm", "Capsule", [0.11, h(0.62), 0.11], skin, [chest / 2 + 0.07, h(1.2), 0], [0, 0, -8]),
        mesh("Neck", "Cylinder", [0.1, h(0.1), 0.1], mix(skin, DARK, 0.15), [0, h(1.53), 0]),
        mesh("Head", "Sphere", [0.27, 0.31, 0.27], skin, [0, h(1.5) + 0.2, 0]),
        mesh("LeftEye", "Sphere", [0.035, 0.035, 0.02], DARK, [-0.05, h(1.5) + 0.22, 0.13]),
        mesh("RightEye", "Sphere", [0.035, 0.035, 0.02], DARK, [0.05, h(1.5) + 0.22, 0.13]),
    ]
    children += number_cells(ident, h(1.24), 0.125, 0.035, trim)
    top = h(1.5) + 0.2
    if style == 0:    # short, over the top of the head
        children.append(mesh("Hair", "Sphere", [0.285, 0.17, 0.285], hair, [0, top + 0.08, -0.01]))
    elif style == 1:  # flat top
        children.append(mesh("Hair", "Box", [0.25, 0.12, 0.25], hair, [0, top + 0.14, 0]))
    elif style == 2:  # round and full
        children.append(mesh("Hair", "Sphere", [0.36, 0.34, 0.34], hair, [0, top + 0.06, -0.04]))
    elif style == 3:  # headband over shaved hair
        children += [mesh("Hair", "Sphere", [0.275, 0.15, 0.275], mix(hair, skin, 0.4), [0, top + 0.08, -0.01]),
                     mesh("Headband", "Cylinder", [0.285, 0.045, 0.285], jersey, [0, top + 0.06, 0])]
    else:             # a high top fade
        children.append(mesh("Hair", "Box", [0.2, 0.22, 0.2], hair, [0, top + 0.2, -0.01]))
    name = "Player_RenderTexture" + card["renderTextureTemplate"]
    return {"name": name,
            # The animator first: the controller and the standing-idle watch take it.
            "components": [{"type": "Animator", "graph": "player_view"},
                           {"type": "PlayerRenderTextureController", "shadowTransform": name + "/Shadow"},
                           {"type": "StandingIdleBehaviour", "state": "Dance"}],
            "children": children}


def booster_shape(kind, accent):
    """The type's emblem as a few solids, standing on a stand's top at 0.3."""
    light = mix(accent, WHITE, 0.5)
    return {
        "AdsInCourt": [mesh("Pole", "Cylinder", [0.06, 0.5, 0.06], [0.4, 0.4, 0.45], [0, 0.55, 0]),
                       mesh("Board", "Box", [1.0, 0.55, 0.06], WHITE, [0, 1.05, 0]),
                       mesh("Ad", "Box", [0.8, 0.35, 0.02], accent, [0, 1.05, 0.04])],
        "DJ": [mesh("Deck", "Box", [0.9, 0.18, 0.55], DARK, [0, 0.39, 0]),
               mesh("Record", "Cylinder", [0.42, 0.02, 0.42], [0.15, 0.15, 0.18], [-0.2, 0.49, 0]),
               mesh("Label", "Cylinder", [0.12, 0.025, 0.12], accent, [-0.2, 0.5, 0]),
               mesh("Headphones", "Torus", [0.5, 0.06, 0.5], light, [0.18, 0.85, 0], [90, 0, 0])],
        "Trainer": [mesh("Bar", "Cylinder", [0.06, 0.9, 0.06], [0.6, 0.6, 0.65], [0, 0.6, 0], [0, 0, 90]),
                    mesh("LeftWeight", "Cylinder", [0.36, 0.1, 0.36], accent, [-0.35, 0.6, 0], [0, 0, 90]),
                    mesh("RightWeight", "Cylinder", [0.36, 0.1, 0.36], accent, [0.35, 0.6, 0], [0, 0, 90])],
        "Mascot": [mesh("Face", "Sphere", [0.7, 0.65, 0.6], accent, [0, 0.72, 0]),
                   mesh("LeftEar", "Sphere", [0.24, 0.24, 0.18], accent, [-0.28, 1.02, 0]),
                   mesh("RightEar", "Sphere", [0.24, 0.24, 0.18], accent, [0.28, 1.02, 0]),
                   mesh("Snout", "Sphere", [0.26, 0.18, 0.2], light, [0, 0.64, 0.27]),
                   mesh("LeftEye", "Sphere", [0.07, 0.07, 0.04], DARK, [-0.12, 0.82, 0.27]),
                   mesh("RightEye", "Sphere", [0.07, 0.07, 0.04], DARK, [0.12, 0.82, 0.27])],
        "Cheerleader": [mesh("LeftPom", "Sphere", [0.42, 0.42, 0.42], accent, [-0.28, 0.75, 0]),
                        mesh("RightPom", "Sphere", [0.42, 0.42, 0.42], light, [0.28, 0.75, 0]),
                        mesh("LeftGrip", "Cylinder", [0.06, 0.25, 0.06], WHITE, [-0.22, 0.43, 0]),
                        mesh("RightGrip", "Cylinder", [0.06, 0.25, 0.06], WHITE, [0.22, 0.43, 0])],
        "Marketing": [mesh("Horn", "Cylinder", [0.5, 0.5, 0.5], accent, [0.05, 0.75, 0], [0, 0, 90]),
                      mesh("Mouth", "Cylinder", [0.24, 0.3, 0.24], light, [-0.33, 0.75, 0], [0, 0, 90]),
                      mesh("Handle", "Box", [0.08, 0.3, 0.1], DARK, [-0.1, 0.45, 0])],
        "EnergyDrink": [mesh("Can", "Cylinder", [0.36, 0.75, 0.36], accent, [0, 0.68, 0]),
                        mesh("Band", "Cylinder", [0.37, 0.2, 0.37], light, [0, 0.7, 0]),
                        mesh("Top", "Torus", [0.3, 0.04, 0.3], [0.75, 0.75, 0.8], [0, 1.06, 0])],
        "Income": [mesh("Coin", "Cylinder", [0.75, 0.1, 0.75], [0.95, 0.75, 0.2], [0, 0.72, 0], [90, 0, 0]),
                   mesh("Mark", "Box", [0.1, 0.45, 0.12], accent, [0, 0.72, 0.02])],
    }.get(kind, [mesh("Gem", "Sphere", [0.5, 0.7, 0.5], accent, [0, 0.7, 0])])


# Boosters are shown in the half-body shot: a column lifts the emblem to a player's chest height.
BOOSTER_LIFT = 0.75


def booster_model(card, rarity_colour):
    name = card["renderTextureTemplate"]
    top = 0.3 + BOOSTER_LIFT
    children = [mesh("Stand", "Cylinder", [0.9, top, 0.9], mix(rarity_colour, DARK, 0.35), [0, top / 2, 0]),
                mesh("StandRim", "Torus", [0.9, 0.05, 0.9], rarity_colour, [0, top, 0])]
    for part in booster_shape(card.get("boosterType", ""), rarity_colour):
        part["position"][1] = round(part["position"][1] + BOOSTER_LIFT, 3)
        children.append(part)
    return {"name": name.split("/")[-1], "children": children}


RANK = {"COMMON": 1, "RARE": 2, "EPIC": 3, "LEGENDARY": 4}
CASH = [0.3, 0.68, 0.34]
GOLD = [0.98, 0.77, 0.2]


def cash_pile(address, rarity):
    """Stacks of banknotes, two more for every step of rarity."""
    children = [mesh("Ground", "Cylinder", [1.1, 0.02, 0.8], [0.05, 0.05, 0.07], [0, 0.01, 0])]
    spots = [(-0.3, -0.1), (0.3, -0.1), (0, 0.2), (-0.35, 0.3), (0.35, 0.3), (0, -0.3), (-0.1, 0.0), (0.15, 0.05)]
    for i in range(2 * RANK[rarity]):
        x, z = spots[i]
        height = 0.18 + 0.08 * ((i * 5) % 4)
        children += [mesh("Stack%d" % i, "Box", [0.42, height, 0.22], CASH, [x, 0.02 + height / 2, z], [0, 15 * (i % 3 - 1), 0]),
                     mesh("Band%d" % i, "Box", [0.1, height + 0.005, 0.225], WHITE, [x, 0.02 + height / 2, z], [0, 15 * (i % 3 - 1), 0])]
    return {"name": address.split("/")[-1], "children": children}


def gold_pile(address, rarity):
    """Columns of coins, one more and taller for every step of rarity."""
    children = [mesh("Ground", "Cylinder", [1.1, 0.02, 0.8], [0.05, 0.05, 0.07], [0, 0.01, 0])]
    columns = [(0, 0.1), (-0.32, -0.05), (0.32, -0.05), (-0.15, 0.35), (0.18, 0.33)]
    for c in range(RANK[rarity] + 1):
        x, z = columns[c]
        for k in range(2 + RANK[rarity] + (c % 2)):
            children.append(mesh("Coin%d_%d" % (c, k), "Cylinder", [0.3, 0.06, 0.3], mix(GOLD, WHITE, 0.15 * (k % 2)),
                                 [x, 0.05 + 0.065 * k, z]))
    return {"name": address.split("/")[-1], "children": children}


def badge_model(level, colour):
    """A round medal on a stand, rimmed in the level's colour, with a star for every milestone."""
    name = level["badge3D"]
    stars = level["milestone"]
    children = [mesh("Foot", "Cylinder", [0.6, 0.08, 0.4], DARK, [0, 0.04, 0]),
                mesh("Post", "Box", [0.08, 0.5, 0.06], DARK, [0, 0.3, 0]),
                mesh("Medal", "Cylinder", [0.9, 0.08, 0.9], mix(colour, DARK, 0.3), [0, 1.0, 0], [90, 0, 0]),
                mesh("Rim", "Torus", [0.95, 0.07, 0.95], colour, [0, 1.0, 0], [90, 0, 0])]
    for i in range(stars):
        x = (i - (stars - 1) / 2) * 0.14
        children.append(mesh("Star%d" % i, "Sphere", [0.1, 0.1, 0.04], WHITE, [x, 1.0, 0.05]))
    return {"name": name, "children": children}


def write(address, model):
    path = OBJECTS / f"{address}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(model, indent=1) + "\n")


def main():
    constants = json.loads((ASSETS / "data" / "_GameConstans Holder.json").read_text())
    rarity = {k: hex_colour(v) for k, v in constants["rarityColors"].items()}
    data = ASSETS / "data"
    for card in json.loads((data / "AllPlayerCards.json").read_text())["playerCards"]:
        write("Player_RenderTexture" + card["renderTextureTemplate"], player_model(card, rarity[card["rarity"]]))
    for card in json.loads((data / "AllBoosterCards.json").read_text())["boosterCards"]:
        write("RenderTexture/" + card["renderTextureTemplate"], booster_model(card, rarity[card["rarity"]]))
    for card in json.loads((data / "AllCashCurrencyCards.json").read_text())["cashCards"]:
        write(card["renderTextureTemplate"], cash_pile(card["renderTextureTemplate"], card["rarity"]))
    for card in json.loads((data / "AllGoldCurrencyCards.json").read_text())["goldCards"]:
        write(card["renderTextureTemplate"], gold_pile(card["renderTextureTemplate"], card["rarity"]))
    # The fame levels climb through the rarity colours, the last ones in gold.
    ranks = ["COMMON", "RARE", "EPIC", "LEGENDARY"]
    for i, level in enumerate(constants["fameLevels"]):
        write(level["badge3D"], badge_model(level, rarity[ranks[min(i, len(ranks) - 1)]]))


if __name__ == "__main__":
    main()
