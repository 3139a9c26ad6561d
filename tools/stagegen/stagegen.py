#!/usr/bin/env python3
"""Builds play stages from text layouts: for each tools/stagegen/layouts/<stage>.txt it writes
the Tiled maps (assets/stages/<map>.tmj, in the shape Tiled 1.8 and later open and save), the
stage templates (assets/templates/Stage<N><V>.json), the stage data
(assets/data/stages/<file>.json) and each layout's wisp hint (assets/data/speech).

    python3 tools/stagegen/stagegen.py            # every layout file
    python3 tools/stagegen/stagegen.py windy_bluffs

A layout file is a header (key: value lines: name, jp, look, and trader when "T" is not the look's
own trader) and one block per variant, opened by
"--- <map> <Template> targets=N next=M weapons=A,B hint=<en> | <jp>" and holding the grid, one character a
tile, top row first. A line "+++" starts the next panel of the grid: its rows continue the rows of the
panel before, to the right, so a wide stage is drawn as its sections one under the other. The legend is LEGEND below; '@' is where the knight starts (he stands on the
floor under it), every letter an object standing on the floor under its cell (a flier or a fish
floats in its cell). The exit sign waits for the N walking enemies nearest to it and every boss.
"P" places the variant's next weapon from "weapons=" (comma separated, in reading order).
"""
import base64
import json
import os
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
LAYOUTS = os.path.join(os.path.dirname(__file__), "layouts")

# The tilesets' tile ids plus one (gids), by look.
TERRAIN = {"top": 1, "top_left": 2, "top_right": 3, "fill": 4, "fill_alt": 5, "under": 6,
           "platform_left": 7, "platform": 8, "platform_right": 9, "water": 10, "water_deep": 11}
DECOR = {
    "meadow": {"small": [12, 13, 14, 15, 16, 12, 13], "tree": [[17, 18], [19, 20], [21, 22]], "hang": []},
    "cave": {"small": [16, 17, 14, 16], "tree": [[14]], "hang": [15]},
    "snow": {"small": [15, 16, 15], "tree": [[12], [13]], "hang": [14]},
}
TRADER = {"meadow": "MeadowTrader", "cave": "CaveTrader"}

# Objects: the template, and how it is placed ("walk": a walking enemy the sign may wait for,
# "stand": on the floor, "float": in its cell).
LEGEND = {
    "s": ("GreenSlime", "walk"), "f": ("PondFrog", "walk"), "n": ("MeadowSnail", "walk"),
    "g": ("GoblinScout", "walk"), "w": ("GoblinSwordsman", "walk"), "a": ("GoblinArcher", "walk"),
    "u": ("GoblinGunner", "walk"), "i": ("CaveImp", "walk"), "b": ("StoneBeetle", "walk"),
    "l": ("FrostSlime", "walk"), "o": ("FrostGoblin", "walk"),
    "K": ("SlimeKing", "walk"), "G": ("GoblinWarlord", "walk"),
    "d": ("DuskBat", "float"), "r": ("RockCrow", "float"), "y": ("Sparrow", "float"),
    "x": ("ScrapFly", "float"), "z": ("SparkFly", "float"), "h": ("FrostBat", "float"),
    "m": ("SnowGull", "float"), "R": ("StormRoc", "float"),
    "p": ("PondFish", "float"), "q": ("CavePiranha", "float"),
    "N": ("BatNest", "stand"), "O": ("SlimePortal", "stand"),
    "E": ("ExitSign", "sign"), "T": ("trader", "stand"), "P": ("DroppedItem", "pickup"),
}
# How far above the floor a standing object's point is, in pixels.
LIFT = {"walk": 14, "stand": 14, "sign": 12, "pickup": 8, "wisp": 24, "trader": 12}
BOSSES = "KGR"  # the sign always waits for these
MUSIC = {"meadow": "music/stage1", "cave": "music/stage2", "snow": "music/stage3"}


