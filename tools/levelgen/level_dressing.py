"""Where each district's clutter stands (the pieces and the checks are level_clutter's): stores along
the compound's walls, tents and sandbag posts in its yard, beds and desks in its buildings, rubbish and
loads along the town's walls and parked wrecks in its streets, pallets and cable drums in the depot,
a tented post at the checkpoint, hay at the barn and wrecks across the field."""
from level_clutter import (Clutter, ammo_on_pallet, bare_pallets, bunk, cable_drum, car_wreck, concrete_blocks,
                           crate_pile, crates_on_pallet, desk, drums, dumpster, gas_bottles, generator, hay,
                           house_side, jerrycans, lockers, lumber, mg_nest, report, room_side, sacks_on_pallet,
                           tent, tyres)

RED_CANS = (0.62, 0.2, 0.14)
BLUE_DRUMS = (0.2, 0.32, 0.55)
CAR_COLOURS = ((0.62, 0.42, 0.3), (0.45, 0.5, 0.55), (0.7, 0.68, 0.6), (0.5, 0.3, 0.24))


def dress_level(missions):
    clutter = Clutter([row["spawn"] for row in missions])
    dress_compound(clutter)
    dress_town(clutter)
    dress_depot(clutter)
    dress_checkpoint(clutter)
    dress_field(clutter)
    report(clutter)


def looking(clutter, group, x, z, look):
    """Free-standing, its front looking the way `look` (a yaw) points."""
    return clutter.set_down(group, x, z, (look + 180.0) % 360.0)


def dress_compound(c):
    # Stores along the inside of the outer wall (its inner faces at 29.4 m from the centre).
    for x, group in ((-20.0, sacks_on_pallet()), (-17.6, crates_on_pallet()), (-15.0, jerrycans(5)),
                     (-12.6, ammo_on_pallet()), (11.0, bare_pallets()), (13.4, drums(3, BLUE_DRUMS))):
        c.against(group, x, 29.4, 180.0)
    for x, group in ((-25.0, lumber()), (-21.0, crate_pile()), (-12.5, drums(4)), (12.0, sacks_on_pallet()),
                     (15.0, generator()), (17.6, jerrycans(4, RED_CANS))):
        c.against(group, x, -29.4, 0.0)
    for z, group in ((20.0, tyres()), (10.0, drums(3)), (-9.0, cable_drum()), (-13.0, dumpster()),
                     (-17.0, bare_pallets()), (-21.0, crates_on_pallet())):
        c.against(group, -29.4, z, 90.0)
    for z, group in ((23.0, jerrycans(4)), (15.0, ammo_on_pallet()), (-9.0, crates_on_pallet()),
                     (-12.0, sacks_on_pallet()), (-15.5, gas_bottles()), (-19.0, lumber())):
        c.against(group, 29.4, z, 270.0)
    # Round the headquarters, the garage and the barracks.
    house_side(c, generator(), 0.0, 16.0, 22.0, 14.0, "w", -4.0)
    house_side(c, gas_bottles(), 0.0, 16.0, 22.0, 14.0, "e", 4.0)
    house_side(c, jerrycans(4, RED_CANS), 0.0, 16.0, 22.0, 14.0, "n", -3.6)
    house_side(c, sacks_on_pallet(), 0.0, 16.0, 22.0, 14.0, "n", 4.0)
    house_side(c, tyres(), 19.0, 18.0, 10.0, 8.0, "e", 0.0)
    house_side(c, drums(2), 19.0, 18.0, 10.0, 8.0, "s", -3.8)
    house_side(c, crate_pile(), -18.0, -14.0, 8.0, 16.0, "s", 0.0)
    house_side(c, jerrycans(3), 18.0, -14.0, 8.0, 16.0, "n", 0.0)
    # The yard: tents, a sandbag post at the south gate, a car stripped for parts.
    looking(c, tent(), -18.0, 19.0, 180.0)
    looking(c, tent(), -18.0, 14.5, 180.0)
    looking(c, mg_nest(), -10.0, -25.0, 180.0)
    looking(c, car_wreck(), 19.0, 26.0, 90.0)
    looking(c, concrete_blocks(), 6.0, -4.0, 0.0)
    c.against(crates_on_pallet(), 16.0, 8.0 + 0.5, 0.0)
    looking(c, sacks_on_pallet(), 17.3, 8.0, 180.0)
    looking(c, tent(), 8.0, -14.5, 270.0)
    looking(c, cable_drum(), -8.5, -9.0, 0.0)
    # Inside: beds down the barracks' long walls, a desk and lockers; desks in the headquarters.
    for cx, bed_side, desk_side, sign in ((-18.0, "w", "e", 1.0), (18.0, "e", "w", -1.0)):
        for along in (6.6, 4.4, -4.4, -6.6):
            room_side(c, bunk(), cx, -14.0, 8.0, 16.0, bed_side, along * sign)
        room_side(c, desk(), cx, -14.0, 8.0, 16.0, desk_side, 0.0)
        room_side(c, lockers(3), cx, -14.0, 8.0, 16.0, "n", 2.0 * sign)
    room_side(c, desk(), 0.0, 16.0, 22.0, 14.0, "n", -5.0)
    room_side(c, desk(), 0.0, 16.0, 22.0, 14.0, "n", 4.0)
    room_side(c, lockers(2), 0.0, 16.0, 22.0, 14.0, "e", -4.0)
    room_side(c, desk(), 0.0, 16.0, 22.0, 14.0, "w", 4.0)


