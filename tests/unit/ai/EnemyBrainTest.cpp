// The enemy AI in the arena: patrols, what it notices and what it does not, the chase round the wall
// along the navigation mesh, hits, deaths, the group's fire slots and the run's AI switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AiArena.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyAnimator.h"
#include "platform/fps/EnemyCharacter.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/HitLocation.h"
#include "platform/fps/PlayerGunfire.h"
#include "platform/physics/CharacterMover.h"

namespace s30::test {

namespace {

using Mode = EnemyBrain::Mode;

// Frames at 60 a second.
constexpr int kSecond = 60;

// Other modes, such as Patrol, Search and Dead, count as not noticed.
bool Noticed(const EnemyBrain& brain) {
    return brain.mode() == Mode::Alert || brain.mode() == Mode::Engage;
}

// Faces toward `point` within `degrees`.
bool Faces(const GameObject& o, glm::vec3 point, float degrees) {
    // Height is dropped from both vectors, so a target above or below does not spoil the angle.
    // The point must not lie straight above or below the object, as a zero vector cannot be
    // normalised.
    glm::vec3 to = point - o.WorldPosition();
    to.y = 0.0f;
    glm::vec3 f = o.Forward();
    f.y = 0.0f;
    // The cosine falls as the angle grows, so "within" becomes "at least": for 20 degrees the dot
    // product must reach about 0.94.
    return glm::dot(glm::normalize(to), glm::normalize(f)) >= std::cos(glm::radians(degrees));
}

} // namespace

TEST(EnemyBrainTest, PatrolsItsWaypointsInTurnAndLoops) {
    AiArena arena;
    EnemyBrain* brain = nullptr;
    const std::vector<glm::vec3> route{{-5, 0, -8}, {5, 0, -8}, {5, 0, -16}};
    // Load runs this callback before it returns, so the pointer is set for everything that
    // follows.
    arena.Load([&](Scene& s) { brain = &arena.Enemy(s, route); });
    const GameObject& enemy = brain->gameObject();

    // Which waypoint it stands on, each time it comes to one; it starts on waypoint 0.
    std::vector<int> visits;
    // Gives up after 3600 frames, one minute of game time, or ends early once six visits, two full
    // rounds, are recorded.
    for (int frame = 0; frame < 60 * kSecond && visits.size() < 6; ++frame) {
        arena.Frame();
        for (std::size_t i = 0; i < route.size(); ++i) {
            // An index is stored only when it differs from the last one, so standing at a waypoint
            // for many frames counts as one visit. The points are at least 8 m apart, so their 0.5
            // m circles cannot overlap.
            if (FlatDistance(enemy.WorldPosition(), route[i]) < 0.5f &&
                (visits.empty() || visits.back() != int(i))) {
                visits.push_back(int(i));
            }
        }
    }
    // After waypoint 2 comes 0 again, not 1: the route is a loop and is not walked back and forth.
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(brain->mode(), Mode::Patrol);
    EXPECT_FALSE(brain->fireRequested);
}

struct SightCase {
    const char* name;
    glm::vec3 player;
    bool noticed;
};

class EnemySightInArenaTest : public ::testing::TestWithParam<SightCase> {};

TEST_P(EnemySightInArenaTest, NoticesOnlyWhatIsInItsConeAndInTheOpen) {
    // The enemy stands on a single waypoint facing +z, 10 m south of the wall.
    AiArena arena;
    EnemyBrain* brain = nullptr;
    arena.Load([&](Scene& s) {
        AiArena::Player(s, GetParam().player);
        brain = &arena.Enemy(s, {{-5, 0, -10}});
    });
    arena.Frames(3 * kSecond);
    // Both answers must agree with the table: the mode shows that it reacted, seesPlayer that the
    // player is in view at the end of the three seconds.
    EXPECT_EQ(Noticed(*brain), GetParam().noticed);
    EXPECT_EQ(brain->seesPlayer(), GetParam().noticed);
}

// The first four players all stand 8 m from the enemy, so only the angle differs between them. For
// the 50 degree case the offset is 6.13 m sideways and 5.14 m ahead; half of the 110 degree cone
// is 55. The last one is straight ahead but has the wall in between.
INSTANTIATE_TEST_SUITE_P(Cases, EnemySightInArenaTest,
                         ::testing::Values(SightCase{"AheadInTheOpen", {-5, 0, -2}, true},
                                           // 50 degrees off its heading, inside the 110 degree cone.
                                           SightCase{"NearTheEdgeOfItsCone", {1.13f, 0, -4.86f}, true},
                                           // 65 degrees off, outside it.
                                           SightCase{"OutsideItsCone", {2.25f, 0, -6.62f}, false},
                                           SightCase{"BehindItsBack", {-5, 0, -18}, false},
                                           SightCase{"BehindTheWall", {-5, 0, 8}, false}),
                         [](const auto& c) { return std::string(c.param.name); });

struct HearingCase {
    const char* name;
    float distance;
    bool alerted;
};

class EnemyHearingTest : public ::testing::TestWithParam<HearingCase> {};

// There is no player in this scene; the shot is reported directly, so sight cannot be what alerts
// the enemy.
TEST_P(EnemyHearingTest, HearsThePlayersShotsWithinItsHearingRange) {
    AiArena arena;
    EnemyBrain* brain = nullptr;
    // Facing north, the shot comes from the east: heard, never seen.
    arena.Load([&](Scene& s) { brain = &arena.Enemy(s, {{-18, 0, 10}}); });
    arena.Frames(2);
    // The shot lies due east of the enemy at the same z: a distance of 24 puts it at x = 6, and 30
    // at x = 12, still over the floor.
    PlayerGunfire::Report(arena.engine, glm::vec3(-18.0f + GetParam().distance, 1.6f, 10.0f));
    // One frame is all the enemy gets, so the alert must follow the report at once; turning is
    // given more time below.
    arena.Frames(1);
    EXPECT_EQ(Noticed(*brain), GetParam().alerted);
    if (GetParam().alerted) {
        arena.Frames(2 * kSecond);
        // The enemy starts out facing +z, so it has to turn about 90 degrees to pass.
        EXPECT_TRUE(Faces(brain->gameObject(), {-18.0f + GetParam().distance, 0, 10}, 20.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyHearingTest,
                         ::testing::Values(HearingCase{"Near", 10.0f, true},
                                           HearingCase{"JustInRange", 24.0f, true},
                                           HearingCase{"OutOfRange", 30.0f, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(EnemyBrainTest, ASwitchedOffEnemyDoesNotHearShots) {
    AiArena arena;
    EnemyBrain* brain = nullptr;
    arena.Load([&](Scene& s) { brain = &arena.Enemy(s, {{-18, 0, 10}, {-10, 0, 10}}); });
    brain->gameObject().SetActive(false);
    // Only 3 m away, far nearer than the 10 m shot that alerts an active enemy in the suite above,
    // so being switched off is what keeps it from reacting.
    PlayerGunfire::Report(arena.engine, {-15, 1.6f, 10});
    arena.Frames(kSecond);
    brain->gameObject().SetActive(true);
    EXPECT_EQ(brain->mode(), Mode::Patrol);
}

TEST(EnemyBrainTest, HearsTheWeaponBehindTheWallThenChasesRoundItAndDamagesThePlayer) {
    AiArena arena;
    EnemyBrain* brain = nullptr;
    FpsPlayerParts player;
    arena.Load([&](Scene& s) {
        // The player stands north of the wall facing it; the enemy waits 14 m away on the far side.
        player = AiArena::Player(s, {-5, 0, 6}, 180.0f);
        brain = &arena.Enemy(s, {{-5, 0, -8}}, 0.0f, kHardest);
    });
    bool firing = true;
    // The handler reads the local flag by reference each time it is called, so clearing the flag
    // later releases the trigger without replacing the handler.
    player.input->refill = [&firing](FpsInput& in) { in.fireHeld = firing; };
    // The inventory draws the pistol in its first frame and the pistol fires in the next.
    arena.Frames(5);
    firing = false;
    // With the wall between the two, sight is ruled out and the sound of the shots must have done
    // this. The chase below depends on it, hence the assert.
    ASSERT_TRUE(Noticed(*brain));

    // The only way round is past the wall's east end at x = 10.
    float farthestEast = -100.0f;
    // The condition also serves as a probe: each check records how far east the enemy has come
    // before it looks at the player's hit points.
    const bool hurt = arena.FramesUntil(40 * kSecond, [&] {
        farthestEast = std::max(farthestEast, brain->gameObject().WorldPosition().x);
        return player.player->hitPoints < FpsPlayer::kFullHitPoints;
    });
    EXPECT_TRUE(hurt);
    // Half a metre of slack before the wall's end. An enemy that hurt the player through the wall,
    // or walked through it near x = -5, would fail here.
    EXPECT_GT(farthestEast, 9.5f);
    EXPECT_GT(arena.enemyShots, 0);
    EXPECT_EQ(brain->mode(), Mode::Engage);
}

TEST(EnemyBrainTest, AHitFromBehindTurnsItTowardTheShooter) {
    AiArena arena;
    EnemyBrain* brain = nullptr;
    GameObject* shooter = nullptr;
    arena.Load([&](Scene& s) {
        // The shooter stands behind the enemy's back, where it cannot be seen.
        shooter = &AiArena::Player(s, {15, 0, -16}).player->gameObject();
        brain = &arena.Enemy(s, {{15, 0, -6}});
    });
    arena.Frames(kSecond);
    // A full second without notice shows that the player behind its back goes unseen, so the later
    // reaction can only come from the hit.
    ASSERT_FALSE(Noticed(*brain));
    HitLocation* torso = brain->gameObject().FindDescendant("Torso")->GetComponent<HitLocation>();
    // The direction +z points from the shooter at z = -16 to the enemy at z = -6, as a shot from
    // behind would travel.
    torso->ApplyHit(10.0f, {0, 0, 1}, shooter->WorldPosition(), shooter, true, false);
    arena.Frames(2 * kSecond);
    EXPECT_TRUE(Noticed(*brain));
    // The enemy began facing directly away, so this takes a turn of about 180 degrees within the
    // two seconds.
    EXPECT_TRUE(Faces(brain->gameObject(), shooter->WorldPosition(), 15.0f));
}

TEST(EnemyBrainTest, AHigherSkillReactsSooner) {
    // Builds a fresh arena on each call, so the two runs share no state and differ only in skill.
    // If the enemy does not engage, the result is the limit of 300 frames.
    auto framesToEngage = [](float skillLevel) {
        AiArena arena;
        EnemyBrain* brain = nullptr;
        arena.Load([&](Scene& s) {
            AiArena::Player(s, {15, 0, 8});
            brain = &arena.Enemy(s, {{15, 0, -8}}, 0.0f, skillLevel);
        });
        int frames = 0;
        while (brain->mode() != Mode::Engage && frames < 5 * kSecond) {
            arena.Frame();
            ++frames;
        }
        return frames;
    };
    const int easiest = framesToEngage(kEasiest);
    const int hardest = framesToEngage(kHardest);
    // Rules out the limit value, which would mean that the easiest enemy had not engaged and would
    // make the next comparison pass for the wrong reason.
    EXPECT_LT(easiest, 5 * kSecond);
    // The gap must exceed half a second: if the hardest needs 20 frames, the easiest must need at
    // least 51.
    EXPECT_LT(hardest + kSecond / 2, easiest);
}

TEST(EnemyBrainTest, TheFirstShotComesAfterTheReactionTimeWithTheWeaponRaisedFirst) {
    // The player 16 m ahead in the open: from the first sight until the reaction time and the aim
    // time have passed the enemy only turns and raises its rifle at the player.
    for (const float skillLevel : {kEasiest, kHardest}) {
        AiArena arena;
        EnemyBrain* brain = nullptr;
        FpsPlayerParts player;
        arena.Load([&](Scene& s) {
            player = AiArena::Player(s, {15, 0, 8});
            brain = &arena.Enemy(s, {{15, 0, -8}}, 0.0f, skillLevel);
        });
        arena.world.godMode = true;
        const auto* animator = brain->gameObject().GetComponent<EnemyAnimator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_TRUE(arena.FramesUntil(2 * kSecond, [&] { return brain->seesPlayer(); }));
        const double sighted = arena.engine.time();
        bool raisedEveryFrame = true;
        // FramesUntil tests its condition before it steps, so the first check falls on the very
        // frame of the sighting: the rifle must already be raised then. The frame of the first
        // shot returns early and its pose is not checked.
        ASSERT_TRUE(arena.FramesUntil(5 * kSecond, [&] {
            if (arena.enemyShots > 0) {
                return true;
            }
            // The flag includes its own old value, so one bad frame keeps it false to the end.
            raisedEveryFrame =
                raisedEveryFrame && animator->anim() == SoldierAnim::Aim && brain->hasAimPoint &&
                FlatDistance(brain->aimPoint, player.player->gameObject().WorldPosition()) < 0.5f;
            return false;
        }));
        const double firstShot = arena.engine.time() - sighted;
        EXPECT_TRUE(raisedEveryFrame) << "skill " << skillLevel;
        // One frame of tolerance, because the times are sampled only at whole frames. The upper
        // bound below allows half a second beyond the two delays.
        EXPECT_GE(firstShot, brain->skill.ReactionSeconds() + brain->skill.AimSeconds() - 1.0 / 60.0)
            << "skill " << skillLevel;
        EXPECT_LT(firstShot, brain->skill.ReactionSeconds() + brain->skill.AimSeconds() + 0.5)
            << "skill " << skillLevel;
    }
}

TEST(EnemyBrainTest, DeathClearsEveryIntentAndEndsTheShooting) {
    AiArena arena;
    EnemyBrain* brain = nullptr;
    FpsPlayerParts player;
    arena.Load([&](Scene& s) {
        player = AiArena::Player(s, {15, 0, 4});
        brain = &arena.Enemy(s, {{15, 0, -8}}, 0.0f, kHardest);
    });
    // Death has to interrupt a fight in progress; otherwise there might be no target, aim or
    // shooting to clear.
    ASSERT_TRUE(arena.FramesUntil(10 * kSecond, [&] { return arena.enemyShots > 0; }));
    auto* damage = brain->gameObject().GetComponent<CharacterDamage>();
    damage->ApplyDamage(1000.0f, {0, 0, -1}, player.player->gameObject().WorldPosition(), nullptr, true);
    // Counted after the fatal damage, so a single shot from the dead enemy in the next three
    // seconds fails the test.
    const int shots = arena.enemyShots;
    const glm::vec3 where = brain->gameObject().WorldPosition();
    arena.Frames(3 * kSecond);
    EXPECT_EQ(brain->mode(), Mode::Dead);
    EXPECT_FALSE(brain->hasMoveTarget);
    EXPECT_FALSE(brain->hasAimPoint);
    EXPECT_FALSE(brain->fireRequested);
    EXPECT_EQ(arena.enemyShots, shots);
    EXPECT_LT(FlatDistance(brain->gameObject().WorldPosition(), where), 0.01f);
    // Three seconds must be enough for the fall to run practically to its end.
    EXPECT_GT(brain->gameObject().GetComponent<EnemyCharacter>()->fallProgress(), 0.99f);
}

TEST(EnemyBrainTest, NoMoreThanThreeOfAGroupFireAtOnce) {
    AiArena arena;
    std::vector<EnemyBrain*> brains;
    arena.Load([&](Scene& s) {
        // All east of the wall's end, so every one of them sees the player.
        AiArena::Player(s, {15, 0, 12});
        // Five enemies for three slots, so two are always left over. Even the line from x = 11 to
        // the player crosses z = 0 at x = 12.6, clear of the wall's end at x = 10.
        for (float x : {11.0f, 13.0f, 15.0f, 17.0f, 19.0f}) {
            brains.push_back(&arena.Enemy(s, {{x, 0, -8}}, 0.0f, kHardest));
        }
    });
    arena.world.godMode = true;
    int most = 0;
    for (int frame = 0; frame < 10 * kSecond; ++frame) {
        arena.Frame();
        // An enemy that both requests fire and holds a slot is counted once. Either one alone is
        // enough, so a slot held between shots still uses up the limit.
        const auto firing = std::count_if(brains.begin(), brains.end(), [](const EnemyBrain* b) {
            return b->fireRequested || b->holdsFireSlot();
        });
        most = std::max(most, int(firing));
    }
    // Equality checks two things: the limit is not exceeded in any frame, and it is actually
    // reached.
    EXPECT_EQ(most, EnemyBrain::kMaxShooters);
    for (const EnemyBrain* b : brains) {
        // Those without a slot must still be in the fight, so the limit is not met merely because
        // some enemies stayed out of it.
        EXPECT_EQ(b->mode(), Mode::Engage);
    }
}

TEST(EnemyBrainTest, WithTheAiSwitchOffEveryEnemyStandsStillAndHoldsFire) {
    AiArena arena;
    std::vector<EnemyBrain*> brains;
    FpsPlayerParts player;
    arena.Load([&](Scene& s) {
        player = AiArena::Player(s, {15, 0, 10});
        brains.push_back(&arena.Enemy(s, {{11, 0, -8}}, 0.0f, kHardest));
        brains.push_back(&arena.Enemy(s, {{18, 0, -8}}, 0.0f, kHardest));
        // Patrolling, out of sight behind the wall.
        brains.push_back(&arena.Enemy(s, {{-8, 0, -5}, {0, 0, -5}}));
    });
    // Shooting must be under way first, so that the switch is seen to stop a fight and not just to
    // prevent one.
    ASSERT_TRUE(arena.FramesUntil(10 * kSecond, [&] { return arena.enemyShots > 0; }));
    arena.world.aiEnabled = false;
    std::vector<glm::vec3> placed;
    for (const EnemyBrain* b : brains) {
        placed.push_back(b->gameObject().WorldPosition());
    }
    const int shots = arena.enemyShots;
    const float hitPoints = player.player->hitPoints;
    arena.Frames(300);
    for (std::size_t i = 0; i < brains.size(); ++i) {
        // Exact equality on purpose: over these 300 frames, five seconds, not even a small drift
        // is accepted, and the third enemy was on its patrol walk.
        EXPECT_EQ(brains[i]->gameObject().WorldPosition(), placed[i]) << "enemy " << i;
        EXPECT_FALSE(brains[i]->fireRequested);
    }
    EXPECT_EQ(arena.enemyShots, shots);
    EXPECT_EQ(player.player->hitPoints, hitPoints);

    arena.world.aiEnabled = true;
    // Shots resuming shows that the silence came from the switch and not from enemies that had
    // lost the player.
    EXPECT_TRUE(arena.FramesUntil(10 * kSecond, [&] { return arena.enemyShots > shots; }));
}

TEST(EnemyBrainTest, LosingThePlayerItSearchesThenPatrolsAgain) {
    AiArena arena;
    EnemyBrain* brain = nullptr;
    FpsPlayerParts player;
    arena.Load([&](Scene& s) {
        player = AiArena::Player(s, {15, 0, 6});
        brain = &arena.Enemy(s, {{15, 0, -8}, {18, 0, -8}});
    });
    arena.world.godMode = true;
    ASSERT_TRUE(arena.FramesUntil(5 * kSecond, [&] { return brain->mode() == Mode::Engage; }));
    // The player vanishes into the closed room.
    player.player->gameObject().GetComponent<CharacterMover>()->Teleport({-15, 0, -14});
    // The two waits run in order, so Search has to be seen before the return to Patrol counts.
    // Other modes may come in between, such as a walk to where the player was last seen.
    EXPECT_TRUE(arena.FramesUntil(30 * kSecond, [&] { return brain->mode() == Mode::Search; }));
    EXPECT_TRUE(arena.FramesUntil(15 * kSecond, [&] { return brain->mode() == Mode::Patrol; }));
}

TEST(EnemyBrainTest, SwitchedOnAgainItStartsAfreshOnPatrol) {
    AiArena arena;
    EnemyBrain* brain = nullptr;
    arena.Load([&](Scene& s) {
        AiArena::Player(s, {15, 0, 6});
        brain = &arena.Enemy(s, {{15, 0, -8}, {18, 0, -8}});
    });
    arena.world.godMode = true;
    ASSERT_TRUE(arena.FramesUntil(5 * kSecond, [&] { return brain->mode() == Mode::Engage; }));
    // No frame runs between switching off and on, so the checks below see what the switching
    // itself resets, before an update could change it.
    brain->gameObject().SetActive(false);
    brain->gameObject().SetActive(true);
    EXPECT_EQ(brain->mode(), Mode::Patrol);
    // Patrol starts over from waypoint 0, where the enemy was placed, so the next one to walk to
    // is 1.
    EXPECT_EQ(brain->nextWaypoint(), 1);
    EXPECT_FALSE(brain->fireRequested);
}

} // namespace s30::test

namespace s30::test {

TEST(EnemyBrainTest, AChaseToThePlatformClimbsItsLadder) {
    AiArena arena;
    EnemyBrain* brain = nullptr;
    GameObject* shooter = nullptr;
    arena.Load([&](Scene& s) {
        // The player stands on the platform; the enemy waits under it, where the platform hides it.
        shooter = &AiArena::Player(s, {-15, 3.0f, 16.5f}).player->gameObject();
        brain = &arena.Enemy(s, {{-15, 0, 16}}, 0.0f, 30);
    });
    arena.world.godMode = true;
    arena.Frames(kSecond);
    // The platform must hide the player for the whole test idea to hold: only the hit below may
    // tell the enemy where to go.
    ASSERT_FALSE(brain->seesPlayer());
    HitLocation* torso = brain->gameObject().FindDescendant("Torso")->GetComponent<HitLocation>();
    torso->ApplyHit(10.0f, {0, -1, 0}, shooter->WorldPosition(), shooter, true, false);
    bool climbed = false;
    const bool up = arena.FramesUntil(30 * kSecond, [&] {
        climbed = climbed || brain->state() == BrainStateId::Climb;
        // Height alone could be met near the top of the ladder. Requiring that the climb is over
        // means the enemy has stepped onto the platform, whose top is at y = 3.
        return brain->gameObject().WorldPosition().y > 2.5f && brain->state() != BrainStateId::Climb;
    });
    EXPECT_TRUE(climbed);
    EXPECT_TRUE(up);
    EXPECT_TRUE(arena.FramesUntil(5 * kSecond, [&] { return brain->seesPlayer(); }));
}

TEST(EnemyBrainTest, APatrolRouteToThePlatformClimbsUpItsLadderAndBackDown) {
    // A route from the ground in front of the ladder to the middle of the platform and back: the
    // walk both ways runs over the ladder's link.
    AiArena arena;
    EnemyBrain* brain = nullptr;
    arena.Load([&](Scene& s) {
        AiArena::Player(s, {-15, 0, -14}); // in the closed room, out of every sight
        brain = &arena.Enemy(s, {{-15, 0, 10}, {-15, 3.0f, 16}});
    });
    const GameObject& enemy = brain->gameObject();
    bool climbedUp = false;
    // This must succeed before the second half makes sense: an enemy that had not left the ground
    // could meet the return condition at its starting point.
    ASSERT_TRUE(arena.FramesUntil(40 * kSecond, [&] {
        climbedUp = climbedUp || brain->state() == BrainStateId::Climb;
        // Flat distance ignores height, and the floor below the platform has the same x and z, so
        // the height check is what tells the two levels apart.
        return enemy.WorldPosition().y > 2.5f && FlatDistance(enemy.WorldPosition(), {-15, 3.0f, 16}) < 0.6f;
    })) << "never reached the platform's middle";
    EXPECT_TRUE(climbedUp);
    // A separate flag, so that the climb up cannot pass for the climb down.
    bool climbedDown = false;
    EXPECT_TRUE(arena.FramesUntil(40 * kSecond, [&] {
        climbedDown = climbedDown || brain->state() == BrainStateId::Climb;
        return enemy.WorldPosition().y < 0.5f && FlatDistance(enemy.WorldPosition(), {-15, 0, 10}) < 0.6f;
    })) << "never came back to the route's start";
    EXPECT_TRUE(climbedDown);
    EXPECT_EQ(brain->state(), BrainStateId::Patrol);
}

} // namespace s30::test
