#!/usr/bin/env python3
"""Writes the court part models: one template per court, part and level, at
assets/objects/<scene>/<FLOOR|HOOP|SPECTATOR>/<level>.json, the backboard materials the hoop
levels switch to, at assets/objects/Materials/, and the booster props of every court, at
assets/objects/<scene>/<booster asset name>.json.

The panels show the parts by models of their own, at assets/objects/PanelModels/<scene>/<part>/<level>.json:
the court's floor and stands as they are, and a whole hoop (the court's pole, arm, backboard in
its level's material, rim and net, from the court scenes) with the parts its level adds.

Run from the repository root: tools/courtmodels/make_court_models.py. Each court's look is one row
of COURTS; the levels build on it, so every level looks different from the one before it: the
floor changes surface and gains markings, the hoop stand grows from a bare pole to an arena unit,
and the stands get more rows and fill up.
"""
import json
import os

LEVELS = 5
OUT = os.path.join("assets", "objects")

# scene name: the five floor surfaces by level, the court's accent, the crowd's shirt colours.
COURTS = {
    "Court_Street": {
        "floors": [[0.45, 0.45, 0.47], [0.3, 0.3, 0.33], [0.22, 0.36, 0.58], [0.16, 0.45, 0.5], [0.62, 0.2, 0.2]],
        "accent": [0.75, 0.25, 0.2],
        "crowd": [[0.9, 0.3, 0.2], [0.2, 0.4, 0.9], [0.95, 0.85, 0.2], [0.2, 0.7, 0.3]],
    },
    "Court_School": {
        "floors": [[0.78, 0.6, 0.38], [0.86, 0.7, 0.46], [0.7, 0.48, 0.28], [0.9, 0.78, 0.55], [0.58, 0.36, 0.2]],
        "accent": [0.15, 0.35, 0.75],
        "crowd": [[0.15, 0.35, 0.75], [0.95, 0.95, 0.95], [0.9, 0.75, 0.2], [0.3, 0.3, 0.35]],
    },
    "Court_Park": {
        "floors": [[0.25, 0.45, 0.3], [0.18, 0.55, 0.32], [0.5, 0.28, 0.2], [0.2, 0.38, 0.62], [0.12, 0.3, 0.22]],
        "accent": [0.9, 0.75, 0.2],
        "crowd": [[0.9, 0.75, 0.2], [0.9, 0.4, 0.6], [0.3, 0.6, 0.9], [0.95, 0.95, 0.95]],
    },
    "Court_College": {
        "floors": [[0.7, 0.5, 0.3], [0.8, 0.6, 0.36], [0.62, 0.4, 0.22], [0.88, 0.72, 0.5], [0.5, 0.3, 0.18]],
        "accent": [0.45, 0.15, 0.55],
        "crowd": [[0.45, 0.15, 0.55], [0.95, 0.8, 0.2], [0.95, 0.95, 0.95], [0.2, 0.2, 0.25]],
    },
    "Court_Pro": {
        "floors": [[0.82, 0.66, 0.45], [0.9, 0.74, 0.5], [0.74, 0.54, 0.32], [0.94, 0.82, 0.6], [0.66, 0.42, 0.24]],
        "accent": [0.1, 0.1, 0.12],
        "crowd": [[1, 0.5, 0.1], [0.1, 0.1, 0.12], [0.95, 0.95, 0.95], [0.8, 0.15, 0.15]],
    },
}

WHITE = [1, 1, 1]
GOLD = [0.95, 0.75, 0.2]
STEEL = [0.35, 0.36, 0.4]
DARK = [0.12, 0.12, 0.14]
# The crowd's skin tones, each unlike the players' own so that a player stays told apart.
SKIN = [[0.55, 0.36, 0.24], [0.96, 0.84, 0.74], [0.36, 0.22, 0.15]]

# The stands as the court scenes place their sound players: two along the sides, one behind the hoop.
STANDS = [
    {"name": "StandLeft", "origin": [-2, 0, -9.5], "along": "x", "outward": -1},
    {"name": "StandRight", "origin": [-2, 0, 9.5], "along": "x", "outward": 1},
    {"name": "StandBehind", "origin": [7, 0, 0], "along": "z", "outward": 1},
]
STAND_LENGTH = 10.0
ROW_DEPTH = 0.8
ROW_RISE = 0.45
SEATS_PER_ROW = 8


