// Ray casts against a level of 400 boxes (a 20 x 20 grid of pillars on a floor), as weapons and
// enemy sight lines cast them: reported as the median over repetitions.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

struct Level {
    s30::Engine engine;
    s30::PhysicsWorld world;

    Level() {
        world.Install(engine);
        engine.RegisterScene(0, "Boxes", [](s30::Scene& s) {
            for (int i = 0; i < 20; ++i) {
                for (int j = 0; j < 20; ++j) {
                    s30::GameObject& o = s.CreateRoot("Box");
                    o.transform.localPosition = {float(i) * 5.0f - 50.0f, 1.5f, float(j) * 5.0f - 50.0f};
                    o.transform.localEulerAngles = {0.0f, float(i * 20 + j) * 7.0f, 0.0f};
                    o.AddComponent<s30::BoxCollider>().size = {1.5f, 3.0f, 1.5f};
                }
            }
        });
        engine.LoadSceneNow(0);
    }
};

void RaycastAgainstFourHundredBoxes(benchmark::State& state) {
    Level level;
    s30::RaycastHit hit;
    int ray = 0;
    int hits = 0;
    for (auto _ : state) {
        // Rays fanning out from the middle of the level at eye height, 100 m long.
        const float angle = float(ray++ % 360) * 0.0174533f;
        const glm::vec3 direction(std::sin(angle), -0.02f, std::cos(angle));
        hits += level.world.Raycast({2.5f, 1.6f, 2.5f}, direction, 100.0f, s30::kAllLayers, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = benchmark::Counter(double(hits) / double(state.iterations()));
}

BENCHMARK(RaycastAgainstFourHundredBoxes)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->DisplayAggregatesOnly(true);

} // namespace
