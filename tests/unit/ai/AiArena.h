#pragma once
// A small headless arena for the enemy AI's tests: a 40 x 40 m floor (top at y = 0) with a 3 m wall
// along z = 0 from x = -20 to x = 10 (the way round is at its east end), a closed room round
// (-15, -14) that nothing can walk or see into, and a platform 3 m up round (-15, 16) reached only by
// the ladder at its south edge. The same level data gives the box colliders and the
// navigation mesh (baked once per test program), so the two always agree. The physics world, the
// FPS run state and the mesh are the engine's services; every enemy shot is counted.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/fps/AiEnemyBuilder.h"
#include "platform/fps/EnemyBrain.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayerBuilder.h"
#include "platform/fps/FpsSounds.h"
#include "platform/fps/FpsWorld.h"
#include "platform/level/LevelData.h"
#include "platform/level/NavMesh.h"
#include "platform/level/NavMeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30::test {

// The skill of the first mission's soldiers and of the last's.
inline constexpr float kEasiest = 0.0f;
inline constexpr float kHardest = 1.0f;

inline Solid ArenaBox(glm::vec3 centre, glm::vec3 size) {
    Solid solid;
    solid.name = "Box";
    solid.position = centre;
    solid.size = size;
    return solid;
}

inline const LevelData& ArenaLevel() {
    static const LevelData level = [] {
        LevelData l;
        l.geometry = {ArenaBox({0, -0.5f, 0}, {40, 1, 40}),     ArenaBox({-5, 1.5f, 0}, {30, 3, 0.4f}),
                      ArenaBox({-15, 1.5f, -12}, {4, 3, 0.3f}), ArenaBox({-15, 1.5f, -16}, {4, 3, 0.3f}),
                      ArenaBox({-13, 1.5f, -14}, {0.3f, 3, 4}), ArenaBox({-17, 1.5f, -14}, {0.3f, 3, 4}),
                      ArenaBox({-15, 2.9f, 16}, {4, 0.2f, 4})};
        Ladder ladder;
        ladder.name = "Ladder";
        ladder.bottom = {-15, 0, 13.7f};
        ladder.top = {-15, 3, 13.7f};
        l.ladders = {ladder};
        return l;
    }();
    return level;
}

inline const NavMeshTiles& ArenaTiles() {
    static const NavMeshTiles tiles = BuildNavMesh(ArenaLevel(), NavMeshSettings{}).Value();
    return tiles;
}

class AiArena {
public:
    Engine engine;
    PhysicsWorld physics;
    FpsWorld world{engine};
    std::unique_ptr<NavMesh> navMesh;
    int enemyShots = 0;
    GameObject* group = nullptr;

    explicit AiArena(bool withNavMesh = true) {
        physics.Install(engine);
        if (withNavMesh) {
            navMesh = std::make_unique<NavMesh>(std::move(NavMesh::FromTiles(ArenaTiles(), "arena").Value()));
            engine.Provide<NavMesh>(navMesh.get());
        }
        world.soundPlayer = [this](const char* clip, glm::vec3, float) {
            enemyShots += std::string(clip) == fps_sounds::kEnemyShot ? 1 : 0;
        };
    }

    // Loads a scene with the arena's solids, an empty enemy group "Group1" (the current group) and
    // whatever `build` adds.
    void Load(const std::function<void(Scene&)>& build) {
        engine.RegisterScene(0, "Arena", [this, build](Scene& s) {
            GameObject& level = s.CreateRoot("Level");
            for (const Solid& solid : ArenaLevel().geometry) {
                GameObject& o = level.AddChild(solid.name);
                o.transform.localPosition = solid.position;
                o.AddComponent<BoxCollider>().size = solid.size;
            }
            group = &s.CreateRoot("Group1");
            build(s);
        });
        engine.LoadSceneNow(0);
        world.currentEnemyGroup = group;
    }

    static FpsPlayerParts Player(Scene& s, glm::vec3 feet, float yaw = 0.0f) {
        GameObject& body = s.CreateRoot("Player");
        body.transform.localPosition = feet;
        FpsPlayerParts parts = BuildFpsPlayer(body);
        parts.look->baseOrientation = {0.0f, yaw, 0.0f};
        return parts;
    }

    // An enemy of Group1 placed on the first of its waypoints, facing along `yaw`.
    EnemyBrain& Enemy(Scene& s, const std::vector<glm::vec3>& waypoints, float yaw = 0.0f,
                      float skillLevel = kEasiest) {
        const std::string name = "Enemy" + std::to_string(group->ChildCount() + 1);
        GameObject& route = s.CreateRoot(name + "Route");
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            route.AddChild("Point" + std::to_string(i)).transform.localPosition = waypoints[i];
        }
        GameObject& enemy = group->AddChild(name);
        enemy.transform.localPosition = waypoints.front();
        enemy.transform.localEulerAngles.y = yaw;
        EnemyBrain& brain = BuildAiEnemy(enemy, EnemySkill{skillLevel});
        brain.waypointGroup = &route;
        return brain;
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
};

inline float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

} // namespace s30::test
