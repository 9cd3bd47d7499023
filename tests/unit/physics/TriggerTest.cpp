// Trigger volumes: enter, stay and exit as colliders come, stay, leave, are switched off or
// destroyed; both sides hear the hooks; overlapping volumes each report.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace s30::test {

using Calls = std::vector<std::string>;

// Appends "<object>.<hook>:<other>" for every trigger hook.
class TriggerRecorder : public Component {
public:
    // Keeps a reference, so recorders on several objects append to one list and the order between
    // objects can be checked too.
    explicit TriggerRecorder(Calls& calls) : log(calls) {}
    void OnTriggerEnter(GameObject& other) override { Record("Enter", other); }
    void OnTriggerStay(GameObject& other) override { Record("Stay", other); }
    void OnTriggerExit(GameObject& other) override { Record("Exit", other); }

private:
    void Record(const char* hook, const GameObject& other) {
        log.push_back(gameObject().name() + "." + hook + ":" + other.name());
    }
    Calls& log;
};

// Holds the scene and the shared call log. Tests place objects by writing positions directly, run
// a frame, and compare the exact list of hooks, so order and duplicates count as much as presence.
// Hooks that fire outside a frame, as on SetActive or SetEnabled, are read from the log itself and
// not through StepCalls.
class TriggerTest : public ::testing::Test {
protected:
    PhysicsScene physics;
    Calls calls;
    BoxCollider* zone = nullptr;
    GameObject* visitor = nullptr;

    // A trigger "Zone" 2 m wide at the origin and a kinematic box "Visitor" 4 m to its right.
    void LoadZoneAndVisitor(bool recordVisitor) {
        physics.Load([&](Scene& s) {
            zone = &PhysicsScene::Box(s, "Zone", {-1, -1, -1}, {1, 1, 1});
            zone->isTrigger = true;
            zone->gameObject().AddComponent<TriggerRecorder>(calls);
            BoxCollider& box = PhysicsScene::Box(s, "Visitor", {3.5f, -0.5f, -0.5f}, {4.5f, 0.5f, 0.5f});
            // Kinematic, so that the pair is reported: two static colliders that overlap raise no
            // hooks, as a later test shows.
            box.isKinematic = true;
            visitor = &box.gameObject();
            // The zone always records; the visitor does so on request, which lets simple tests
            // compare shorter lists.
            if (recordVisitor) {
                visitor->AddComponent<TriggerRecorder>(calls);
            }
        });
    }

    // Writes the position only; hooks follow when the next frame runs. The visitor is 1 m wide, so
    // at x = 0.5 it spans 0 to 1 and overlaps the zone (-1 to 1), while at x = 4 it spans 3.5 to
    // 4.5 and is clear of it.
    void MoveVisitorTo(float x) { visitor->transform.localPosition = {x, 0, 0}; }

    // Returns just the hooks of one frame: what was logged earlier, including hooks raised between
    // frames, is dropped first. Read calls before using this if those matter.
    Calls StepCalls() {
        calls.clear();
        physics.Frame();
        return calls;
    }
};

TEST_F(TriggerTest, EntersOnceStaysEachStepAndExitsOnLeaving) {
    LoadZoneAndVisitor(false);
    EXPECT_EQ(StepCalls(), Calls{});
    MoveVisitorTo(0.5f);
    // The step that finds a new pair raises Enter and then Stay; later steps raise Stay alone.
    EXPECT_EQ(StepCalls(), (Calls{"Zone.Enter:Visitor", "Zone.Stay:Visitor"}));
    EXPECT_EQ(StepCalls(), Calls{"Zone.Stay:Visitor"});
    EXPECT_EQ(StepCalls(), Calls{"Zone.Stay:Visitor"});
    MoveVisitorTo(4.0f);
    // The step that finds the pair apart raises Exit without a last Stay.
    EXPECT_EQ(StepCalls(), Calls{"Zone.Exit:Visitor"});
    EXPECT_EQ(StepCalls(), Calls{});
}

