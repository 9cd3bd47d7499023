// Enemy and player hit points: deaths are notified once, god mode stops only enemy fire.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FpsArena.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyCharacter.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/HitLocation.h"

namespace s30::test {

// The player and the enemy stand ten units apart and no input is fed, so hit points change only
// through the damage calls the tests make themselves.
class DamageTest : public ::testing::Test {
protected:
    FpsArena arena;
    GameObject* enemy = nullptr;
    FpsPlayerParts player;

    void SetUp() override {
        arena.Load([this](Scene& s) {
            player = FpsArena::Player(s, {0, 0, -5});
            enemy = &FpsArena::Enemy(s.CreateRoot("Group1"), "Enemy1", {0, 0, 5});
        });
    }
    CharacterDamage& Damage() const { return *enemy->GetComponent<CharacterDamage>(); }
};

TEST_F(DamageTest, AnEnemyDeathIsNotifiedOnceHoweverManyHitsFollow) {
    int deaths = 0;
    Damage().AddDeathListener([&](CharacterDamage&) { ++deaths; });
    Damage().ApplyDamage(60, {0, 0, 1}, {}, nullptr, true);
    EXPECT_EQ(deaths, 0);
    // 60 left 40, so this hit reaches exactly 0, which already counts as death. The next one still
    // lowers the hit points to -40 but must not notify again.
    Damage().ApplyDamage(40, {0, 0, 1}, {}, nullptr, true);
    Damage().ApplyDamage(40, {0, 0, 1}, {}, nullptr, true);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(Damage().hitPoints, -40);
}

TEST_F(DamageTest, DamageThatIsNotANumberIsIgnoredAndNegativeDamageNeverHeals) {
    // Subtracting NaN would turn the hit points into NaN, which never compares as zero or less,
    // and the enemy could not be killed. Subtracting -50 would raise them to 150.
    Damage().ApplyDamage(std::numeric_limits<float>::quiet_NaN(), {}, {}, nullptr, true);
    Damage().ApplyDamage(-50, {}, {}, nullptr, true);
    EXPECT_FLOAT_EQ(Damage().hitPoints, 100);
}

struct FallCase {
    const char* name;
    glm::vec3 shotDirection; // the way the killing shot travelled; the enemy faces +z
    glm::vec3 fallEuler;     // the body model's Euler angles once lying
};

// Joins the arena fixture with one FallCase per run, so each direction starts from a fresh, living
// enemy.
class EnemyFallTest : public DamageTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(EnemyFallTest, ADeadEnemyFallsTheWayTheKillingShotPushedIt) {
    // Struck at the feet, a leg shot: the slowest fall, 1.05 s.
    Damage().ApplyDamage(200, GetParam().shotDirection, {}, nullptr, true);
    // 70 frames are about 1.17 s, just past the slowest fall.
    arena.Frames(70);
    const auto* body = enemy->GetComponent<EnemyCharacter>();
    EXPECT_TRUE(body->dead());
    EXPECT_FLOAT_EQ(body->fallProgress(), 1.0f);
    // The fall turns child 0, the body model, and not the enemy object itself.
    const glm::vec3 euler = enemy->Child(0)->transform.localEulerAngles;
    EXPECT_NEAR(euler.x, GetParam().fallEuler.x, 0.01f);
    EXPECT_NEAR(euler.z, GetParam().fallEuler.z, 0.01f);
}

// Positive pitch tips the head toward +z, onto the face, and negative pitch onto the back. A roll
// of -90 carries up (0, 1, 0) to (1, 0, 0), the enemy's right. The last argument names each test
// after its case, so the names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyFallTest,
    ::testing::Values(FallCase{"ShotFromTheFrontFallsOnItsBack", {0, 0, -1}, {-90, 0, 0}},
                      FallCase{"ShotFromBehindFallsOnItsFace", {0, 0, 1}, {90, 0, 0}},
                      // Pushed toward +x, its right: it falls over that side.
                      FallCase{"ShotFromTheLeftFallsToTheRight", {1, 0, 0}, {0, 0, -90}},
                      FallCase{"ShotFromTheRightFallsToTheLeft", {-1, 0, 0}, {0, 0, 90}}),
    [](const auto& c) { return std::string(c.param.name); });

// Where the killing shot lands sets the fall: a head shot drops the body at once, a leg shot buckles
// the knees (the body sinks) before it topples.
struct FallPlace {
    const char* name;
    BodyRegion part;
    // Half a second over the fall's length: 0.5 / 0.7 = 0.714 for the torso and 0.5 / 1.05 = 0.476
    // for the legs. A head shot's fall is over by then, so it reads 1.
    float progressAfterHalfASecond;
    // Whether the body model is more than 0.1 below its place at that half second.
    bool sinks;
};

