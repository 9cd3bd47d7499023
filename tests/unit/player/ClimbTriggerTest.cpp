// The climb trigger enabler arms its box collider on the first entry of anything, for good, and the
// ledge climb it arms lifts the player onto the ledge only once armed.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/EdgeClimbTriggerActivate.h"
#include "player/LedgeClimb.h"

namespace s30::test {

namespace {

// Builds a scene with two trigger volumes, an enabler around x = 0 and a ledge climb around x = 10
// whose collider starts switched off, then moves a crate or a player through them. Entering the
// first volume enables the second one's collider, and only after that can the climb notice the
// player. Load must run before the pointers are used, and each Move runs one physics step so that
// the triggers react before the test looks.
class ClimbScene {
public:
    Engine engine;
    PhysicsWorld physics;
    BoxCollider* armed = nullptr;
    LedgeClimb* ledge = nullptr;
    GameObject* visitor = nullptr;
    GameObject* player = nullptr;

    ClimbScene() { physics.Install(engine); }

    // The enabler's volume around x = 0, the ledge climb's volume (switched off) around x = 10 with
    // its ledge at (10, 3, 5), a kinematic crate and a player mover, both far away.
    void Load() {
        engine.RegisterScene(0, "Climb", [this](Scene& s) {
            // Built before the enabler, which needs the pointer to this volume's collider.
            GameObject& climb = Volume(s, "LedgeClimbTrigger", {10, 1, 0});
            armed = climb.GetComponent<BoxCollider>();
            armed->SetEnabled(false);
            ledge = &climb.AddComponent<LedgeClimb>();
            GameObject& top = climb.AddChild("ledgeTop");
            // Local to the volume at (10, 1, 0), so the ledge is at (10, 3, 5) in the world.
            top.transform.localPosition = {0, 2, 5};
            ledge->ledgeTop = &top;

            Volume(s, "Enabler", {0, 1, 0}).AddComponent<EdgeClimbTriggerActivate>().triggerToActivate =
                armed;

            visitor = &s.CreateRoot("Crate");
            visitor->transform.localPosition = {0, 1, 50};
            BoxCollider& crate = visitor->AddComponent<BoxCollider>();
            crate.isKinematic = true;

            player = &s.CreateRoot("Player");
            player->tag = "Player";
            player->transform.localPosition = {10, 0, 50};
            player->AddComponent<CharacterMover>();
        });
        engine.LoadSceneNow(0);
    }

    void Step() { engine.Frame(1.0 / 60.0); }
    // An object with a mover is placed through Teleport, any other by writing its position. The
    // step that follows raises the hooks, so a caller can check the result straight away.
    void Move(GameObject* o, glm::vec3 to) {
        if (auto* mover = o->GetComponent<CharacterMover>()) {
            mover->Teleport(to);
        } else {
            o->transform.localPosition = to;
        }
        Step();
    }

private:
    static GameObject& Volume(Scene& s, const char* name, glm::vec3 at) {
        GameObject& o = s.CreateRoot(name);
        o.transform.localPosition = at;
        BoxCollider& box = o.AddComponent<BoxCollider>();
        box.isTrigger = true;
        // At height 1 this covers y from 0 to 2 and reaches 1.5 m to each side in x and z; the
        // crate and player waiting at z = 50 are well outside.
        box.size = {3, 2, 3};
        return o;
    }
};

} // namespace

TEST(ClimbTriggerTest, AnyObjectEnteringArmsTheColliderForGood) {
    ClimbScene scene;
    scene.Load();
    // A step with nothing inside the enabler, to show that it does not arm by itself.
    scene.Step();
    EXPECT_FALSE(scene.armed->enabled());
    scene.Move(scene.visitor, {0, 1, 0});
    EXPECT_TRUE(scene.armed->enabled()) << "armed by an untagged crate";
    scene.Move(scene.visitor, {0, 1, 50});
    EXPECT_TRUE(scene.armed->enabled()) << "leaving disarms nothing";
    // A second entry must leave the collider on, which rules out an enabler that toggles.
    scene.Move(scene.visitor, {0, 1, 0});
    EXPECT_TRUE(scene.armed->enabled());
}

TEST(ClimbTriggerTest, TheLedgeClimbLiftsThePlayerOnlyOnceArmed) {
    ClimbScene scene;
    scene.Load();
    // The player now stands inside the ledge volume, but its collider is off, so neither the count
    // nor the height may change.
    scene.Move(scene.player, {10, 0, 0});
    EXPECT_EQ(scene.ledge->climbs(), 0) << "not armed yet";
    EXPECT_EQ(scene.player->WorldPosition().y, 0.0f);

    scene.Move(scene.player, {10, 0, 50});
    scene.Move(scene.player, {0, 0, 0});
    // Asserted, because the climb below can tell nothing if the collider was not armed.
    ASSERT_TRUE(scene.armed->enabled()) << "the player passed the enabler";
    scene.Move(scene.player, {10, 0, 0});
    EXPECT_EQ(scene.ledge->climbs(), 1);
    // The player ends exactly on the ledge marker, 5 m away in z from where Move had put it,
    // within that single step.
    EXPECT_EQ(scene.player->WorldPosition(), glm::vec3(10, 3, 5));
}

} // namespace s30::test
