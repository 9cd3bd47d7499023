// The game's hot paths, each in the real mission scene of mission 30 (headless, god mode, the
// fifteen enemies hunting a player who stands at the spawn point):
//   MissionFrame  one engine frame of 1/60 s;
//   LevelRaycast  a shot-mask ray cast across the compound;
//   PathQuery     a path from the spawn point to the far corner of the compound;
//   HudDrawList   the mission HUD's draw list of a frame in which nothing on it changed
//                 (UiSystem::DrawList, which keeps the last one);
//   HudDrawListRebuilt  the same laid out afresh (UiSystem::BuildDrawList).
// It is built beside strike30 and finds the game's files as the game does; it stops with the
// game's own error when they are missing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "app/AppContext.h"
#include "app/CommandLine.h"
#include "app/PlatformServices.h"
#include "app/RunServices.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/MissionNavMesh.h"
#include "platform/level/NavMesh.h"
#include "platform/os/GameFiles.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameConfig.h"
#include "scenes/SceneTable.h"

namespace s30 {
namespace {

constexpr int kMission = 30;
// Spawn 30 stands outside the compound's north gate; the far corner is across the yard.
constexpr glm::vec3 kSpawn{0.0f, 0.0f, 36.0f};
constexpr glm::vec3 kFarCorner{-27.5f, 0.0f, -27.5f};

// A headless run in the middle of mission 30, a second after it started.
class MissionWorld {
public:
    MissionWorld() : data(MakeDataFolder()) {
        std::string error;
        config = LoadGameConfig((GameFilesRoot() / "data" / "config.json").string(), error);
        if (!config) {
            std::cerr << "game_bench: " << error << "\n";
            std::exit(2);
        }
        CommandLine cl;
        cl.headless = true;
        cl.dataDir = data.string();
        services.emplace(cl, *config);
        Engine& engine = services->engine();
        console.emplace(answers, std::cerr);
        context.emplace(AppContext{engine, *console, services->prefs()});
        RegisterAllCommands(*context);
        RegisterScenes(engine);
        // The scene's own request for the mesh then finds this one.
        mesh = LoadMissionNavMesh(engine);
        console->Execute("pref set LevelId int " + std::to_string(kMission));
        console->Execute("god on");
        CreatePersistentObjects(engine);
        engine.LoadSceneNow(2);
        if (engine.Get<PhysicsWorld>() == nullptr) {
            std::cerr << "game_bench: the mission scene built no world (its error is above)\n";
            std::exit(2);
        }
        for (int i = 0; i < 60; ++i) {
            engine.Frame(Engine::kFixedStep);
        }
    }
    ~MissionWorld() {
        // As in a run: the console and its borrowings go before the run that owns the borrowed.
        context.reset();
        console.reset();
        services.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    MissionWorld(const MissionWorld&) = delete;
    MissionWorld& operator=(const MissionWorld&) = delete;

    Engine& engine() { return services->engine(); }
    UiSystem& ui() { return services->platform().ui(); }
    const NavMesh* navMesh() const { return mesh; }

private:
    static std::filesystem::path MakeDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "game_bench.XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("game_bench: mkdtemp");
            std::exit(2);
        }
        return pattern;
    }

    std::filesystem::path data;
    std::optional<GameConfig> config;
    std::ostringstream answers;
    std::optional<RunServices> services;
    std::optional<Console> console;
    std::optional<AppContext> context;
    const NavMesh* mesh = nullptr;
};

void MissionFrame(benchmark::State& state) {
    MissionWorld world;
    for (auto _ : state) {
        world.engine().Frame(Engine::kFixedStep);
    }
}
BENCHMARK(MissionFrame)->Unit(benchmark::kMicrosecond);

void LevelRaycast(benchmark::State& state) {
    MissionWorld world;
    const PhysicsWorld* physics = world.engine().Get<PhysicsWorld>();
    const glm::vec3 eye = kSpawn + glm::vec3(0.0f, 1.6f, 0.0f);
    const glm::vec3 across = kFarCorner + glm::vec3(0.0f, 1.6f, 0.0f) - eye;
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(physics->Raycast(eye, across, 100.0f, FpsLayers::kPlayerShotMask, hit));
        benchmark::DoNotOptimize(hit.distance);
    }
}
BENCHMARK(LevelRaycast)->Unit(benchmark::kMicrosecond);

void PathQuery(benchmark::State& state) {
    MissionWorld world;
    const NavMesh* mesh = world.navMesh();
    if (!mesh) {
        state.SkipWithError("no navigation mesh");
        return;
    }
    for (auto _ : state) {
        NavPath path = mesh->FindPath(kSpawn, kFarCorner);
        benchmark::DoNotOptimize(path.corners.data());
    }
}
BENCHMARK(PathQuery)->Unit(benchmark::kMicrosecond);

void HudDrawList(benchmark::State& state) {
    MissionWorld world;
    UiSystem& ui = world.ui();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&ui.DrawList());
    }
}
BENCHMARK(HudDrawList)->Unit(benchmark::kMicrosecond);

void HudDrawListRebuilt(benchmark::State& state) {
    MissionWorld world;
    UiSystem& ui = world.ui();
    UiDrawList list;
    for (auto _ : state) {
        list.Clear();
        ui.BuildDrawList(list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(HudDrawListRebuilt)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace s30
