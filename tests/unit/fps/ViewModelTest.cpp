// The weapon in hand: the animator's states stepped directly, and the view model following the real
// weapons' events (a switch, rounds fired, a reload started, finished or cancelled, the zoom).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "FpsArena.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/ViewModel.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/fps/WeaponModels.h"
#include "platform/fps/WeaponTable.h"
#include "platform/render/MeshValidation.h"

namespace s30::test {

namespace {

// One frame at 60 frames a second, the step of the animator tests unless they set their own.
constexpr float kStep = 1.0f / 60.0f;

// Steps whole frames until at least `seconds` have passed, so 0.08 s takes five steps and not 4.8.
// The small margin keeps rounding in the running sum from adding a step: 0.2 s stays at twelve.
// The default motion stands still on the ground without aiming.
void Advance(ViewModelAnimator& a, float seconds, const ViewModelMotion& motion = {}) {
    for (float t = 0.0f; t < seconds - 1e-5f; t += kStep) {
        a.Step(kStep, motion);
    }
}

} // namespace

// Samples a 2 s reload at 10 %, 50 % and 85 % of its length. The animator takes the length when
// the reload starts, but the test ends it with ReloadEnded, as the weapon decides when the reload
// is over.
TEST(ViewModelAnimatorTest, AReloadTakesTheMagazineOutAndPutsItBackWithinTheReloadTime) {
    ViewModelAnimator a;
    a.Reset(1);
    a.ReloadStarted(2.0f);
    Advance(a, 0.2f);
    EXPECT_LT(a.pose().magazine, 0.05f) << "the magazine waits while the weapon turns over";
    Advance(a, 0.8f); // 1.0 s: half-way
    EXPECT_GT(a.pose().magazine, 0.9f) << "out at half-way";
    EXPECT_NEAR(a.reloadProgress(), 0.5f, 0.02f);
    Advance(a, 0.7f); // 1.7 s
    EXPECT_LT(a.pose().magazine, 0.05f) << "seated before the reload ends";
    a.ReloadEnded();
    // The pose is read after a step, as it is stepping that brings it up to date; the magazine
    // must then sit at exactly 0, not merely near it.
    a.Step(kStep, {});
    EXPECT_FALSE(a.reloading());
    EXPECT_EQ(a.pose().magazine, 0.0f);
}

// The model changes only at the bottom of the movement, between Lowering and Raising, so the swap
// is never seen with the weapon up. The extra kStep in the waits carries the animator past each
// boundary despite rounding.
TEST(ViewModelAnimatorTest, ASwitchLowersTheOldWeaponThenRaisesTheNewOne) {
    ViewModelAnimator a;
    a.Reset(0);
    a.SwitchTo(3);
    Advance(a, ViewModelAnimator::kLowerSeconds * 0.5f);
    EXPECT_EQ(a.shownModel(), 0) << "the old weapon goes down first";
    EXPECT_EQ(a.phase(), ViewModelAnimator::Phase::Lowering);
    EXPECT_GT(a.pose().lowered, 0.3f);
    Advance(a, ViewModelAnimator::kLowerSeconds * 0.5f + kStep);
    EXPECT_EQ(a.shownModel(), 3);
    EXPECT_EQ(a.phase(), ViewModelAnimator::Phase::Raising);
    Advance(a, ViewModelAnimator::kRaiseSeconds + kStep);
    EXPECT_EQ(a.phase(), ViewModelAnimator::Phase::Ready);
    EXPECT_EQ(a.pose().lowered, 0.0f);
}

// A switch during the raise has to lower the half-raised weapon 1 before 2 may come up.
TEST(ViewModelAnimatorTest, ASecondSwitchWhileRaisingLowersAgainToTheLatestWeapon) {
    ViewModelAnimator a;
    a.Reset(0);
    a.SwitchTo(1);
    Advance(a, ViewModelAnimator::kLowerSeconds + 0.05f);
    // Makes sure the second switch really interrupts a raise; had the raise already ended, the
    // test would only repeat the plain switch.
    ASSERT_EQ(a.phase(), ViewModelAnimator::Phase::Raising);
    a.SwitchTo(2);
    // The time of a full lowering and raising with 0.1 s to spare, enough wherever in the raise
    // the second switch came.
    Advance(a, ViewModelAnimator::kLowerSeconds + ViewModelAnimator::kRaiseSeconds + 0.1f);
    EXPECT_EQ(a.shownModel(), 2);
    EXPECT_EQ(a.phase(), ViewModelAnimator::Phase::Ready);
}

// The aim button stays held throughout, so it is the reload and then the switch that keep the
// weapon off the sights.
TEST(ViewModelAnimatorTest, AimingReachesTheSightsButNotWhileReloadingOrSwitching) {
    ViewModelMotion aiming;
    aiming.aiming = true;
    ViewModelAnimator a;
    a.Reset(2);
    Advance(a, ViewModelAnimator::kAimSeconds + kStep, aiming);
    // Exact on purpose: aim has to arrive at 1 and not creep towards it, and return to exactly 0
    // below.
    EXPECT_EQ(a.pose().aim, 1.0f);
    EXPECT_TRUE(a.aimed());
    a.ReloadStarted(2.8f);
    // Far shorter than the 2.8 s reload, so the reload is still running when the aim is read.
    Advance(a, ViewModelAnimator::kAimSeconds + kStep, aiming);
    EXPECT_EQ(a.pose().aim, 0.0f) << "a reload takes the weapon off the sights";
    a.ReloadEnded();
    a.SwitchTo(1);
    Advance(a, 0.1f, aiming);
    EXPECT_EQ(a.pose().aim, 0.0f);
}

TEST(ViewModelAnimatorTest, AShotKicksTheWeaponBackAndItRecovers) {
    ViewModelAnimator a;
    a.Reset(1);
    Advance(a, 0.5f);
    // The resting offset need not be zero, so the kick and the recovery are measured from it.
    const glm::vec3 rest = a.pose().offset;
    a.Shot(1.0f);
    a.Step(kStep, {});
    // The kick must show within one frame of the shot. Back is -z, and a negative x angle turns
    // the muzzle up.
    EXPECT_LT(a.pose().offset.z, rest.z - 0.03f);
    EXPECT_LT(a.pose().eulerDegrees.x, -4.0f) << "the muzzle climbs";
    Advance(a, 0.5f);
    EXPECT_NEAR(a.pose().offset.z, rest.z, 0.002f);
}

// Three separate movements, each told by comparison: walking against standing, a turn by the side
// the weapon falls to, and a landing against the offset just before it.
TEST(ViewModelAnimatorTest, WalkingBobsSwayLagsTheLookAndALandingDips) {
    ViewModelAnimator still, walking;
    still.Reset(1);
    walking.Reset(1);
    ViewModelMotion walk;
    walk.speed = 4.0f;
    float stillRange = 0.0f, walkRange = 0.0f;
    // Two seconds of both animators in step, keeping the widest sideways offset of each. The
    // standing one sets the baseline, so any movement at rest does not pass for the walking bob.
    for (int i = 0; i < 120; ++i) {
        still.Step(kStep, {});
        walking.Step(kStep, walk);
        stillRange = std::max(stillRange, std::abs(still.pose().offset.x));
        walkRange = std::max(walkRange, std::abs(walking.pose().offset.x));
    }
    EXPECT_GT(walkRange, stillRange + 0.004f);

    ViewModelMotion turnRight;
    turnRight.look = {5.0f, 0.0f};
    still.Step(kStep, turnRight);
    EXPECT_LT(still.pose().offset.x, -0.002f) << "the weapon trails a turn to the right";

    ViewModelAnimator falling;
    falling.Reset(1);
    ViewModelMotion air;
    air.grounded = false;
    Advance(falling, 0.3f, air);
    const float before = falling.pose().offset.y;
    // Back to the default motion, which is on the ground: the change from air to ground is what
    // sets off the dip. It is read after five frames, before it has had time to settle.
    Advance(falling, 0.08f);
    EXPECT_LT(falling.pose().offset.y, before - 0.005f) << "landing dips the weapon";
}

TEST(ViewModelAnimatorTest, ALandingSettlesAtEveryFrameRate) {
    // A phone that stutters to 10 frames a second (or a loaded desktop) must see the same dip and
    // the weapon back in place, not a spring that swings wider every frame.
    for (const float step : {1.0f / 144.0f, 1.0f / 60.0f, 1.0f / 20.0f, 0.1f, 1.0f / 3.0f}) {
        // One step in the air and one on the ground make the landing, both at the frame time under
        // test.
        ViewModelAnimator a;
        a.Reset(1);
        ViewModelMotion air;
        air.grounded = false;
        a.Step(step, air);
        a.Step(step, {});
        // Settles for the same two seconds at each rate, which is 288 or so steps at 144 frames a
        // second but only about six at 3. A spring integrated naively overshoots more with each
        // long step, and would end far outside the 4 mm allowed.
        for (float t = 0.0f; t < 2.0f; t += step) {
            a.Step(step, {});
        }
        EXPECT_LT(std::abs(a.pose().offset.y), 0.004f) << "at " << 1.0f / step << " frames a second";
    }
}

// Each entry point gets a bad value in turn, then a normal step follows with the bad motion. A NaN
// let into the stored state would spread through every later sum and never leave, so the pose is
// checked after that last step. The infinite reload must not start, as it could never finish.
TEST(ViewModelAnimatorTest, NonFiniteInputsChangeNothing) {
    ViewModelAnimator a;
    a.Reset(1);
    ViewModelMotion bad;
    bad.speed = NAN;
    bad.look = {INFINITY, NAN};
    a.Shot(NAN);
    a.ReloadStarted(INFINITY);
    a.Step(NAN, bad);
    a.Step(kStep, bad);
    EXPECT_FALSE(a.reloading());
    EXPECT_TRUE(std::isfinite(a.pose().offset.x) && std::isfinite(a.pose().offset.y));
    EXPECT_TRUE(std::isfinite(a.pose().eulerDegrees.x));
}

// Models are looked up by the weapon's name in the table, so a renamed or added weapon without a
// model fails here.
TEST(WeaponModelsTest, EveryWeaponHasAValidModelWithArms) {
    for (const WeaponSpec& spec : WeaponTable::Specs()) {
        WeaponModel model;
        ASSERT_TRUE(BuildWeaponModel(spec.name, model)) << spec.name;
        for (const MeshData* mesh : {&model.body, &model.rightArm, &model.leftArm}) {
            // 36 indices are the 12 triangles of a single box, so each mesh must be more than
            // that.
            EXPECT_GT(mesh->indices.size(), 36u) << spec.name;
            EXPECT_FALSE(FindMeshFault(*mesh).has_value()) << spec.name;
        }
        EXPECT_GT(model.muzzle.z, 0.1f) << spec.name << ": the muzzle is ahead of the grip";
    }
    WeaponModel none;
    EXPECT_FALSE(BuildWeaponModel("Crossbow", none));
}

// The nearest triangle of `mesh` (moved by `offset`) the ray from the origin along +z crosses: its
// distance and the colour of its first corner; nothing when the ray crosses none.
std::optional<std::pair<float, glm::vec4>> FirstOnAxis(const MeshData& mesh, glm::vec3 offset) {
    std::optional<std::pair<float, glm::vec4>> nearest;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]] + offset;
        const glm::vec3 b = mesh.positions[mesh.indices[i + 1]] + offset;
        const glm::vec3 c = mesh.positions[mesh.indices[i + 2]] + offset;
        // Where the axis (x = y = 0) meets the triangle's plane, in the triangle's barycentrics.
        const glm::vec2 e1(b - a), e2(c - a), p(-a);
        // Twice the triangle's signed area seen along the axis. Dividing by it with its sign below
        // makes both windings count as hits.
        const float det = e1.x * e2.y - e1.y * e2.x;
        if (std::abs(det) < 1e-12f) {
            continue; // edge-on to the axis
        }
        // Solves p = u * e1 + v * e2 by Cramer's rule. For a = (-1, -1, 2), b = (2, -1, 2), c =
        // (-1, 2, 5), p is (1, 1) and det is 9, so u and v are both 1/3: inside the triangle, and
        // z is 2 + 1/3 x 3 = 3.
        const float u = (p.x * e2.y - p.y * e2.x) / det;
        const float v = (e1.x * p.y - e1.y * p.x) / det;
        if (u < 0.0f || v < 0.0f || u + v > 1.0f) {
            continue;
        }
        const float z = a.z + u * (b.z - a.z) + v * (c.z - a.z);
        // Crossings at or behind the eye are left out, and of the rest the nearest wins whatever
        // the order of the triangles.
        if (z > 0.0f && (!nearest || z < nearest->first)) {
            nearest =
                std::make_pair(z, mesh.colours.empty() ? glm::vec4(1.0f) : mesh.colours[mesh.indices[i]]);
        }
    }
    return nearest;
}

