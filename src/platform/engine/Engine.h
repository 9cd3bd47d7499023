#pragma once
// The engine: the clock and time scale, the frame loop, scenes by build index, persistent objects,
// deferred destruction, the scheduler of timed sequences and invocations, random streams and the
// services other kits provide.
//
// One frame, in this order, each step over objects in scene order (persistent objects first):
//  1. advance the clocks (unscaled delta capped at 1/3 s; delta = unscaled delta x time scale);
//  2. input events and SDK events (subsystems' PollEvents);
//  3. the physics step: fixed 1/60 s steps, none while the time scale is 0, with trigger callbacks;
//  4. due repeating invocations;
//  5. Start where due, then Update;
//  6. due timed sequences, in the order they began waiting;
//  7. deferred destroys, then a requested scene load;
//  8. render (then the subsystems' end of frame).
// Invocations run before Update so that a clock tick that writes "0:00" is seen by an Update of the
// same frame. While frames are held (a full-screen ad covers the game) steps 3-6 are skipped and game
// time stands still; unscaled time and the subsystems' event polling go on.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RandomStream.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"

namespace s30 {

class EngineSubsystem;

class Engine {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    static constexpr double kMaxDelta = 1.0 / 3.0;

    using SceneBuilder = std::function<void(Scene&)>;
    // A scene built in stages: a coroutine that waits `co_await NextFrame{}` between them.
    using StagedSceneBuilder = std::function<Sequence(Scene*)>;

    Engine();
    ~Engine();
    // Unloads the current and the persistent scene (every object gets OnDisable and OnDestroy) while
    // the services and subsystems still exist; the destructor does it too if nobody did.
    void Shutdown();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- clock
    double time() const { return gameTime; }
    double unscaledTime() const { return realTime; }
    float deltaTime() const { return frameDelta; }
    float unscaledDeltaTime() const { return frameUnscaledDelta; }
    float timeScale() const { return scale; }
    void SetTimeScale(float value);
    uint64_t frameCount() const { return frames; }
    // Frames held while a full-screen ad is shown.
    void SetFramesHeld(bool held) { framesHeld = held; }
    bool framesHeldNow() const { return framesHeld; }

    // Runs one frame of `unscaledDelta` seconds.
    void Frame(double unscaledDelta);

    // ---- scenes
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    void RegisterScene(int buildIndex, std::string name, StagedSceneBuilder builder);
    bool HasScene(int buildIndex) const;
    // Loads a scene at the end of the current frame (step 7). With staged loads on, a staged scene
    // is built one stage a frame, from the next frame's step 7 on, while the scene being left runs
    // and is drawn (its loading screen); the frame whose step 7 ends the build switches to it. With
    // them off (the default, and headless runs, whose frame counts must not depend on the machine),
    // every stage runs at once, as a plain builder does.
    void LoadScene(int buildIndex);
    // Loads a scene at once, outside any frame (the first scene of a run); all stages run at once.
    void LoadSceneNow(int buildIndex);
    void SetStagedLoads(bool on) { stagedLoads = on; }
    // A staged build under way (its scene is not yet the current one).
    bool sceneBuildInProgress() const { return incoming != nullptr; }
    Scene& scene() const { return *current; }
    int buildIndex() const { return current ? current->buildIndex() : -1; }
    bool sceneLoadPending() const { return pendingScene >= 0; }
    // Objects that survive scene loads (the ad service): a root object moves to the persistent scene.
    void DontDestroyOnLoad(GameObject& root);
    Scene& persistentScene() const { return *persistent; }

