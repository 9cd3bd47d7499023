// The whole framework in a small arena: the player shoots a standing enemy 10 m ahead through the
// input component alone, as the touch bridge or a mouse would.
#include <gtest/gtest.h>

#include "FpsArena.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyCharacter.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/HitLocation.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/render/scene/Effects.h"

namespace s30::test {

// Each test steers the player through the input's refill callback or its components, runs frames,
// then reads the counters, the recorded sounds or the live effect counts. The counters are filled
// by callbacks that capture the fixture.
class ArenaTest : public ::testing::Test {
protected:
    FpsArena arena;
    FpsPlayerParts player;
    GameObject* enemy = nullptr;
    int headshots = 0;
    int deaths = 0;

    void SetUp() override {
        HitLocation::onHeadshot = [this] { ++headshots; };
        arena.Load([this](Scene& s) {
            player = FpsArena::Player(s, {0, 0, 0});
            enemy = &FpsArena::Enemy(s.CreateRoot("Group1"), "Enemy1", {0, 0, 10});
        });
        // The listener can be added only after Load, which runs the build callback that sets the
        // enemy pointer.
        enemy->GetComponent<CharacterDamage>()->AddDeathListener([this](CharacterDamage&) { ++deaths; });
    }
    // The headshot hook is static and outlives the fixture it captured, so it is cleared before a
    // later test could call into a destroyed object.
    void TearDown() override { HitLocation::onHeadshot = nullptr; }
};

TEST_F(ArenaTest, ThePlayerKillsAStandingEnemyByHoldingFire) {
    player.input->refill = [](FpsInput& in) {
        in.fireHeld = true;
        in.lookX = 0.0f;
        in.lookY = 0.0f;
    };
    auto* damage = enemy->GetComponent<CharacterDamage>();
    // At 60 frames a second the limit of 600 gives the player ten seconds to make the kill.
    ASSERT_TRUE(arena.FramesUntil(600, [&] { return damage->Dead(); }));
    EXPECT_EQ(deaths, 1);
    // At eye height the aim is on the head, from under 15 m: the kill is a headshot.
    EXPECT_EQ(headshots, 1);
    EXPECT_GT(arena.SoundsPlayed("Sounds/Weapons/Pistol"), 0);
    // Fire stays held for another second, so shots at the body must not report a second death.
    arena.Frames(60);
    EXPECT_TRUE(enemy->GetComponent<EnemyCharacter>()->dead());
    EXPECT_EQ(deaths, 1);
}

TEST_F(ArenaTest, ShotsThatMissMarkTheLevelAndTheMarksAreCapped) {
    // Aim at the floor.
    player.look->pitch = 60.0f;
    player.input->refill = [](FpsInput& in) { in.fireHeld = true; };
    WeaponInventory& inv = *player.inventory;
    inv.SetHeld(5, true);
    inv.Select(5);
    arena.Frames(30);
    const std::size_t early = arena.effects.Live().decals;
    // This early count shows that marks are being made at all, before the cap is tested.
    EXPECT_GT(early, 5u);
    // Ten seconds of fire make more holes than the pool holds: the oldest give way.
    arena.Frames(600);
    // Equality checks both sides: the pool fills up and never holds more than its budget.
    EXPECT_EQ(arena.effects.Live().decals, arena.effects.budget().decals);
    EXPECT_FALSE(enemy->GetComponent<CharacterDamage>()->Dead());
}

TEST_F(ArenaTest, EveryShotFlashesAtTheMuzzleAndTheRiflesThrowOutCases) {
    player.input->refill = [](FpsInput& in) { in.fireHeld = true; };
    player.inventory->SetHeld(1, true);
    player.inventory->Select(1);
    ASSERT_TRUE(arena.FramesUntil(60, [&] { return arena.effects.Live().flashes > 0; }));
    // The counts are copied in the very frame the first flash is seen, as later frames change
    // them.
    const Effects::Counts firing = arena.effects.Live();
    EXPECT_GT(firing.particles, 0u) << "no cases";
    arena.Frames(20);
    // A tracer may be alive in the first sample or only 20 frames later, so the two samples are
    // added and either one is enough.
    EXPECT_GT(arena.effects.Live().tracers + firing.tracers, 0u) << "no tracer in the first rounds";
    // The replacement presses nothing. With no new shots, three frames must be enough for the last
    // flash to go out.
    player.input->refill = [](FpsInput&) {};
    arena.Frames(3);
    EXPECT_EQ(arena.effects.Live().flashes, 0u) << "a flash outlives its frames";
}

TEST_F(ArenaTest, TheLookTurnsByTheFramesMovementAndClampsPitch) {
    player.input->refill = [](FpsInput& in) {
        in.lookX = 1.0f;
        in.lookY = -100.0f;
    };
    arena.Frames(3);
    // Look input is a movement per frame and is not scaled by frame time: three frames of 1 unit
    // turn three times the degrees per unit.
    EXPECT_FLOAT_EQ(player.look->yaw, 3.0f * player.look->degreesPerLookUnit);
    EXPECT_FLOAT_EQ(player.look->pitch, 85.0f);
}

TEST_F(ArenaTest, ThePlayerWalksForwardAlongItsHeadingAndStaysGrounded) {
    player.look->baseOrientation = {0.0f, 90.0f, 0.0f};
    player.input->refill = [](FpsInput& in) { in.moveY = 1.0f; };
    arena.Frames(60);
    const glm::vec3 p = player.player->gameObject().WorldPosition();
    // The base yaw of 90 turns forward to +x, so one second of walking covers about walkSpeed
    // along x and nothing along z.
    EXPECT_NEAR(p.x, player.player->walkSpeed, 0.3f);
    EXPECT_NEAR(p.z, 0.0f, 0.05f);
    EXPECT_TRUE(player.player->grounded());
    EXPECT_GT(arena.SoundsPlayed("Sounds/Player/Walk"), 0);
}

TEST_F(ArenaTest, ADeadPlayerStopsAndItsViewDrops) {
    player.input->refill = [](FpsInput& in) { in.moveY = 1.0f; };
    // Exactly the full 100 hit points. Forward stays pressed afterwards, so standing still can
    // only come from being dead.
    player.player->ApplyUnconditionalDamage(100);
    const glm::vec3 before = player.player->gameObject().WorldPosition();
    arena.Frames(120);
    EXPECT_NEAR(glm::distance(player.player->gameObject().WorldPosition(), before), 0.0f, 0.01f);
    EXPECT_LT(player.look->camera->transform.localPosition.y, 0.5f);
}

TEST_F(ArenaTest, AGrenadeKillsANearbyEnemyWithoutAHeadshot) {
    // Thrown from 10 m it lands short; move the enemy next to where it will burst instead.
    player.inventory->ThrowGrenade();
    // A few frames let the thrown grenade appear among the scene's roots, where it is found by
    // name.
    arena.Frames(10);
    GameObject* grenade = nullptr;
    for (const auto& root : arena.engine.scene().Roots()) {
        if (root->name() == "Grenade") {
            grenade = root.get();
        }
    }
    ASSERT_NE(grenade, nullptr);
    arena.Frames(60);
    // The pointer is used while the grenade still exists: 70 frames after the throw it must not
    // have burst. The next two seconds cover the explosion, one unit from the enemy.
    enemy->SetWorldPosition(grenade->WorldPosition() + glm::vec3(1.0f, 0.0f, 0.0f));
    arena.Frames(120);
    EXPECT_TRUE(enemy->GetComponent<CharacterDamage>()->Dead());
    EXPECT_EQ(headshots, 0);
    EXPECT_EQ(arena.SoundsPlayed("Sounds/World/Explosion"), 1);
}

} // namespace s30::test
