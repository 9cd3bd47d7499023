#!/usr/bin/env python3
"""Writes data/levels/mission_level.json: the one outdoor level that every mission shares.

Run it by hand after changing the layout or a mission's spawn point, zone or group size, and commit
its output; the build only reads the JSON. It reads the mission table that the build exports
(target s30_mission_table), lays the map out (level_map, from the pieces in level_blocks), sets its
clutter down (level_dressing, with the pieces and checks of level_clutter), places each mission's
spawn point and enemies (level_missions, with the queries of level_solids) and the cover points
(level_cover). Deterministic: the same table and script give the same file; a test checks the
committed file.
"""
import argparse
import json
import os
import sys

from level_blocks import geometry, ladders, lights, props
from level_cover import cover_points
from level_dressing import dress_level
from level_map import lay_out_map
from level_missions import place_missions
from level_solids import Solids

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def dump_list(items, indent="    "):
    if not items:
        return "[]"
    lines = [indent + json.dumps(item, separators=(", ", ": ")) for item in items]
    return "[\n" + ",\n".join(lines) + "\n  ]"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--missions", default=os.path.join(ROOT, "build", "data", "missions.json"),
                        help="the mission table as the build exports it (default: build/data/missions.json)")
    parser.add_argument("--out", default=os.path.join(ROOT, "data", "levels", "mission_level.json"),
                        help="the level file to write (default: data/levels/mission_level.json)")
    args = parser.parse_args()
    try:
        with open(args.missions) as f:
            missions = json.load(f)["missions"]
    except (OSError, ValueError, KeyError) as error:
        sys.exit(f"{args.missions}: cannot read the mission table ({error}); build the s30_mission_table target")
    lay_out_map()
    dress_level(missions)
    solids = Solids(geometry + props)
    spawns, groups = place_missions(solids, missions)
    cover = cover_points(solids, geometry + props)
    header = {
        "format": "strike30-level",
        "version": 1,
        "name": "Mission level",
        "sun": {"direction": [0.35, -0.8, 0.45], "colour": [1.0, 0.95, 0.85], "intensity": 1.1,
                "ambient": [0.47, 0.47, 0.51]},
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
    with open(args.out, "w") as f:
        f.write(text)
    print(f"{len(geometry)} solids, {len(props)} props, {len(lights)} lights, {len(ladders)} ladders, "
          f"{len(cover)} cover points",
          file=sys.stderr)


if __name__ == "__main__":
    main()