def dump(value):
    """JSON as Tiled writes it, one space a level; a tile layer's data zlib-compressed and base64
    encoded, one of Tiled's own layer formats: a long map's tens of thousands of tile ids would
    otherwise cost the game milliseconds to read as JSON numbers."""

    def mark(node):
        if isinstance(node, dict):
            if node.get("type") == "tilelayer":
                packed = zlib.compress(struct.pack(f"<{len(node['data'])}I", *node["data"]), 9)
                node = dict(node, data=base64.b64encode(packed).decode("ascii"), encoding="base64",
                            compression="zlib")
            return {k: mark(v) for k, v in node.items()}
        if isinstance(node, list):
            return [mark(v) for v in node]
        return node

    return json.dumps(mark(value), indent=1, ensure_ascii=False) + "\n"


def parse(path):
    header, variants, current = {}, [], None
    for raw in open(path, encoding="utf-8").read().split("\n"):
        if raw.startswith("---"):
            words, _, hint = raw[3:].partition(" hint=")
            parts = words.split()
            current = {"map": parts[0], "template": parts[1], "panels": [[]], "hint": hint.strip()}
            for part in parts[2:]:
                key, _, val = part.partition("=")
                current[key] = val
            variants.append(current)
        elif current is not None:
            if raw.startswith("+++"):
                current["panels"].append([])
            elif raw.strip():
                current["panels"][-1].append(raw)
        elif ":" in raw:
            key, _, val = raw.partition(":")
            header[key.strip()] = val.strip()
    for v in variants:
        v["weapons"] = [w.replace("_", " ") for w in v.get("weapons", "").split(",") if w]
        v["grid"] = join_panels(v["map"], v.pop("panels"))
    return header, variants


def join_panels(name, panels):
    """The rows of the panels side by side, each panel padded to its widest row."""
    if len({len(panel) for panel in panels}) > 1:
        sys.exit(f"{name}: panels of {[len(panel) for panel in panels]} rows; they must be as high")
    padded = [[row.ljust(max(len(r) for r in panel)) for row in panel] for panel in panels]
    return ["".join(rows) for rows in zip(*padded)]


class Grid:
    def __init__(self, lines):
        self.height = len(lines)
        self.width = max(len(line) for line in lines)
        self.cells = [line.ljust(self.width) for line in lines]

    def at(self, x, y):
        if x < 0 or x >= self.width or y < 0 or y >= self.height:
            return "#"  # beyond the map counts as rock
        return self.cells[y][x]

    def find(self, char):
        return [(x, y) for y in range(self.height) for x in range(self.width) if self.cells[y][x] == char]


def ground_tile(g, x, y):
    solid = lambda cx, cy: g.at(cx, cy) == "#"
    if not solid(x, y - 1):
        if not solid(x - 1, y) and solid(x + 1, y):
            return TERRAIN["top_left"]
        if not solid(x + 1, y) and solid(x - 1, y):
            return TERRAIN["top_right"]
        return TERRAIN["top"]
    if not solid(x, y + 1):
        return TERRAIN["under"]
    return TERRAIN["fill_alt"] if (x * 7 + y * 13) % 5 == 0 else TERRAIN["fill"]


def platform_tile(g, x, y):
    left, right = g.at(x - 1, y) == "=", g.at(x + 1, y) == "="
    if right and not left:
        return TERRAIN["platform_left"]
    if left and not right:
        return TERRAIN["platform_right"]
    return TERRAIN["platform"]


