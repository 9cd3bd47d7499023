// The enemy AI under the heaviest mission: the real mission level (its solids as one collider, the
// baked navigation mesh), mission 30's fifteen enemies placed on their first waypoints and all
// hunting a player who walks a loop round the spawn and fires twice a second. The player is in god
// mode so the run lasts. Every frame is timed on its own, and within it the time the enemies spend
// deciding (their brains' updates: sight, routes, firing positions) apart from carrying the
// decisions out (the bodies walking on their character movers, the physics step). The program prints
// the median and 99th percentile of both per frame, how many enemies were engaged on average, and
// the peak resident memory of the process.
//
//   ai_bench [--frames N]      (default 3600: one minute of play)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "campaign/MissionNumber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/EnemyBodyBuilder.h"
#include "platform/fps/EnemyBrain.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsPlayerBuilder.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/MissionNavMesh.h"
#include "platform/fps/PlayerGunfire.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/SolidTriangles.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"

using namespace s30;

namespace {

// The last mission: the largest group and the sharpest enemies.
constexpr MissionNumber kMission = MissionNumber::Last();
constexpr double kFrame = 1.0 / 60.0;
// The player's loop round the spawn: radius in metres and seconds per lap.
constexpr float kLoopRadius = 6.0f;
constexpr float kLapSeconds = 20.0f;
constexpr int kFramesBetweenShots = 30;

using Clock = std::chrono::steady_clock;

// An enemy brain that adds the time of each of its updates to a frame's total.
class TimedBrain : public EnemyBrain {
public:
    explicit TimedBrain(double& total) : sum(total) {}
    // Runs every frame, as EnemyBrain's does, timed.
    void Update() override {
        const auto start = Clock::now();
        EnemyBrain::Update();
        sum += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

private:
    double& sum;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Percentile99(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(0.99 * double(values.size())));
    return values[std::min(values.size(), std::max<std::size_t>(rank, 1)) - 1];
}

std::string PeakMemory() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            const auto first = line.find_first_not_of(" \t", 6);
            return first == std::string::npos ? line : line.substr(first);
        }
    }
    return "unknown";
}

void BuildLevel(Scene& scene, const LevelData& level) {
    const TriangleMesh triangles = SolidTriangles(level);
    std::vector<glm::vec3> positions;
    for (int i = 0; i < triangles.VertexCount(); ++i) {
        const auto v = std::size_t(i) * 3;
        positions.emplace_back(triangles.vertices[v], triangles.vertices[v + 1], triangles.vertices[v + 2]);
    }
    std::vector<uint32_t> indices(triangles.indices.begin(), triangles.indices.end());
    scene.CreateRoot("Level").AddComponent<MeshCollider>().SetMesh(std::move(positions), std::move(indices));
}

} // namespace

int main(int argc, char** argv) {
    int frames = 3600;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0) {
            frames = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    auto level = LoadLevel(S30_LEVEL_JSON_PATH);
    if (!level) {
        std::fprintf(stderr, "ai_bench: %s\n", level.Error().c_str());
        return 2;
    }
    const LevelData& data = level.Value();

    Engine engine;
    PhysicsWorld physics;
    physics.Install(engine);
    FpsWorld world(engine);
    world.godMode = true;
    if (!LoadMissionNavMesh(engine, S30_LEVEL_NAV_PATH)) {
        return 2;
    }

    const glm::vec3 spawn = data.spawns[kMission.index()].position;
    FpsPlayerParts player;
    std::vector<EnemyBrain*> brains;
    double deciding = 0.0; // milliseconds the brains spent in the current frame
    GameObject* group = nullptr;
    engine.RegisterScene(2, "Mission", [&](Scene& s) {
        BuildLevel(s, data);
        GameObject& body = s.CreateRoot("Player");
        body.transform.localPosition = spawn;
        player = BuildFpsPlayer(body);
        player.look->baseOrientation = data.spawns[kMission.index()].eulerAngles;
        GameObject& routes = s.CreateRoot("Waypoints");
        group = &s.CreateRoot("Group30");
        for (const EnemySpawn& e : data.groups[kMission.index()].enemies) {
            GameObject& route = routes.AddChild(e.name);
            for (std::size_t w = 0; w < e.waypoints.size(); ++w) {
                route.AddChild("Point" + std::to_string(w)).transform.localPosition = e.waypoints[w];
            }
            GameObject& enemy = group->AddChild(e.name);
            enemy.transform.localPosition = e.waypoints.front();
            // Added before the body, as BuildAiEnemy does, so it is the enemy's EnemyAi.
            auto& brain = enemy.AddComponent<TimedBrain>(deciding);
            brain.skill = kMission.row().skill;
            brain.waypointGroup = &route;
            BuildEnemyBody(enemy);
            brains.push_back(&brain);
        }
    });
    engine.LoadSceneNow(2);
    world.currentEnemyGroup = group;
    for (EnemyBrain* brain : brains) {
        brain->Alarm(spawn, false);
    }

    CharacterMover* mover = player.player->gameObject().GetComponent<CharacterMover>();
    std::vector<double> costs;
    std::vector<double> decisions;
    costs.reserve(std::size_t(frames));
    decisions.reserve(std::size_t(frames));
    long long engagedFrames = 0;
    for (int f = 0; f < frames; ++f) {
        // The player walks its loop and fires, as a player holding ground round the spawn would.
        const float angle = float(f) * float(kFrame) / kLapSeconds * 6.2831853f;
        const glm::vec3 target = spawn + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * kLoopRadius;
        mover->Move(target - player.player->gameObject().WorldPosition());
        if (f % kFramesBetweenShots == 0) {
            PlayerGunfire::Report(engine, player.look->ViewPosition());
        }
        deciding = 0.0;
        const auto start = Clock::now();
        engine.Frame(kFrame);
        costs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        decisions.push_back(deciding);
        engagedFrames += std::count_if(brains.begin(), brains.end(), [](const EnemyBrain* b) {
            return b->mode() == EnemyBrain::Mode::Engage;
        });
    }

    std::printf("mission %d, %zu enemies, %d frames\n", kMission.value(), brains.size(), frames);
    std::printf("frame cost: median %.4f ms, p99 %.4f ms\n", Median(costs), Percentile99(costs));
    std::printf("of which deciding: median %.4f ms, p99 %.4f ms\n", Median(decisions),
                Percentile99(decisions));
    std::printf("enemies engaged on average: %.1f of %zu\n", double(engagedFrames) / double(frames),
                brains.size());
    std::printf("peak memory (VmHWM): %s\n", PeakMemory().c_str());
    return 0;
}
