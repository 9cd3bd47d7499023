// The weapon set-up (held flags, starting weapon and its fallback), switching, and reloading.
#include <gtest/gtest.h>

#include <set>

#include "FpsArena.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponInventory.h"

namespace s30::test {

namespace {

// Stands in for the game's weapon set-up: sets the held flags and the starting weapon in its Start.
class WeaponSetUp : public Component {
public:
    // Set by the test while the scene loads and used in Start, so it must be filled in before the
    // first frame runs.
    WeaponInventory* inventory = nullptr;
    // Weapon 0 need not be listed, as the inventory holds it regardless.
    std::set<int> held;
    int starting = 0;
    void Start() override {
        for (int i : held) {
            inventory->SetHeld(i, true);
        }
        // Copied without a check, as turning down an index that is not held or out of range is the
        // inventory's part.
        inventory->startingWeapon = starting;
    }
};

// One set-up and the weapon that must be in hand after the first frame; `name` becomes the gtest
// suffix.
struct StartCase {
    const char* name;
    std::set<int> held;
    int starting;
    int drawn;
};

// The fallback is weapon 0 and not the nearest held one: with only 1 held and 3 asked for, 0 is
// drawn. The row that starts at 7 holds all of 1 to 6, so that only the index itself can cause the
// fallback.
const StartCase kStartCases[] = {
    {"HeldStartingWeaponIsDrawn", {1, 3}, 3, 3},
    {"UnheldStartingWeaponFallsBackToTheSidearm", {1}, 3, 0},
    {"SidearmIsAlwaysHeld", {}, 0, 0},
    {"StartingIndexPastTheOrderFallsBack", {1, 2, 3, 4, 5, 6}, 7, 0},
    {"NegativeStartingIndexFallsBack", {1}, -1, 0},
};

// Has no scene of its own, because each case must set the flags before the inventory's first
// frame.
class WeaponStartTest : public ::testing::TestWithParam<StartCase> {};

} // namespace

TEST_P(WeaponStartTest, DrawsTheStartingWeaponWhenHeldElseWeaponZero) {
    const StartCase& c = GetParam();
    FpsArena arena;
    FpsPlayerParts player;
    arena.Load([&](Scene& s) {
        // The set-up sits on the inventory's object and is added after it, as in the mission scene.
        player = FpsArena::Player(s, {0, 0, 0});
        auto& setUp = player.inventory->gameObject().AddComponent<WeaponSetUp>();
        setUp.inventory = player.inventory;
        setUp.held = c.held;
        setUp.starting = c.starting;
    });
    // The inventory is read only after a full frame, when the set-up's Start has run and the
    // choice has been made from its flags.
    arena.Frame();
    WeaponInventory& inv = *player.inventory;
    ASSERT_TRUE(inv.initialised());
    EXPECT_EQ(inv.currentWeapon(), c.drawn);
    for (int i = 0; i < int(inv.weapons.size()); ++i) {
        // Exactly one weapon object is switched on, the drawn one, so a fallback must not leave
        // the refused weapon active.
        EXPECT_EQ(inv.weapons[std::size_t(i)]->gameObject().activeSelf(), i == c.drawn) << "weapon " << i;
        EXPECT_EQ(inv.IsHeld(i), i == 0 || c.held.count(i) == 1) << "weapon " << i;
    }
    EXPECT_EQ(inv.magazineRounds(), inv.weapons[std::size_t(c.drawn)]->spec.magazineSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponStartTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& c) { return std::string(c.param.name); });

using WeaponInventoryTest = ArmedPlayerTest;

// With 0, 2 and 5 held, going forward gives 2, 5 and then wraps round to 0, and going back from 0
// wraps to 5. Selecting one that is not held returns false and leaves the drawn weapon alone.
TEST_F(WeaponInventoryTest, SwitchingSkipsWeaponsThatAreNotHeld) {
    Inventory().SetHeld(2, true);
    Inventory().SetHeld(5, true);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        Inventory().SelectNext();
        seen.push_back(Inventory().currentWeapon());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 0}));
    Inventory().SelectPrevious();
    EXPECT_EQ(Inventory().currentWeapon(), 5);
    EXPECT_FALSE(Inventory().Select(4));
    EXPECT_EQ(Inventory().currentWeapon(), 5);
}

// A switch is taken when the button goes down, so ten frames of holding move on by one.
TEST_F(WeaponInventoryTest, AHeldSwitchButtonSwitchesOncePerPress) {
    Inventory().SetHeld(1, true);
    Inventory().SetHeld(2, true);
    pressed.selectNextWeaponPressed = true;
    arena.Frames(10);
    EXPECT_EQ(Inventory().currentWeapon(), 1);
    pressed.selectNextWeaponPressed = false;
    // The release needs a frame of its own to be seen; without it the two presses would be one
    // long hold.
    arena.Frame();
    pressed.selectNextWeaponPressed = true;
    arena.Frame();
    EXPECT_EQ(Inventory().currentWeapon(), 2);
}

