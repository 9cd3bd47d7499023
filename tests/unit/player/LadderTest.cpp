// Ladders: the point on the ladder's line at the player's height for leaning, vertical and flat
// ladders, the facing and direction written, other tags ignored, overlapping volumes, and the
// physics step driving it all.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Ladder1.h"
#include "player/playercontroller.h"

namespace s30::test {

namespace {

// Builds ladders from pairs of markers, plus two bodies that differ only in name and tag, and
// checks what a ladder writes into a body's controller. Most tests call the ladder's trigger hooks
// directly, so the numbers depend on positions alone; the last one lets the physics step raise
// them. Load must come first, as it also runs the frame in which each ladder starts. Call it once
// per scene, because it appends to the list of ladders.
class LadderScene {
public:
    Engine engine;
    PhysicsWorld physics;
    GameObject* player = nullptr;
    GameObject* decoy = nullptr;
    std::vector<Ladder1*> ladders;

    // Yaw is in degrees and turns the ladder object alone; the markers are world positions.
    struct Markers {
        glm::vec3 bottom, top;
        float yaw = 0.0f;
    };

    LadderScene() { physics.Install(engine); }

    // Lays out one ladder per entry (its volume 2 m wide around the markers), the player (tag
    // "Player", a kinematic box so triggers see it) and a decoy with a controller but another tag.
    void Load(const std::vector<Markers>& markers) {
        // The markers are captured by value, so the registered builder does not depend on the
        // argument of Load.
        engine.RegisterScene(0, "Ladders", [this, markers](Scene& s) {
            for (std::size_t i = 0; i < markers.size(); ++i) {
                GameObject& o = s.CreateRoot("Ladder" + std::to_string(i + 1));
                o.transform.localPosition = (markers[i].bottom + markers[i].top) * 0.5f;
                o.transform.localEulerAngles.y = markers[i].yaw;
                BoxCollider& volume = o.AddComponent<BoxCollider>();
                volume.isTrigger = true;
                // The height and run of the ladder plus 2 m on each axis, which leaves 1 m beyond
                // the markers: (0, 0, 0) to (0, 4, 2) gives a size of (2, 6, 4).
                volume.size = glm::abs(markers[i].top - markers[i].bottom) + glm::vec3(2.0f);
                Ladder1& ladder = o.AddComponent<Ladder1>();
                // Markers are roots and not children of the ladder, so turning the ladder by its
                // yaw does not move them.
                GameObject& bottom = s.CreateRoot("ladderBottom");
                bottom.transform.localPosition = markers[i].bottom;
                GameObject& top = s.CreateRoot("ladderTop");
                top.transform.localPosition = markers[i].top;
                ladder.ladderBottom = &bottom;
                ladder.ladderTop = &top;
                ladders.push_back(&ladder);
            }
            player = &Body(s, "Player", "Player");
            decoy = &Body(s, "Decoy", "Untagged");
        });
        engine.LoadSceneNow(0);
        // Start fixes each ladder's direction.
        engine.Frame(1.0 / 60.0);
    }