def tile_layers(g, look):
    size = g.width * g.height
    decor, platforms, ground, water = [0] * size, [0] * size, [0] * size, [0] * size
    art = DECOR[look]
    for y in range(g.height):
        for x in range(g.width):
            c, i = g.at(x, y), y * g.width + x
            if c == "#":
                ground[i] = ground_tile(g, x, y)
            elif c == "=":
                platforms[i] = platform_tile(g, x, y)
            elif c == "~":
                water[i] = TERRAIN["water"] if g.at(x, y - 1) != "~" else TERRAIN["water_deep"]
            elif c == ",":
                decor[i] = art["small"][(x * 3 + y) % len(art["small"])]
            elif c == "v" and art["hang"]:
                decor[i] = art["hang"][0]
            elif c == "t":  # the tree's bottom-left cell
                rows = art["tree"]
                for dy, row in enumerate(reversed(rows)):
                    for dx, gid in enumerate(row):
                        if 0 <= y - dy and x + dx < g.width:
                            decor[(y - dy) * g.width + x + dx] = gid
    return decor, platforms, ground, water


def water_areas(g):
    """One rectangle a pool: the bounding box of each connected run of water cells."""
    seen, areas = set(), []
    for start in g.find("~"):
        if start in seen:
            continue
        stack, cells = [start], []
        seen.add(start)
        while stack:
            x, y = stack.pop()
            cells.append((x, y))
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n not in seen and g.at(*n) == "~":
                    seen.add(n)
                    stack.append(n)
        xs, ys = [c[0] for c in cells], [c[1] for c in cells]
        areas.append((min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1))
    return sorted(areas)


def floor_under(g, x, y):
    """The row of the first floor (rock or platform) at or below the cell's row + 1."""
    for row in range(y + 1, g.height + 1):
        if g.at(x, row) in "#=":
            return row
    return g.height


def point(oid, kind, x, y, props=None):
    obj = {"id": oid, "name": "Wisp" if kind == "StageWisp" else "", "type": kind, "x": x, "y": y,
           "width": 0, "height": 0, "rotation": 0, "visible": True, "point": True}
    if props:
        obj["properties"] = [{"name": n, "type": t, "value": v} for n, t, v in props]
    return obj


def objects(g, variant, trader, start_id):
    placed, walkers, bosses, sign_cell = [], [], [], None
    weapons = list(variant["weapons"])
    oid = start_id
    for y in range(g.height):
        for x in range(g.width):
            c = g.at(x, y)
            if c not in LEGEND:
                continue
            kind, how = LEGEND[c]
            if how == "sign":
                sign_cell = (x, y)
                continue
            px = x * 16 + 8
            if how == "float":
                py = y * 16 + 8
            else:
                py = floor_under(g, x, y) * 16 - LIFT["trader" if kind == "trader" else how]
            props = None
            if kind == "trader":
                kind = trader
            if how == "pickup":
                if not weapons:
                    sys.exit(f"{variant['map']}: more pickups than weapons")
                props = [("Name", "string", weapons.pop(0)), ("Placed_Weapon", "bool", True)]
            placed.append(point(oid, kind, px, py, props))
            if c in BOSSES:
                bosses.append(oid)
            elif how == "walk":
                walkers.append((x, oid))
            oid += 1
    if weapons:
        sys.exit(f"{variant['map']}: weapons left without a pickup: {weapons}")
    (sx, sy), = g.find("@")
    name = variant["map"]
    placed.append(point(oid, "StageWisp", (sx + 4) * 16 + 8, floor_under(g, sx + 4, sy) * 16 - LIFT["wisp"],
                        [("ID", "string", f"wisp-{name}"), ("ShowsOneTime", "bool", True),
                         ("speech", "string", hint_name(variant))]))
    oid += 1
    if sign_cell is None:
        sys.exit(f"{name}: no exit sign")
    nearest = sorted((w for w in walkers if w[0] < sign_cell[0]), key=lambda w: sign_cell[0] - w[0])
    targets = [w[1] for w in nearest[:int(variant.get("targets", 2))]] + bosses
    props = [("NextStageNumber", "int", int(variant["next"])), ("ShowIfDefeat", "bool", True)]
    props += [(f"Target[{i}]", "object", t) for i, t in enumerate(targets)]
    x, y = sign_cell
    placed.append(point(oid, "ExitSign", x * 16 + 8, floor_under(g, x, y) * 16 - LIFT["sign"], props))
    return placed, oid + 1