    // The first active object with this name: persistent objects, then the current scene.
    GameObject* Find(std::string_view name) const;
    // Every object named so, active or not, in both scenes.
    std::vector<GameObject*> FindAll(std::string_view name) const;
    // Calls `visit` for every object of both scenes in scene order, active or not. It walks every
    // object: for tools and the console, not for a frame's work (the registry below is).
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    // ---- live components by exact type (ComponentRegistry.h), in scene order
    template <class T, class F> void ForEachLive(F&& visit) const {
        static_assert(std::is_final_v<T>, "the registry keeps exact types: a subclass would be missed");
        if (ComponentList* list = componentRegistry.Of(typeid(T))) {
            list->ForEach(componentRegistry.orderEpoch(), [&](Component& c) { visit(static_cast<T&>(c)); });
        }
    }
    // The first live component of this exact type in scene order, or null.
    template <class T> T* FirstLive() const {
        static_assert(std::is_final_v<T>, "the registry keeps exact types: a subclass would be missed");
        ComponentList* list = componentRegistry.Of(typeid(T));
        return list ? static_cast<T*>(list->First(componentRegistry.orderEpoch())) : nullptr;
    }
    template <class T> std::size_t LiveCount() const {
        ComponentList* list = componentRegistry.Of(typeid(T));
        return list ? list->size() : 0;
    }
    // Changes whenever a component of this exact type comes or goes.
    template <class T> std::uint64_t LiveRevision() const {
        ComponentList* list = componentRegistry.Of(typeid(T));
        return list ? list->revision() : 0;
    }
    // Changes whenever objects already placed change their order.
    std::uint64_t OrderEpoch() const { return componentRegistry.orderEpoch(); }
    ComponentRegistry& registry() { return componentRegistry; }
    // A new number for GameObject::WorldMatrixInPass (never 0).
    std::uint64_t NextPlacementPass() const { return ++placementPasses; }

    // ---- objects
    // Destroys an object (and its subtree) at the end of the frame.
    void Destroy(GameObject& object);
    // A copy of a template's subtree under `parent` (or at the scene root); hooks run if it is active.
    GameObject& Instantiate(const GameObject& templateObject, GameObject* parent);

    // Sends OnApplicationPause to every component of every active object.
    void SendApplicationPause(bool paused);

    // ---- quitting
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // ---- scheduler, randomness
    Scheduler& scheduler() { return sequences; }
    void Seed(uint64_t seed);
    uint64_t seed() const { return baseSeed; }
    RandomStream& Random(RandomSystem system) { return streams[std::size_t(system)]; }

    // ---- services and subsystems (owned elsewhere; they must outlive the engine's use of them)
    template <class T> void Provide(T* service) { services[std::type_index(typeid(T))] = service; }
    template <class T> T* Get() const {
        auto it = services.find(std::type_index(typeid(T)));
        return it == services.end() ? nullptr : static_cast<T*>(it->second);
    }
    // A subsystem joins the frame in its slot (FrameSlot.h), after those already in that slot.
    void AddSubsystem(EngineSubsystem* subsystem);
    void RemoveSubsystem(EngineSubsystem* subsystem);

    // Hooks for kits that react to objects (for example colliders leaving the physics world).
    std::function<void(GameObject&)> onObjectDestroyed;

private:
    friend class GameObject;
    void RunUpdates();
    void FlushDestroys();
    void SwitchScene(int buildIndex);
    // A staged build: begun, resumed once a frame, and the switch to its scene once it is done.
    void BeginStagedBuild(int buildIndex);
    void ContinueStagedBuild();
    void CancelStagedBuild();
    void EnterBuiltScene(std::unique_ptr<Scene> built);
    void DestroyNow(GameObject& object);
    void UnloadScene(Scene& s);

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
        StagedSceneBuilder staged;
    };
    std::map<int, SceneEntry> sceneTable;
    // Before the scenes: it outlives their objects.
    mutable ComponentRegistry componentRegistry;
    std::vector<Component*> updateBatch;
    mutable std::uint64_t placementPasses = 0;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> current;
    int pendingScene = -1;
    bool stagedLoads = false;
    std::unique_ptr<Scene> incoming; // the scene a staged build is making
    Sequence::Handle build;          // its builder, between stages

    double gameTime = 0.0;
    double realTime = 0.0;
    double fixedFrameTicks = 0.0;
    double scaledFrameTicks = 0.0;
    double otherRealTime = 0.0;
    double otherGameTime = 0.0;
    float frameDelta = 0.0f;
    float frameUnscaledDelta = 0.0f;
    float scale = 1.0f;
    uint64_t frames = 0;
    double physicsAccumulator = 0.0;
    bool framesHeld = false;
    bool quitRequested = false;

    Scheduler sequences;
    std::vector<GameObject*> destroyQueue;
    std::vector<GameObject*> madePersistentDuringBuild;
    uint64_t baseSeed = 0;
    RandomStream streams[std::size_t(RandomSystem::Count)];
    std::map<std::type_index, void*> services;
    std::vector<EngineSubsystem*> subsystems;
};

} // namespace s30
