// The registry's live lists: in scene order through every way objects come, go and move, and safe
// to change while they are walked.
#include <gtest/gtest.h>

#include <random>

#include "RecordingComponent.h"
#include "platform/engine/Engine.h"

namespace s30::test {

namespace {

// A component with no frame hooks, of an exact type the registry lists.
class Marker final : public CloneableComponent<Marker> {
public:
    int id = 0;
};

// Live markers as a walk of the trees meets them: the order the registry must keep.
std::vector<const Marker*> WalkedMarkers(const Engine& engine) {
    // Built without the registry's lists, from the object tree and the components' own state
    // alone, so that a fault in those lists cannot hide in the comparison.
    std::vector<const Marker*> out;
    engine.ForEachObject([&](GameObject& o) {
        // An object is left out if it or an object above it is switched off; its own switch alone
        // would not tell.
        if (!o.ActiveInHierarchy()) {
            return;
        }
        for (const auto& c : o.Components()) {
            // A marker still waiting for its Awake is not live yet, so it must not count here
            // either.
            if (const auto* m = dynamic_cast<const Marker*>(c.get()); m && m->awoken) {
                out.push_back(m);
            }
        }
    });
    return out;
}

// Numbered object names (g++ 12 warns falsely on a literal plus std::to_string).
std::string Numbered(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

// Collects addresses rather than ids, so a comparison with WalkedMarkers checks identity, order
// and duplicates at once, even where markers share the default id.
std::vector<const Marker*> LiveMarkers(const Engine& engine) {
    std::vector<const Marker*> out;
    engine.ForEachLive<Marker>([&](const Marker& m) { out.push_back(&m); });
    return out;
}

class ComponentRegistryTest : public ::testing::Test {
protected:
    using Calls = std::vector<std::string>;
    Calls calls; // declared first: the engine records into it while it is destroyed
    Engine engine;

    // Awake and OnEnable have run when this returns, but Start has not, since no frame has passed.
    // The engine keeps the builder and runs it again if scene 0 is loaded again, so whatever it
    // captures by reference has to be alive then.
    void Load(std::function<void(Scene&)> build) {
        engine.RegisterScene(0, "A", std::move(build));
        engine.LoadSceneNow(0);
    }
    void Frame() { engine.Frame(1.0 / 60.0); }
    // A scene of `count` roots, each with a marker numbered by its place.
    std::vector<GameObject*> LoadMarked(int count) {
        std::vector<GameObject*> objects;
        // The builder fills a local of this call, which works because Load runs it before
        // LoadMarked returns.
        Load([&](Scene& s) {
            for (int i = 0; i < count; ++i) {
                GameObject& o = s.CreateRoot(Numbered("O", i));
                o.AddComponent<Marker>().id = i;
                objects.push_back(&o);
            }
        });
        return objects;
    }
};

} // namespace

TEST_F(ComponentRegistryTest, AChildAddedLaterToAnEarlierObjectUpdatesInSceneOrder) {
    GameObject* first = nullptr;
    Load([&](Scene& s) {
        first = &s.CreateRoot("First");
        first->AddComponent<RecordingComponent>(calls);
        s.CreateRoot("Second").AddComponent<RecordingComponent>(calls);
    });
    // Uses up the Start calls of First and Second, so that Child's is the only one left for the
    // frame under test.
    Frame();
    GameObject& child = first->AddChild("Child");
    child.AddComponent<RecordingComponent>(calls);
    first->AddComponent<Marker>(); // no frame hooks: never in the update list
    calls.clear();
    Frame();
    // Child was added last but sits under First, so it updates before Second: the order follows
    // the tree, not the time of adding. Its Start still comes ahead of all the updates.
    EXPECT_EQ(calls, (Calls{"Child.Start", "First.Update", "Child.Update", "Second.Update"}));
}

TEST_F(ComponentRegistryTest, OnlyTypesWithFrameHooksAreInTheUpdateList) {
    Load([&](Scene& s) {
        GameObject& o = s.CreateRoot("O");
        o.AddComponent<Marker>();
        o.AddComponent<RecordingComponent>(calls);
        o.AddComponent<Marker>();
    });
    // Of the three components on the object only the recording one overrides Update. Both markers
    // are missing here yet still count as live below.
    EXPECT_EQ(engine.registry().updating().size(), 1u);
    EXPECT_EQ(engine.LiveCount<Marker>(), 2u);
}

TEST_F(ComponentRegistryTest, SwitchedOffAndDestroyedComponentsLeaveAndComeBackInPlace) {
    const std::vector<GameObject*> objects = LoadMarked(4);
    const auto ids = [&] {
        std::vector<int> out;
        engine.ForEachLive<Marker>([&](const Marker& m) { out.push_back(m.id); });
        return out;
    };
    objects[1]->SetActive(false);
    EXPECT_EQ(ids(), (std::vector<int>{0, 2, 3}));
    // Marker 1 has to return between 0 and 2; a list that appended it on its return would give 0,
    // 2, 3, 1.
    objects[1]->SetActive(true);
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 3}));
    engine.Destroy(*objects[2]);
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 3})) << "destroyed at the end of the frame";
    Frame();
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(engine.FirstLive<Marker>()->id, 0);
}