TEST_F(TriggerTest, BothSidesHearTheHooksWithTheOtherObject) {
    LoadZoneAndVisitor(true);
    MoveVisitorTo(0.0f);
    // Both sides get Enter before either gets Stay, and the trigger's side goes first each time.
    EXPECT_EQ(StepCalls(),
              (Calls{"Zone.Enter:Visitor", "Visitor.Enter:Zone", "Zone.Stay:Visitor", "Visitor.Stay:Zone"}));
    MoveVisitorTo(4.0f);
    EXPECT_EQ(StepCalls(), (Calls{"Zone.Exit:Visitor", "Visitor.Exit:Zone"}));
}

TEST_F(TriggerTest, ExitsAtOnceWhenTheOtherObjectIsSwitchedOff) {
    LoadZoneAndVisitor(true);
    MoveVisitorTo(0.0f);
    physics.Frame();
    // The frame above has set up the pair and logged its Enter and Stay; clearing here leaves only
    // what SetActive itself raises.
    calls.clear();
    visitor->SetActive(false);
    // The switched-off side hears nothing; the zone hears the exit inside SetActive.
    EXPECT_EQ(calls, Calls{"Zone.Exit:Visitor"});
    // The exit was already delivered, so the next step must not repeat it.
    EXPECT_EQ(StepCalls(), Calls{});
    // Coming back counts as a new arrival although the visitor never moved, so the step starts
    // with Enter again.
    visitor->SetActive(true);
    EXPECT_EQ(StepCalls(),
              (Calls{"Zone.Enter:Visitor", "Visitor.Enter:Zone", "Zone.Stay:Visitor", "Visitor.Stay:Zone"}));
}

TEST_F(TriggerTest, ExitsWhenTheOtherObjectIsDestroyed) {
    LoadZoneAndVisitor(false);
    MoveVisitorTo(0.0f);
    physics.Frame();
    physics.engine.Destroy(*visitor);
    // Destruction happens at the end of the frame, after this frame's step still saw it.
    EXPECT_EQ(StepCalls(), (Calls{"Zone.Stay:Visitor", "Zone.Exit:Visitor"}));
    // The pair is gone with the object, so no second Exit and no Stay may follow.
    EXPECT_EQ(StepCalls(), Calls{});
}

TEST_F(TriggerTest, DisablingTheTriggersColliderExitsAndReenablingEntersAgain) {
    LoadZoneAndVisitor(true);
    MoveVisitorTo(0.0f);
    physics.Frame();
    calls.clear();
    zone->SetEnabled(false);
    // Unlike switching an object off, disabling a collider leaves both objects active, so both
    // hear the exit, and they hear it inside SetEnabled, before another frame.
    EXPECT_EQ(calls, (Calls{"Zone.Exit:Visitor", "Visitor.Exit:Zone"}));
    EXPECT_EQ(StepCalls(), Calls{});
    zone->SetEnabled(true);
    EXPECT_EQ(StepCalls(),
              (Calls{"Zone.Enter:Visitor", "Visitor.Enter:Zone", "Zone.Stay:Visitor", "Visitor.Stay:Zone"}));
}

TEST_F(TriggerTest, OverlappingVolumesEachReport) {
    GameObject* body = nullptr;
    physics.Load([&](Scene& s) {
        for (const char* name : {"Outer", "Inner"}) {
            BoxCollider& zoneBox = PhysicsScene::Box(s, name, {-2, -2, -2}, {2, 2, 2});
            zoneBox.isTrigger = true;
            zoneBox.gameObject().AddComponent<TriggerRecorder>(calls);
        }
        // Starts at x = 5 with radius 0.4, clear of both volumes, which end at x = 2. The mover
        // needs no BoxCollider to be noticed by triggers.
        body = &PhysicsScene::Mover(s, "Player", {5, 0, 0}).gameObject();
        body->tag = "Player";
    });
    body->transform.localPosition = {0, -0.5f, 0};
    physics.Frame();
    // Pairs are handled one after the other: Outer gets its Enter and Stay before Inner gets
    // anything. Player has no recorder, so its side does not appear.
    EXPECT_EQ(calls,
              (Calls{"Outer.Enter:Player", "Outer.Stay:Player", "Inner.Enter:Player", "Inner.Stay:Player"}));
}

