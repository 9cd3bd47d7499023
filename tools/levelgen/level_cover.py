"""Cover points: places beside low solids where an enemy can kneel shielded and rise to fire."""
import math

from level_blocks import r3, rotate
from level_solids import EYE

COVER_STANDOFF = 0.65    # a cover point's distance from its shield (agent radius 0.4 plus margin)
COVER_SPACING = 1.5
COVER_LOW, COVER_HIGH = 0.9, 1.45   # shields a kneeling body, lets a standing one fire over it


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
