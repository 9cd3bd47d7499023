// level_bench: what loading a mission costs (level file plus baked navigation mesh), and one path
// query from the far north-west of the map to its far south-east. Repeated ten times; read the median.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

#include "platform/level/LevelLoader.h"
#include "platform/level/NavMesh.h"

namespace {

void LoadLevelAndNavMesh(benchmark::State& state) {
    for (auto _ : state) {
        auto level = s30::LoadLevel(S30_LEVEL_JSON_PATH);
        auto mesh = s30::NavMesh::Load(S30_LEVEL_NAV_PATH);
        if (!level || !mesh) {
            state.SkipWithError("the level or its navigation mesh does not load");
            break;
        }
        benchmark::DoNotOptimize(level.Value().geometry.data());
        benchmark::DoNotOptimize(mesh.Value().PolygonCount());
    }
}
BENCHMARK(LoadLevelAndNavMesh)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void LoadLevelOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto level = s30::LoadLevel(S30_LEVEL_JSON_PATH);
        benchmark::DoNotOptimize(level.Ok());
    }
}
BENCHMARK(LoadLevelOnly)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void LoadNavMeshOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto mesh = s30::NavMesh::Load(S30_LEVEL_NAV_PATH);
        benchmark::DoNotOptimize(mesh.Ok());
    }
}
BENCHMARK(LoadNavMeshOnly)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void PathAcrossTheMap(benchmark::State& state) {
    auto level = s30::LoadLevel(S30_LEVEL_JSON_PATH);
    auto mesh = s30::NavMesh::Load(S30_LEVEL_NAV_PATH);
    if (!level || !mesh) {
        state.SkipWithError("the level or its navigation mesh does not load");
        return;
    }
    // From the old town's west spawn to the farthest enemy of the east field.
    const glm::vec3 from = level.Value().spawns[14].position;
    const glm::vec3 to = level.Value().groups[17].enemies.back().waypoints.front();
    std::size_t corners = 0;
    for (auto _ : state) {
        const s30::NavPath path = mesh.Value().FindPath(from, to);
        if (!path.complete) {
            state.SkipWithError("no complete path across the map");
            break;
        }
        corners = path.corners.size();
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(corners);
    state.counters["metres"] = static_cast<double>(glm::distance(from, to));
}
BENCHMARK(PathAcrossTheMap)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
