"""Places every mission's spawn point and enemy group. Each row of the mission table (exported from
the game by tools/missionexport) gives the spawn point on the ground, the zone of its group and the
group's size. Enemies are placed by sampling the zone for points that stand clear of walls and
cannot be seen from the spawn point at eye height, each with a patrol route that stays out of the
spawn's sight for its first seconds, so no mission starts with the player under fire."""
import math
import random
import sys

from level_blocks import ladders, r3
from level_solids import EYE

CLEARANCE = 1.1          # free radius around an enemy or spawn point (agent radius 0.4 plus margin)
PATH_CLEARANCE = 0.55    # free radius along a patrol leg
MIN_ENEMY_DISTANCE = 18.0
PATROL_SPEED = 1.6       # metres per second, as the game's enemies patrol
HIDDEN_PATROL_SECONDS = 10.0  # no enemy sees the spawn point for this long into its patrol
SPAWN_VIEW = 12.0        # a spawn's view runs at least this far before it meets a solid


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


def with_tower_visit(solids, eye, route):
    """A route that passes within 20 m of a watchtower climbs it: its last waypoint becomes the
    middle of the tower's platform, when the spawn point cannot see the way there."""
    for ladder in ladders:
        bx, by, bz = ladder["bottom"]
        if math.hypot(route[-1][0] - bx, route[-1][2] - bz) > 20.0:
            continue
        yaw = math.radians(ladder["yaw"])
        top = ladder["top"]
        platform = (top[0] + math.sin(yaw) * 1.7, top[1], top[2] + math.cos(yaw) * 1.7)
        foot = (bx - math.sin(yaw) * 0.6, by, bz - math.cos(yaw) * 0.6)
        visit = route[:-1] + [foot, platform] if len(route) > 2 else route + [foot, platform]
        if route_hidden(solids, eye, visit) and solids.hidden(eye, (platform[0], platform[1] + EYE, platform[2])):
            return visit
    return route


def place_missions(solids, missions):
    """Spawn points and enemy groups for the exported mission table's rows, in mission order."""
    spawns = []
    groups = []
    for row in missions:
        mission = row["number"]
        sx, sz = row["spawn"]
        x0, z0, x1, z1 = row["group"]["zone"]
        count = row["group"]["enemies"]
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
            route = with_tower_visit(solids, eye, route)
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