TEST_F(ComponentRegistryTest, AWalkSkipsWhatGoesDuringItAndMeetsWhatComesOnlyInTheNext) {
    const std::vector<GameObject*> objects = LoadMarked(3);
    std::vector<int> seen;
    // The callback changes the list under the walk's feet at marker 0. Object 2 goes off before it
    // is reached and is skipped. Child 5 belongs right after 0 and root 9 at the end, both still
    // ahead of the walk, yet neither is met.
    engine.ForEachLive<Marker>([&](Marker& m) {
        seen.push_back(m.id);
        if (m.id == 0) {
            objects[2]->SetActive(false);
            GameObject& added = engine.scene().CreateRoot("Added");
            added.AddComponent<Marker>().id = 9;
            // Switching the new root off and on again activates it, which runs its marker's Awake
            // if that has not happened yet.
            added.SetActive(false);
            added.SetActive(true);
            objects[0]->AddChild("Child").AddComponent<Marker>().id = 5;
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    seen.clear();
    engine.ForEachLive<Marker>([&](Marker& m) { seen.push_back(m.id); });
    // The next walk finds the child 5 directly after its parent 0, then 1, then the new root 9.
    // Object 2 is still off, which leaves four live markers.
    EXPECT_EQ(seen, (std::vector<int>{0, 5, 1, 9}));
    EXPECT_EQ(engine.LiveCount<Marker>(), 4u);
}

TEST_F(ComponentRegistryTest, PersistentObjectsComeFirstAndAReparentedObjectTakesItsNewPlace) {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Load([&](Scene& s) {
        a = &s.CreateRoot("A");
        a->AddComponent<Marker>().id = 1;
        b = &s.CreateRoot("B");
        b->AddComponent<Marker>().id = 2;
    });
    // B was created after A, but a persistent object is ordered ahead of the scene's own roots, so
    // its marker 2 becomes the first.
    engine.DontDestroyOnLoad(*b);
    EXPECT_EQ(engine.FirstLive<Marker>()->id, 2);
    GameObject& c = engine.scene().CreateRoot("C");
    c.AddComponent<Marker>().id = 3;
    c.SetActive(false);
    c.SetActive(true);
    const auto ids = [&] {
        std::vector<int> out;
        engine.ForEachLive<Marker>([&](const Marker& m) { out.push_back(m.id); });
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{2, 1, 3}));
    c.SetParent(nullptr);
    // A stops being a root and is now met after its new parent C, which turns 1, 3 into 3, 1
    // behind the persistent 2.
    a->SetParent(&c);
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1}));
    // Loading the scene again removes C with A below it and runs the builder once more. The list
    // is then the persistent 2 followed by a new 1 and a new 2, and the pointers a and b now name
    // the new objects.
    engine.LoadSceneNow(0);
    EXPECT_EQ(ids(), (std::vector<int>{2, 1, 2}))
        << "the scene is made again; the persistent object stays first";
}

