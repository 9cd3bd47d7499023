"""The clutter of places people use: loads on pallets, drums and cans, tyres, cable drums, generators,
sandbag nests, tents, wrecked cars, hay and the furniture of the barracks, set down in every district
where the ground was bare.

Every group is checked before it is set down, against what stands there already: it may not overlap
a solid; it stands either against one (a few centimetres off) or well clear of it, so that a soldier
can always pass between, never leaving a gap too narrow to walk; and it keeps away from doorways,
gates, ladders and the missions' spawn points. A group that does not fit is left out (and named on
standard error), so no path, patrol or spawn is ever blocked by a change of layout."""
import math
import sys

from level_blocks import doorways, geometry, ladders, props, r3, rotate, solid, unique

AGAINST = 0.06       # how far off a wall a group stands when set against it
TOUCHING = 0.15      # a gap up to this is "against"
PASSABLE = 1.2       # a gap from this up leaves room to walk past (agent radius 0.4, twice, plus margin)
WALKER_LOW, WALKER_HIGH = 0.45, 1.9   # what lies in this height band blocks a walker
SPAWN_ROOM = 4.0
LADDER_ROOM = 2.5

WOOD = (0.64, 0.5, 0.34)
PALLET_WOOD = (0.7, 0.58, 0.4)
SACK = (0.82, 0.76, 0.6)
OLIVE = (0.36, 0.4, 0.26)
RUBBER = (0.16, 0.16, 0.17)
RUST = (0.6, 0.42, 0.3)


class Group:
    """Pieces in a group's own frame: x across, z from its front (-z) to its back (+z), on the ground."""

    def __init__(self, depth):
        self.depth = depth
        self.pieces = []

    def piece(self, tag, lx, y0, lz, sx, sy, sz, yaw=0.0, surface="Wood", tint=WOOD, shape="box"):
        self.pieces.append((tag, lx, y0, lz, sx, sy, sz, yaw, surface, tint, shape))
        return self

    def placed(self, x, z, yaw):
        items = []
        for tag, lx, y0, lz, sx, sy, sz, pyaw, surface, tint, shape in self.pieces:
            dx, dz = rotate(lx, lz, yaw)
            item = solid(tag, shape, (x + dx, y0 + sy / 2, z + dz), (sx, sy, sz), (yaw + pyaw) % 360, surface, tint)
            item["tag"] = tag
            items.append(item)
        return items


# --- what can be set down ---------------------------------------------------------------------------

def pallet(g, lx=0.0, lz=0.0, yaw=0.0):
    return g.piece("Pallet", lx, 0.0, lz, 1.2, 0.14, 1.0, yaw, "Wood", PALLET_WOOD)


def sacks_on_pallet():
    g = pallet(Group(1.0))
    for k, lz in enumerate((-0.24, 0.24)):
        g.piece("Sacks", 0.0, 0.14, lz, 1.1, 0.26, 0.46, 0.0, "Sand", SACK)
        g.piece("Sacks", 0.0, 0.4, lz * 0.9, 1.0, 0.24, 0.42, 4.0 * (k * 2 - 1), "Sand", SACK)
    return g


def crates_on_pallet():
    g = pallet(Group(1.0))
    g.piece("Crate", -0.3, 0.14, 0.0, 0.58, 0.58, 0.9, 0.0, "Wood", WOOD)
    g.piece("Crate", 0.3, 0.14, 0.0, 0.58, 0.58, 0.9, 0.0, "Wood", (0.6, 0.48, 0.32))
    g.piece("Crate", 0.0, 0.72, 0.05, 0.7, 0.46, 0.7, 12.0, "Wood", WOOD)
    return g


def ammo_on_pallet():
    g = pallet(Group(1.0))
    for lx in (-0.3, 0.3):
        for lz in (-0.25, 0.25):
            g.piece("AmmoBox", lx, 0.14, lz, 0.56, 0.3, 0.46, 0.0, "Camo", OLIVE)
    g.piece("AmmoBox", -0.1, 0.44, 0.0, 0.56, 0.3, 0.46, 80.0, "Camo", (0.4, 0.44, 0.3))
    return g


def bare_pallets():
    """A stack of empty pallets, each a little askew."""
    g = Group(1.2)
    for k in range(4):
        g.piece("Pallet", 0.02 * k, 0.14 * k, 0.0, 1.2, 0.14, 1.0, k * 3.0 - 4.0, "Wood", PALLET_WOOD)
    return g


def drums(count=3, tint=(0.3, 0.42, 0.3)):
    g = Group(1.3)
    spots = ((-0.35, 0.3), (0.35, 0.3), (0.0, -0.3), (0.7, -0.3))
    for lx, lz in spots[:count]:
        g.piece("Barrel", lx, 0.0, lz, 0.6, 0.9, 0.6, 0.0, "Metal", tint, "cylinder")
    return g


