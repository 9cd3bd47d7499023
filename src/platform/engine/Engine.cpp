#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/engine/EngineSubsystem.h"

namespace s30 {

Engine::Engine() : persistent(std::make_unique<Scene>(*this, -1, "Persistent")) {
    persistent->isLoaded = true;
    Seed(0);
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Shutdown() {
    CancelStagedBuild();
    if (current) {
        UnloadScene(*current);
        FlushDestroys();
        current.reset();
    }
    if (persistent->loaded()) {
        UnloadScene(*persistent);
        FlushDestroys();
    }
}

void Engine::SetTimeScale(float value) {
    scale = value < 0.0f ? 0.0f : value;
}

void Engine::Seed(uint64_t value) {
    baseSeed = value;
    for (std::size_t i = 0; i < std::size_t(RandomSystem::Count); ++i) {
        // Distinct, well-mixed seeds per system from one base seed.
        uint64_t z = value + 0x9e3779b97f4a7c15ull * (i + 1);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        streams[i].Seed(z ^ (z >> 31));
    }
}

void Engine::AddSubsystem(EngineSubsystem* subsystem) {
    if (std::find(subsystems.begin(), subsystems.end(), subsystem) != subsystems.end()) {
        return;
    }
    // After every subsystem of its slot and the slots before it.
    auto at = std::upper_bound(subsystems.begin(), subsystems.end(), subsystem->slot(),
                               [](FrameSlot slot, const EngineSubsystem* s) { return slot < s->slot(); });
    subsystems.insert(at, subsystem);
}

void Engine::RemoveSubsystem(EngineSubsystem* subsystem) {
    subsystems.erase(std::remove(subsystems.begin(), subsystems.end(), subsystem), subsystems.end());
}

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    sceneTable[index] = SceneEntry{std::move(name), std::move(builder), {}};
}

void Engine::RegisterScene(int index, std::string name, StagedSceneBuilder builder) {
    sceneTable[index] = SceneEntry{std::move(name), {}, std::move(builder)};
}

bool Engine::HasScene(int index) const {
    return sceneTable.count(index) > 0;
}

void Engine::LoadScene(int index) {
    pendingScene = index;
}

void Engine::LoadSceneNow(int index) {
    CancelStagedBuild();
    SwitchScene(index);
}

void Engine::DontDestroyOnLoad(GameObject& root) {
    if (root.parent() || &root.scene() == persistent.get()) {
        return;
    }
    Scene& from = root.scene();
    const bool awaitingLoad = !from.loaded();
    auto owned = from.TakeRoot(root);
    if (owned) {
        // Made persistent while its scene is being built: it gets its hooks when that scene loads.
        if (awaitingLoad) {
            madePersistentDuringBuild.push_back(&root);
        }
        persistent->AdoptRoot(std::move(owned));
        componentRegistry.OrderChanged();
        std::vector<GameObject*> stack{&root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->ownerScene = persistent.get();
            for (const auto& c : o->children) {
                stack.push_back(c.get());
            }
        }
    }
}

GameObject* Engine::Find(std::string_view name) const {
    if (GameObject* o = persistent->FindActive(name)) {
        return o;
    }
    return current ? current->FindActive(name) : nullptr;
}

std::vector<GameObject*> Engine::FindAll(std::string_view name) const {
    auto all = persistent->FindAll(name);
    if (current) {
        auto more = current->FindAll(name);
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (std::size_t i = 0; i < o.ChildCount(); ++i) {
            walk(*o.Child(i));
        }
    };
    for (const Scene* s : {persistent.get(), current.get()}) {
        if (!s) {
            continue;
        }
        for (std::size_t i = 0; i < s->Roots().size(); ++i) {
            walk(*s->Roots()[i]);
        }
    }
}

void Engine::Destroy(GameObject& object) {
    // Objects of a scene being unloaded go with it.
    if (object.destroyPending || !object.scene().loaded()) {
        return;
    }
    object.destroyPending = true;
    destroyQueue.push_back(&object);
}

GameObject& Engine::Instantiate(const GameObject& templateObject, GameObject* parent) {
    Scene& target = parent ? parent->scene() : *current;
    auto copy = templateObject.CloneTree(&target);
    GameObject& ref = *copy;
    if (parent) {
        copy->parentObject = parent;
        copy->placeAmongSiblings = std::uint32_t(parent->children.size());
        parent->children.push_back(std::move(copy));
    } else {
        target.AdoptRoot(std::move(copy));
    }
    if (target.loaded() && ref.ActiveInHierarchy()) {
        ref.EnterHierarchy();
    }
    return ref;
}

void Engine::SendApplicationPause(bool paused) {
    std::vector<Component*> receivers;
    ForEachObject([&](GameObject& o) {
        if (o.ActiveInHierarchy()) {
            for (const auto& c : o.Components()) {
                receivers.push_back(c.get());
            }
        }
    });
    for (Component* c : receivers) {
        c->OnApplicationPause(paused);
    }
}

void Engine::Frame(double unscaledDelta) {
    // 1. Clocks.
    const double real = std::clamp(unscaledDelta, 0.0, kMaxDelta);
    ++frames;
    const bool holding = framesHeld;
    const double scaled = holding ? 0.0 : real * double(scale);
    frameUnscaledDelta = float(real);
    frameDelta = float(scaled);
    // Frames of exactly 1/60 s (headless runs) are counted, not summed, so game time stays exactly
    // frame count x 1/60 and waits end on a predictable frame.
    if (unscaledDelta == kFixedStep) {
        fixedFrameTicks += 1.0;
        scaledFrameTicks += holding ? 0.0 : double(scale);
    } else {
        otherRealTime += real;
        otherGameTime += scaled;
    }
    realTime = fixedFrameTicks / 60.0 + otherRealTime;
    gameTime = scaledFrameTicks / 60.0 + otherGameTime;
    sequences.SetClock(gameTime, frames, holding ? 0.0f : scale);

    // 2. Input and SDK events.
    for (std::size_t i = 0; i < subsystems.size(); ++i) {
        subsystems[i]->PollEvents(real);
    }

    if (!holding && !framesHeld) {
        // 3. Physics in fixed steps; a paused game takes none. At most a few steps per frame, so a
        // long frame cannot spiral.
        if (scale > 0.0f) {
            physicsAccumulator += scaled;
            int steps = 0;
            while (physicsAccumulator >= kFixedStep - 1e-9 && steps < 8) {
                for (std::size_t i = 0; i < subsystems.size(); ++i) {
                    subsystems[i]->FixedStep(float(kFixedStep));
                }
                physicsAccumulator -= kFixedStep;
                ++steps;
            }
            if (steps == 8) {
                physicsAccumulator = 0.0;
            }
        }
        // 4. Invocations before Update.
        sequences.RunDueInvocations();
        // 5. Start, then Update.
        RunUpdates();
        for (std::size_t i = 0; i < subsystems.size(); ++i) {
            subsystems[i]->LateUpdate(frameDelta, real);
        }
        // 6. Timed sequences.
        sequences.ResumeDueSequences();
    }

    // 7. Destroys, then a scene load.
    FlushDestroys();
    if (pendingScene >= 0) {
        const int next = pendingScene;
        pendingScene = -1;
        const auto entry = sceneTable.find(next);
        if (stagedLoads && entry != sceneTable.end() && entry->second.staged) {
            BeginStagedBuild(next);
        } else {
            CancelStagedBuild();
            SwitchScene(next);
        }
    } else if (incoming) {
        ContinueStagedBuild();
    }

    // 8. Render, then the end of the frame's per-frame state.
    for (std::size_t i = 0; i < subsystems.size(); ++i) {
        subsystems[i]->Render();
    }
    for (std::size_t i = 0; i < subsystems.size(); ++i) {
        subsystems[i]->EndFrame();
    }
}

namespace {

bool InDestroyedSubtree(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (p->destroyed()) {
            return true;
        }
    }
    return false;
}

} // namespace

