#pragma once
// A small headless arena for the FPS framework's tests: an engine with a physics world and the
// framework's run state, the effect pools, a flat floor, and helpers to place the player and enemies. Every
// sound the framework asks for is recorded.
#include <functional>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/fps/EnemyBodyBuilder.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsPlayerBuilder.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/scene/Effects.h"

namespace s30::test {

struct PlayedSound {
    std::string clip;
    glm::vec3 position;
    float volume;
};

class FpsArena {
public:
    Engine engine;
    PhysicsWorld physics;
    FpsWorld world{engine};
    Effects effects{engine};
    std::vector<PlayedSound> sounds;

    FpsArena() {
        physics.Install(engine);
        engine.Provide<Effects>(&effects);
        engine.AddSubsystem(&effects);
        world.soundPlayer = [this](const char* clip, glm::vec3 at, float volume) {
            sounds.push_back({clip, at, volume});
        };
    }

    ~FpsArena() {
        engine.Shutdown();
        engine.RemoveSubsystem(&effects);
    }
    FpsArena(const FpsArena&) = delete;
    FpsArena& operator=(const FpsArena&) = delete;

    // Loads a scene with a 40 m floor (top at y = 0) and whatever `build` adds.
    void Load(const std::function<void(Scene&)>& build) {
        engine.RegisterScene(0, "Arena", [build](Scene& s) {
            GameObject& floor = s.CreateRoot("Floor");
            floor.transform.localPosition = {0.0f, -0.5f, 0.0f};
            floor.AddComponent<BoxCollider>().size = {40.0f, 1.0f, 40.0f};
            build(s);
        });
        engine.LoadSceneNow(0);
    }

    static FpsPlayerParts Player(Scene& s, glm::vec3 feet) {
        GameObject& body = s.CreateRoot("Player");
        body.transform.localPosition = feet;
        return BuildFpsPlayer(body);
    }

    // Makes the player's input read `pressed` every frame: its fire, zoom, reload and switch inputs.
    static void FeedInput(FpsPlayerParts& player, const FpsInput& pressed) {
        player.input->refill = [&pressed](FpsInput& in) {
            in.fireHeld = pressed.fireHeld;
            in.zoomHeld = pressed.zoomHeld;
            in.reloadPressed = pressed.reloadPressed;
            in.selectNextWeaponPressed = pressed.selectNextWeaponPressed;
            in.selectPreviousWeaponPressed = pressed.selectPreviousWeaponPressed;
        };
    }

    static GameObject& Enemy(GameObject& parent, const char* name, glm::vec3 feet) {
        GameObject& enemy = parent.AddChild(name);
        enemy.transform.localPosition = feet;
        BuildEnemyBody(enemy);
        return enemy;
    }

    void Frame() { engine.Frame(1.0 / 60.0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    // Runs frames until `done` holds, at most `limit`; whether it came to hold.
    bool FramesUntil(int limit, const std::function<bool()>& done) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    int SoundsPlayed(const std::string& clip) const {
        int n = 0;
        for (const auto& s : sounds) {
            n += s.clip == clip ? 1 : 0;
        }
        return n;
    }
};

// The framework's player alone in the arena, its fire, zoom, reload and switch inputs read from
// `pressed`, after one frame (the inventory has drawn its first weapon).
class ArmedPlayerTest : public ::testing::Test {
protected:
    FpsArena arena;
    FpsPlayerParts player;
    FpsInput pressed;

    void SetUp() override {
        arena.Load([this](Scene& s) { player = FpsArena::Player(s, {0, 0, 0}); });
        FpsArena::FeedInput(player, pressed);
        arena.Frame();
    }
    WeaponInventory& Inventory() const { return *player.inventory; }
    Weapon& Drawn() const { return *Inventory().current(); }
};

} // namespace s30::test
