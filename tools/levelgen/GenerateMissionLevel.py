#!/usr/bin/env python3
"""Writes data/levels/mission_level.json: the one outdoor level that all 30 missions share.

Run it by hand after changing the layout and commit its output; the build only reads the JSON.
Geometry is laid out by the helpers below; enemies are placed by sampling each mission's zone for
points that stand clear of walls and cannot be seen from the mission's spawn point at eye height,
so no mission starts with the player under fire. Deterministic: the same script gives the same file.

World: left-handed, +x right, +y up, +z forward, metres; yaw in degrees, positive turns +z toward +x.
"""
import json
import math
import os
import random
import sys

EYE = 1.6
CLEARANCE = 1.1          # free radius around an enemy or spawn point (agent radius 0.4 plus margin)
PATH_CLEARANCE = 0.55    # free radius along a patrol leg
MIN_ENEMY_DISTANCE = 18.0
PATROL_SPEED = 1.6       # metres per second, as the game's enemies patrol
HIDDEN_PATROL_SECONDS = 10.0  # no enemy sees the spawn point for this long into its patrol
SPAWN_VIEW = 12.0        # a spawn's view runs at least this far before it meets a solid
COVER_STANDOFF = 0.65    # a cover point's distance from its shield (agent radius 0.4 plus margin)
COVER_SPACING = 1.5
COVER_LOW, COVER_HIGH = 0.9, 1.45   # shields a kneeling body, lets a standing one fire over it
KILLS = [2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15]

geometry = []
props = []
ladders = []
lights = []
counters = {}


def unique(prefix):
    counters[prefix] = counters.get(prefix, 0) + 1
    return f"{prefix}{counters[prefix]}"