TEST_F(ComponentRegistryTest, ClonesAreListedAsTheirOwnComponents) {
    GameObject* source = nullptr;
    Load([&](Scene& s) {
        source = &s.CreateRoot("Source");
        source->AddComponent<Marker>().id = 1;
        source->AddChild("Inner").AddComponent<Marker>().id = 2;
    });
    // The copy takes the child along: two markers in the source and two in the copy make four.
    // Switching the copy off later removes just its own two.
    GameObject& copy = engine.Instantiate(*source, nullptr);
    EXPECT_EQ(engine.LiveCount<Marker>(), 4u);
    EXPECT_EQ(LiveMarkers(engine), WalkedMarkers(engine));
    copy.SetActive(false);
    EXPECT_EQ(engine.LiveCount<Marker>(), 2u);
    EXPECT_EQ(LiveMarkers(engine), WalkedMarkers(engine));
}

// Random comings, goings and moves: the live list always matches a walk of the trees.
TEST_F(ComponentRegistryTest, RandomChangesKeepTheListInSceneOrder) {
    Load([](Scene& s) { s.CreateRoot("Root").AddComponent<Marker>(); });
    // The fixed seed makes a failing step come up again when the same build is rerun.
    std::mt19937 random(17);
    std::vector<GameObject*> objects{engine.scene().Roots().front().get()};
    // Needs a filled list, as the remainder by zero is undefined; the end of each step sees to
    // that.
    const auto pick = [&] { return objects[random() % objects.size()]; };
    for (int step = 0; step < 600; ++step) {
        switch (random() % 7) {
        case 0:
        case 1: {
            GameObject& child = pick()->AddChild(Numbered("N", step));
            // About a third of the new children get no marker, so the order also has to hold
            // across objects that contribute nothing to the list.
            if (random() % 3 != 0) {
                child.AddComponent<Marker>();
            }
            objects.push_back(&child);
            break;
        }
        case 2:
            objects.push_back(&engine.scene().CreateRoot(Numbered("R", step)));
            objects.back()->AddComponent<Marker>();
            break;
        case 3: {
            GameObject* o = pick();
            o->SetActive(!o->activeSelf());
            break;
        }
        case 4: {
            GameObject* o = pick();
            // One move in four makes the object a root. Otherwise the parent is drawn freely and
            // may turn out to be the object itself or one of its descendants.
            GameObject* to = random() % 4 == 0 ? nullptr : pick();
            o->SetParent(to);
            break;
        }
        case 5:
            if (objects.size() > 4) {
                engine.Destroy(*pick());
                // Destruction waits for the end of the frame, and it takes the whole subtree
                // along. The old pointers may dangle after this, so the list is collected afresh
                // from the engine.
                Frame();
                objects.clear();
                engine.ForEachObject([&](GameObject& o) { objects.push_back(&o); });
            }
            break;
        case 6:
            objects.push_back(&engine.Instantiate(*pick(), random() % 2 ? pick() : nullptr));
            // Instantiate returns only the top of the copy. The objects below it are picked up
            // here, skipping those already held, so that later steps can change them too.
            engine.ForEachObject([&](GameObject& o) {
                if (std::find(objects.begin(), objects.end(), &o) == objects.end()) {
                    objects.push_back(&o);
                }
            });
            break;
        }
        ASSERT_EQ(LiveMarkers(engine), WalkedMarkers(engine)) << "after step " << step;
        // The destroyed object may have held all the others beneath it, and pick cannot draw from
        // an empty list.
        if (objects.empty()) {
            objects.push_back(&engine.scene().CreateRoot("Again"));
        }
    }
}

} // namespace s30::test
