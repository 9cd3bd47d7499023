// Hook order of scene objects: scene load, later first activation, Start timing, switch-off,
// destruction and scene changes.
#include <gtest/gtest.h>

#include "RecordingComponent.h"
#include "platform/engine/Engine.h"

namespace s30::test {

using Calls = std::vector<std::string>;

// Most checks compare the whole call list, so an extra, missing or misplaced hook fails as surely
// as a wrong one. Tests clear the list to leave out the hooks of their own setup.
class LifecycleTest : public ::testing::Test {
protected:
    Calls calls; // declared first: the engine records into it while it is destroyed
    Engine engine;

    // Hands the same object back, so it can wrap a CreateRoot or AddChild call in place.
    GameObject& Recorded(GameObject& o) {
        o.AddComponent<RecordingComponent>(calls);
        return o;
    }
    void Frame() { engine.Frame(1.0 / 60.0); }
};

TEST_F(LifecycleTest, SceneLoadGivesAwakeThenEnableObjectByObjectThenStartInTheFirstFrame) {
    engine.RegisterScene(0, "A", [this](Scene& s) {
        GameObject& a = Recorded(s.CreateRoot("A"));
        Recorded(a.AddChild("A1"));
        GameObject& off = Recorded(s.CreateRoot("Off"));
        // The component was added while the object was still on, yet no hook of Off is recorded:
        // adding a component inside a builder does not run its Awake. Switching off here is early
        // enough to hold back all of them.
        off.SetActive(false);
        Recorded(s.CreateRoot("B"));
    });
    engine.LoadSceneNow(0);
    EXPECT_EQ(calls, (Calls{"A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable", "B.Awake", "B.OnEnable"}));
    calls.clear();
    Frame();
    // All the Start calls come before the first Update, so an Update may rely on what any of these
    // objects set up in Start.
    EXPECT_EQ(calls, (Calls{"A.Start", "A1.Start", "B.Start", "A.Update", "A1.Update", "B.Update"}));
}

TEST_F(LifecycleTest, LaterFirstActivationRunsAwakeOnceAndEnableEachTime) {
    GameObject* off = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        off = &Recorded(s.CreateRoot("Off"));
        off->SetActive(false);
    });
    engine.LoadSceneNow(0);
    EXPECT_TRUE(calls.empty());
    off->SetActive(true);
    off->SetActive(false);
    off->SetActive(true);
    // Awake runs once, just ahead of the first OnEnable. The second switch-on gives OnEnable
    // alone.
    EXPECT_EQ(calls, (Calls{"Off.Awake", "Off.OnEnable", "Off.OnDisable", "Off.OnEnable"}));
}

// A component that switches another object on from its Update.
class Activator : public Component {
public:
    GameObject* target = nullptr;
    void Update() override {
        if (target) {
            target->SetActive(true);
            // Cleared so that the switch-on happens in one frame only.
            target = nullptr;
        }
    }
};

TEST_F(LifecycleTest, StartRunsInTheSameFrameWhenActivatedBeforeTheUpdatePhaseElseInTheNext) {
    GameObject* early = nullptr;
    GameObject* late = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        // Created first so that its Update runs before Early's, which places Late's Awake and
        // OnEnable ahead of Early.Update in the expected list.
        s.CreateRoot("Switch").AddComponent<Activator>();
        early = &Recorded(s.CreateRoot("Early"));
        late = &Recorded(s.CreateRoot("Late"));
        early->SetActive(false);
        late->SetActive(false);
    });
    engine.LoadSceneNow(0);
    early->SetActive(true); // between frames: before the next update phase
    engine.Find("Switch")->GetComponent<Activator>()->target = late;
    calls.clear();
    Frame();
    // Late is switched on when this frame's Start calls are already done, so it gets neither Start
    // nor Update until the next frame. Early was on before the frame began and gets both now.
    EXPECT_EQ(calls, (Calls{"Early.Start", "Late.Awake", "Late.OnEnable", "Early.Update"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"Late.Start", "Early.Update", "Late.Update"}));
}

TEST_F(LifecycleTest, SwitchingAParentOffDisablesTheSubtreeAndBackOnEnablesIt) {
    GameObject* parent = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        parent = &Recorded(s.CreateRoot("P"));
        Recorded(parent->AddChild("C"));
        GameObject& offChild = Recorded(parent->AddChild("OffChild"));
        // Off by its own switch, so the parent going off and on again changes nothing for it and
        // it records no hook.
        offChild.SetActive(false);
    });
    engine.LoadSceneNow(0);
    calls.clear();
    parent->SetActive(false);
    // The child keeps its own switch on while the parent holds it inactive. That is how the
    // parent's return knows to enable C but not OffChild.
    EXPECT_FALSE(parent->Child(0)->ActiveInHierarchy());
    EXPECT_TRUE(parent->Child(0)->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    class Destroyer : public Component {
    public:
        GameObject* victim = nullptr;
        void Update() override {
            if (victim) {
                engine().Destroy(*victim);
                // Asks once and lets go of the pointer, which would dangle after the end of this
                // frame.
                victim = nullptr;
            }
        }
    };
    GameObject* victim = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        s.CreateRoot("D").AddComponent<Destroyer>();
        victim = &Recorded(s.CreateRoot("V"));
        Recorded(victim->AddChild("VChild"));
    });
    engine.LoadSceneNow(0);
    Frame();
    // Set after a first frame, so that the Start calls are over and the list below holds only
    // updates and the destruction. There, OnDisable runs through the whole subtree before the
    // first OnDestroy.
    engine.Find("D")->GetComponent<Destroyer>()->victim = victim;
    calls.clear();
    Frame();
    // The victim still updates in the frame it was destroyed in; the destroy follows at the end.
    EXPECT_EQ(calls, (Calls{"V.Update", "VChild.Update", "V.OnDisable", "VChild.OnDisable", "V.OnDestroy",
                            "VChild.OnDestroy"}));
    EXPECT_EQ(engine.Find("V"), nullptr);
}