def r3(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v


def solid(name, shape, centre, size, yaw, surface, tint):
    return {"name": name, "shape": shape, "position": [r3(c) for c in centre], "size": [r3(s) for s in size],
            "yaw": r3(yaw), "surface": surface, "tint": [r3(t) for t in tint]}


def rotate(lx, lz, yaw):
    c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    return lx * c + lz * s, -lx * s + lz * c


def box(name, x, y0, z, sx, sy, sz, yaw=0.0, surface="Concrete", tint=(0.8, 0.8, 0.8)):
    """A box standing on y0 (its bottom), centred on x, z."""
    geometry.append(solid(name, "box", (x, y0 + sy / 2, z), (sx, sy, sz), yaw, surface, tint))


def prop(tag, x, y0, z, sx, sy, sz, yaw=0.0, surface="Wood", tint=(0.8, 0.8, 0.8), shape="box"):
    item = solid(unique(tag), shape, (x, y0 + sy / 2, z), (sx, sy, sz), yaw, surface, tint)
    item["tag"] = tag
    props.append(item)


def light(x, y, z, colour=(1.0, 0.85, 0.6), intensity=1.2, rng=8.0, flicker=False):
    lights.append({"name": unique("Light"), "position": [r3(x), r3(y), r3(z)], "colour": list(colour),
                   "intensity": intensity, "range": rng, "flicker": flicker})


# --- building blocks --------------------------------------------------------------------------------

def wall_run(name, cx, cz, yaw, length, height, thick, openings, surface, tint, y0=0.0):
    """A straight wall centred on (cx, cz) running along its local x, split by openings.

    openings: (offset from centre, width, kind) with kind "door" (to 2.2 m), "window" (1.0 to 2.0 m)
    or "gap" (full height)."""
    cuts = sorted(openings)
    cursor = -length / 2
    pieces = []
    for offset, width, kind in cuts + [(length / 2 + 1e9, 0, "end")]:
        start = min(offset - width / 2, length / 2)
        if start > cursor + 0.01:
            pieces.append((cursor, start, 0.0, height))
        if kind == "end":
            break
        end = offset + width / 2
        if kind == "door":
            pieces.append((start, end, 2.2, height))
        elif kind == "window":
            pieces.append((start, end, 0.0, 1.0))
            pieces.append((start, end, 2.0, height))
        cursor = end
    for a, b, lo, hi in pieces:
        if hi - lo < 0.01 or b - a < 0.01:
            continue
        mx, mz = rotate((a + b) / 2, 0.0, yaw)
        box(unique(name), cx + mx, y0 + lo, cz + mz, b - a, hi - lo, thick, yaw, surface, tint)


def building(name, cx, cz, w, d, h, doors, windows=(), yaw=0.0, surface="Brick", tint=(0.75, 0.62, 0.5),
             roof_tint=(0.45, 0.45, 0.45), flicker=True, partitions=()):
    """A hollow building with a walkable interior. doors/windows: (side, offset, width), side one of
    "n" (+z), "s" (-z), "e" (+x), "w" (-x); offsets run along +x for n/s and +z for e/w."""
    t = 0.3
    sides = {"n": (0.0, d / 2 - t / 2, 0.0, w), "s": (0.0, -d / 2 + t / 2, 0.0, w),
             "e": (w / 2 - t / 2, 0.0, 90.0, d - 2 * t), "w": (-w / 2 + t / 2, 0.0, 90.0, d - 2 * t)}
    for side, (lx, lz, wall_yaw, length) in sides.items():
        # A wall at yaw 90 runs along world -z for increasing local x, so flip offsets to keep +z.
        sign = -1.0 if wall_yaw == 90.0 else 1.0
        openings = [(sign * o, wd, "door") for s, o, wd in doors if s == side]
        openings += [(sign * o, wd, "window") for s, o, wd in windows if s == side]
        wx, wz = rotate(lx, lz, yaw)
        wall_run(name + "Wall", cx + wx, cz + wz, yaw + wall_yaw, length, h, t, openings, surface, tint)
    for px, pz, pyaw, length, openings in partitions:
        wx, wz = rotate(px, pz, yaw)
        wall_run(name + "Partition", cx + wx, cz + wz, yaw + pyaw, length, h, 0.2,
                 [(o, wd, "door") for o, wd in openings], surface, tint)
    box(name + "Roof", cx, h, cz, w + 0.4, 0.25, d + 0.4, yaw, "Concrete", roof_tint)
    light(cx, h - 0.4, cz, flicker=flicker, rng=max(w, d))


def block(name, cx, cz, w, d, h, yaw=0.0, surface="Brick", tint=(0.7, 0.6, 0.5)):
    """A solid building without an interior."""
    box(name, cx, 0.0, cz, w, h, d, yaw, surface, tint)


def tower(name, cx, cz, h=5.0):
    """A watchtower: four legs, a platform with a parapet, and a ladder on its south side."""
    for sx in (-1, 1):
        for sz in (-1, 1):
            box(unique(name + "Leg"), cx + sx * 1.4, 0.0, cz + sz * 1.4, 0.25, h, 0.25, 0, "Wood", (0.5, 0.4, 0.3))
    box(name + "Platform", cx, h, cz, 3.4, 0.2, 3.4, 0, "Wood", (0.55, 0.42, 0.3))
    box(name + "ParapetN", cx, h + 0.2, cz + 1.6, 3.4, 1.0, 0.2, 0, "Wood", (0.5, 0.4, 0.3))
    box(name + "ParapetE", cx + 1.6, h + 0.2, cz, 0.2, 1.0, 3.0, 0, "Wood", (0.5, 0.4, 0.3))
    box(name + "ParapetW", cx - 1.6, h + 0.2, cz, 0.2, 1.0, 3.0, 0, "Wood", (0.5, 0.4, 0.3))
    box(name + "Roof", cx, h + 2.4, cz, 3.8, 0.15, 3.8, 0, "Metal", (0.4, 0.42, 0.38))
    ladders.append({"name": name + "Ladder", "bottom": [r3(cx), 0, r3(cz - 1.75)],
                    "top": [r3(cx), r3(h + 0.2), r3(cz - 1.75)], "yaw": 0, "width": 0.6})


def truck(x, z, yaw, tint=(0.32, 0.38, 0.25)):
    prop("Vehicle", x, 0.0, z, 2.5, 3.0, 7.5, yaw, "Camo", tint)


def jeep(x, z, yaw, tint=(0.36, 0.4, 0.28)):
    prop("Vehicle", x, 0.0, z, 2.0, 1.9, 4.2, yaw, "Camo", tint)


def wreck(x, z, yaw):
    prop("Vehicle", x, 0.0, z, 2.6, 2.4, 6.5, yaw, "Metal", (0.25, 0.2, 0.18))


def crate(x, z, yaw=0.0, s=1.2, y0=0.0):
    prop("Crate", x, y0, z, s, s, s, yaw, "Wood", (0.72, 0.58, 0.38))


def crate_stack(x, z, yaw=0.0):
    crate(x, z, yaw, 1.4)
    crate(x, z, yaw + 10, 1.2, 1.4)


def barrel(x, z, tint=(0.3, 0.45, 0.3)):
    prop("Barrel", x, 0.0, z, 0.6, 0.9, 0.6, 0, "Metal", tint, shape="cylinder")


def sandbags(x, z, yaw, length=3.0):
    prop("Sandbag", x, 0.0, z, length, 1.0, 0.8, yaw, "Sand", (0.7, 0.64, 0.5))


def barrier(x, z, yaw):
    prop("Barrier", x, 0.0, z, 3.0, 1.1, 0.6, yaw, "Concrete", (0.75, 0.75, 0.72))


def container(x, z, yaw, tint, stacked=False):
    prop("Container", x, 0.0, z, 2.44, 2.6, 6.06, yaw, "Metal", tint)
    if stacked:
        prop("Container", x, 2.6, z, 2.44, 2.6, 6.06, yaw, "Metal", [min(1, c * 1.2) for c in tint])


def berm(x, z, yaw, length=8.0):
    box(unique("Berm"), x, 0.0, z, length, 2.2, 3.0, yaw, "Sand", (0.74, 0.66, 0.5))


def ruin(x, z, yaw, length=5.0, h=2.6):
    box(unique("Ruin"), x, 0.0, z, length, h, 0.4, yaw, "Brick", (0.6, 0.5, 0.42))


# --- the map ----------------------------------------------------------------------------------------

def lay_out_map():
    box("Ground", 0, -1.0, 0, 202, 1.0, 202, 0, "Sand", (0.85, 0.78, 0.62))
    for name, x, z, sx, sz in (("BoundaryN", 0, 100.5, 203, 1), ("BoundaryS", 0, -100.5, 203, 1),
                               ("BoundaryE", 100.5, 0, 1, 201), ("BoundaryW", -100.5, 0, 1, 201)):
        box(name, x, -0.5, z, sx, 4.5, sz, 0, "Concrete", (0.7, 0.68, 0.62))
    # Roads: thin slabs well under a step, so they never block walking.
    road = (0.35, 0.35, 0.36)
    box("RoadEastWestW", -65, -0.5, 0, 70, 0.52, 7, 0, "Concrete", road)
    box("RoadEastWestE", 65, -0.5, 0, 70, 0.52, 7, 0, "Concrete", road)
    box("RoadMainStreet", 0, -0.5, 65, 7, 0.52, 70, 0, "Concrete", road)
    box("RoadSouth", 0, -0.5, -65, 7, 0.52, 70, 0, "Concrete", road)
    box("RoadWest", -65, -0.5, -32.5, 6, 0.52, 135, 0, "Concrete", road)
    box("CompoundYard", 0, -0.5, 0, 59, 0.51, 59, 0, "Concrete", (0.62, 0.6, 0.56))

    lay_out_compound()
    lay_out_town()
    lay_out_depot()
    lay_out_checkpoint()
    lay_out_field()


def lay_out_compound():
    wall = (0.68, 0.64, 0.56)
    gate = [(0.0, 8.0, "gap")]
    wall_run("CompoundWallN", 0, 29.7, 0, 60, 3.0, 0.6, gate, "Concrete", wall)
    wall_run("CompoundWallS", 0, -29.7, 0, 60, 3.0, 0.6, gate, "Concrete", wall)
    wall_run("CompoundWallE", 29.7, 0, 90, 58.8, 3.0, 0.6, gate, "Concrete", wall)
    wall_run("CompoundWallW", -29.7, 0, 90, 58.8, 3.0, 0.6, gate, "Concrete", wall)
    # Headquarters: four rooms round a corridor.
    building("Headquarters", 0, 16, 22, 14, 3.6,
             doors=[("s", -6, 1.8), ("s", 6, 1.8), ("n", 0, 1.8), ("e", 0, 1.6), ("w", 2, 1.6)],
             windows=[("s", -2.5, 1.4), ("s", 2.5, 1.4), ("n", -7, 1.4), ("n", 7, 1.4), ("e", -4, 1.2)],
             surface="Concrete", tint=(0.78, 0.76, 0.7),
             partitions=[(0.0, 0.0, 90.0, 13.4, [(0.0, 1.6), (-4.5, 1.4)]), (-5.5, 3.0, 0.0, 10.8, [(1.0, 1.4)])])
    building("BarracksW", -18, -14, 8, 16, 3.2, doors=[("e", -4, 1.6), ("e", 4, 1.6), ("w", 0, 1.4)],
             windows=[("e", 0, 1.2), ("w", -5, 1.2), ("w", 5, 1.2)])
    building("BarracksE", 18, -14, 8, 16, 3.2, doors=[("w", -4, 1.6), ("w", 4, 1.6), ("e", 0, 1.4)],
             windows=[("w", 0, 1.2), ("e", -5, 1.2), ("e", 5, 1.2)])
    building("Garage", 19, 18, 10, 8, 4.0, doors=[("s", 0, 4.0), ("w", 2, 1.4)], surface="Metal",
             tint=(0.5, 0.55, 0.5), flicker=False)
    tower("TowerCompoundNW", -25, 25)
    tower("TowerCompoundSE", 25, -25)
    truck(-7, -17, 90)
    jeep(6, -21, 20)
    jeep(-20, 8, 0)
    for x, z, yaw in ((-6, 33, 0), (6, 33, 0), (-6, -33, 0), (6, -33, 0)):
        sandbags(x, z, yaw)
    for x, z, yaw in ((33, -6, 90), (33, 6, 90), (-33, -6, 90), (-33, 6, 90)):
        sandbags(x, z, yaw)
    for x, z in ((-12, -2), (-10.5, -2.5), (12, 4), (22, 6), (-24, -2), (-4, -25), (10, -10)):
        crate_stack(x, z, x * 7 % 30)
    for x, z in ((24, 10), (24.8, 10.6), (25.6, 10), (-26, 14), (-26.8, 14.6)):
        barrel(x, z)
    for x, z in ((-15, 28), (15, -28), (28, 15), (-28, -15)):
        light(x, 4.0, z, (1.0, 0.95, 0.8), 1.0, 12.0, False)


def lay_out_town():
    rnd = random.Random(7)
    columns = [-92.5, -79.5, -65.5, -51.5, -37.5, -23.5, -9.5, 9.5, 23.5, 36.0]
    rows = [45.0, 59.0, 73.0, 87.0]
    plazas = {(-37.5, 59.0), (-51.5, 59.0), (23.5, 73.0)}
    tints = [(0.78, 0.66, 0.52), (0.72, 0.6, 0.5), (0.82, 0.74, 0.6), (0.66, 0.56, 0.48)]
    for ci, x in enumerate(columns):
        w = 8.0 if x in (36.0,) else (6.0 if x == -92.5 else 10.0)
        for ri, z in enumerate(rows):
            if (x, z) in plazas:
                continue
            tint = tints[(ci + ri) % len(tints)]
            name = f"Town{ci}{ri}"
            if (ci + 2 * ri) % 3 != 0:
                building(name, x, z, w, 10, 3.4,
                         doors=[("s", rnd.choice((-2, 0, 2)), 1.6), ("n", rnd.choice((-2, 2)), 1.6),
                                ("e", rnd.choice((-2, 2)), 1.4)],
                         windows=[("w", 0, 1.4), ("s", 3.0 if w > 7 else -1.5, 1.0)], tint=tint)
            else:
                block(name, x, z, w, 10, rnd.choice((5.0, 6.5, 8.0)), tint=tint)
    # Market square: stalls and crates.
    for i in range(4):
        box(unique("Stall"), -48 + i * 4.5, 0.0, 56.5, 2.2, 1.0, 1.4, 0, "Wood", (0.6, 0.45, 0.3))
        box(unique("StallAwning"), -48 + i * 4.5, 2.3, 56.5, 2.6, 0.1, 2.0, 0, "Wood", (0.7, 0.3, 0.2))
    for x, z in ((-40, 62), (-38.5, 63), (-46, 63.5), (22, 70), (25, 76), (26.5, 75)):
        crate_stack(x, z, 15)
    box("Fountain", -44.5, 0.0, 60.5, 3.0, 0.8, 3.0, 45, "Concrete", (0.7, 0.7, 0.68))
    jeep(-16.5, 52, 0)
    wreck(16.5, 66, 0)
    truck(-30.5, 80, 0)
    for x, z in ((-4.5, 50), (4.5, 64), (-4.5, 78), (4.5, 92)):
        light(x, 4.5, z, (1.0, 0.9, 0.7), 1.0, 12.0, False)


def lay_out_depot():
    building("WarehouseN", 70, 82, 24, 14, 6.0, doors=[("s", -6, 5.0), ("s", 6, 5.0), ("n", 0, 2.0), ("w", 0, 2.0)],
             surface="Metal", tint=(0.55, 0.6, 0.62), flicker=False)
    for x in (62, 70, 78):
        box(unique("Shelf"), x, 0.0, 85.5, 4.0, 2.6, 1.2, 0, "Wood", (0.5, 0.4, 0.3))
    building("WarehouseE", 84, 50, 14, 20, 6.0, doors=[("w", -5, 4.0), ("w", 5, 2.0), ("e", 0, 2.0), ("n", 0, 3.0)],
             surface="Metal", tint=(0.6, 0.56, 0.5), flicker=False)
    for z in (44, 50, 56):
        box(unique("Shelf"), 86.5, 0.0, z, 1.2, 2.6, 4.0, 0, "Wood", (0.5, 0.4, 0.3))
    # Loading dock beside the east warehouse, with a ramp up to it.
    box("LoadingDock", 74.5, 0.0, 36, 5.0, 1.2, 6.0, 0, "Concrete", (0.65, 0.63, 0.6))
    geometry.append(solid("LoadingRamp", "ramp", (74.5, 0.6, 30.0), (4.0, 1.2, 6.0), 0, "Concrete",
                          (0.6, 0.6, 0.58)))
    colours = [(0.6, 0.2, 0.15), (0.15, 0.3, 0.55), (0.25, 0.45, 0.25), (0.7, 0.55, 0.15), (0.45, 0.45, 0.48)]
    k = 0
    for x in (50.0, 56.0, 62.0, 68.0):
        for z in (34.0, 42.5, 51.0, 59.5):
            k += 1
            if k % 5 == 3:
                continue
            container(x, z, 0 if k % 7 else 8, colours[k % len(colours)], stacked=(k % 4 == 0))
    for x, z, yaw in ((58, 72, 90), (88, 70, 0), (62, 20, 30)):
        truck(x, z, yaw)
    jeep(92, 30, 90)
    for i, (x, z) in enumerate(((78, 12), (82, 8), (86, 14), (90, 4), (80, -6), (88, -10), (72, 4), (94, 20),
                                (70, -12), (76, 20))):
        crate_stack(x, z, i * 13)
    for x, z in ((92, -2), (92.8, -2.5), (93.4, -1.6), (66, 8), (66.7, 8.5)):
        barrel(x, z, (0.6, 0.15, 0.1))
    building("DepotOffice", 56, 8, 8, 6, 3.2, doors=[("s", 0, 1.4), ("e", 1, 1.4)], windows=[("n", 0, 1.4)],
             surface="Concrete", tint=(0.7, 0.7, 0.66))
    tower("TowerDepot", 94, 94)
    for x, z in ((60, 26), (80, 26), (70, 66)):
        light(x, 5.0, z, (1.0, 0.95, 0.85), 1.0, 14.0, False)


def lay_out_checkpoint():
    building("GuardBooth", -57.5, 8, 4, 4, 2.8, doors=[("s", 0, 1.4)], windows=[("w", 0, 1.2), ("e", 0, 1.2)],
             surface="Concrete", tint=(0.75, 0.72, 0.66))
    for i, z in enumerate((-14, -10, -6, 6, 10, 14)):
        barrier(-65 + (1.5 if i % 2 else -1.5), z, 0)
    for x, z, yaw in ((-58, -4, 0), (-72, 4, 0), (-72, 12, 90), (-56, 16, 90), (-74, -8, 90)):
        sandbags(x, z, yaw, 4.0)
    # Fuel depot.
    for x, z in ((-88, -30), (-80, -30), (-88, -20), (-80, -20)):
        geometry.append(solid(unique("FuelTank"), "cylinder", (x, 2.0, z), (5.0, 4.0, 5.0), 0, "Metal",
                              (0.75, 0.75, 0.72)))
    building("PumpHouse", -76, -38, 6, 4, 3.0, doors=[("n", 0, 1.4)], surface="Concrete", tint=(0.7, 0.68, 0.64))
    for x, z in ((-73, -24), (-72.3, -24.5), (-73.6, -25), (-93, -14), (-92.2, -14.4), (-74, -15)):
        barrel(x, z, (0.2, 0.3, 0.6))
    # Motor pool.
    building("MotorShed", -86, 24, 10, 7, 3.6, doors=[("s", -2, 3.2), ("e", 0, 1.4)], surface="Metal",
             tint=(0.5, 0.52, 0.46), flicker=False)
    for x, z, yaw in ((-90, 10, 0), (-84, 10, 0), (-78, 14, 90)):
        truck(x, z, yaw)
    jeep(-74, 26, 10)
    jeep(-92, 0, 90)
    # Huts and broken walls between the checkpoint and the compound.
    building("HutA", -45, 22, 6, 5, 3.0, doors=[("s", 0, 1.4), ("e", 0, 1.4)], windows=[("n", 1, 1.0)])
    building("HutB", -48, -22, 6, 5, 3.0, doors=[("n", 0, 1.4), ("w", 0, 1.4)], windows=[("s", 1, 1.0)])
    building("HutC", -40, -34, 5, 5, 3.0, doors=[("w", 0, 1.4)], windows=[("n", 0, 1.0)], yaw=30)
    ruin(-50, 10, 0)
    ruin(-40, 10, 90, 6)
    ruin(-45, -8, 20, 6)
    ruin(-52, -32, 90, 5)
    ruin(-38, 30, 0, 5)
    tower("TowerCheckpoint", -75, -2)
    for x, z, yaw in ((-41, 0, 0), (-47, 30, 45)):
        crate_stack(x, z, yaw)
    light(-57.5, 4.5, 2.5, (1.0, 0.9, 0.7), 1.1, 12.0, False)


def lay_out_field():
    for x, z, yaw, length in ((-62, -66, 0, 8), (-50, -82, 20, 10), (-36, -60, 90, 8), (-28, -88, 0, 9),
                              (-14, -72, 60, 8), (12, -82, 0, 10), (24, -64, 90, 8), (40, -88, 30, 8),
                              (52, -72, 0, 10), (68, -58, 90, 8), (84, -80, 0, 8), (-78, -56, 0, 6),
                              (-44, -94, 0, 8), (34, -50, 0, 6)):
        berm(x, z, yaw, length)
    for x, z, yaw in ((-55, -52, 30), (-22, -78, 80), (6, -60, 10), (30, -76, 100), (60, -90, 45), (76, -66, 0),
                      (-40, -72, 150)):
        wreck(x, z, yaw)
    for x, z, yaw, length in ((-8, -88, 0, 6), (-4, -86, 90, 4), (44, -60, 0, 6), (46, -63, 90, 6),
                              (62, -80, 90, 5), (-30, -50, 0, 6)):
        ruin(x, z, yaw, length)
    building("Farmhouse", -82, -82, 10, 8, 3.4, doors=[("n", -2, 1.6), ("e", 0, 1.6)],
             windows=[("s", 0, 1.4), ("w", 0, 1.4), ("n", 3, 1.2)], tint=(0.8, 0.72, 0.6))
    building("Barn", 74, -46, 12, 8, 4.5, doors=[("s", 0, 3.5), ("n", 2, 1.6)], surface="Wood",
             tint=(0.55, 0.3, 0.22))
    # Breast-high at the front, so the sniper fires over it.
    box("SniperBunkerFront", -87, 0.0, -62, 0.6, 1.2, 7.0, 0, "Concrete", (0.6, 0.6, 0.55))
    box("SniperBunkerSideN", -89, 0.0, -58.2, 4.0, 2.2, 0.6, 0, "Concrete", (0.6, 0.6, 0.55))
    box("SniperBunkerSideS", -89, 0.0, -65.8, 4.0, 2.2, 0.6, 0, "Concrete", (0.6, 0.6, 0.55))
    tower("TowerFieldW", -40, -82)
    tower("TowerFieldE", 40, -70)
    for x, z, yaw in ((-66, -74, 0), (-20, -62, 90), (18, -90, 0), (56, -56, 90), (0, -46, 0)):
        sandbags(x, z, yaw, 4.0)
    for x, z in ((-60, -90), (10, -70), (70, -94)):
        barrier(x, z, 45)


# --- geometry queries (the same tests the level check runs in C++) -------------------------------------

class Solids:
    def __init__(self, items, cell=6.0):
        self.cell = cell
        self.items = []
        self.grid = {}
        for item in items:
            cx, cy, cz = item["position"]
            sx, sy, sz = item["size"]
            yaw = math.radians(item["yaw"])
            entry = (cx, cy, cz, sx / 2, sy / 2, sz / 2, math.cos(yaw), math.sin(yaw), item["shape"])
            reach = math.hypot(sx, sz) / 2
            index = len(self.items)
            self.items.append(entry)
            for gx in range(self._c(cx - reach), self._c(cx + reach) + 1):
                for gz in range(self._c(cz - reach), self._c(cz + reach) + 1):
                    self.grid.setdefault((gx, gz), []).append(index)

    def _c(self, v):
        return int(math.floor(v / self.cell))

    def near(self, x0, z0, x1, z1):
        found = set()
        for gx in range(self._c(min(x0, x1)), self._c(max(x0, x1)) + 1):
            for gz in range(self._c(min(z0, z1)), self._c(max(z0, z1)) + 1):
                found.update(self.grid.get((gx, gz), ()))
        return [self.items[i] for i in found]

    @staticmethod
    def local(e, x, y, z):
        cx, cy, cz, hx, hy, hz, c, s, shape = e
        dx, dz = x - cx, z - cz
        return dx * c - dz * s, y - cy, dx * s + dz * c

    def ground(self, x, z):
        """Height of the walkable surface at x, z: the top of the highest low solid under it."""
        top = 0.0
        for e in self.near(x, z, x, z):
            if e[8] != "box" or e[1] + e[4] > 0.5:
                continue
            lx, _, lz = self.local(e, x, 0.0, z)
            if abs(lx) <= e[3] and abs(lz) <= e[5]:
                top = max(top, e[1] + e[4])
        return top

    def clearance_ok(self, x, y, z, radius):
        for e in self.near(x - radius - 1, z - radius - 1, x + radius + 1, z + radius + 1):
            cx, cy, cz, hx, hy, hz, c, s, shape = e
            if cy + hy <= y + 0.45 or cy - hy >= y + 1.9:
                continue
            lx, _, lz = self.local(e, x, y, z)
            if shape == "cylinder":
                d = math.hypot(lx, lz) - hx
            else:
                d = math.hypot(max(0.0, abs(lx) - hx), max(0.0, abs(lz) - hz))
            if d < radius:
                return False
        return True

    def segment_blocked(self, a, b):
        for e in self.near(a[0], a[2], b[0], b[2]):
            if e[8] == "ramp":
                continue
            if self._hits(e, a, b):
                return True
        return False

    def _hits(self, e, a, b):
        cx, cy, cz, hx, hy, hz, c, s, shape = e
        p = self.local(e, *a)
        q = self.local(e, *b)
        d = [q[i] - p[i] for i in range(3)]
        t0, t1 = 0.0, 1.0
        axes = (0, 1, 2) if shape == "box" else (1,)
        half = (hx, hy, hz)
        for i in axes:
            if abs(d[i]) < 1e-12:
                if abs(p[i]) > half[i]:
                    return False
                continue
            ta = (-half[i] - p[i]) / d[i]
            tb = (half[i] - p[i]) / d[i]
            if ta > tb:
                ta, tb = tb, ta
            t0, t1 = max(t0, ta), min(t1, tb)
            if t0 > t1:
                return False
        if shape == "cylinder":
            qa = d[0] ** 2 + d[2] ** 2
            qb = 2 * (p[0] * d[0] + p[2] * d[2])
            qc = p[0] ** 2 + p[2] ** 2 - hx * hx
            if qa < 1e-12:
                return qc <= 0
            disc = qb * qb - 4 * qa * qc
            if disc < 0:
                return False
            root = math.sqrt(disc)
            t0, t1 = max(t0, (-qb - root) / (2 * qa)), min(t1, (-qb + root) / (2 * qa))
        return t0 <= t1

    def hidden(self, eye, p):
        """Whether p is out of sight of eye with a margin: also from a head moved 0.3 m any way, so
        a line that grazes an edge never counts as cover."""
        return all(self.segment_blocked((eye[0] + dx, eye[1], eye[2] + dz), p)
                   for dx, dz in ((0, 0), (0.3, 0), (-0.3, 0), (0, 0.3), (0, -0.3)))

    def leg_clear(self, a, b, radius):
        steps = max(1, int(math.dist(a, b) / 0.5))
        for i in range(steps + 1):
            t = i / steps
            x, z = a[0] + (b[0] - a[0]) * t, a[2] + (b[2] - a[2]) * t
            if not self.clearance_ok(x, self.ground(x, z), z, radius):
                return False
        return True


# --- cover points ----------------------------------------------------------------------------------

def cover_points(solids, items):
    """Points beside every low box (crates, sandbags, barriers, low walls) where an enemy can kneel
    shielded and rise to fire over it: one every COVER_SPACING metres along each side, COVER_STANDOFF
    out, looking at the box (yaw toward it)."""
    points = []
    for item in items:
        cx, cy, cz = item["position"]
        sx, sy, sz = item["size"]
        top = cy + sy / 2
        if item["shape"] != "box" or cy - sy / 2 > 0.3 or not COVER_LOW <= top <= COVER_HIGH:
            continue
        # Nothing stacked on it, or a standing enemy could not see over it.
        if solids.segment_blocked((cx, top + 0.05, cz), (cx, top + 1.0, cz)):
            continue
        for nx, nz, half, along in ((1, 0, sx / 2, sz), (-1, 0, sx / 2, sz), (0, 1, sz / 2, sx), (0, -1, sz / 2, sx)):
            count = max(1, int(along / COVER_SPACING))
            for k in range(count):
                t = (k + 0.5) / count - 0.5
                lx = nx * (half + COVER_STANDOFF) + (0 if nx else t * along)
                lz = nz * (half + COVER_STANDOFF) + (0 if nz else t * along)
                ox, oz = rotate(lx, lz, item["yaw"])
                x, z = cx + ox, cz + oz
                if abs(x) > 98 or abs(z) > 98:
                    continue
                y = solids.ground(x, z)
                if y > 0.3 or not solids.clearance_ok(x, y, z, 0.45):
                    continue
                if any(math.hypot(x - p["position"][0], z - p["position"][2]) < 1.0 for p in points[-24:]):
                    continue
                wx, wz = rotate(-nx, -nz, item["yaw"])
                # A standing enemy fires over it: nothing else in the way at eye height.
                if solids.segment_blocked((x, y + EYE, z), (x + wx * 3.0, y + EYE, z + wz * 3.0)):
                    continue
                points.append({"position": [r3(x), r3(y), r3(z)],
                               "yaw": round(math.degrees(math.atan2(wx, wz)) % 360.0, 1)})
    return points


# --- missions ---------------------------------------------------------------------------------------

# (spawn x, spawn z, enemy zone x0, z0, x1, z1, where)
MISSIONS = [
    (-64, -30, -76, -4, -50, 16, "the west checkpoint"),
    (-62, 30, -76, 40, -40, 68, "the south-west streets of the town"),
    (58, -16, 68, -16, 96, 22, "the depot's loading yard"),
    (0, -36, -10.5, 9.5, 10.5, 22.5, "inside the headquarters"),
    (-70, -46, -96, -96, -55, -70, "the farmhouse at the west end of the field"),
    (-20, 34, -46, 50, -4, 80, "the market square and the streets round it"),
    (44, 22, 46, 30, 71, 66, "between the shipping containers"),
    (22, 37, 4, -2, 29, 22, "the compound's north-east yard and garage"),
    (-54, -26, -96, -38, -70, -8, "the fuel depot"),
    (20, 34, 4, 40, 40, 96, "the east side of the town"),
    (45, 72, 57, 74, 83, 89, "the north warehouse"),
    (-22, -40, -22, -92, 24, -56, "the huts and berms in the middle of the field"),
    (-38, -8, -29, -29, 29, -6, "the compound's south yard and barracks"),
    (-60, -6, -96, 2, -70, 34, "the motor pool"),
    (-96, 36, -98, 50, -58, 98, "the narrow alleys of the old town"),
    (40, -26, 44, -22, 98, 30, "the whole depot yard"),
    (40, 0, -29, -29, 29, 29, "the compound, entered from the east gate"),
    (34, -42, 30, -98, 98, -46, "the east end of the field and the barn"),
    (-30, 98, -62, 40, 4, 92, "the heart of the town"),
    (-92, -62, -62, -98, -24, -46, "the long field, from the sniper bunker"),
    (96, 22, 46, 30, 98, 70, "the containers and the east warehouse"),
    (-34, -40, -60, -36, -33, 36, "the huts and broken walls west of the compound"),
    (-40, 34, -98, 40, -30, 98, "the west half of the town"),
    (-38, 16, -29, -29, 29, 29, "the compound, entered from the west gate"),
    (0, -98, -62, -96, 62, -46, "the whole field, from its south edge"),
    (45, 25, 44, 20, 98, 96, "the north of the depot"),
    (0, 97, -42, 40, 42, 94, "the town along the main street"),
    (-36, -2, -98, -40, -45, 36, "the checkpoint, fuel depot and motor pool"),
    (30, -40, 8, -26, 98, 26, "the depot and the compound's east side"),
    (0, 36, -29, -29, 29, 29, "the compound, stormed from the north gate"),
]


def behaviours_for(mission, j):
    """What an enemy may do: every one patrols, looks into sounds, searches and fights from cover;
    later missions add moving cover to cover and falling back, then flanking and grenades; some
    enemies of the later missions are sentries that stand their post."""
    names = ["investigate", "search", "take_cover", "peek"]
    if not (mission >= 6 and j % 4 == 3):
        names.insert(0, "patrol")
    if mission >= 4:
        names += ["advance", "fall_back"]
    if mission >= 11 and j % 2 == 0:
        names.append("flank")
    if mission >= 16 and j % 3 == 1:
        names.append("throw_grenade")
    return names


def route_hidden(solids, eye, route):
    """Whether the spawn's eye sees no point of the first HIDDEN_PATROL_SECONDS of the patrol (the
    route walked in turn and back to its start)."""
    reach = PATROL_SPEED * HIDDEN_PATROL_SECONDS
    loop = route + [route[0]]
    walked = 0.0
    for a, b in zip(loop, loop[1:]):
        length = math.dist(a, b)
        steps = max(1, int(length / 0.5))
        for i in range(steps + 1):
            t = i / steps
            if walked + length * t > reach:
                return True
            p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t + EYE, a[2] + (b[2] - a[2]) * t)
            if not solids.hidden(eye, p):
                return False
        walked += length
    return True