def mesh(name, shape, size, colour, position, rotation=None):
    node = {"name": name, "position": [round(v, 3) for v in position],
            "mesh": {"shape": shape, "size": [round(v, 3) for v in size], "color": colour}}
    if rotation:
        node["rotation"] = rotation
    return node


def mix(a, b, t):
    return [round(a[i] + (b[i] - a[i]) * t, 3) for i in range(3)]


def floor_model(court, level):
    surface = court["floors"][level - 1]
    accent = court["accent"]
    children = [mesh("Surface", "Plane", [30, 1, 30], surface, [0, 0.003, 0])]
    if level == 1:
        # Worn ground: dark patches and cracks.
        dark = mix(surface, DARK, 0.35)
        children += [mesh("Patch%d" % i, "Plane", [w, 1, d], dark, [x, 0.004, z])
                     for i, (x, z, w, d) in enumerate([(-6, 3, 2.5, 1.5), (-3, -5, 1.2, 3), (-9, -1, 3, 1)])]
    if level >= 2:
        # Sidelines and baseline around the playing area.
        children += [mesh("SidelineLeft", "Plane", [14, 1, 0.12], WHITE, [-4, 0.007, -6]),
                     mesh("SidelineRight", "Plane", [14, 1, 0.12], WHITE, [-4, 0.007, 6]),
                     mesh("Baseline", "Plane", [0.12, 1, 12], WHITE, [3, 0.007, 0])]
    if level >= 3:
        # A centre circle and the half-court line.
        children += [mesh("CentreCircle", "Torus", [3.6, 0.12, 3.6], WHITE, [-11, 0.007, 0]),
                     mesh("HalfCourt", "Plane", [0.12, 1, 12], WHITE, [-11, 0.007, 0])]
    if level >= 4:
        # The playing area in a second tone, inside the lines.
        children.append(mesh("PlayingArea", "Plane", [14, 1, 12], mix(surface, WHITE, 0.18), [-4, 0.004, 0]))
    if level >= 5:
        # The court's crest in the centre circle and gold trim along the sidelines.
        children += [mesh("Crest", "Cylinder", [2.4, 0.004, 2.4], accent, [-11, 0.008, 0]),
                     mesh("TrimLeft", "Plane", [14, 1, 0.3], GOLD, [-4, 0.006, -6.4]),
                     mesh("TrimRight", "Plane", [14, 1, 0.3], GOLD, [-4, 0.006, 6.4])]
    return {"name": "Floor", "children": children}


def hoop_model(court, level):
    accent = court["accent"]
    pad = mix(accent, WHITE, 0.15)
    children = [mesh("BasePlate", "Box", [0.6, 0.04, 0.6], STEEL, [2.1, 0.02, 0])]
    if level >= 2:
        children.append(mesh("PolePad", "Box", [0.32, 1.8, 0.32], pad, [2.1, 0.9, 0]))
    if level >= 3:
        # A portable unit: a weighted base the pole rises from.
        children += [mesh("Base", "Box", [1.4, 0.6, 1.8], mix(accent, DARK, 0.3), [2.5, 0.3, 0]),
                     mesh("BasePad", "Box", [0.2, 0.56, 1.82], pad, [1.78, 0.3, 0])]
    if level >= 4:
        # Arena kit: a padded arm and the shot clock over the backboard.
        children += [mesh("ArmPad", "Box", [0.6, 0.16, 0.16], pad, [1.85, 3.4, 0]),
                     mesh("ShotClock", "Box", [0.2, 0.35, 0.7], DARK, [1.6, 4.35, 0]),
                     mesh("ShotClockFace", "Box", [0.02, 0.22, 0.5], [0.95, 0.15, 0.1], [1.49, 4.35, 0])]
    if level >= 5:
        # Pro: lit edges round the backboard and gold on the base.
        children += [mesh("LedTop", "Box", [0.06, 0.05, 1.84], [1, 0.85, 0.3], [1.55, 4.13, 0]),
                     mesh("LedBottom", "Box", [0.06, 0.05, 1.84], [1, 0.85, 0.3], [1.55, 3.07, 0]),
                     mesh("BaseTrim", "Box", [1.42, 0.08, 1.82], GOLD, [2.5, 0.62, 0])]
    return {"name": "HoopStand", "children": children}