TEST(WeaponModelsTest, ARedDotSightIsSeenThroughWhenAimed) {
    // Aimed, the eye looks down the housing's window: the first thing on the view's axis is the red
    // dot at its front, not a wall of the housing, and nothing of the arms is on it.
    for (const char* name : {"SCRifle", "SMG3"}) {
        WeaponModel model;
        ASSERT_TRUE(BuildWeaponModel(name, model)) << name;
        // Adding model.aim moves the model so that the aiming eye is at the origin, looking along
        // +z.
        const auto hit = FirstOnAxis(model.body, model.aim);
        ASSERT_TRUE(hit) << name << ": nothing on the sight line";
        EXPECT_GT(hit->second.r, 0.9f) << name << ": the sight line meets the housing, not the dot";
        // Rules out white, which also has full red and is what FirstOnAxis gives for a mesh
        // without colours.
        EXPECT_LT(hit->second.g, 0.3f) << name;
        EXPECT_GT(hit->first, 0.1f) << name << ": the dot is closer than the near end of the sight";
        EXPECT_FALSE(FirstOnAxis(model.rightArm, model.aim)) << name;
        EXPECT_FALSE(FirstOnAxis(model.leftArm, model.aim)) << name;
    }
}

TEST(WeaponModelsTest, ARedDotSightsWindowIsMostOfItsHousing) {
    // Rays parallel to the sight line, moved out from it sideways and upward: they pass through the
    // window until they meet a wall nearer than the dot, and clear the housing again past the wall.
    // The wall is at most 15 % of the housing's half-width (it was a third).
    for (const char* name : {"SCRifle", "SMG3"}) {
        WeaponModel model;
        ASSERT_TRUE(BuildWeaponModel(name, model)) << name;
        const auto dot = FirstOnAxis(model.body, model.aim);
        ASSERT_TRUE(dot) << name;
        for (const glm::vec3 out :
             {glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f)}) {
            // Moving the model by -out * offset is the same as moving the ray by +offset along
            // `out`. The 0.1 mm margin keeps the dot's own face from counting as a wall.
            const auto nearerThanDot = [&](float offset) {
                const auto hit = FirstOnAxis(model.body, model.aim - out * offset);
                return hit && hit->first < dot->first - 1e-4f;
            };
            float inner = 0.0f;
            // Walks outward in steps of 0.05 mm to the wall's inner face, and the next loop goes
            // on to its outer face. Both give up at 10 cm, so a sight with no wall leaves outer at
            // the limit and the assert reports it.
            while (inner < 0.1f && !nearerThanDot(inner)) {
                inner += 5e-5f;
            }
            float outer = inner;
            while (outer < 0.1f && nearerThanDot(outer)) {
                outer += 5e-5f;
            }
            ASSERT_LT(outer, 0.1f) << name << ": no wall round the window";
            // The ratio of window to housing: an inner face at 17 mm in a housing of 20 mm gives
            // 0.85, a wall of 15 %.
            EXPECT_GE(inner / outer, 0.85f) << name << ": the housing's wall is " << (outer - inner) * 1000.0f
                                            << " mm of its " << outer * 1000.0f << " mm half-width";
        }
    }
}

