"""Geometry queries over the laid-out solids, the same tests the level check runs in C++: ground
height, clearance round a point, whether a segment is blocked and whether a point is hidden."""
import math

EYE = 1.6  # the eye height of the sight tests, above the ground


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