def stand(court, level, layout):
    rows = level
    crowd = court["crowd"]
    seat = mix(STEEL, court["accent"], 0.25)
    ox, _, oz = layout["origin"]
    out = layout["outward"]
    children = []
    for r in range(rows):
        depth = r * ROW_DEPTH * out
        height = (r + 1) * ROW_RISE
        if layout["along"] == "x":
            pos, size = [ox, height / 2, oz + depth], [STAND_LENGTH, height, ROW_DEPTH]
        else:
            pos, size = [ox + depth, height / 2, oz], [ROW_DEPTH, height, STAND_LENGTH]
        children.append(mesh("Row%d" % r, "Box", size, seat, pos))
        # The stands fill up: the lowest rows fill first, and every level seats more.
        seated = min(SEATS_PER_ROW, 2 + 2 * (level - r))
        for s in range(seated):
            step = STAND_LENGTH / SEATS_PER_ROW
            offset = -STAND_LENGTH / 2 + step / 2 + s * step
            shirt = crowd[(r * 3 + s) % len(crowd)]
            if layout["along"] == "x":
                base = [ox + offset, height, oz + depth]
            else:
                base = [ox + depth, height, oz + offset]
            children.append(mesh("Fan%d_%d" % (r, s), "Capsule", [0.36, 0.8, 0.36], shirt,
                                 [base[0], base[1] + 0.4, base[2]]))
            children.append(mesh("Head%d_%d" % (r, s), "Sphere", [0.24, 0.24, 0.24], SKIN[(r + s) % len(SKIN)],
                                 [base[0], base[1] + 0.95, base[2]]))
    return {"name": layout["name"], "children": children}


def spectator_model(court, level):
    return {"name": "Stands", "children": [stand(court, level, layout) for layout in STANDS]}


def figure(name, position, shirt, active=True):
    x, y, z = position
    node = {"name": name, "position": [x, y, z], "children": [
        mesh("Body", "Capsule", [0.45, 1.1, 0.45], shirt, [0, 0.85, 0]),
        mesh("Head", "Sphere", [0.3, 0.3, 0.3], SKIN[0], [0, 1.6, 0])]}
    if not active:
        node["active"] = False
    return node


# Each booster's prop: the items that stand from the start, and the figure that comes in.
def prop_items(booster, accent):
    if booster == "DJ":
        return [mesh("Booth", "Box", [1.6, 1.0, 0.8], DARK, [0, 0.5, 0]),
                mesh("Deck", "Cylinder", [0.5, 0.06, 0.5], accent, [-0.4, 1.03, 0]),
                mesh("SpeakerLeft", "Box", [0.6, 1.6, 0.6], STEEL, [-1.3, 0.8, 0]),
                mesh("SpeakerRight", "Box", [0.6, 1.6, 0.6], STEEL, [1.3, 0.8, 0])]
    if booster == "Mascot":
        return [mesh("Costume", "Sphere", [1.3, 1.3, 1.3], accent, [0, 1.9, 0])]
    if booster == "Trainer":
        return [mesh("Clipboard", "Box", [0.05, 0.4, 0.3], [0.95, 0.95, 0.9], [0.35, 1.2, 0]),
                mesh("Bench", "Box", [2.0, 0.45, 0.5], STEEL, [0, 0.22, 0.8])]
    if booster == "Cheerleader":
        return [mesh("PompomLeft", "Sphere", [0.4, 0.4, 0.4], GOLD, [-0.4, 1.7, 0]),
                mesh("PompomRight", "Sphere", [0.4, 0.4, 0.4], GOLD, [0.4, 1.7, 0])]
    if booster == "Marketing":
        return [mesh("Billboard", "Box", [3.0, 1.5, 0.1], accent, [0, 2.2, 0]),
                mesh("Post", "Box", [0.12, 1.5, 0.12], STEEL, [0, 0.75, -0.06])]
    if booster == "AdsInCourt":
        return [mesh("AdBoard%d" % i, "Box", [2.2, 0.8, 0.1], [accent, GOLD, WHITE][i % 3], [i * 2.4 - 2.4, 0.4, 0])
                for i in range(3)]
    return [mesh("CoinStack%d" % i, "Cylinder", [0.6, 0.25, 0.6], GOLD, [0, 0.13 + i * 0.26, 0]) for i in range(5)]