// Plays the real inventory and weapons through the arena's frames, so these tests cover the view
// model noticing events by itself, where the tests above call the animator directly.
class ViewModelFollowTest : public ArmedPlayerTest {
protected:
    ViewModel& View() const { return *player.viewModel; }
    // Rounds up, so that waiting this many frames lasts at least `seconds`.
    static int Frames(float seconds) { return int(std::ceil(seconds * 60.0f)); }
};

TEST_F(ViewModelFollowTest, OnlyTheDrawnWeaponsModelIsShownAndASwitchChangesIt) {
    // The rigs are indexed by weapon number, so there has to be one for each row of the table.
    ASSERT_EQ(View().rigs.size(), WeaponTable::kCount);
    Inventory().SetHeld(1, true);
    arena.Frame();
    EXPECT_TRUE(View().rigs[0].model->activeSelf());
    EXPECT_FALSE(View().rigs[1].model->activeSelf());
    ASSERT_TRUE(Inventory().Select(1));
    arena.Frame();
    EXPECT_TRUE(View().rigs[0].model->activeSelf()) << "the sidearm is lowered first";
    arena.Frames(Frames(ViewModelAnimator::kLowerSeconds) + 1);
    EXPECT_FALSE(View().rigs[0].model->activeSelf());
    EXPECT_TRUE(View().rigs[1].model->activeSelf());
}

