"""The map every mission shares: the ground, its boundary and roads, and the five districts (the
compound, the town, the depot, the checkpoint and the field)."""
import random

from level_blocks import (barrel, barrier, berm, block, box, building, container, crate_stack, geometry,
                          jeep, light, ruin, sandbags, solid, tower, truck, unique, wall_run, wreck)


def lay_out_map():
    box("Ground", 0, -1.0, 0, 202, 1.0, 202, 0, "Sand", (0.85, 0.78, 0.62))
    for name, x, z, sx, sz in (("BoundaryN", 0, 100.5, 203, 1), ("BoundaryS", 0, -100.5, 203, 1),
                               ("BoundaryE", 100.5, 0, 1, 201), ("BoundaryW", -100.5, 0, 1, 201)):
        box(name, x, -0.5, z, sx, 4.5, sz, 0, "Concrete", (0.7, 0.68, 0.62), "Blockwork")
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
    wall_run("CompoundWallN", 0, 29.7, 0, 60, 3.0, 0.6, gate, "Concrete", wall, finish="Blockwork")
    wall_run("CompoundWallS", 0, -29.7, 0, 60, 3.0, 0.6, gate, "Concrete", wall, finish="Blockwork")
    wall_run("CompoundWallE", 29.7, 0, 90, 58.8, 3.0, 0.6, gate, "Concrete", wall, finish="Blockwork")
    wall_run("CompoundWallW", -29.7, 0, 90, 58.8, 3.0, 0.6, gate, "Concrete", wall, finish="Blockwork")
    # Headquarters: four rooms round a corridor.
    building("Headquarters", 0, 16, 22, 14, 3.6,
             doors=[("s", -6, 1.8), ("s", 6, 1.8), ("n", 0, 1.8), ("e", 0, 1.6), ("w", 2, 1.6)],
             windows=[("s", -2.5, 1.4), ("s", 2.5, 1.4), ("n", -7, 1.4), ("n", 7, 1.4), ("e", -4, 1.2)],
             surface="Concrete", tint=(0.86, 0.8, 0.68), finish="Plaster",
             partitions=[(0.0, 0.0, 90.0, 13.4, [(0.0, 1.6), (-4.5, 1.4)]), (-5.5, 3.0, 0.0, 10.8, [(1.0, 1.4)])])
    building("BarracksW", -18, -14, 8, 16, 3.2, doors=[("e", -4, 1.6), ("e", 4, 1.6), ("w", 0, 1.4)],
             windows=[("e", 0, 1.2), ("w", -5, 1.2), ("w", 5, 1.2)])
    building("BarracksE", 18, -14, 8, 16, 3.2, doors=[("w", -4, 1.6), ("w", 4, 1.6), ("e", 0, 1.4)],
             windows=[("w", 0, 1.2), ("e", -5, 1.2), ("e", 5, 1.2)])
    building("Garage", 19, 18, 10, 8, 4.0, doors=[("s", 0, 4.0), ("w", 2, 1.4)], surface="Metal",
             tint=(0.5, 0.55, 0.5), flicker=False, finish="Corrugated")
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
            # Every other house is rendered over its brick, as a street of mixed builders has it.
            finish = "Plaster" if (ci + ri) % 2 == 0 else None
            if (ci + 2 * ri) % 3 != 0:
                building(name, x, z, w, 10, 3.4,
                         doors=[("s", rnd.choice((-2, 0, 2)), 1.6), ("n", rnd.choice((-2, 2)), 1.6),
                                ("e", rnd.choice((-2, 2)), 1.4)],
                         windows=[("w", 0, 1.4), ("s", 3.0 if w > 7 else -1.5, 1.0)], tint=tint, finish=finish)
            else:
                block(name, x, z, w, 10, rnd.choice((5.0, 6.5, 8.0)), tint=tint, finish=finish)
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
             surface="Metal", tint=(0.55, 0.6, 0.62), flicker=False, finish="Corrugated")
    for x in (62, 70, 78):
        box(unique("Shelf"), x, 0.0, 85.5, 4.0, 2.6, 1.2, 0, "Wood", (0.5, 0.4, 0.3))
    building("WarehouseE", 84, 50, 14, 20, 6.0, doors=[("w", -5, 4.0), ("w", 5, 2.0), ("e", 0, 2.0), ("n", 0, 3.0)],
             surface="Metal", tint=(0.6, 0.56, 0.5), flicker=False, finish="Corrugated")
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
             surface="Concrete", tint=(0.7, 0.7, 0.66), finish="Blockwork")
    tower("TowerDepot", 94, 94)
    for x, z in ((60, 26), (80, 26), (70, 66)):
        light(x, 5.0, z, (1.0, 0.95, 0.85), 1.0, 14.0, False)


def lay_out_checkpoint():
    building("GuardBooth", -57.5, 8, 4, 4, 2.8, doors=[("s", 0, 1.4)], windows=[("w", 0, 1.2), ("e", 0, 1.2)],
             surface="Concrete", tint=(0.75, 0.72, 0.66), finish="Blockwork")
    for i, z in enumerate((-14, -10, -6, 6, 10, 14)):
        barrier(-65 + (1.5 if i % 2 else -1.5), z, 0)
    for x, z, yaw in ((-58, -4, 0), (-72, 4, 0), (-72, 12, 90), (-56, 16, 90), (-74, -8, 90)):
        sandbags(x, z, yaw, 4.0)
    # Fuel depot.
    for x, z in ((-88, -30), (-80, -30), (-88, -20), (-80, -20)):
        geometry.append(solid(unique("FuelTank"), "cylinder", (x, 2.0, z), (5.0, 4.0, 5.0), 0, "Metal",
                              (0.75, 0.75, 0.72)))
    building("PumpHouse", -76, -38, 6, 4, 3.0, doors=[("n", 0, 1.4)], surface="Concrete", tint=(0.7, 0.68, 0.64),
             finish="Blockwork")
    for x, z in ((-73, -24), (-72.3, -24.5), (-73.6, -25), (-93, -14), (-92.2, -14.4), (-74, -15)):
        barrel(x, z, (0.2, 0.3, 0.6))
    # Motor pool.
    building("MotorShed", -86, 24, 10, 7, 3.6, doors=[("s", -2, 3.2), ("e", 0, 1.4)], surface="Metal",
             tint=(0.5, 0.52, 0.46), flicker=False, finish="Corrugated")
    for x, z, yaw in ((-90, 10, 0), (-84, 10, 0), (-78, 14, 90)):
        truck(x, z, yaw)
    jeep(-74, 26, 10)
    jeep(-92, 0, 90)
    # Huts and broken walls between the checkpoint and the compound.
    building("HutA", -45, 22, 6, 5, 3.0, doors=[("s", 0, 1.4), ("e", 0, 1.4)], windows=[("n", 1, 1.0)],
             tint=(0.84, 0.76, 0.62), finish="Plaster")
    building("HutB", -48, -22, 6, 5, 3.0, doors=[("n", 0, 1.4), ("w", 0, 1.4)], windows=[("s", 1, 1.0)])
    building("HutC", -40, -34, 5, 5, 3.0, doors=[("w", 0, 1.6)], windows=[("n", 0, 1.0)], yaw=30,
             tint=(0.8, 0.78, 0.7), finish="Plaster")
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
             windows=[("s", 0, 1.4), ("w", 0, 1.4), ("n", 3, 1.2)], tint=(0.86, 0.78, 0.64), finish="Plaster")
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