TEST_F(LifecycleTest, SceneChangeHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    engine.RegisterScene(0, "A", [&](Scene& s) {
        GameObject& keep = Recorded(s.CreateRoot("Keep"));
        engine.DontDestroyOnLoad(keep);
        Recorded(s.CreateRoot("Old"));
    });
    engine.RegisterScene(1, "B", [&](Scene& s) { Recorded(s.CreateRoot("New")); });
    engine.LoadSceneNow(0);
    Frame();
    calls.clear();
    // Only a request: the index stays 0 until the frame ends. Keep and Old still update in that
    // frame, then Old is torn down before New is built. New's Start is not in the list, as it
    // waits for the next frame.
    engine.LoadScene(1);
    EXPECT_EQ(engine.buildIndex(), 0);
    Frame();
    EXPECT_EQ(engine.buildIndex(), 1);
    EXPECT_EQ(calls, (Calls{"Keep.Update", "Old.Update", "Old.OnDisable", "Old.OnDestroy", "New.Awake",
                            "New.OnEnable"}));
    EXPECT_NE(engine.Find("Keep"), nullptr);
    EXPECT_EQ(engine.Find("Old"), nullptr);
}

TEST_F(LifecycleTest, FindByNameSkipsInactiveObjects) {
    engine.RegisterScene(0, "A", [&](Scene& s) {
        GameObject& parent = s.CreateRoot("Parent");
        parent.AddChild("Hidden");
        parent.SetActive(false);
        s.CreateRoot("Shown");
    });
    engine.LoadSceneNow(0);
    // Hidden's own switch is on, but its parent is off, and that is enough for Find to pass it
    // over. FindAll still returns it.
    EXPECT_EQ(engine.Find("Hidden"), nullptr);
    EXPECT_NE(engine.Find("Shown"), nullptr);
    EXPECT_EQ(engine.FindAll("Hidden").size(), 1u);
}

TEST_F(LifecycleTest, MessagesReachHandlersOfTheObjectAndUpwards) {
    static std::vector<std::string> got;
    // The list is static and would otherwise carry entries over when the test is repeated in one
    // process.
    got.clear();
    class Receiver : public Component {
    public:
        explicit Receiver(std::vector<std::string>& g) : out(g) {}
        void Awake() override {
            // The handler is registered in Awake, so an object that has not been activated yet
            // would not answer.
            OnMessage("Damage",
                      [this](float v) { out.push_back(gameObject().name() + ":" + std::to_string(int(v))); });
        }
        std::vector<std::string>& out;
    };
    GameObject* child = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        GameObject& root = s.CreateRoot("Root");
        root.AddComponent<Receiver>(got);
        child = &root.AddChild("Child");
        child->AddComponent<Receiver>(got);
    });
    engine.LoadSceneNow(0);
    child->SendMessage("Damage", 30);
    // The upward message starts at the child itself and then reaches the root, giving Child:5
    // before Root:5. The plain one before it stayed with the child, and a name without a handler
    // is passed over quietly.
    child->SendMessageUpwards("Damage", 5);
    child->SendMessage("Nobody", 1);
    EXPECT_EQ(got, (std::vector<std::string>{"Child:30", "Child:5", "Root:5"}));
}

TEST_F(LifecycleTest, InstantiatedCopiesGetTheirOwnHooks) {
    class Tagged : public CloneableComponent<Tagged> {
    public:
        int value = 0;
    };
    GameObject* templ = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        templ = &s.CreateRoot("Template");
        templ->AddComponent<Tagged>().value = 7;
        templ->AddChild("Part");
        templ->SetActive(false);
    });
    engine.LoadSceneNow(0);
    GameObject& copy = engine.Instantiate(*templ, nullptr);
    // The template is off, and the copy is switched on here so that its component gets its own
    // Awake. The template must stay off, and the value 7 must have come across with the copy.
    copy.SetActive(true);
    ASSERT_NE(copy.GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Tagged>()->value, 7);
    EXPECT_TRUE(copy.GetComponent<Tagged>()->awoken);
    EXPECT_NE(copy.FindDescendant("Part"), nullptr);
    EXPECT_FALSE(templ->activeSelf());
}

} // namespace s30::test
