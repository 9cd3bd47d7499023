"""The level's contents as the generator lays them out, and the building blocks that add to them:
boxes, props and lights, walls with openings, hollow buildings, towers, vehicles and cover.

World: left-handed, +x right, +y up, +z forward, metres; yaw in degrees, positive turns +z toward +x.
"""
import math

geometry = []
props = []
ladders = []
lights = []
# Where people walk through: (x, z, radius) round every door and gap, kept clear of clutter.
doorways = []
counters = {}


def unique(prefix):
    counters[prefix] = counters.get(prefix, 0) + 1
    return f"{prefix}{counters[prefix]}"


def r3(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v


def solid(name, shape, centre, size, yaw, surface, tint, finish=None):
    """finish: how the surface is dressed when drawn ("Plaster", "Blockwork", "Corrugated"); None
    shows the surface's own texture. Only the picture changes: a round still strikes the surface."""
    item = {"name": name, "shape": shape, "position": [r3(c) for c in centre], "size": [r3(s) for s in size],
            "yaw": r3(yaw), "surface": surface, "tint": [r3(t) for t in tint]}
    if finish:
        item["finish"] = finish
    return item


def rotate(lx, lz, yaw):
    c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    return lx * c + lz * s, -lx * s + lz * c


def box(name, x, y0, z, sx, sy, sz, yaw=0.0, surface="Concrete", tint=(0.8, 0.8, 0.8), finish=None):
    """A box standing on y0 (its bottom), centred on x, z."""
    geometry.append(solid(name, "box", (x, y0 + sy / 2, z), (sx, sy, sz), yaw, surface, tint, finish))


def prop(tag, x, y0, z, sx, sy, sz, yaw=0.0, surface="Wood", tint=(0.8, 0.8, 0.8), shape="box", finish=None):
    item = solid(unique(tag), shape, (x, y0 + sy / 2, z), (sx, sy, sz), yaw, surface, tint, finish)
    item["tag"] = tag
    props.append(item)


def light(x, y, z, colour=(1.0, 0.85, 0.6), intensity=1.2, rng=8.0, flicker=False):
    lights.append({"name": unique("Light"), "position": [r3(x), r3(y), r3(z)], "colour": list(colour),
                   "intensity": intensity, "range": rng, "flicker": flicker})


# --- building blocks --------------------------------------------------------------------------------

def wall_run(name, cx, cz, yaw, length, height, thick, openings, surface, tint, y0=0.0, finish=None):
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
        if kind in ("door", "gap"):
            dx, dz = rotate(offset, 0.0, yaw)
            doorways.append((cx + dx, cz + dz, width / 2 + 1.5))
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
        box(unique(name), cx + mx, y0 + lo, cz + mz, b - a, hi - lo, thick, yaw, surface, tint, finish)


def building(name, cx, cz, w, d, h, doors, windows=(), yaw=0.0, surface="Brick", tint=(0.75, 0.62, 0.5),
             roof_tint=(0.45, 0.45, 0.45), flicker=True, partitions=(), finish=None):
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
        wall_run(name + "Wall", cx + wx, cz + wz, yaw + wall_yaw, length, h, t, openings, surface, tint,
                 finish=finish)
    for px, pz, pyaw, length, openings in partitions:
        wx, wz = rotate(px, pz, yaw)
        wall_run(name + "Partition", cx + wx, cz + wz, yaw + pyaw, length, h, 0.2,
                 [(o, wd, "door") for o, wd in openings], surface, tint, finish="Plaster")
    box(name + "Roof", cx, h, cz, w + 0.4, 0.25, d + 0.4, yaw, "Concrete", roof_tint)
    light(cx, h - 0.4, cz, flicker=flicker, rng=max(w, d))


def block(name, cx, cz, w, d, h, yaw=0.0, surface="Brick", tint=(0.7, 0.6, 0.5), finish=None):
    """A solid building without an interior."""
    box(name, cx, 0.0, cz, w, h, d, yaw, surface, tint, finish)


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
    # Burnt out and rusting: dark, but never a black hole in the picture.
    prop("Vehicle", x, 0.0, z, 2.6, 2.4, 6.5, yaw, "Metal", (0.62, 0.46, 0.36))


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
    prop("Container", x, 0.0, z, 2.44, 2.6, 6.06, yaw, "Metal", tint, finish="Corrugated")
    if stacked:
        prop("Container", x, 2.6, z, 2.44, 2.6, 6.06, yaw, "Metal", [min(1, c * 1.2) for c in tint],
             finish="Corrugated")


def berm(x, z, yaw, length=8.0):
    box(unique("Berm"), x, 0.0, z, length, 2.2, 3.0, yaw, "Sand", (0.74, 0.66, 0.5))


def ruin(x, z, yaw, length=5.0, h=2.6):
    box(unique("Ruin"), x, 0.0, z, length, h, 0.4, yaw, "Brick", (0.6, 0.5, 0.42))