def hint_name(variant):
    return variant["template"] + "Hint"


def build_map(g, variant, look, trader):
    decor, platforms, ground, water = tile_layers(g, look)
    pools = [{"id": i + 1, "name": "water", "type": "water", "x": x * 16, "y": y * 16, "width": w * 16,
              "height": h * 16, "rotation": 0, "visible": True} for i, (x, y, w, h) in enumerate(water_areas(g))]
    placed, next_id = objects(g, variant, trader, len(pools) + 1)

    def tiles(lid, name, data, props, opacity=1):
        return {"id": lid, "name": name, "type": "tilelayer", "width": g.width, "height": g.height, "x": 0,
                "y": 0, "opacity": opacity, "visible": True, "data": data, "properties": props}

    def group(lid, name, objs):
        return {"id": lid, "name": name, "type": "objectgroup", "x": 0, "y": 0, "opacity": 1, "visible": True,
                "draworder": "topdown", "objects": objs}

    prop = lambda n, t, v: {"name": n, "type": t, "value": v}
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "width": g.width, "height": g.height, "tilewidth": 16, "tileheight": 16,
        "infinite": False, "nextlayerid": 7, "nextobjectid": next_id,
        "tilesets": [{"firstgid": 1, "source": f"{look}.tsj"}],
        "layers": [
            tiles(1, "decor", decor, [prop("orderInLayer", "int", -6)]),
            tiles(2, "platforms", platforms, [prop("collision", "string", "oneway"), prop("orderInLayer", "int", -4)]),
            tiles(3, "ground", ground, [prop("collision", "string", "solid"), prop("orderInLayer", "int", -2)]),
            tiles(4, "water", water, [prop("sortingLayer", "string", "Foreground")], 0.8),
            group(5, "waterareas", pools),
            group(6, "objects", placed),
        ],
    }


def write(path, text):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as out:
        out.write(text)


def build(stem):
    header, variants = parse(os.path.join(LAYOUTS, stem + ".txt"))
    look = header["look"]
    pattern = []
    for v in variants:
        g = Grid(v["grid"])
        (sx, sy), = g.find("@")
        pos = [-sx, -(g.height - sy)]
        write(f"assets/stages/{v['map']}.tmj", dump(build_map(g, v, look, header.get("trader", TRADER.get(look)))))
        write(f"assets/templates/{v['template']}.json", json.dumps(
            {"name": v["template"], "position": pos,
             "components": [{"type": "TiledStage", "map": f"stages/{v['map']}.tmj"}]}, ensure_ascii=False) + "\n")
        en, _, jp = v["hint"].partition("|")
        write(f"assets/data/speech/{hint_name(v)}.json", json.dumps(
            {"kind": "Speech", "name": hint_name(v), "pattern": [{"en": en.strip(), "jp": jp.strip()}]},
            ensure_ascii=False) + "\n")
        # The movement range: inside the side walls, from the lowest open row to the top.
        pattern.append(f'    {{"template": "{v["template"]}", "min": [{pos[0] + 1}, {pos[1] + 1}], '
                       f'"max": [{pos[0] + g.width - 1}, {pos[1] + g.height}]}}')
    name = header["name"]
    write(f"assets/data/stages/{stem}.json",
          f'{{"kind": "StageData", "name": "{name}",\n'
          f'  "displayName": {{"en": "{name}", "jp": "{header["jp"]}"}},\n'
          f'  "music": "{MUSIC[look]}",\n'
          f'  "pattern": [\n' + ",\n".join(pattern) + "\n  ]}\n")


def main(args):
    stems = args or sorted(f[:-4] for f in os.listdir(LAYOUTS) if f.endswith(".txt"))
    for stem in stems:
        build(stem)


if __name__ == "__main__":
    main(sys.argv[1:])