def jerrycans(count=4, tint=(0.3, 0.38, 0.22)):
    g = Group(0.36)
    for k in range(count):
        lx = (k - (count - 1) / 2) * 0.24
        g.piece("Jerrycan", lx, 0.0, 0.0, 0.18, 0.46, 0.36, 0.0, "Metal", tint)
    return g


def gas_bottles():
    g = Group(0.8)
    for lx, lz, tint in ((-0.36, 0.2, (0.3, 0.42, 0.6)), (0.0, 0.2, (0.7, 0.7, 0.72)), (-0.18, -0.18, (0.62, 0.22, 0.18))):
        g.piece("GasBottle", lx, 0.0, lz, 0.32, 1.35, 0.32, 0.0, "Metal", tint, "cylinder")
    return g


def tyres():
    """Two stacks of tyres lying flat, and one on its own."""
    g = Group(1.7)
    g.piece("Tyres", -0.45, 0.0, 0.4, 0.8, 0.75, 0.8, 0.0, "Metal", RUBBER, "cylinder")
    g.piece("Tyres", 0.45, 0.0, 0.4, 0.8, 0.5, 0.8, 0.0, "Metal", RUBBER, "cylinder")
    g.piece("Tyres", 0.1, 0.0, -0.45, 0.8, 0.25, 0.8, 0.0, "Metal", RUBBER, "cylinder")
    return g


def cable_drum():
    g = Group(1.2)
    g.piece("CableDrum", 0.0, 0.0, 0.0, 1.2, 0.9, 1.2, 0.0, "Wood", (0.58, 0.44, 0.3), "cylinder")
    return g


def generator():
    g = Group(0.9)
    g.piece("Generator", 0.0, 0.0, 0.0, 1.6, 0.95, 0.9, 0.0, "Metal", (0.62, 0.56, 0.22))
    g.piece("Generator", 0.45, 0.95, 0.1, 0.5, 0.3, 0.5, 0.0, "Metal", (0.3, 0.3, 0.3))
    return g


def mg_nest():
    """Sandbags round three sides of a firing post, open at the back (+z)."""
    g = Group(3.2)
    g.piece("Sandbag", 0.0, 0.0, -1.2, 3.2, 1.1, 0.8, 0.0, "Sand", (0.7, 0.64, 0.5))
    for side in (-1, 1):
        g.piece("Sandbag", side * 1.2, 0.0, 0.4, 0.8, 1.0, 2.4, 0.0, "Sand", (0.68, 0.62, 0.48))
    return g


def tent():
    """A ridge tent: two slopes meeting along the middle."""
    g = Group(3.0)
    g.piece("Tent", 0.0, 0.0, -0.75, 3.6, 2.1, 1.5, 0.0, "Camo", (0.44, 0.48, 0.32), "ramp")
    g.piece("Tent", 0.0, 0.0, 0.75, 3.6, 2.1, 1.5, 180.0, "Camo", (0.44, 0.48, 0.32), "ramp")
    return g


def car_wreck(tint=RUST):
    """A stripped car sunk on its flat tyres: body, cab and the four wheels at its sides."""
    g = Group(4.2)
    g.piece("Wreck", 0.0, 0.1, 0.0, 1.7, 0.75, 4.2, 0.0, "Metal", tint)
    g.piece("Wreck", 0.0, 0.85, 0.25, 1.5, 0.55, 2.0, 0.0, "Metal", [c * 0.85 for c in tint])
    for sx in (-1, 1):
        for sz in (-1, 1):
            g.piece("Wreck", sx * 0.96, 0.0, sz * 1.3, 0.22, 0.6, 0.6, 0.0, "Metal", RUBBER)
    return g


def crate_pile():
    g = Group(1.2)
    g.piece("Crate", -0.55, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0, "Wood", WOOD)
    g.piece("Crate", 0.5, 0.0, 0.1, 0.8, 0.8, 0.8, 8.0, "Wood", (0.6, 0.48, 0.32))
    g.piece("Crate", -0.45, 1.0, 0.0, 0.7, 0.6, 0.7, 20.0, "Wood", (0.7, 0.56, 0.38))
    return g


def lumber():
    g = Group(1.1)
    g.piece("Lumber", 0.0, 0.0, 0.0, 3.0, 0.55, 1.0, 0.0, "Wood", (0.7, 0.56, 0.38))
    g.piece("Lumber", 0.2, 0.55, 0.1, 3.2, 0.1, 0.28, 6.0, "Wood", (0.62, 0.5, 0.34))
    return g