// Taking away the weapon in hand must not leave the player with nothing drawn, which is also why
// the flag of weapon 0 can't be cleared.
TEST_F(WeaponInventoryTest, DroppingTheDrawnWeaponDrawsTheSidearmAndTheSidearmCannotBeDropped) {
    Inventory().SetHeld(4, true);
    ASSERT_TRUE(Inventory().Select(4));
    Inventory().SetHeld(4, false);
    EXPECT_EQ(Inventory().currentWeapon(), 0);
    Inventory().SetHeld(0, false);
    EXPECT_TRUE(Inventory().IsHeld(0));
}

TEST_F(WeaponInventoryTest, AnEmptiedMagazineReloadsByItself) {
    Weapon& pistol = Drawn();
    pistol.magazineRounds = 1;
    // Fewer than the magazine holds, so the reload puts in all five and leaves no spare.
    pistol.spareAmmunition = 5;
    pressed.fireHeld = true;
    arena.Frame();
    pressed.fireHeld = false;
    EXPECT_EQ(pistol.magazineRounds, 0);
    EXPECT_TRUE(pistol.reloading());
    // The reload ends in the first frame at least reloadSeconds after it began.
    const int reloadFrames = int(std::ceil(pistol.spec.reloadSeconds * 60.0f));
    // One frame short of the end: a reload of 1.5 s would take 90 frames and still be running
    // after 89. The rounds arrive all at once at the end, so the magazine still reads 0. The two
    // frames that follow reach the end with one to spare.
    arena.Frames(reloadFrames - 1);
    EXPECT_EQ(pistol.magazineRounds, 0);
    arena.Frames(2);
    EXPECT_FALSE(pistol.reloading());
    EXPECT_EQ(pistol.magazineRounds, 5);
    EXPECT_EQ(pistol.spareAmmunition, 0);
    EXPECT_EQ(Inventory().magazineRounds(), 5);
    EXPECT_EQ(arena.SoundsPlayed("Sounds/Weapons/Reload"), 1);
}

TEST_F(WeaponInventoryTest, AReloadFillsOnlyTheRoomInTheMagazine) {
    Weapon& pistol = Drawn();
    pistol.magazineRounds = 4;
    pistol.spareAmmunition = 30;
    pressed.reloadPressed = true;
    arena.Frame();
    pressed.reloadPressed = false;
    arena.Frames(int(std::ceil(pistol.spec.reloadSeconds * 60.0f)) + 1);
    EXPECT_EQ(pistol.magazineRounds, pistol.spec.magazineSize);
    // Only the missing rounds leave the spare ammunition: a magazine of 12 with 4 left would take
    // 8 and leave 22 of 30.
    EXPECT_EQ(pistol.spareAmmunition, 30 - (pistol.spec.magazineSize - 4));
}

// Rounds change hands only when a reload ends, so one cut short has nothing to give back: both
// counts stay as they were.
TEST_F(WeaponInventoryTest, SwitchingAwayCancelsAReloadAndKeepsTheRounds) {
    Inventory().SetHeld(1, true);
    Weapon& pistol = Drawn();
    pistol.magazineRounds = 0;
    pistol.spareAmmunition = 10;
    // An empty magazine with spare rounds starts the reload in this frame with no button pressed.
    arena.Frame();
    ASSERT_TRUE(pistol.reloading());
    Inventory().Select(1);
    arena.Frames(120);
    EXPECT_FALSE(pistol.reloading());
    EXPECT_EQ(pistol.magazineRounds, 0);
    EXPECT_EQ(pistol.spareAmmunition, 10);
}

// Five frames of holding click once and the second pull once more. With no spare rounds the empty
// magazine must not start a reload either.
TEST_F(WeaponInventoryTest, AnEmptyWeaponWithoutSpareClicksOncePerPull) {
    Weapon& pistol = Drawn();
    pistol.magazineRounds = 0;
    pistol.spareAmmunition = 0;
    pressed.fireHeld = true;
    arena.Frames(5);
    pressed.fireHeld = false;
    // A frame with the trigger up, so that the next one counts as a new pull.
    arena.Frame();
    pressed.fireHeld = true;
    arena.Frame();
    EXPECT_EQ(arena.SoundsPlayed("Sounds/Weapons/EmptyClick"), 2);
    EXPECT_FALSE(pistol.reloading());
}

TEST_F(WeaponInventoryTest, HoldingFireShootsAtTheWeaponsRate) {
    Weapon& pistol = Drawn();
    pressed.fireHeld = true;
    arena.Frames(60); // one second at 300 rounds a minute
    // 300 a minute is one round every 12 frames. The first goes in frame 1 and the next in 13, 25,
    // 37 and 49, which makes five; a sixth would come in frame 61.
    EXPECT_EQ(pistol.spec.magazineSize - pistol.magazineRounds, 5);
}

} // namespace s30::test
