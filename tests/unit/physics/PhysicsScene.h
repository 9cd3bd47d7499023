#pragma once
// A small scene for physics tests: an engine with the physics world installed, and helpers that
// lay out boxes and movers before loading the scene.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30::test {

class PhysicsScene {
public:
    PhysicsScene() { world.Install(engine); }

    // Lays out the scene with `build` and loads it (Awake and OnEnable: colliders enter the world).
    void Load(const std::function<void(Scene&)>& build) {
        engine.RegisterScene(0, "Physics", build);
        engine.LoadSceneNow(0);
    }

    void Frame() { engine.Frame(1.0 / 60.0); }

    // A box whose lower corner is `from` and upper corner `to`.
    static BoxCollider& Box(Scene& s, const std::string& name, glm::vec3 from, glm::vec3 to, int layer = 0) {
        GameObject& o = s.CreateRoot(name);
        o.layer = layer;
        o.transform.localPosition = (from + to) * 0.5f;
        BoxCollider& box = o.AddComponent<BoxCollider>();
        box.size = to - from;
        return box;
    }

    // A standing mover 1.8 m tall, radius 0.4, with its feet at `feet`.
    static CharacterMover& Mover(Scene& s, const std::string& name, glm::vec3 feet) {
        GameObject& o = s.CreateRoot(name);
        o.transform.localPosition = feet;
        CharacterMover& mover = o.AddComponent<CharacterMover>();
        mover.SetRadius(0.4f);
        mover.SetHeight(1.8f);
        mover.SetCenter({0.0f, 0.9f, 0.0f});
        return mover;
    }

    Engine engine;
    // After the engine, so it goes first and leaves the engine's services clean.
    PhysicsWorld world;
};

} // namespace s30::test