    // Valid for the player and the decoy, to which Body gives a controller; the result is
    // dereferenced unchecked.
    playercontroller& Controller(GameObject* o) const { return *o->GetComponent<playercontroller>(); }
    // Moves without running a frame, so tests that rely on the physics step must call Frame
    // themselves.
    void At(GameObject* o, glm::vec3 position) { o->transform.localPosition = position; }

private:
    static GameObject& Body(Scene& s, const char* name, const char* tag) {
        GameObject& o = s.CreateRoot(name);
        o.tag = tag;
        // Far from the ladders, so the frame inside Load raises no hook for either body.
        o.transform.localPosition = {100.0f, 0.0f, 100.0f};
        BoxCollider& box = o.AddComponent<BoxCollider>();
        box.isKinematic = true;
        box.size = glm::vec3(0.5f);
        o.AddComponent<playercontroller>();
        return o;
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

} // namespace

TEST(LadderTest, ThePointOnTheLineLiesAsFarAlongAsThePlayerIsUp) {
    struct Case {
        const char* what;
        glm::vec3 bottom, top;
        float height;
        glm::vec3 point;
        glm::vec3 direction;
    };
    const glm::vec3 lean = glm::normalize(glm::vec3(0.0f, 4.0f, 2.0f));
    // The point is bottom + (top - bottom) * t, where t is the player's height above the bottom
    // divided by the rise. For height 1 on a rise of 4, t is 0.25 and the point (0, 1, 0.5).
    // Values of t outside 0 to 1 are kept: height 5 gives 1.25 and (0, 5, 2.5). With no rise t
    // cannot be computed and the bottom marker is used, while the direction still runs from bottom
    // to top.
    const Case cases[] = {
        {"leaning, a quarter up", {0, 0, 0}, {0, 4, 2}, 1.0f, {0, 1, 0.5f}, lean},
        {"leaning, at the top", {0, 0, 0}, {0, 4, 2}, 4.0f, {0, 4, 2}, lean},
        {"leaning, past the top: the extended line", {0, 0, 0}, {0, 4, 2}, 5.0f, {0, 5, 2.5f}, lean},
        {"vertical", {3, 0, 3}, {3, 5, 3}, 2.5f, {3, 2.5f, 3}, {0, 1, 0}},
        {"vertical, below the bottom", {3, 0, 3}, {3, 5, 3}, -1.0f, {3, -1, 3}, {0, 1, 0}},
        {"no rise: the bottom marker, no division by zero", {0, 2, 0}, {0, 2, 3}, 2.0f, {0, 2, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        LadderScene scene;
        scene.Load({{c.bottom, c.top}});
        // Placed over the bottom marker, so on a leaning ladder a correct z must come from the
        // height and not from the player's own z.
        scene.At(scene.player, {c.bottom.x, c.height, c.bottom.z});
        scene.ladders[0]->OnTriggerStay(*scene.player);
        const playercontroller& p = scene.Controller(scene.player);
        EXPECT_TRUE(p.climbladder) << c.what;
        ExpectNear(p.ladderposition, c.point, c.what);
        ExpectNear(p.climbdirection, c.direction, c.what);
        ExpectNear(p.ladderforward, {0, 0, -1},
                   std::string(c.what) + ": facing against the ladder's forward");
    }
}

TEST(LadderTest, FacingIsAgainstTheLaddersOwnForwardAxis) {
    LadderScene scene;
    scene.Load({{{0, 0, 0}, {0, 4, 0}, 90.0f}});
    // The player is still at (100, 0, 100): the hook does not check for overlap, and the facing
    // depends on the ladder alone.
    scene.ladders[0]->OnTriggerStay(*scene.player);
    ExpectNear(scene.Controller(scene.player).ladderforward, {-1, 0, 0}, "ladder turned to +x");
}

TEST(LadderTest, CollidersTaggedOtherwiseChangeNothing) {
    LadderScene scene;
    scene.Load({{{0, 0, 0}, {0, 4, 2}}});
    // The decoy does have a controller, so the tag is the only thing that keeps it unchanged.
    scene.ladders[0]->OnTriggerStay(*scene.decoy);
    EXPECT_FALSE(scene.Controller(scene.decoy).climbladder);
    ExpectNear(scene.Controller(scene.decoy).ladderposition, {0, 0, 0}, "decoy untouched");

    scene.ladders[0]->OnTriggerStay(*scene.player);
    // The exit hook checks the tag as well; otherwise a passing object would end the player's
    // climb.
    scene.ladders[0]->OnTriggerExit(*scene.decoy);
    EXPECT_TRUE(scene.Controller(scene.player).climbladder) << "another collider leaving";
    scene.ladders[0]->OnTriggerExit(*scene.player);
    EXPECT_FALSE(scene.Controller(scene.player).climbladder);
}

TEST(LadderTest, OverlappingVolumesEachWriteOnTheirOwnStepsAndEitherExitClears) {
    LadderScene scene;
    scene.Load({{{0, 0, 0}, {0, 4, 2}}, {{0, 0, 0.5f}, {0, 6, 0.5f}}});
    // Both ladders write the same fields of one controller, so the last call wins. At height 2 the
    // leaning ladder is half way up, giving z = 1, and the vertical one gives its constant z =
    // 0.5.
    Ladder1& leaning = *scene.ladders[0];
    Ladder1& vertical = *scene.ladders[1];
    const playercontroller& p = scene.Controller(scene.player);
    scene.At(scene.player, {0, 2, 0});

    leaning.OnTriggerStay(*scene.player);
    ExpectNear(p.ladderposition, {0, 2, 1}, "the leaning ladder's step");
    vertical.OnTriggerStay(*scene.player);
    ExpectNear(p.ladderposition, {0, 2, 0.5f}, "the vertical ladder's step");
    // The controller does not count ladders: one exit clears the flag although the other volume
    // still holds the player, and the next Stay sets it again.
    leaning.OnTriggerExit(*scene.player);
    EXPECT_FALSE(p.climbladder) << "leaving either one clears climbing";
    vertical.OnTriggerStay(*scene.player);
    EXPECT_TRUE(p.climbladder) << "until the other one writes again";
}

TEST(LadderTest, ThePhysicsStepWritesWhileInsideAndClearsOnLeaving) {
    LadderScene scene;
    scene.Load({{{0, 0, 0}, {0, 4, 0}}});
    const playercontroller& p = scene.Controller(scene.player);
    // The volume covers 1 m to each side and y from -1 to 5, so the player is inside it here but
    // off the line in x and z. The expected point has x and z of 0 and takes just the height from
    // the player.
    scene.At(scene.player, {0.3f, 1.5f, 0.2f});
    scene.engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(p.climbladder);
    ExpectNear(p.ladderposition, {0, 1.5f, 0}, "point at the player's height");
    scene.At(scene.player, {0.3f, 3.0f, 0.2f});
    scene.engine.Frame(1.0 / 60.0);
    ExpectNear(p.ladderposition, {0, 3.0f, 0}, "rewritten every step");
    // Out of the volume sideways at the same height, so the Exit raised by this frame is what
    // clears the flag.
    scene.At(scene.player, {10.0f, 3.0f, 0.0f});
    scene.engine.Frame(1.0 / 60.0);
    EXPECT_FALSE(p.climbladder);
}

} // namespace s30::test
