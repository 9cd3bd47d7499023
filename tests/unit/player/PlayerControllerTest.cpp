// The game's own first-person controller: speeds, jumping, crouching and its headroom test, fall
// damage, health display and regeneration, hurt sounds, death, footsteps and climbing.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerYard.h"
#include "platform/ui/Animator.h"
#include "player/BodyLook.h"
#include "player/CameraLook.h"
#include "player/Ladder1.h"
#include "player/WeaponCarrier.h"
#include "scenes/training/TrainingParts.h"
#include "scenes/training/YardBuilder.h"

namespace s30::test {

namespace {

// The same step PlayerYard::Frame() takes by default, so a bound of plus kFrame means "at most one
// frame late".
constexpr double kFrame = 1.0 / 60.0;

// Counts the "Damage" messages that reach its object.
class DamageCounter : public Component {
public:
    // Keeps a reference, not a copy: the test's own variable is what grows, and it has to be alive
    // whenever a frame can deliver a message.
    explicit DamageCounter(int& n) : count(n) {}
    // Runs once when the object first becomes active: answers "Damage".
    void Awake() override {
        // Adds one per message whatever the amount, so the total is a number of hits and not a sum
        // of damage. A message with zero or negative damage adds nothing.
        OnMessage("Damage", [this](float damage) { count += damage > 0.0f ? 1 : 0; });
    }

private:
    int& count;
};

// Searches the live scene, so it can be asked again after a reload. The walk over the objects is
// not broken off at a match; the test on `found` keeps the first one instead. Inactive and
// destroyed objects are passed over, and the result is null when no player is left.
playercontroller* FindPlayer(const Engine& engine) {
    playercontroller* found = nullptr;
    engine.ForEachObject([&](GameObject& o) {
        if (!found && o.ActiveInHierarchy() && !o.destroyed()) {
            found = o.GetComponent<playercontroller>();
        }
    });
    return found;
}

} // namespace

// Each case gets its own yard, so posture and speed do not carry over. The start at z = -20 leaves
// room on the 80 m floor: 40 frames at the running speed of 8 cover about 5.3 m.
TEST(PlayerControllerTest, GroundSpeedsFollowPostureAndRunningNotDeflection) {
    struct Case {
        const char* what;
        float h, v;
        bool sprint, crouched;
        float expected;
    };
    const Case cases[] = {
        {"full forward walks", 0.0f, 1.0f, false, false, 4.0f},
        {"half deflection walks at full speed", 0.0f, 0.5f, false, false, 4.0f},
        {"a diagonal is no faster", 1.0f, 1.0f, false, false, 4.0f},
        {"Shift while moving forward runs", 0.0f, 1.0f, true, false, 8.0f},
        {"Shift while moving sideways does not run", 1.0f, 0.0f, true, false, 4.0f},
        {"crouched", 0.0f, 1.0f, false, true, 1.0f},
        {"crouched with Shift does not run", 0.0f, 1.0f, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        yard.Load({0.0f, 0.0f, -20.0f});
        yard.Settle();
        if (c.crouched) {
            // A tap is enough because crouching is a toggle: the key is up again during the 40
            // measured frames and the posture has to stay.
            yard.Tap("c");
        }
        yard.input.SetKey("left shift", c.sprint);
        // The right mouse button is the zoom, as in a mission: it never runs.
        yard.input.SetMouseButton("right", true);
        yard.Stick(c.h, c.v);
        yard.Frames(40);
        EXPECT_NEAR(yard.HorizontalSpeed(), c.expected, 0.01f) << c.what;
        // Comparing with 8.0f is exact here, since `expected` is the literal from the table and
        // not a measured speed. The running case is the one row that has it.
        EXPECT_EQ(yard.player().running, c.expected == 8.0f) << c.what;
    }
}

TEST(PlayerControllerTest, TakeOffsWaitForTheIntervalAfterTheLastFrameInTheAir) {
    PlayerYard yard;
    yard.Load({0.0f, 0.0f, 0.0f});
    // Held down for the whole test, so the interval alone decides when the player leaves the
    // floor.
    yard.input.SetKey("space", true);
    std::vector<double> takeOffs;
    double lastAir = -1.0;
    bool wasGrounded = false;
    // The limit of 400 frames, about 6.7 s, ends the loop if the jumps stop coming; the count
    // after the loop then fails.
    for (int i = 0; i < 400 && takeOffs.size() < 3; ++i) {
        // What the controller sees in this frame: the flag after the last move (before the first
        // frame the mover has not started, so there is nothing to see yet).
        const bool airborne = i > 0 && !yard.mover().isGrounded();
        yard.Frame();
        const bool grounded = yard.mover().isGrounded();
        // Uses the flag from before the frame but the time after it, because the controller acts
        // on what the previous move left behind. In a take-off frame the flag still says grounded,
        // so lastAir keeps the end of the flight before.
        if (airborne) {
            lastAir = yard.engine.time();
        }
        // A take-off is the change from grounded to airborne across one frame. wasGrounded starts
        // false, so the very first frame cannot be taken for one.
        if (wasGrounded && !grounded) {
            takeOffs.push_back(yard.engine.time());
            EXPECT_NEAR(yard.mover().velocity().y, 2.0f, 1e-3f) << "upward speed";
            // Laid out on the floor, the mover is grounded from the start: the first take-off comes
            // just after game time 1.2, later ones 1.5 s after the last frame in the air.
            const double earliest = std::max(1.2, lastAir + 1.5);
            // The lower bound catches a jump that comes too early, the upper one a jump later than
            // the first frame that allows it. With lastAir still at -1 the first bound is max(1.2,
            // 0.5) = 1.2; a flight last seen at 2.0 would move the next to 3.5.
            EXPECT_GT(yard.engine.time(), earliest - 1e-6) << "take-off " << takeOffs.size();
            EXPECT_LE(yard.engine.time(), earliest + kFrame + 1e-6) << "take-off " << takeOffs.size();
        }
        wasGrounded = grounded;
    }
    EXPECT_EQ(takeOffs.size(), 3u);
}

// The two ceilings lie on either side of 2.2, and both are above the standing height of 2.0. The
// player therefore fits under each of them, and only the headroom test can tell them apart.
TEST(PlayerControllerTest, CrouchingNeedsHeadroomOf2_2AboveTheBase) {
    struct Case {
        const char* what;
        float ceiling; // height of the obstacle's underside above the player's base
        bool crouches;
    };
    const Case cases[] = {
        {"an obstacle within 2.2 blocks crouching", 2.1f, false},
        {"an obstacle beyond 2.2 does not", 2.3f, true},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        yard.Load({0.0f, 0.0f, 0.0f}, [&c](Scene& s) {
            PlayerYard::Box(s, "Ceiling", {-2.0f, c.ceiling, -2.0f}, {2.0f, c.ceiling + 0.5f, 2.0f});
        });
        yard.Settle();
        yard.Tap("c");
        yard.Frame();
        EXPECT_EQ(yard.player().Crouching(), c.crouches) << c.what;
        // The mover's capsule must agree with the posture: 1.0 when crouched, and still the full
        // 2.0 when crouching was refused.
        EXPECT_FLOAT_EQ(yard.mover().height(), c.crouches ? 1.0f : 2.0f) << c.what;
    }
}

// The ceiling's underside at 1.5 leaves room for the crouched height of 1.0 but not for the
// standing 2.0. The test tries both ways of standing up beneath it, the crouch key and a jump, and
// then repeats the jump with the ceiling gone.
TEST(PlayerControllerTest, StandingUpUnderALowCeilingIsRefusedAlsoWhenJumping) {
    PlayerYard yard;
    BoxCollider* ceiling = nullptr;
    yard.Load({0.0f, 0.0f, 0.0f}, [&ceiling](Scene& s) {
        ceiling = &PlayerYard::Box(s, "Ceiling", {-2.0f, 1.5f, -2.0f}, {2.0f, 2.0f, 2.0f});
        // Starts switched off because an obstacle at 1.5 is within the 2.2 of headroom that
        // crouching needs, so the first tap would be refused.
        ceiling->SetEnabled(false);
    });
    // Past the first allowed take-off (1.5 s after the first frame, spent in the air).
    yard.Frames(100);
    yard.Tap("c");
    // An assertion that stops the test: the refusals below would prove nothing for a player who
    // never crouched.
    ASSERT_TRUE(yard.player().Crouching());
    ceiling->SetEnabled(true);

    yard.Tap("c");
    EXPECT_TRUE(yard.player().Crouching()) << "Crouch under the ceiling";
    yard.input.SetKey("space", true);
    yard.Frame();
    // Released after one frame, or the player would keep jumping during the wait below and the
    // last jump could fall inside the interval.
    yard.input.SetKey("space", false);
    // Reads the controller's own upward motion, which shows that the jump was accepted and only
    // the change of posture was refused.
    EXPECT_GT(yard.player().MoveDirection().y, 0.0f) << "the jump itself happens";
    EXPECT_TRUE(yard.player().Crouching()) << "Jump under the ceiling";

    ceiling->SetEnabled(false);
    // Two seconds: the last jump's landing plus the 1.5 s interval.
    yard.Frames(120);
    yard.input.SetKey("space", true);
    yard.Frame();
    yard.input.SetKey("space", false);
    EXPECT_FALSE(yard.player().Crouching()) << "a jump in the open stands up";
}

// The whole air time counts once it passes 2 s, not just the part beyond it: 2.5 s * 2 * 10 = 50,
// so 1000 becomes 950. Exactly 2 s would cost 40 if the threshold were included, but it deals
// nothing.
TEST(PlayerControllerTest, FallDamageIsAirTimeTimesTwiceTheFactorPastTheThreshold) {
    // Frames of 0.25 s make the air time exact: from 40 m the player lands in the 8th frame (2 s in
    // the air), from 60 m in the 10th (2.5 s).
    struct Case {
        const char* what;
        float height;
        float falldamage;
        float airTime;
        float hitpoints;
    };
    const Case cases[] = {
        {"2.5 s with factor 10 deals 50", 60.0f, 10.0f, 2.5f, 950.0f},
        {"exactly 2 s deals nothing", 40.0f, 10.0f, 2.0f, 1000.0f},
        {"the default factor 0 deals nothing", 60.0f, 0.0f, 2.5f, 1000.0f},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        yard.configure = [&c](PlayerRig& rig) {
            rig.controller->falldamage = c.falldamage;
            // Without this the health would climb back after landing and blur the exact
            // comparison.
            rig.controller->regen = 0.0f;
        };
        yard.Load({0.0f, c.height, 0.0f});
        float airTime = 0.0f;
        for (int i = 0; i < 20 && !yard.mover().isGrounded(); ++i) {
            // Read before and after the frame, keeping the larger value, so the result holds
            // whether the landing frame still adds to the air time or has already cleared it.
            airTime = yard.player().AirTime();
            yard.Frame(0.25);
            airTime = std::max(airTime, yard.player().AirTime());
        }
        ASSERT_TRUE(yard.mover().isGrounded()) << c.what;
        EXPECT_FLOAT_EQ(airTime, c.airTime) << c.what;
        EXPECT_FLOAT_EQ(yard.player().Hitpoints(), c.hitpoints) << c.what;
    }
}

// The halves are chosen to expose other kinds of rounding: 995 gives 99.5 and shows 100, 985 gives
// 98.5 and shows 98, 975 gives 97.5 and shows 98. Always rounding up would show 99 for the second,
// always down 97 for the third. The last case leaves 6 points, and 0.6 shows as 1.
TEST(PlayerControllerTest, HealthTextShowsATenthRoundedHalfToEven) {
    struct Case {
        float damage;
        const char* shown;
    };
    const Case cases[] = {{0.0f, "100"}, {5.0f, "100"}, {15.0f, "98"}, {25.0f, "98"}, {994.0f, "1"}};
    for (const Case& c : cases) {
        PlayerYard yard;
        // One frame of regeneration would add about 1.67 points and lift 985 to 986.67, which no
        // longer lies on a half and would show 99.
        yard.configure = [](PlayerRig& rig) { rig.controller->regen = 0.0f; };
        yard.Load({0.0f, 0.0f, 0.0f});
        yard.Settle();
        yard.player().Damage(c.damage);
        // The text is read after a frame, which gives the controller its turn to write the new
        // health.
        yard.Frame();
        EXPECT_EQ(yard.health->text, c.shown) << "damage " << c.damage;
    }
}

TEST(PlayerControllerTest, RegenerationRestoresAHundredASecondAndMayPassTheMaximumByOneFrame) {
    PlayerYard yard;
    yard.Load({0.0f, 0.0f, 0.0f});
    yard.Frame();
    EXPECT_FLOAT_EQ(yard.overlay->alpha(), 0.0f) << "the overlay is clear from the first frame";
    yard.Settle();

    // Leaves 700 of 1000, so the overlay heads for 0.3 at first. That target sinks as health
    // returns, which is why the alpha has to stay below 0.3 while it rises.
    yard.player().Damage(300.0f);
    // Each frame restarts the fade, which moves from the frame after it was started.
    yard.Frame();
    float previous = yard.overlay->alpha();
    for (int i = 0; i < 30; ++i) {
        yard.Frame();
        EXPECT_GT(yard.overlay->alpha(), previous) << "fading in, frame " << i;
        EXPECT_LT(yard.overlay->alpha(), 0.3f) << "toward 1 - 700/1000, frame " << i;
        previous = yard.overlay->alpha();
    }
    // Brings the count to 1 + 30 + 29 = 60 frames since the hit, one second, so 700 has grown to
    // 800.
    yard.Frames(29);
    EXPECT_NEAR(yard.player().Hitpoints(), 800.0f, 0.01f) << "100 a second, 60 frames after the hit";

    int frames = 0;
    // The missing 200 points take about 120 frames; the limit of 300 only keeps the loop from
    // running forever if health stops rising.
    while (yard.player().Hitpoints() < 1000.0f && frames < 300) {
        yard.Frame();
        ++frames;
    }
    const float full = yard.player().Hitpoints();
    EXPECT_GE(full, 1000.0f);
    // The last step may begin just under 1000 and still adds its full 100 / 60, so health can end
    // near 1001.67. It is not cut back afterwards, and the text still rounds to 100.
    EXPECT_LE(full, 1000.0f + 100.0f * float(kFrame) + 1e-3f);
    yard.Frames(60);
    EXPECT_EQ(yard.player().Hitpoints(), full) << "no regeneration past the maximum";
    EXPECT_LT(yard.overlay->alpha(), 0.01f) << "faded out again";
    EXPECT_EQ(yard.health->text, "100");
}

TEST(PlayerControllerTest, HurtSoundsNeverRepeatAndNeverPlayOverTheLoop) {
    PlayerYard yard;
    yard.Load({0.0f, 0.0f, 0.0f});
    yard.Settle();
    // Drops what was logged while the player settled, so the count of entries starts at zero.
    yard.audio.Log().Clear();

    std::vector<std::string> heard;
    for (int i = 0; i < 8; ++i) {
        yard.player().Damage(10.0f);
        yard.Frame();
        const auto played = yard.Played("Player/Effects");
        // The log is not cleared between hits, so it must grow by exactly one entry each time.
        // Stopping here on a mismatch also keeps back() from being called on an empty list.
        ASSERT_EQ(played.size(), heard.size() + 1) << "hit " << i;
        heard.push_back(played.back());
        EXPECT_GE(yard.rig.effects->pitch, 0.9f);
        EXPECT_LE(yard.rig.effects->pitch, 1.0f);
    }
    // Hurt1 is the first clip handed to the rig and so sits in slot 0 for the first hit. Later
    // hits are held only to the rule that no clip follows itself.
    EXPECT_NE(heard[0], "play Hurt1") << "slot 0 is never picked";
    for (std::size_t i = 1; i < heard.size(); ++i) {
        EXPECT_NE(heard[i], heard[i - 1]) << "hit " << i;
    }

    // Walking: the footstep loop plays, so a hit kicks the view and costs health but is silent.
    yard.Stick(0.0f, 1.0f);
    yard.Frames(10);
    ASSERT_TRUE(yard.rig.footsteps->IsPlaying());
    yard.audio.Log().Clear();
    const float before = yard.player().Hitpoints();
    // Taken just before the hit because the earlier ones may have left some kick behind; only the
    // increase counts.
    const float kickBefore = yard.rig.cameraLook->kick();
    yard.player().Damage(30.0f);
    // Exact, since no frame runs between the hit and the check: Damage() lowers health at once and
    // regeneration gets no turn.
    EXPECT_EQ(yard.player().Hitpoints(), before - 30.0f);
    EXPECT_GT(yard.rig.cameraLook->kick(), kickBefore);
    EXPECT_TRUE(yard.Played("Player/Effects").empty());
}

// Slot 0 is never picked, so a single clip leaves nothing to choose, the same as an empty list.
// The hit must still cost its full health.
TEST(PlayerControllerTest, FewerThanTwoHurtSoundsPlayNone) {
    for (std::size_t count : {0u, 1u}) {
        PlayerYard yard;
        yard.configure = [count](PlayerRig& rig) { rig.controller->hurtsounds.resize(count); };
        yard.Load({0.0f, 0.0f, 0.0f});
        yard.Settle();
        yard.audio.Log().Clear();
        yard.player().Damage(100.0f);
        EXPECT_TRUE(yard.Played("Player/Effects").empty()) << count << " clips";
        EXPECT_EQ(yard.player().Hitpoints(), 900.0f) << count << " clips";
    }
}

// The damages surround the limit: 999 leaves one point and the player lives, 1000 leaves exactly
// zero and kills, and 1500 checks that going below zero kills as well.
TEST(PlayerControllerTest, DeathIsHandledAtTheNextStepAndTheYardStartsOver) {
    struct Case {
        float damage;
        bool dies;
    };
    const Case cases[] = {{999.0f, false}, {1000.0f, true}, {1500.0f, true}};
    for (const Case& c : cases) {
        PlayerYard yard;
        yard.Load({0.0f, 0.0f, 0.0f});
        yard.Settle();
        // Saved before the hit, because the player object is gone by the time the body's place is
        // compared.
        const glm::vec3 at = yard.rig.body->WorldPosition();
        yard.player().Damage(c.damage);
        EXPECT_NE(yard.engine.Find("Player"), nullptr) << "nothing happens before the step";
        EXPECT_EQ(yard.engine.Find("Deadplayer(Clone)"), nullptr);

        yard.Frame();
        EXPECT_EQ(yard.engine.Find("Player") == nullptr, c.dies) << c.damage;
        GameObject* body = yard.engine.Find("Deadplayer(Clone)");
        ASSERT_EQ(body != nullptr, c.dies) << c.damage;
        if (!c.dies) {
            continue;
        }
        EXPECT_LT(glm::distance(body->WorldPosition(), at), 1e-3f) << "the body lies where the player stood";
        // The body lies for 3 s of game time, then the scene loads again with a fresh player.
        yard.Frames(179);
        EXPECT_NE(yard.engine.Find("Deadplayer(Clone)"), nullptr);
        // Together the two waits bracket 3 s: after 179 frames 2.98 s have passed and the body is
        // still there, after 181 it is 3.02 s and the scene has been loaded again.
        yard.Frames(2);
        EXPECT_EQ(yard.engine.Find("Deadplayer(Clone)"), nullptr);
        playercontroller* fresh = FindPlayer(yard.engine);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->Hitpoints(), 1000.0f);
    }
}

TEST(PlayerControllerTest, FootstepLoopPausesStandingStillAndFollowsTheSpeed) {
    PlayerYard yard;
    yard.Load({0.0f, 0.0f, -20.0f});
    yard.Settle();
    AudioSource& loop = *yard.rig.footsteps;

    yard.Stick(0.0f, 1.0f);
    yard.Frames(10);
    EXPECT_TRUE(loop.IsPlaying());
    // Compares addresses, so it has to be the very clip the yard handed to the rig.
    EXPECT_EQ(loop.clip, &yard.walk);

    yard.Stick(0.0f, 0.0f);
    yard.Frames(10);
    EXPECT_FALSE(loop.IsPlaying()) << "standing still pauses it";

    yard.Stick(0.0f, 1.0f);
    yard.input.SetKey("left shift", true);
    yard.Frames(10);
    EXPECT_TRUE(loop.IsPlaying()) << "moving resumes it";
    EXPECT_EQ(loop.clip, &yard.run);

    // The stick stays forward, so the loop has to change its clip while the player keeps moving,
    // without a stop in between.
    yard.input.SetKey("left shift", false);
    yard.Frames(10);
    EXPECT_EQ(loop.clip, &yard.walk) << "walking at normal speed always uses the walk loop";
}

TEST(PlayerControllerTest, AnimatorsGetGroundedAndDampedSpeed) {
    PlayerYard yard;
    yard.Load({0.0f, 0.0f, -20.0f});
    yard.Settle();
    yard.Stick(0.0f, 1.0f);
    yard.Frames(30);
    // Two separate animators, one on each holder, have to receive the same values; the holder's
    // name in the message tells which one missed them.
    for (const char* holder : {"Head", "WeaponRoot"}) {
        const Animator* animator = yard.rig.body->FindDescendant(holder)->GetComponent<Animator>();
        EXPECT_TRUE(animator->GetBool("grounded")) << holder;
        EXPECT_FALSE(animator->GetBool("jump")) << holder;
        // Damped toward the walking speed of 4, well short of it after half a second.
        EXPECT_GT(animator->GetFloat("speed"), 0.5f) << holder;
        EXPECT_LT(animator->GetFloat("speed"), 4.0f) << holder;
    }
}

// The second case shows that input acts as a switch: 0.3 climbs at 2 and not at 0.6. In the third
// the player starts half a metre in front of the line and is drawn toward it along z, without
// rising or sinking.
TEST(PlayerControllerTest, OnALadderAnyUpwardInputClimbsAtClimbSpeedWithTheWeaponAway) {
    struct Case {
        const char* what;
        float vertical;
        float offLine; // how far in front of the ladder's line the player starts
        glm::vec3 velocity;
    };
    const Case cases[] = {
        {"full input climbs", 1.0f, 0.0f, {0.0f, 2.0f, 0.0f}},
        {"slight input climbs as fast", 0.3f, 0.0f, {0.0f, 2.0f, 0.0f}},
        {"no input only pulls onto the line", 0.0f, 0.5f, {0.0f, 0.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        yard.Load({0.0f, 2.0f, 4.55f - c.offLine}, [](Scene& s) {
            GameObject& root = s.CreateRoot("Props");
            PlayerYard::Box(s, "Wall", {-3.0f, 0.0f, 5.0f}, {3.0f, 8.0f, 7.0f});
            YardBuilder builder(root, nullptr, nullptr);
            BuildLadder(builder, root, {"Ladder", {0.0f, 0.0f, 4.55f}, {0.0f, 8.0f, 4.55f}});
        });
        yard.Stick(0.0f, c.vertical);
        // Held through all the frames: on the ground this fires the weapon, so the zero shots
        // below show that climbing blocks it.
        yard.input.SetMouseButton("left", true);
        // Kept to three frames so the speed is measured on the way: at 2 m/s that is 0.1 m of the
        // 0.5 m to the line.
        yard.Frames(3);
        ASSERT_TRUE(yard.player().climbladder) << c.what;
        EXPECT_NEAR(yard.mover().velocity().x, c.velocity.x, 0.05f) << c.what;
        EXPECT_NEAR(yard.mover().velocity().y, c.velocity.y, 0.05f) << c.what;
        EXPECT_NEAR(yard.mover().velocity().z, c.velocity.z, 0.05f) << c.what;
        EXPECT_TRUE(yard.rig.carrier->hide) << c.what;
        EXPECT_TRUE(yard.rig.bodyLook->climbing) << c.what;
        EXPECT_NEAR(yard.rig.bodyLook->ladderFacing.x, 0.0f, 1e-5f) << c.what;
        EXPECT_NEAR(yard.rig.bodyLook->ladderFacing.z, 1.0f, 1e-5f) << c.what << ": facing the ladder";
        EXPECT_EQ(yard.rig.carrier->shotsFired(), 0) << c.what << ": no shots while climbing";
        // The feet are about 2 m above the floor, yet time on the ladder must not count as
        // falling, or it would add to the next landing.
        EXPECT_EQ(yard.player().AirTime(), 0.0f) << c.what;
    }
}

TEST(PlayerControllerTest, ClimbingPastTheTopLeavesTheLadderForTheLedge) {
    PlayerYard yard;
    yard.Load({0.0f, 2.0f, 4.55f}, [](Scene& s) {
        GameObject& root = s.CreateRoot("Props");
        // Ten metres deep, because the stick stays forward for the full two seconds and the player
        // walks on after reaching the top.
        PlayerYard::Box(s, "Platform", {-3.0f, 0.0f, 5.0f}, {3.0f, 4.0f, 15.0f});
        YardBuilder builder(root, nullptr, nullptr);
        BuildLadder(builder, root, {"Ladder", {0.0f, 0.0f, 4.55f}, {0.0f, 4.0f, 4.55f}});
    });
    // 2.3 m of ladder at 2 m/s, then a step forward onto the platform.
    yard.Stick(0.0f, 1.0f);
    yard.Frames(120);
    EXPECT_FALSE(yard.player().climbladder);
    EXPECT_TRUE(yard.mover().isGrounded());
    EXPECT_NEAR(yard.rig.body->WorldPosition().y, 4.0f, 0.05f) << "standing on the platform";
    EXPECT_FALSE(yard.rig.carrier->hide) << "the weapon is back in hand";
    EXPECT_FALSE(yard.rig.bodyLook->climbing);
}

// The target stands 6 m ahead and spans heights 1.0 to 2.5, so a level shot from the standing
// player's view meets it.
TEST(PlayerControllerTest, TheCarriedWeaponKnocksOverWhatItHits) {
    PlayerYard yard;
    int hits = 0;
    yard.Load({0.0f, 0.0f, 0.0f}, [&hits](Scene& s) {
        GameObject& target =
            PlayerYard::Box(s, "Target", {-0.5f, 1.0f, 6.0f}, {0.5f, 2.5f, 6.2f}).gameObject();
        target.AddComponent<DamageCounter>(hits);
    });
    yard.Settle();
    yard.input.SetMouseButton("left", true);
    yard.Frame();
    // One frame with the button down must give exactly one shot, and its hit has to arrive within
    // that same frame.
    yard.input.SetMouseButton("left", false);
    EXPECT_EQ(yard.rig.carrier->shotsFired(), 1);
    EXPECT_EQ(hits, 1);
    EXPECT_GT(yard.rig.cameraLook->kick(), 0.0f) << "each shot kicks the view";
}

} // namespace s30::test