void Engine::RunUpdates() {
    // Components active when the update phase begins; ones activated during it start next frame.
    // Only types that define Start or Update are in the list; objects queued for destruction are
    // left out with everything below them.
    std::vector<Component*>& active = updateBatch;
    active.clear();
    const bool destroysQueued = !destroyQueue.empty();
    componentRegistry.updating().ForEach(componentRegistry.orderEpoch(), [&](Component& c) {
        if (c.awoken && !(destroysQueued && InDestroyedSubtree(c.gameObject()))) {
            active.push_back(&c);
        }
    });
    for (Component* c : active) {
        if (!c->started && c->gameObject().ActiveInHierarchy()) {
            c->started = true;
            c->Start();
        }
    }
    for (Component* c : active) {
        if (c->started && c->gameObject().ActiveInHierarchy()) {
            c->Update();
        }
    }
}

void Engine::DestroyNow(GameObject& object) {
    if (object.ActiveInHierarchy()) {
        object.active = false;
        object.LeaveHierarchy();
    }
    std::vector<GameObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (const auto& child : subtree[i]->children) {
            subtree.push_back(child.get());
        }
    }
    for (GameObject* o : subtree) {
        for (const auto& c : o->components) {
            // Switched off by a path that skips the hooks (during an unload): no longer live.
            componentRegistry.Disable(*c);
            if (c->awoken) {
                c->OnDestroy();
            }
            sequences.Forget(*c);
        }
        if (onObjectDestroyed) {
            onObjectDestroyed(*o);
        }
    }
    if (GameObject* parent = object.parentObject) {
        auto& siblings = parent->children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
        if (it != siblings.end()) {
            auto owned = std::move(*it);
            const auto from = std::size_t(it - siblings.begin());
            siblings.erase(it);
            GameObject::Renumber(siblings, from);
        }
    } else {
        auto owned = object.scene().TakeRoot(object);
    }
}