# Where each prop stands on every court: beside the hoop, on the side of the floor in view.
PROPS = {
    "DJ": [3.2, 0, 3.6], "Mascot": [2.6, 0, -3.4], "Trainer": [-1.5, 0, 4.2], "Cheerleader": [0.5, 0, 3.8],
    "Marketing": [5, 0, 0], "AdsInCourt": [-1, 0, 6.4], "Income": [2.8, 0, -2.2],
}

# Where the booster camera stands for each prop, from the prop's place: on the court side of it,
# a little towards the court cameras, facing the items that stand in a row along the floor.
SHOT_CAMERAS = {"AdsInCourt": [0, 2.0, -4.5], "Marketing": [0, 2.4, -5.5]}
SHOT_CAMERA = [-2.0, 2.2, -4.5]


# The voices of the boosters whose prop has one, in the sound player's names: each court has its
# own of the four, in court order, so that every voice is heard somewhere.
VOICES = {
    "DJ": ["Booster_DJ_fatso", "Booster_DJ_Ballhead", "Booster_DJ_Girl", "Booster_DJ_Hipster"],
    "Cheerleader": ["Booster_Cheerleader_Girl", "Booster_Cheerleader_Guy", "Booster_Cheerleader_Boxer",
                    "Booster_Cheerleader_Superhero"],
    "Mascot": ["Booster_Mascot_Eagle", "Booster_Mascot_Legion", "Booster_Mascot_Lion", "Booster_Mascot_Racoon"],
    "Trainer": ["Booster_Trainer_Black", "Booster_Trainer_Muscle", "Booster_Trainer_Professional",
                "Booster_Trainer_BoxerManager"],
}


def voice(court, booster):
    """The prop's voice on this court, heard from where the prop stands; none for a silent prop."""
    if booster == "EnergyDrink":
        return [{"type": "BoosterSoundController", "boosterType": "Booster_EnergyDrink", "soundFxPlacement": "Court"}]
    if booster not in VOICES:
        return []
    index = list(COURTS.values()).index(court)
    return [{"type": "BoosterSoundController", "boosterType": VOICES[booster][index % len(VOICES[booster])],
             "soundFxPlacement": "Court"}]


def prop_model(court, booster):
    accent = court["accent"]
    children = prop_items(booster, accent)
    if booster != "Income" and booster != "AdsInCourt" and booster != "Marketing":
        children.append(figure("Figure", [0, 0, -0.7] if booster == "DJ" else [0, 0, 0], court["crowd"][0], active=False))
    children += [mesh("SpawnEffect", "Torus", [1.8, 0.12, 1.8], GOLD, [0, 0.05, 0]),
                 mesh("DespawnEffect", "Torus", [1.8, 0.12, 1.8], STEEL, [0, 0.05, 0])]
    children[-2]["active"] = False
    children[-1]["active"] = False
    children.append({"name": "ShotCamera", "position": SHOT_CAMERAS.get(booster, SHOT_CAMERA)})
    place = booster + "/Place/"
    show = {"type": "Booster_InCourt", "spawnParticle": place + "SpawnEffect", "despawnParticle": place + "DespawnEffect"}
    if any(c["name"] == "Figure" for c in children):
        show.update({"rootBone": place + "Figure", "boosterRoot": place + "Figure"})
    shot = {"type": "BoosterCameraController", "root": booster + "/Place", "cameraPosition": place + "ShotCamera",
            "trackedOffset": [0, 1.0, 0], "duration": 1.5, "waitDuration": 3.0}
    # The catalogue puts a made instance's root at the origin, so the placement is one level down.
    standing = {"name": "Place", "position": PROPS[booster], "children": children}
    if voice(court, booster):
        standing["components"] = voice(court, booster)
    return {"name": booster, "children": [standing], "components": [show, shot]}