def dumpster(tint=(0.25, 0.38, 0.28)):
    g = Group(1.1)
    g.piece("Dumpster", 0.0, 0.0, 0.0, 1.9, 1.15, 1.0, 0.0, "Metal", tint)
    g.piece("Dumpster", 0.0, 1.15, 0.0, 2.0, 0.08, 1.1, 0.0, "Metal", [c * 0.8 for c in tint])
    return g


def hay():
    """Square bales, two high, and a round one."""
    straw = (0.86, 0.74, 0.44)
    g = Group(1.6)
    for lx in (-0.65, 0.65):
        g.piece("Hay", lx, 0.0, 0.3, 1.2, 0.7, 0.9, 0.0, "Sand", straw)
    g.piece("Hay", -0.2, 0.7, 0.3, 1.2, 0.7, 0.9, 4.0, "Sand", [c * 0.95 for c in straw])
    g.piece("Hay", 1.9, 0.0, -0.1, 1.5, 1.3, 1.5, 0.0, "Sand", straw, "cylinder")
    return g


def concrete_blocks():
    grey = (0.7, 0.69, 0.66)
    g = Group(0.8)
    g.piece("Blocks", -0.65, 0.0, 0.0, 1.2, 0.6, 0.6, 0.0, "Concrete", grey)
    g.piece("Blocks", 0.65, 0.0, 0.05, 1.2, 0.6, 0.6, 4.0, "Concrete", grey)
    g.piece("Blocks", 0.0, 0.6, 0.0, 1.2, 0.6, 0.6, -6.0, "Concrete", [c * 0.95 for c in grey])
    return g


def bunk():
    """A bed, its head at the back: frame and mattress."""
    g = Group(2.0)
    g.piece("Bed", 0.0, 0.0, 0.0, 0.9, 0.55, 2.0, 0.0, "Wood", (0.46, 0.36, 0.26))
    g.piece("Bed", 0.0, 0.55, 0.0, 0.84, 0.12, 1.9, 0.0, "Camo", (0.42, 0.46, 0.34))
    return g


def desk():
    g = Group(1.4)
    g.piece("Desk", 0.0, 0.0, 0.35, 1.4, 0.76, 0.7, 0.0, "Wood", (0.5, 0.38, 0.26))
    g.piece("Chair", 0.1, 0.0, -0.35, 0.46, 0.9, 0.46, 8.0, "Wood", (0.44, 0.32, 0.22))
    return g


def lockers(count=3):
    g = Group(0.5)
    for k in range(count):
        g.piece("Locker", (k - (count - 1) / 2) * 0.62, 0.0, 0.0, 0.6, 1.9, 0.5, 0.0, "Metal", (0.42, 0.48, 0.44))
    return g


# --- the check --------------------------------------------------------------------------------------

def footprint(item):
    cx, _, cz = item["position"]
    sx, _, sz = item["size"]
    if item["shape"] == "cylinder":
        r = sx / 2 / math.cos(math.pi / 8)
        return [(cx + r * math.cos(math.pi / 4 * k + math.pi / 8), cz + r * math.sin(math.pi / 4 * k + math.pi / 8))
                for k in range(8)]
    corners = []
    for lx, lz in ((-sx / 2, -sz / 2), (sx / 2, -sz / 2), (sx / 2, sz / 2), (-sx / 2, sz / 2)):
        dx, dz = rotate(lx, lz, item["yaw"])
        corners.append((cx + dx, cz + dz))
    return corners


def heights(item):
    return item["position"][1] - item["size"][1] / 2, item["position"][1] + item["size"][1] / 2


def overlap(a, b):
    """Whether two convex polygons overlap (separating axes)."""
    for poly in (a, b):
        for i in range(len(poly)):
            (x0, z0), (x1, z1) = poly[i], poly[(i + 1) % len(poly)]
            nx, nz = z1 - z0, x0 - x1
            pa = [nx * x + nz * z for x, z in a]
            pb = [nx * x + nz * z for x, z in b]
            if max(pa) < min(pb) or max(pb) < min(pa):
                return False
    return True


def point_segment(p, a, b):
    ax, az = b[0] - a[0], b[1] - a[1]
    length = ax * ax + az * az
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * az) / length))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * az)


def gap(a, b):
    """The distance between two convex polygons, 0 when they overlap."""
    if overlap(a, b):
        return 0.0
    return min(min(point_segment(p, q[i], q[(i + 1) % len(q)]) for p in s for i in range(len(q)))
               for s, q in ((a, b), (b, a)))


def blocks_walker(item):
    low, high = heights(item)
    return high > WALKER_LOW and low < WALKER_HIGH


