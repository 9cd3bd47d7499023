// The run's shared navigation mesh: loaded once from its file, kept across scene loads, and no
// service at all when the file cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "AiArena.h"
#include "platform/fps/MissionNavMesh.h"
#include "platform/level/NavMeshFile.h"

namespace s30::test {

namespace {

class MissionNavMeshTest : public ::testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("s30-navmesh-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

} // namespace

TEST_F(MissionNavMeshTest, LoadsOnceAndKeepsTheMeshForTheRun) {
    const auto file = folder / "arena.nav";
    ASSERT_EQ(WriteNavMeshFile(file, ArenaTiles()), "");
    Engine engine;
    engine.RegisterScene(0, "Empty", [](Scene&) {});
    engine.LoadSceneNow(0);

    NavMesh* mesh = LoadMissionNavMesh(engine, file);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(engine.Get<NavMesh>(), mesh);
    EXPECT_TRUE(mesh->FindPath({-5, 0, -8}, {-5, 0, 8}).complete);

    // The file is not read again, even when it has gone.
    std::filesystem::remove(file);
    engine.LoadScene(0);
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(LoadMissionNavMesh(engine, file), mesh);
    EXPECT_EQ(engine.FindAll("Navigation").size(), 1u);
}

TEST_F(MissionNavMeshTest, AnUnreadableFileGivesNoMesh) {
    Engine engine;
    for (const auto& file : {folder / "missing.nav", folder}) {
        EXPECT_EQ(LoadMissionNavMesh(engine, file), nullptr) << file;
        EXPECT_EQ(engine.Get<NavMesh>(), nullptr);
    }
}

TEST_F(MissionNavMeshTest, TheDefaultFileLiesBesideTheExecutable) {
    const auto path = MissionNavMesh::DefaultPath();
    EXPECT_EQ(path.parent_path().parent_path().parent_path(),
              std::filesystem::canonical("/proc/self/exe").parent_path());
    EXPECT_EQ(path.filename(), "mission_level.nav");
}

} // namespace s30::test