class EnemyFallPlaceTest : public DamageTest, public ::testing::WithParamInterface<FallPlace> {};

TEST_P(EnemyFallPlaceTest, TheFallFollowsWhereTheKillingShotLanded) {
    HitLocation* part = nullptr;
    // The hit boxes sit under the body's first child. Where two boxes share a region, as the legs
    // do, the last one found is used.
    for (const auto& box : enemy->Child(0)->Child(0)->Children()) {
        if (auto* location = box->GetComponent<HitLocation>();
            location && location->region == GetParam().part) {
            part = location;
        }
    }
    ASSERT_NE(part, nullptr);
    // 500 kills through any region's multiplier. The direction and the hit point are the same for
    // each case, so only the struck part can change the fall.
    part->ApplyHit(500, {0, 0, -1}, {0, 1.5f, 0}, nullptr, true, false);
    arena.Frames(30);
    const auto* body = enemy->GetComponent<EnemyCharacter>();
    EXPECT_NEAR(body->fallProgress(), GetParam().progressAfterHalfASecond, 0.02f);
    EXPECT_EQ(enemy->Child(0)->transform.localPosition.y < -0.1f, GetParam().sinks);
    // 70 frames in all, enough for the leg fall to end and for its sinking to be undone.
    arena.Frames(40);
    EXPECT_FLOAT_EQ(body->fallProgress(), 1.0f);
    EXPECT_NEAR(enemy->Child(0)->transform.localPosition.y, 0.0f, 1e-3f) << "the body lies on the ground";
}

INSTANTIATE_TEST_SUITE_P(Places, EnemyFallPlaceTest,
                         ::testing::Values(FallPlace{"Head", BodyRegion::Head, 1.0f, false},
                                           FallPlace{"Torso", BodyRegion::Torso, 0.714f, false},
                                           FallPlace{"Legs", BodyRegion::Leg, 0.476f, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(DamageTest, AnEnemyPlacedFromATemplateReportsOnlyItsOwnDeath) {
    int templateDeaths = 0;
    // The listener is added before the copy is made: if Instantiate carried it over, the copy's
    // death would be counted here.
    Damage().AddDeathListener([&](CharacterDamage&) { ++templateDeaths; });
    GameObject& copy = arena.engine.Instantiate(*enemy, enemy->parent());
    auto* copyDamage = copy.GetComponent<CharacterDamage>();
    ASSERT_NE(copyDamage, nullptr);
    copyDamage->ApplyDamage(500, {0, 0, 1}, {}, nullptr, true);
    arena.Frames(60);
    EXPECT_EQ(templateDeaths, 0);
    EXPECT_FALSE(Damage().Dead());
    EXPECT_TRUE(copy.GetComponent<EnemyCharacter>()->dead());
    EXPECT_FALSE(enemy->GetComponent<EnemyCharacter>()->dead());
}

TEST_F(DamageTest, ThePlayerDiesOnceWhenHitPointsReachZero) {
    int deaths = 0;
    player.player->AddDeathListener([&] { ++deaths; });
    player.player->ApplyDamage(99.5f);
    EXPECT_FALSE(player.player->restarting);
    // 99.5 left half a point, so this reaches exactly 0 and starts the restart. The 10 that
    // follows is still subtracted, without a second notice.
    player.player->ApplyDamage(0.5f);
    player.player->ApplyDamage(10);
    EXPECT_TRUE(player.player->restarting);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(player.player->hitPoints, -10);
}

TEST_F(DamageTest, GodModeStopsEnemyFireButNotUnconditionalDamage) {
    arena.world.godMode = true;
    player.player->ApplyDamage(30);
    EXPECT_FLOAT_EQ(player.player->hitPoints, 100);
    // The same 30 points by the other path: the god mode flag is not consulted, and 100 drops to
    // 70.
    player.player->ApplyUnconditionalDamage(30);
    EXPECT_FLOAT_EQ(player.player->hitPoints, 70);
}

TEST_F(DamageTest, InfiniteDamageLeavesFiniteHitPoints) {
    // Plain subtraction would leave minus infinity. The hit must still kill, but with a finite
    // number left behind.
    player.player->ApplyUnconditionalDamage(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isfinite(player.player->hitPoints));
    EXPECT_TRUE(player.player->restarting);
}

TEST_F(DamageTest, ThePlayerSetsTheTimeScaleToOneWhenTheSceneStarts) {
    // The scene is loaded but has not run a frame yet, so this zero stands before the player's
    // first one. That frame must put it back to 1 even though scaled time is stopped.
    arena.engine.SetTimeScale(0.0f);
    arena.Frame();
    EXPECT_FLOAT_EQ(arena.engine.timeScale(), 1.0f);
}

} // namespace s30::test