def spawn_yaw(solids, eye, cx, cz):
    """The yaw toward the group's centre, or, when a solid stands within SPAWN_VIEW of the eye that
    way, the nearest yaw to it with an open view."""
    toward = math.degrees(math.atan2(cx - eye[0], cz - eye[2])) % 360.0
    for turn in [0] + [d * sign for d in range(5, 65, 5) for sign in (1, -1)]:
        yaw = math.radians(toward + turn)
        ahead = (eye[0] + math.sin(yaw) * SPAWN_VIEW, eye[1], eye[2] + math.cos(yaw) * SPAWN_VIEW)
        if not solids.segment_blocked(eye, ahead):
            return (toward + turn) % 360.0
    sys.exit(f"no open view toward the group from the spawn point at {eye}")


def patrol_route(solids, rnd, eye, spawn, start, legs):
    """One or two patrol legs from start that stay clear of walls, keep 10 m from the spawn point and
    stay out of its sight for the first seconds of the patrol; None when there are none."""
    route = [start]
    for _ in range(legs):
        for attempt in range(120):
            angle = rnd.uniform(0, 2 * math.pi)
            length = rnd.uniform(4.0, 9.0) if attempt < 40 else rnd.uniform(1.8, 4.0)
            px = route[-1][0] + math.sin(angle) * length
            pz = route[-1][2] + math.cos(angle) * length
            py = solids.ground(px, pz)
            point = (px, py, pz)
            if abs(px) < 98 and abs(pz) < 98 and solids.clearance_ok(px, py, pz, CLEARANCE) \
                    and solids.leg_clear(route[-1], point, PATH_CLEARANCE) \
                    and math.hypot(px - spawn[0], pz - spawn[1]) >= 10.0 \
                    and route_hidden(solids, eye, route + [point]):
                route.append(point)
                break
    return route if len(route) >= 2 else None


