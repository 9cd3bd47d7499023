// Which soldiers' figures are posed, and that a figure left unposed still fights true: its shots
// flash from its rifle's muzzle as posed, and hits land by the part they strike.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AiArena.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyAnimator.h"
#include "platform/fps/EnemyCharacter.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/HitLocation.h"
#include "platform/fps/LightFlash.h"
#include "platform/fps/SoldierClips.h"

namespace s30::test {

namespace {

constexpr int kSecond = 60;

// The generated clips, as the game reads them.
SoldierClips& Clips() {
    static SoldierClips clips = [] {
        std::string error;
        std::optional<SoldierClips> loaded = SoldierClips::Load(S30_ASSET_ROOT, error);
        EXPECT_TRUE(loaded) << error;
        return loaded ? *loaded : SoldierClips{};
    }();
    return clips;
}

// An arena whose soldiers are animated, with the player at `playerFeet` looking along `playerYaw`
// and one enemy at `enemyFeet` facing along `enemyYaw`.
struct PosingArena {
    AiArena arena;
    FpsPlayerParts player;
    EnemyBrain* brain = nullptr;
    EnemyAnimator* animator = nullptr;

    PosingArena(glm::vec3 playerFeet, float playerYaw, glm::vec3 enemyFeet, float enemyYaw,
                float skill = kEasiest) {
        arena.engine.Provide<SoldierClips>(&Clips());
        arena.Load([&](Scene& s) {
            player = AiArena::Player(s, playerFeet, playerYaw);
            brain = &arena.Enemy(s, {enemyFeet}, enemyYaw, skill);
        });
        animator = brain->gameObject().GetComponent<EnemyAnimator>();
    }
    // Until its brain has found the player, the animator has no view to measure from and poses the
    // figure every frame: a second is long enough.
    void Settle() { arena.Frames(kSecond); }
    LightFlash& Muzzle() const { return *brain->gameObject().GetComponentInChildren<LightFlash>(); }
};

struct PosingCase {
    const char* name;
    glm::vec3 enemy;
    float enemyYaw; // away from the player, so it stays calm
    float farDistance;
    long posedOfSixty;
};

// The player stands at (15, 0, -10) looking north (+z), clear of the arena's wall.
constexpr glm::vec3 kPlayer{15.0f, 0.0f, -10.0f};

class EnemyPosingTest : public ::testing::TestWithParam<PosingCase> {};

TEST_P(EnemyPosingTest, PosesWhatThePlayerCanSeeEveryFrameNearAndLessOftenFar) {
    const PosingCase& c = GetParam();
    PosingArena a(kPlayer, 0.0f, c.enemy, c.enemyYaw);
    a.animator->farDistance = c.farDistance;
    a.Settle();
    const long before = a.animator->posedFrames();
    a.arena.Frames(kSecond);
    EXPECT_EQ(a.animator->posedFrames() - before, c.posedOfSixty);
    EXPECT_EQ(a.brain->mode(), EnemyBrain::Mode::Patrol) << "the enemy never noticed the player";
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyPosingTest,
                         ::testing::Values(PosingCase{"AheadNear", {15, 0, 0}, 0.0f, 60.0f, 60},
                                           PosingCase{"AheadFar", {15, 0, 15}, 0.0f, 60.0f, 20},
                                           PosingCase{
                                               "AheadBeyondItsFarDistance", {15, 0, 15}, 0.0f, 22.0f, 0},
                                           PosingCase{"BehindWithinReach", {15, 0, -14}, 180.0f, 60.0f, 60},
                                           PosingCase{"Behind", {15, 0, -19}, 180.0f, 60.0f, 0},
                                           PosingCase{"ToTheSide", {4, 0, -10}, 270.0f, 60.0f, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

struct Flash {
    int frame = -1;
    glm::vec3 at{0.0f};
};

// The first shot's flash of the arena's enemy: on which frame it shows and where.
Flash FirstFlash(PosingArena& a) {
    Flash flash;
    for (int frame = 0; frame < 10 * kSecond && flash.frame < 0; ++frame) {
        a.arena.Frame();
        if (a.Muzzle().Lit()) {
            flash = {frame, a.Muzzle().LightPosition()};
        }
    }
    return flash;
}

struct FiringCase {
    const char* name;
    float playerYaw;
    glm::vec3 player;
    glm::vec3 enemy;
};

class EnemyFiringUnposedTest : public ::testing::TestWithParam<FiringCase> {};

// The same fight twice, once seen by a player who poses the enemy every frame: the shot must flash
// at the same muzzle on the same frame.
TEST_P(EnemyFiringUnposedTest, FlashesFromTheMuzzleWhereItsPoseHoldsTheRifle) {
    const FiringCase& c = GetParam();
    PosingArena seen(c.player, 180.0f, c.enemy, 0.0f, kHardest);
    seen.animator->nearDistance = 1000.0f;
    PosingArena subject(c.player, c.playerYaw, c.enemy, 0.0f, kHardest);

    const Flash expected = FirstFlash(seen);
    const Flash flash = FirstFlash(subject);
    ASSERT_GE(expected.frame, 0) << "the enemy fired";
    EXPECT_EQ(seen.animator->posedFrames(), expected.frame + 1);
    EXPECT_LT(subject.animator->posedFrames(), expected.frame / 2) << "the figure was mostly left unposed";
    EXPECT_EQ(flash.frame, expected.frame);
    EXPECT_LT(glm::length(flash.at - expected.at), 1e-3f);
    // Where the arms hold the rifle when aiming: near the shoulder and ahead of the body, toward the
    // player (not low across the body, about 0.3 m up, as it stands at rest).
    const glm::vec3 feet = subject.brain->gameObject().WorldPosition();
    EXPECT_GT(flash.at.y - feet.y, 1.0f);
    EXPECT_GT(flash.at.z - feet.z, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyFiringUnposedTest,
                         ::testing::Values(FiringCase{"BehindThePlayer", 0.0f, {15, 0, 4}, {15, 0, -8}},
                                           FiringCase{"FarAhead", 180.0f, {15, 0, 10}, {15, 0, -19}}),
                         [](const auto& c) { return std::string(c.param.name); });

struct HitCase {
    const char* name;
    float height; // aimed at, from the enemy's feet
    BodyRegion region;
};

class EnemyHitUnposedTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(EnemyHitUnposedTest, AHitOnAFigureNeverPosedLandsOnThePartItStrikes) {
    const HitCase& c = GetParam();
    PosingArena a(kPlayer, 0.0f, {15, 0, -19}, 180.0f);
    a.Settle();
    const long posed = a.animator->posedFrames();
    a.Settle();
    ASSERT_EQ(a.animator->posedFrames(), posed) << "the figure is left unposed";

    const glm::vec3 eye = a.player.look->ViewPosition();
    // Aimed a leg's width off the middle, so the low shot strikes a leg rather than passing between.
    const glm::vec3 target = a.brain->gameObject().WorldPosition() + glm::vec3(0.11f, c.height, 0.0f);
    const glm::vec3 direction = glm::normalize(target - eye);
    RaycastHit hit;
    ASSERT_TRUE(a.arena.physics.Raycast(eye, direction, 30.0f, FpsLayers::kPlayerShotMask, hit));
    auto* part = hit.object->GetComponent<HitLocation>();
    ASSERT_NE(part, nullptr) << hit.object->name();
    EXPECT_EQ(part->region, c.region);
    auto* damage = a.brain->gameObject().GetComponent<CharacterDamage>();
    const float before = damage->hitPoints;
    part->ApplyHit(10.0f, direction, eye, &a.player.player->gameObject(), true, false);
    EXPECT_FLOAT_EQ(before - damage->hitPoints, 10.0f * HitLocation::DefaultMultiplier(c.region));
    a.arena.Frame();
    EXPECT_EQ(a.brain->gameObject().GetComponent<EnemyCharacter>()->lastHitRegion(), c.region);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyHitUnposedTest,
                         ::testing::Values(HitCase{"Head", 1.6f, BodyRegion::Head},
                                           HitCase{"Torso", 1.15f, BodyRegion::Torso},
                                           HitCase{"Leg", 0.4f, BodyRegion::Leg}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace s30::test