void Engine::FlushDestroys() {
    // Destroying can queue more destroys (OnDestroy of a component); repeat until none are left.
    while (!destroyQueue.empty()) {
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        // An object whose ancestor is also queued goes with that ancestor.
        std::vector<GameObject*> tops;
        for (GameObject* o : queue) {
            bool ancestorQueued = false;
            for (GameObject* p = o->parentObject; p; p = p->parentObject) {
                if (p->destroyPending) {
                    ancestorQueued = true;
                    break;
                }
            }
            if (!ancestorQueued) {
                tops.push_back(o);
            }
        }
        for (GameObject* o : tops) {
            DestroyNow(*o);
        }
    }
}

void Engine::UnloadScene(Scene& s) {
    for (std::size_t i = 0; i < subsystems.size(); ++i) {
        subsystems[i]->OnSceneUnloading(s);
    }
    // Roots are destroyed last to first; each gets the full OnDisable / OnDestroy walk. The scene
    // counts as unloaded from the first hook on, so Destroy calls made by those hooks are dropped.
    s.isLoaded = false;
    while (!s.roots.empty()) {
        GameObject& root = *s.roots.back();
        root.destroyPending = true;
        DestroyNow(root);
    }
    s.isLoaded = false;
}

void Engine::SwitchScene(int index) {
    auto entry = sceneTable.find(index);
    if (entry == sceneTable.end()) {
        std::fprintf(stderr, "error: load: no scene with build index %d\n", index);
        return;
    }
    for (std::size_t i = 0; i < subsystems.size(); ++i) {
        subsystems[i]->OnSceneLoadStarted(index);
    }
    if (current) {
        UnloadScene(*current);
        FlushDestroys();
        current.reset();
    }
    current = std::make_unique<Scene>(*this, index, entry->second.name);
    madePersistentDuringBuild.clear();
    if (entry->second.staged) {
        // Every stage at once: the builder is resumed until it ends.
        Sequence::Handle stages = entry->second.staged(current.get()).Release();
        while (stages && !stages.done()) {
            stages.resume();
        }
        if (stages) {
            stages.destroy();
        }
    } else {
        entry->second.builder(*current);
    }
    EnterBuiltScene(std::move(current));
}

void Engine::BeginStagedBuild(int index) {
    CancelStagedBuild();
    incoming = std::make_unique<Scene>(*this, index, sceneTable.at(index).name);
    madePersistentDuringBuild.clear();
    for (std::size_t i = 0; i < subsystems.size(); ++i) {
        subsystems[i]->OnSceneLoadStarted(index);
    }
    // The first stage runs in the next frame: this one shows the loading screen as it is.
    build = sceneTable.at(index).staged(incoming.get()).Release();
}

void Engine::ContinueStagedBuild() {
    if (build && !build.done()) {
        build.resume();
    }
    if (build && !build.done()) {
        return;
    }
    if (build) {
        build.destroy();
        build = {};
    }
    std::unique_ptr<Scene> built = std::move(incoming);
    if (current) {
        UnloadScene(*current);
        FlushDestroys();
        current.reset();
    }
    EnterBuiltScene(std::move(built));
}

void Engine::CancelStagedBuild() {
    if (build) {
        build.destroy();
        build = {};
    }
    // Its objects were never awake: they go without hooks.
    incoming.reset();
    madePersistentDuringBuild.clear();
}

void Engine::EnterBuiltScene(std::unique_ptr<Scene> built) {
    current = std::move(built);
    current->isLoaded = true;
    for (GameObject* o : std::exchange(madePersistentDuringBuild, {})) {
        if (o->active) {
            o->EnterHierarchy();
        }
    }
    for (std::size_t i = 0; i < current->roots.size(); ++i) {
        GameObject& root = *current->roots[i];
        if (root.active) {
            root.EnterHierarchy();
        }
    }
    for (std::size_t i = 0; i < subsystems.size(); ++i) {
        subsystems[i]->OnSceneLoaded(*current);
    }
}

} // namespace s30