def dress_town(c):
    columns = [-92.5, -79.5, -65.5, -51.5, -37.5, -23.5, -9.5, 9.5, 23.5, 36.0]
    rows = [45.0, 59.0, 73.0, 87.0]
    plazas = {(-37.5, 59.0), (-51.5, 59.0), (23.5, 73.0)}
    makers = (dumpster, lambda: drums(2, BLUE_DRUMS), crate_pile, lambda: jerrycans(3, RED_CANS), sacks_on_pallet,
              bare_pallets, concrete_blocks, lambda: dumpster((0.42, 0.28, 0.2)), gas_bottles, lambda: drums(3))
    k = 0
    for ci, x in enumerate(columns):
        w = 8.0 if x == 36.0 else (6.0 if x == -92.5 else 10.0)
        for ri, z in enumerate(rows):
            if (x, z) in plazas:
                continue
            for side, along in (("w", 2.8), ("n", -3.2) if (ci + ri) % 2 else ("s", 3.4)):
                house_side(c, makers[k % len(makers)](), x, z, w, 10.0, side, along)
                k += 1
    # The market: sacks and crates by the stalls, a load by the fountain.
    for x in (-49.0, -44.5, -40.0):
        c.against(sacks_on_pallet() if x != -44.5 else crates_on_pallet(), x, 55.8, 180.0)
    # Cars left in the main street and on the market square.
    for (x, z, look), colour in zip(((-2.2, 51.5, 0.0), (1.8, 66.0, 180.0), (-54.0, 62.0, 0.0)), CAR_COLOURS[1:]):
        looking(c, car_wreck(colour), x, z, look)


def dress_depot(c):
    # The loading yard: loads waiting, cable drums, an empty pallet stack.
    for x, z, look, group in ((76.0, 16.0, 0.0, crates_on_pallet()), (77.3, 16.0, 0.0, sacks_on_pallet()),
                              (84.0, 2.0, 0.0, cable_drum()), (85.3, 2.0, 0.0, cable_drum()),
                              (74.0, -4.0, 90.0, bare_pallets()), (88.0, 18.0, 0.0, ammo_on_pallet()),
                              (82.0, -14.0, 0.0, tyres()), (96.0, 8.0, 270.0, drums(3, (0.6, 0.15, 0.1)))):
        looking(c, group, x, z, look)
    # In the warehouses: loads on the floor before the shelves.
    for x in (66.0, 70.0, 74.0):
        looking(c, crates_on_pallet() if x != 70.0 else sacks_on_pallet(), x, 80.0, 180.0)
    for z in (47.0, 53.0):
        looking(c, ammo_on_pallet(), 82.0, z, 270.0)
    house_side(c, generator(), 56.0, 8.0, 8.0, 6.0, "w", 0.0)
    house_side(c, gas_bottles(), 56.0, 8.0, 8.0, 6.0, "n", 2.0)
    house_side(c, dumpster(), 84.0, 50.0, 14.0, 20.0, "s", -3.0)
    house_side(c, lumber(), 70.0, 82.0, 24.0, 14.0, "e", 2.0)


def dress_checkpoint(c):
    # The motor pool and the fuel depot (the guard post between them is dressed already, and the
    # first mission is fought there as it was laid out).
    for x, z, look, group in ((-80.0, 19.0, 0.0, tyres()), (-93.0, 20.0, 90.0, jerrycans(5, RED_CANS)),
                              (-84.0, -14.0, 0.0, gas_bottles()),
                              (-94.0, -36.0, 90.0, cable_drum())):
        looking(c, group, x, z, look)
    house_side(c, generator(), -86.0, 24.0, 10.0, 7.0, "w", 0.0)
    house_side(c, lumber(), -86.0, 24.0, 10.0, 7.0, "n", 0.0)
    house_side(c, gas_bottles(), -76.0, -38.0, 6.0, 4.0, "e", 0.0)
    house_side(c, drums(3, BLUE_DRUMS), -76.0, -38.0, 6.0, 4.0, "w", 0.0)
    # The huts west of the compound.
    house_side(c, lumber(), -45.0, 22.0, 6.0, 5.0, "w", 0.0)
    house_side(c, sacks_on_pallet(), -48.0, -22.0, 6.0, 5.0, "e", 0.0)


def dress_field(c):
    house_side(c, hay(), 74.0, -46.0, 12.0, 8.0, "w", 0.0)
    looking(c, hay(), 82.0, -56.0, 0.0)
    looking(c, hay(), 66.0, -40.0, 90.0)
    house_side(c, lumber(), -82.0, -82.0, 10.0, 8.0, "s", 0.0)
    house_side(c, drums(3), -82.0, -82.0, 10.0, 8.0, "w", 2.0)
    looking(c, cable_drum(), -74.0, -78.0, 0.0)
    for (x, z, look), colour in zip(((-48.0, -62.0, 30.0), (18.0, -72.0, 120.0), (50.0, -80.0, 10.0),
                                     (-12.0, -94.0, 80.0)), CAR_COLOURS):
        looking(c, car_wreck(colour), x, z, look)
    for x, z, look, group in ((-10.0, -66.0, 0.0, tyres()), (40.5, -66.5, 0.0, concrete_blocks()),
                              (-30.0, -54.0, 0.0, concrete_blocks()), (28.0, -58.0, 0.0, crate_pile()),
                              (-60.0, -80.0, 0.0, tyres()), (60.0, -64.0, 0.0, drums(2))):
        looking(c, group, x, z, look)
