// The console's FPS commands against a small arena: hits by body part and distance, the player's
// state, the input component's line, and the run-long god mode.
#include <gtest/gtest.h>

#include <sstream>

#include "FpsArena.h"
#include "app/AppContext.h"
#include "app/console/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/HitLocation.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace s30 {
// Declared by hand, so the signature must stay the same as the definition's or the test will not
// link.
void RegisterFpsCommands(AppContext& context);
}

namespace s30::test {

// Commands go in as text through the console, and the tests read back its output streams or the
// arena's state. The member order matters: the console is built on the two streams, and the
// context on the engine, console and preferences declared above it.
class FpsCommandsTest : public ::testing::Test {
protected:
    FpsArena arena;
    MemoryPreferenceStore prefs;
    std::ostringstream out;
    std::ostringstream err;
    Console console{out, err};
    AppContext context{arena.engine, console, prefs};
    FpsPlayerParts player;
    GameObject* group = nullptr;
    int headshots = 0;

    void SetUp() override {
        RegisterFpsCommands(context);
        HitLocation::onHeadshot = [this] { ++headshots; };
        LoadArena();
    }
    void TearDown() override { HitLocation::onHeadshot = nullptr; }

    // Enemies off the origin, so attacker positions need care to land exactly DIST away.
    void LoadArena() {
        // Can be called again within a test: it replaces the scene and points player and group at
        // the new objects.
        arena.Load([this](Scene& s) {
            player = FpsArena::Player(s, {0, 0, 0});
            group = &s.CreateRoot("Group1");
            FpsArena::Enemy(*group, "Enemy1", {3.1f, 0, 7.3f});
            FpsArena::Enemy(*group, "Enemy2", {-2.7f, 0, 9.9f});
        });
        // The world outlives a scene, so the group must be set again after each load, or it would
        // still name the old scene's object.
        FpsWorld::Of(arena.engine)->currentEnemyGroup = group;
    }
    float HitPoints(int enemy) const {
        // Enemies are numbered by their order under the group, from 0, as in the hit command.
        return group->Child(std::size_t(enemy))->GetComponent<CharacterDamage>()->hitPoints;
    }
    std::string Run(const std::string& line) {
        // Emptied first, so the returned text comes from this command alone.
        out.str("");
        EXPECT_TRUE(console.Execute(line)) << err.str();
        return out.str();
    }
    std::string Fail(const std::string& line) {
        err.str("");
        EXPECT_FALSE(console.Execute(line));
        return err.str();
    }
};

TEST_F(FpsCommandsTest, LethalHeadHitsScoreFromUnderFifteenUnitsOnly) {
    // 25 to the head takes all 100 points, a multiplier of 4. The kill at exactly 15 does not
    // score, so the limit itself is outside the range.
    Run("hit 0 head 25 15");
    EXPECT_EQ(headshots, 0);
    EXPECT_FLOAT_EQ(HitPoints(0), 0);
    // The second enemy is used because the first is already dead.
    Run("hit 1 head 25 14.9");
    EXPECT_EQ(headshots, 1);
}

TEST_F(FpsCommandsTest, NpcAndExplosionHitsNeverScore) {
    Run("hit 0 head 100 5 npc");
    EXPECT_FLOAT_EQ(HitPoints(0), 0); // no multiplier
    // Unlike the npc flag, explosion keeps the head multiplier, so 25 still kills, but the kill
    // does not count as a headshot.
    Run("hit 1 head 25 5 explosion");
    EXPECT_FLOAT_EQ(HitPoints(1), 0);
    EXPECT_EQ(headshots, 0);
}

TEST_F(FpsCommandsTest, EachPartTakesItsMultiplier) {
    Run("hit 0 arm 10 5");
    Run("hit 0 leg 10 5");
    Run("hit 0 torso 10 5");
    // Arm 0.6, leg 0.7 and torso 1: hits of 10 cost 6, 7 and 10, leaving 77.
    EXPECT_FLOAT_EQ(HitPoints(0), 100 - 6 - 7 - 10);
}

TEST_F(FpsCommandsTest, BadHitsAreErrors) {
    EXPECT_NE(Fail("hit 2 head 1 1").find("no enemy 2"), std::string::npos);
    EXPECT_NE(Fail("hit 0 knee 1 1").find("unknown body part"), std::string::npos);
    EXPECT_NE(Fail("hit 0 head 1 1 loud").find("unknown flag"), std::string::npos);
    EXPECT_NE(Fail("hit 0 head 1 -1").find("negative"), std::string::npos);
    EXPECT_NE(Fail("hit 0 head nan 1").find("finite"), std::string::npos);
    // Cleared last, since the checks above need a group to get as far as their own errors.
    FpsWorld::Of(arena.engine)->currentEnemyGroup = nullptr;
    EXPECT_NE(Fail("hit 0 head 1 1").find("no current enemy group"), std::string::npos);
}

TEST_F(FpsCommandsTest, PlayerReportsHitPointsPositionAndGround) {
    arena.Frames(10);
    Run("damage 12.5");
    Run("teleport 2 0 3");
    // Frames after the teleport let the player settle, so that grounded is worked out at the new
    // place.
    arena.Frames(10);
    const std::string line = Run("player");
    // A match at position 0 makes this a prefix check. The height between x and z is left out of
    // both checks.
    EXPECT_EQ(line.rfind("hp=87.5 pos=2 ", 0), 0u) << line;
    EXPECT_NE(line.find(" 3 grounded=1\n"), std::string::npos) << line;
}

TEST_F(FpsCommandsTest, InputPrintsTheComponentAsNameValuePairs) {
    player.input->refill = [](FpsInput& in) {
        in.fireHeld = true;
        in.moveY = 1.0f;
        in.lookX = -0.2f;
        in.toggleCameraPressed = true;
    };
    // The refill runs as part of a frame, so without one the command would print the old input.
    arena.Frame();
    EXPECT_EQ(Run("input"), "fire=1 zoom=0 jump=0 crouch=0 sprint=0 nextWeapon=0 moveX=0 moveY=1 lookX=-0.2 "
                            "lookY=0 toggleCamera=1 previousWeapon=0 reload=0 grenade=0\n");
}

TEST_F(FpsCommandsTest, GodModeLastsAcrossSceneLoadsAndDamageStillApplies) {
    Run("god on");
    // The load builds a new player with 100 hit points, while the god mode flag is kept outside
    // the scene and stays on.
    LoadArena();
    player.player->ApplyDamage(40);
    EXPECT_FLOAT_EQ(player.player->hitPoints, 100);
    // The command deals unconditional damage, so it gets through god mode: 100 - 40 = 60. With god
    // mode off, ordinary damage then takes 60 to 20.
    Run("damage 40");
    EXPECT_FLOAT_EQ(player.player->hitPoints, 60);
    Run("god off");
    player.player->ApplyDamage(40);
    EXPECT_FLOAT_EQ(player.player->hitPoints, 20);
    EXPECT_NE(Fail("god maybe").find("usage"), std::string::npos);
}

TEST_F(FpsCommandsTest, EnemiesListsTheCurrentGroup) {
    // The torso multiplier is 1, so the second enemy is listed with 70 hit points, and the
    // untouched first one with 100.
    Run("hit 1 torso 30 5");
    // Bodies without a brain stand idle: the state and the animation close each line.
    EXPECT_EQ(Run("enemies"), "Group1/Enemy1 1 100 3.1 0 7.3 state=idle anim=idle\n"
                              "Group1/Enemy2 1 70 -2.7 0 9.9 state=idle anim=idle\n");
}

} // namespace s30::test
