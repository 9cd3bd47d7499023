#pragma once
// The navigation mesh every enemy of a run walks on, loaded once and shared by all scenes: the
// component owns it on a persistent object named "Navigation" and offers it as the engine service
// NavMesh while that object lives (from its Awake to its OnDestroy, at the end of the run).
//
// The run's mesh file is the one baked at build time, data/levels/mission_level.nav among the game's
// files (platform/os/GameFiles.h: beside the binary in a build tree, under share/strike30 installed).
#include <filesystem>
#include <memory>

#include "platform/engine/Component.h"

namespace s30 {

class Engine;
class NavMesh;

class MissionNavMesh : public Component {
public:
    explicit MissionNavMesh(std::unique_ptr<NavMesh> mesh);
    ~MissionNavMesh() override;

    // <game files>/data/levels/mission_level.nav.
    static std::filesystem::path DefaultPath();

    NavMesh* mesh() const { return navMesh.get(); }

    // Runs when the holder is created: offers the mesh as the engine's NavMesh service.
    void Awake() override;
    // Runs when the holder goes (the run ends): withdraws the service.
    void OnDestroy() override;

private:
    std::unique_ptr<NavMesh> navMesh;
};

// The run's navigation mesh: the engine's NavMesh service when there is one, otherwise `file` loaded
// and kept for the rest of the run. nullptr, with the reason on standard error, when the file cannot
// be read; enemies then walk straight lines.
NavMesh* LoadMissionNavMesh(Engine& engine,
                            const std::filesystem::path& file = MissionNavMesh::DefaultPath());

} // namespace s30