# A player's energy drink: a cooler at the player's side with cans on it. It stands where the
# props manager puts it, beside the slot, so it has no placement of its own and no camera shot.
def energy_drink_model(court):
    accent = court["accent"]
    return {"name": "EnergyDrink", "components": voice(court, "EnergyDrink"), "children": [
        mesh("Cooler", "Box", [0.55, 0.4, 0.38], accent, [0, 0.2, 0]),
        mesh("Lid", "Box", [0.58, 0.06, 0.4], WHITE, [0, 0.43, 0]),
        mesh("CanLeft", "Cylinder", [0.13, 0.26, 0.13], [0.2, 0.85, 0.35], [-0.12, 0.59, 0]),
        mesh("CanRight", "Cylinder", [0.13, 0.26, 0.13], [0.2, 0.85, 0.35], [0.12, 0.59, 0.04])]}


MATERIALS = {
    "Backboard_Glass": [0.85, 0.95, 1.0, 0.4],
    "Backboard_Smoked": [0.55, 0.62, 0.7, 0.55],
}


SCENES = os.path.join("assets", "scenes")
HOOP_SOLIDS = ("Pole", "Arm", "Backboard", "Rim", "Net")


def scene_colours(scene):
    """The colour names of a court scene: its layout's, with the court's own over them."""
    with open(os.path.join(SCENES, scene + ".json")) as f:
        document = json.load(f)
    colours = {}
    if "include" in document:
        colours.update(scene_colours(document["include"]))
    colours.update(document.get("colors", {}))
    return colours


def scene_objects(scene):
    with open(os.path.join(SCENES, scene + ".json")) as f:
        document = json.load(f)
    objects = scene_objects(document["include"]) if "include" in document else []
    return objects + document.get("objects", [])


def backboard_materials(scene):
    """The backboard material names a court switches to, by the hoop level they start at."""
    found = {}

    def walk(node):
        for component in node.get("components", []):
            if component.get("type") == "MapUpgradeMaterialUpdater" and component.get("mapUpgradeType") == "HOOP":
                for level, items in component["dict"].items():
                    found[int(level)] = items[0]["materialAssetName"].split("/")[-1]
        for child in node.get("children", []):
            walk(child)

    for node in scene_objects(scene):
        walk(node)
    return found


def solid(node, colours, colour=None):
    """A mesh of a court scene as a panel model draws it: no colliders, tags or behaviour."""
    shape = dict(node["mesh"])
    paint = colour if colour is not None else shape["color"]
    shape["color"] = colours[paint[1:]] if isinstance(paint, str) else paint
    out = {"name": node["name"], "position": node["position"], "mesh": shape}
    if "rotation" in node:
        out["rotation"] = node["rotation"]
    children = [solid(c, colours) for c in node.get("children", []) if "mesh" in c]
    if children:
        out["children"] = children
    return out


def panel_hoop_model(scene, court, level):
    colours = scene_colours(scene)
    hoop = next(o for o in scene_objects(scene) if o["name"] == "Hoop")
    materials = backboard_materials(scene)
    started = [start for start in materials if start <= level]
    board = MATERIALS[materials[max(started)]] if started else None
    stand = []
    for node in hoop["children"]:
        if node["name"] in HOOP_SOLIDS:
            stand.append(solid(node, colours, board if node["name"] == "Backboard" else None))
    added = hoop_model(court, level)
    return {"name": "HoopStand", "children": stand + added["children"]}


def write(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, separators=(",", ":"))
        f.write("\n")


def main():
    builders = {"FLOOR": floor_model, "HOOP": hoop_model, "SPECTATOR": spectator_model}
    for scene, court in COURTS.items():
        for part, build in builders.items():
            for level in range(1, LEVELS + 1):
                write(os.path.join(OUT, scene, part, "%d.json" % level), build(court, level))
    for scene, court in COURTS.items():
        for booster in PROPS:
            write(os.path.join(OUT, scene, booster + ".json"), prop_model(court, booster))
        write(os.path.join(OUT, scene, "EnergyDrink.json"), energy_drink_model(court))
    for scene, court in COURTS.items():
        for level in range(1, LEVELS + 1):
            panel = os.path.join(OUT, "PanelModels", scene)
            write(os.path.join(panel, "HOOP", "%d.json" % level), panel_hoop_model(scene, court, level))
            write(os.path.join(panel, "FLOOR", "%d.json" % level), floor_model(court, level))
            write(os.path.join(panel, "SPECTATOR", "%d.json" % level), spectator_model(court, level))
    for name, colour in MATERIALS.items():
        write(os.path.join(OUT, "Materials", name + ".json"), {"name": name, "color": colour})


if __name__ == "__main__":
    main()