def place_missions(solids):
    spawns = []
    groups = []
    for index, (sx, sz, x0, z0, x1, z1, _) in enumerate(MISSIONS):
        mission = index + 1
        count = KILLS[index]
        rnd = random.Random(1000 + mission)
        sy = solids.ground(sx, sz)
        if not solids.clearance_ok(sx, sy, sz, CLEARANCE):
            sys.exit(f"mission {mission}: spawn point ({sx}, {sz}) is too close to a wall")
        eye = (sx, sy + EYE, sz)
        candidates = []
        step = 1.5
        x = x0
        while x <= x1:
            z = z0
            while z <= z1:
                y = solids.ground(x, z)
                if math.hypot(x - sx, z - sz) >= MIN_ENEMY_DISTANCE and solids.clearance_ok(x, y, z, CLEARANCE) \
                        and not (-100 < x < -99 or 99 < x < 100) \
                        and solids.hidden(eye, (x, y + EYE, z)):
                    candidates.append((x, y, z))
                z += step
            x += step
        if len(candidates) < count:
            sys.exit(f"mission {mission}: only {len(candidates)} hidden places for {count} enemies")
        # Spread the enemies: start near the zone centre, then keep taking the farthest candidate;
        # a place with no patrol route hidden from the spawn point is dropped.
        mx, mz = (x0 + x1) / 2, (z0 + z1) / 2
        chosen = []
        enemies = []
        while len(chosen) < count:
            if not candidates:
                sys.exit(f"mission {mission}: too few places with hidden patrol routes for {count} enemies")
            if chosen:
                start = max(candidates, key=lambda p: min(math.dist(p, q) for q in chosen) + rnd.random() * 0.5)
            else:
                start = min(candidates, key=lambda p: math.hypot(p[0] - mx, p[2] - mz) + rnd.random())
            j = len(chosen)
            route = patrol_route(solids, rnd, eye, (sx, sz), start, 2 if j % 3 == 2 else 1)
            if route is None:
                candidates.remove(start)
                continue
            chosen.append(start)
            enemies.append({"name": f"Enemy{j + 1}", "uniform": (mission + j) % 5,
                            "behaviours": behaviours_for(mission, j),
                            "waypoints": [[r3(p[0]), r3(p[1]), r3(p[2])] for p in route]})
        cx = sum(p[0] for p in chosen) / count
        cz = sum(p[2] for p in chosen) / count
        distance = math.hypot(cx - sx, cz - sz)
        if not 25.0 <= distance <= 60.0:
            sys.exit(f"mission {mission}: group centre is {distance:.1f} m from the spawn point")
        yaw = spawn_yaw(solids, eye, cx, cz)
        spawns.append({"name": f"Spawn{mission}", "position": [r3(sx), r3(sy), r3(sz)],
                       "euler": [0, round(yaw, 1), 0]})
        groups.append({"name": f"Group{mission}", "enemies": enemies})
        print(f"mission {mission:2}: {count:2} enemies, centre {distance:4.1f} m from the spawn, "
              f"{len(candidates)} hidden places", file=sys.stderr)
    return spawns, groups