TEST_F(TriggerTest, TheOtherObjectsTagIsReachable) {
    std::vector<std::string> tags;
    class TagReader : public Component {
    public:
        explicit TagReader(std::vector<std::string>& out) : seen(out) {}
        void OnTriggerEnter(GameObject& other) override { seen.push_back(other.tag); }
        std::vector<std::string>& seen;
    };
    LoadZoneAndVisitor(false);
    zone->gameObject().AddComponent<TagReader>(tags);
    // Set after loading: the hook receives the live object, so it must see the tag as it stands at
    // the time of entry.
    visitor->tag = "Player";
    MoveVisitorTo(0.0f);
    physics.Frame();
    EXPECT_EQ(tags, std::vector<std::string>{"Player"});
}

TEST_F(TriggerTest, StaticCollidersInsideAStaticVolumeDoNotTrigger) {
    physics.Load([&](Scene& s) {
        BoxCollider& zoneBox = PhysicsScene::Box(s, "Zone", {-1, -1, -1}, {1, 1, 1});
        zoneBox.isTrigger = true;
        zoneBox.gameObject().AddComponent<TriggerRecorder>(calls);
        // The floor spans y from -2 to 0 and so cuts through the zone's lower half. Neither box is
        // kinematic, which is the reason no hook is raised despite the overlap.
        PhysicsScene::Box(s, "Floor", {-5, -2, -5}, {5, 0, 5});
    });
    EXPECT_EQ(StepCalls(), Calls{});
}

// Arms another collider on entry, from inside the hook, as a climb-trigger enabler does.
class Arms : public Component {
public:
    // Must be set before the first entry, since the hook uses it without a null check.
    BoxCollider* target = nullptr;
    void OnTriggerEnter(GameObject&) override { target->SetEnabled(true); }
};

TEST_F(TriggerTest, AColliderArmedFromAHookTriggersFromTheNextStep) {
    BoxCollider* second = nullptr;
    physics.Load([&](Scene& s) {
        // First and Second fill the same space and the visitor is inside both from the start, so
        // the only thing that delays Second's Enter is the moment it is armed.
        BoxCollider& first = PhysicsScene::Box(s, "First", {-1, -1, -1}, {1, 1, 1});
        first.isTrigger = true;
        second = &PhysicsScene::Box(s, "Second", {-1, -1, -1}, {1, 1, 1});
        second->isTrigger = true;
        second->SetEnabled(false);
        second->gameObject().AddComponent<TriggerRecorder>(calls);
        first.gameObject().AddComponent<Arms>().target = second;
        BoxCollider& box = PhysicsScene::Box(s, "Visitor", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
        box.isKinematic = true;
    });
    // First fires in this step and arms Second, which joins the world at once but takes no part in
    // the step already running. First has no recorder, so the log stays empty.
    EXPECT_EQ(StepCalls(), Calls{});
    EXPECT_TRUE(second->inWorld());
    EXPECT_EQ(StepCalls(), (Calls{"Second.Enter:Visitor", "Second.Stay:Visitor"}));
}

TEST_F(TriggerTest, ASceneChangeDropsThePairsWithoutHooks) {
    LoadZoneAndVisitor(true);
    MoveVisitorTo(0.0f);
    physics.Frame();
    physics.engine.RegisterScene(1, "Empty", [](Scene&) {});
    calls.clear();
    physics.engine.LoadSceneNow(1);
    // Loading another scene forgets the overlap silently: no Exit is raised, in contrast to
    // disabling, switching off or destroying one side. The step below checks that no late Exit
    // follows either.
    EXPECT_EQ(calls, Calls{});
    EXPECT_EQ(physics.world.ColliderCount(), 0u);
    EXPECT_EQ(StepCalls(), Calls{});
}

} // namespace s30::test