class Clutter:
    def __init__(self, spawns):
        self.spawns = spawns
        # Footprint, solid and the group it was set down with (each earlier solid is its own).
        self.standing = [(footprint(item), item, k) for k, item in enumerate(geometry + props)]
        self.groups = len(self.standing)
        self.left_out = []

    def problem(self, items):
        shapes = [footprint(item) for item in items]
        near = []
        for mine, item in zip(shapes, items):
            low, high = heights(item)
            cx, _, cz = item["position"]
            if max(abs(cx), abs(cz)) > 97:
                return "outside the playable area"
            for x, z, radius in doorways:
                if gap(mine, [(x, z)] * 3) < radius:
                    return "in a doorway"
            for sx, sz in self.spawns:
                if math.hypot(cx - sx, cz - sz) < SPAWN_ROOM:
                    return "on a spawn point"
            for ladder in ladders:
                bx, _, bz = ladder["bottom"]
                if math.hypot(cx - bx, cz - bz) < LADDER_ROOM:
                    return "at a ladder's foot"
            reach = math.hypot(item["size"][0], item["size"][2]) / 2 + PASSABLE
            for theirs, other, group in self.standing:
                ox, _, oz = other["position"]
                span = reach + math.hypot(other["size"][0], other["size"][2]) / 2
                if abs(ox - cx) > span or abs(oz - cz) > span or heights(other)[1] <= 0.1:
                    continue  # far off, or the ground and the roads
                d = gap(mine, theirs)
                olow, ohigh = heights(other)
                if d < 0.02 and olow < high and ohigh > low:
                    return f"overlaps {other['name']}"
                near.append((d, item, theirs, other, group))
        # What the group stands against, and its own pieces: a narrow gap to a solid that touches
        # one of them (or to a piece of a group that does) is a corner or a nook of one obstacle,
        # not a way to pass.
        touched = shapes + [theirs for d, _, theirs, _, _ in near if d <= TOUCHING]
        joined = {group for _, _, theirs, _, group in near if any(gap(theirs, t) <= TOUCHING for t in touched)}
        for d, item, theirs, other, group in near:
            if blocks_walker(item) and blocks_walker(other) and TOUCHING < d < PASSABLE and group not in joined:
                return f"leaves too narrow a way past {other['name']}"
        return None

    def set_down(self, group, x, z, yaw=0.0):
        """The group with its centre at x, z, its front (-z) turned to yaw."""
        items = group.placed(x, z, yaw)
        why = self.problem(items)
        if why:
            self.left_out.append(f"{items[0]['tag']} at ({x:.1f}, {z:.1f}): {why}")
            return False
        for item in items:
            item["name"] = unique(item["tag"])
            props.append(item)
            self.standing.append((footprint(item), item, self.groups))
        self.groups += 1
        return True

    def against(self, group, face_x, face_z, facing, along=0.0):
        """The group with its back to a wall whose face passes through face_x, face_z, looking out the
        way `facing` (a yaw) points, moved `along` the wall (to the right, looking out)."""
        out_x, out_z = math.sin(math.radians(facing)), math.cos(math.radians(facing))
        off = group.depth / 2 + AGAINST
        # Looking out along (out_x, out_z), the right hand is (out_z, -out_x).
        x = face_x + out_x * off + out_z * along
        z = face_z + out_z * off - out_x * along
        # The group's back (+z) toward the wall: its yaw points into the wall.
        return self.set_down(group, x, z, (facing + 180.0) % 360.0)


def house_side(clutter, group, cx, cz, w, d, side, along):
    """Against the outside of a building's side ("n", "s", "e", "w"), `along` from the middle."""
    face = {"n": (cx, cz + d / 2, 0.0), "s": (cx, cz - d / 2, 180.0), "e": (cx + w / 2, cz, 90.0),
            "w": (cx - w / 2, cz, 270.0)}[side]
    return clutter.against(group, face[0], face[1], face[2], along)


def room_side(clutter, group, cx, cz, w, d, side, along, wall=0.3):
    """Against the inside of a hollow building's wall (`wall` thick), looking into the room."""
    face = {"n": (cx, cz + d / 2 - wall, 180.0), "s": (cx, cz - d / 2 + wall, 0.0),
            "e": (cx + w / 2 - wall, cz, 270.0), "w": (cx - w / 2 + wall, cz, 90.0)}[side]
    return clutter.against(group, face[0], face[1], face[2], along)


def report(clutter):
    for line in clutter.left_out:
        print(f"clutter left out: {line}", file=sys.stderr)
    print(f"{len(clutter.left_out)} clutter groups left out", file=sys.stderr)