# --- output -----------------------------------------------------------------------------------------

def dump_list(items, indent="    "):
    if not items:
        return "[]"
    lines = [indent + json.dumps(item, separators=(", ", ": ")) for item in items]
    return "[\n" + ",\n".join(lines) + "\n  ]"


def main():
    lay_out_map()
    solids = Solids(geometry + props)
    spawns, groups = place_missions(solids)
    cover = cover_points(solids, geometry + props)
    header = {
        "format": "strike30-level",
        "version": 1,
        "name": "Mission level",
        "sun": {"direction": [0.35, -0.8, 0.45], "colour": [1.0, 0.95, 0.85], "intensity": 1.1,
                "ambient": [0.38, 0.38, 0.42]},
        "fog": {"colour": [0.8, 0.76, 0.68], "start": 60, "end": 260},
    }
    parts = [f"  {json.dumps(k)}: {json.dumps(v, separators=(', ', ': '))}" for k, v in header.items()]
    parts.append(f'  "geometry": {dump_list(geometry)}')
    parts.append(f'  "props": {dump_list(props)}')
    parts.append(f'  "ladders": {dump_list(ladders)}')
    parts.append(f'  "lights": {dump_list(lights)}')
    parts.append(f'  "cover": {dump_list(cover)}')
    parts.append(f'  "spawns": {dump_list(spawns)}')
    group_lines = []
    for group in groups:
        enemies = ",\n".join("      " + json.dumps(e, separators=(", ", ": ")) for e in group["enemies"])
        group_lines.append(f'    {{"name": "{group["name"]}", "enemies": [\n{enemies}\n    ]}}')
    parts.append('  "groups": [\n' + ",\n".join(group_lines) + "\n  ]")
    text = "{\n" + ",\n".join(parts) + "\n}\n"
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "levels",
                       "mission_level.json")
    with open(os.path.normpath(out), "w") as f:
        f.write(text)
    print(f"{len(geometry)} solids, {len(props)} props, {len(lights)} lights, {len(ladders)} ladders, "
          f"{len(cover)} cover points",
          file=sys.stderr)


if __name__ == "__main__":
    main()
