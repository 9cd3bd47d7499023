/*
 * Ties the engine's NavMesh service to a component that owns the mesh in the persistent scene. The
 * loader returns a mesh already on offer without reading `file`.
 */
#include "platform/fps/MissionNavMesh.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/level/NavMesh.h"
#include "platform/os/GameFiles.h"

namespace s30 {

MissionNavMesh::MissionNavMesh(std::unique_ptr<NavMesh> mesh) : navMesh(std::move(mesh)) {}

MissionNavMesh::~MissionNavMesh() = default;

std::filesystem::path MissionNavMesh::DefaultPath() {
    return GameFilesRoot() / "data" / "levels" / "mission_level.nav";
}

void MissionNavMesh::Awake() {
    engine().Provide<NavMesh>(navMesh.get());
}

void MissionNavMesh::OnDestroy() {
    // Withdraws the service only if it is still this mesh, leaving one provided by someone else in
    // place.
    if (engine().Get<NavMesh>() == navMesh.get()) {
        engine().Provide<NavMesh>(nullptr);
    }
}

NavMesh* LoadMissionNavMesh(Engine& engine, const std::filesystem::path& file) {
    if (NavMesh* shared = engine.Get<NavMesh>()) {
        return shared;
    }
    LoadResult<NavMesh> loaded = NavMesh::Load(file);
    if (!loaded) {
        std::fprintf(stderr, "fps: navigation mesh: %s\n", loaded.Error().c_str());
        return nullptr;
    }
    GameObject& holder = engine.persistentScene().CreateRoot("Navigation");
    holder.AddComponent<MissionNavMesh>(std::make_unique<NavMesh>(std::move(loaded.Value())));
    // Reads back what the new component's Awake has just provided.
    return engine.Get<NavMesh>();
}

} // namespace s30