TEST_F(ViewModelFollowTest, TheReloadAnimationRunsForTheWeaponsReloadTime) {
    Weapon& pistol = Drawn();
    // Leaves room in the magazine, so that the reload has rounds to put in.
    pistol.magazineRounds = 3;
    pressed.reloadPressed = true;
    arena.Frame();
    pressed.reloadPressed = false;
    ASSERT_TRUE(pistol.reloading());
    EXPECT_TRUE(View().animator().reloading());
    arena.Frames(Frames(pistol.spec.reloadSeconds * 0.45f));
    EXPECT_GT(View().animator().pose().magazine, 0.5f);
    // The animator's magazine value has to reach the scene as well: the part hangs more than 5 cm
    // below its place.
    EXPECT_GT(View().rigs[0].magazine->transform.localPosition.y * -1.0f, 0.05f) << "the magazine is out";
    arena.Frames(Frames(pistol.spec.reloadSeconds * 0.55f) + 2);
    EXPECT_FALSE(pistol.reloading());
    EXPECT_FALSE(View().animator().reloading());
}

// The switch has to stop the animation by the next frame, while the old weapon is still going
// down.
TEST_F(ViewModelFollowTest, SwitchingAwayCancelsTheReloadAnimation) {
    Inventory().SetHeld(2, true);
    Drawn().magazineRounds = 0; // reloads by itself
    arena.Frame();
    ASSERT_TRUE(View().animator().reloading());
    Inventory().Select(2);
    arena.Frame();
    EXPECT_FALSE(View().animator().reloading());
}

TEST_F(ViewModelFollowTest, EachRoundFiredKicksAndTheScopedRifleShowsItsScopeWhenAimed) {
    Inventory().SetHeld(2, true);
    Inventory().Select(2);
    // Waits out the whole switch, so that the shot is fired with the rifle up and Ready.
    arena.Frames(Frames(ViewModelAnimator::kLowerSeconds + ViewModelAnimator::kRaiseSeconds) + 2);
    pressed.fireHeld = true;
    arena.Frame();
    pressed.fireHeld = false;
    EXPECT_LT(View().animator().pose().offset.z, -0.02f);
    EXPECT_FALSE(View().scoped());
    pressed.zoomHeld = true;
    arena.Frames(Frames(ViewModelAnimator::kAimSeconds) + 2);
    EXPECT_TRUE(View().scoped());
    EXPECT_FALSE(View().rigs[2].model->activeSelf()) << "through the scope the model is out of sight";
    // The zoom is still held here, so it is the change of weapon alone that has to drop the scope,
    // and within one frame.
    Inventory().Select(0);
    arena.Frame();
    EXPECT_FALSE(View().scoped()) << "the sidearm has no scope";
}

} // namespace s30::test
