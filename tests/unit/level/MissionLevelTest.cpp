// Checks the committed mission level against the mission table and the baked navigation mesh: every
// mission starts where its row says and fights a group of its row's size placed in its zone, every
// mission can be played from its spawn point, and none starts with the player standing in a wall or
// in an enemy's sight.
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "campaign/MissionTable.h"
#include "platform/level/LadderLink.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/NavMesh.h"
#include "platform/level/SolidQueries.h"

namespace s30 {
namespace {

constexpr float kPlayerRadius = 0.4f;
constexpr float kPlayerHeight = 1.8f;
constexpr float kEyeHeight = 1.6f;
constexpr float kHorizontalTolerance = 0.5f;
constexpr float kVerticalTolerance = 1.0f;
// Enemies patrol at 1.6 m/s; none may see the spawn point for its first 10 s of walking.
constexpr float kHiddenPatrolMetres = 16.0f;
// A spawn's view runs this far before it meets a solid, and within this angle of its group.
constexpr float kOpenView = 12.0f;
constexpr float kFacingDegrees = 60.0f;

// The level's solids and its props' solids, for the sight and clearance checks.
std::vector<const Solid*> AllSolids(const LevelData& level) {
    std::vector<const Solid*> all;
    for (const Solid& solid : level.geometry) {
        all.push_back(&solid);
    }
    for (const LevelProp& prop : level.props) {
        all.push_back(&prop.solid);
    }
    return all;
}

class MissionLevel : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        auto loadedLevel = LoadLevel(S30_LEVEL_JSON_PATH);
        ASSERT_TRUE(loadedLevel.Ok()) << loadedLevel.Error();
        ASSERT_EQ(loadedLevel.Value().groups.size(), std::size_t(kMissionCount));
        auto loadedMesh = NavMesh::Load(S30_LEVEL_NAV_PATH);
        ASSERT_TRUE(loadedMesh.Ok()) << loadedMesh.Error();
        level = new LevelData(std::move(loadedLevel.Value()));
        mesh = new NavMesh(std::move(loadedMesh.Value()));
        solids = AllSolids(*level);
    }
    static void TearDownTestSuite() {
        delete mesh;
        delete level;
        mesh = nullptr;
        level = nullptr;
        solids.clear();
    }

    static const Mission& Row() { return kMissions[static_cast<std::size_t>(GetParam() - 1)]; }
    static const SpawnPoint& Spawn() { return level->spawns[static_cast<std::size_t>(GetParam() - 1)]; }
    static const EnemyGroup& Group() { return level->groups[static_cast<std::size_t>(GetParam() - 1)]; }
    static glm::vec3 GroupCentre() {
        glm::vec3 centre(0.0f);
        for (const EnemySpawn& enemy : Group().enemies) {
            centre += enemy.waypoints.front();
        }
        return centre / static_cast<float>(Group().enemies.size());
    }
    static float Horizontal(const glm::vec3& a, const glm::vec3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }
    static bool LineOfSightBlocked(const glm::vec3& a, const glm::vec3& b) {
        for (const Solid* solid : solids) {
            if (SegmentHitsSolid(*solid, a, b)) {
                return true;
            }
        }
        return false;
    }

    static LevelData* level;
    static NavMesh* mesh;
    static std::vector<const Solid*> solids;
};

LevelData* MissionLevel::level = nullptr;
NavMesh* MissionLevel::mesh = nullptr;
std::vector<const Solid*> MissionLevel::solids;

TEST_P(MissionLevel, GroupHoldsAsManyEnemiesAsTheMissionsKillThreshold) {
    EXPECT_EQ(Group().enemies.size(), static_cast<std::size_t>(Row().group.enemies));
    for (const EnemySpawn& enemy : Group().enemies) {
        EXPECT_GE(enemy.waypoints.size(), 2u) << enemy.name;
    }
}

TEST_P(MissionLevel, SpawnAndGroupAreTheMissionTables) {
    EXPECT_EQ(Spawn().name, "Spawn" + std::to_string(Row().number));
    EXPECT_EQ(Group().name, "Group" + std::to_string(Row().number));
    EXPECT_EQ(Spawn().position.x, Row().spawn.x);
    EXPECT_EQ(Spawn().position.z, Row().spawn.z);
    const GroundArea& zone = Row().group.zone;
    for (const EnemySpawn& enemy : Group().enemies) {
        const glm::vec3 start = enemy.waypoints.front();
        EXPECT_TRUE(start.x >= zone.x0 && start.x <= zone.x1 && start.z >= zone.z0 && start.z <= zone.z1)
            << enemy.name << " starts outside " << Row().group.where;
    }
}

TEST_P(MissionLevel, SpawnPointStandsOnTheMeshAndClearOfEverySolid) {
    const glm::vec3 foot = Spawn().position;
    EXPECT_TRUE(mesh->IsOnMesh(foot, kHorizontalTolerance, kVerticalTolerance));
    // Lifted a hair so the capsule does not count the floor it stands on.
    const glm::vec3 lifted = foot + glm::vec3(0.0f, 0.05f, 0.0f);
    for (const Solid* solid : solids) {
        EXPECT_FALSE(UprightCapsuleHitsSolid(*solid, lifted, kPlayerRadius, kPlayerHeight)) << solid->name;
    }
}

TEST_P(MissionLevel, EveryWaypointLiesOnTheMesh) {
    for (const EnemySpawn& enemy : Group().enemies) {
        for (std::size_t i = 0; i < enemy.waypoints.size(); ++i) {
            EXPECT_TRUE(mesh->IsOnMesh(enemy.waypoints[i], kHorizontalTolerance, kVerticalTolerance))
                << enemy.name << " waypoint " << i;
        }
    }
}

TEST_P(MissionLevel, EveryWaypointCanBeWalkedToFromTheSpawnPoint) {
    for (const EnemySpawn& enemy : Group().enemies) {
        for (std::size_t i = 0; i < enemy.waypoints.size(); ++i) {
            const NavPath path = mesh->FindPath(Spawn().position, enemy.waypoints[i]);
            ASSERT_FALSE(path.corners.empty()) << enemy.name << " waypoint " << i;
            EXPECT_TRUE(path.complete) << enemy.name << " waypoint " << i;
            EXPECT_LE(Horizontal(path.corners.back(), enemy.waypoints[i]), kHorizontalTolerance)
                << enemy.name << " waypoint " << i;
        }
    }
}

TEST_P(MissionLevel, NoEnemySeesTheSpawnPointWhenPlaced) {
    const glm::vec3 eye = Spawn().position + glm::vec3(0.0f, kEyeHeight, 0.0f);
    for (const EnemySpawn& enemy : Group().enemies) {
        const glm::vec3 enemyEye = enemy.waypoints.front() + glm::vec3(0.0f, kEyeHeight, 0.0f);
        EXPECT_TRUE(LineOfSightBlocked(eye, enemyEye)) << enemy.name;
    }
}

TEST_P(MissionLevel, NoEnemySeesTheSpawnPointInItsFirstSecondsOfPatrol) {
    const glm::vec3 eye = Spawn().position + glm::vec3(0.0f, kEyeHeight, 0.0f);
    for (const EnemySpawn& enemy : Group().enemies) {
        // The route walked in turn and back to its start, sampled every half metre.
        std::vector<glm::vec3> loop = enemy.waypoints;
        loop.push_back(enemy.waypoints.front());
        float walked = 0.0f;
        for (std::size_t leg = 0; leg + 1 < loop.size() && walked <= kHiddenPatrolMetres; ++leg) {
            const float length = glm::distance(loop[leg], loop[leg + 1]);
            const int steps = std::max(1, int(length / 0.5f));
            for (int i = 0; i <= steps && walked + length * float(i) / float(steps) <= kHiddenPatrolMetres;
                 ++i) {
                const glm::vec3 at = glm::mix(loop[leg], loop[leg + 1], float(i) / float(steps));
                EXPECT_TRUE(LineOfSightBlocked(eye, at + glm::vec3(0.0f, kEyeHeight, 0.0f)))
                    << enemy.name << " sees the spawn point after "
                    << walked + length * float(i) / float(steps) << " m of patrol";
            }
            walked += length;
        }
    }
}

TEST_P(MissionLevel, SpawnPointIsAFairDistanceFromItsGroupAndFacesIt) {
    const glm::vec3 centre = GroupCentre();
    const float distance = Horizontal(centre, Spawn().position);
    EXPECT_GE(distance, 25.0f);
    EXPECT_LE(distance, 60.0f);
    for (const EnemySpawn& enemy : Group().enemies) {
        EXPECT_GE(Horizontal(enemy.waypoints.front(), Spawn().position), 15.0f) << enemy.name;
    }
    // Positive yaw turns +z toward +x, so the view looks along (sin yaw, cos yaw).
    const float yaw = glm::radians(Spawn().eulerAngles.y);
    const glm::vec2 forward(std::sin(yaw), std::cos(yaw));
    const glm::vec2 toGroup =
        glm::normalize(glm::vec2(centre.x - Spawn().position.x, centre.z - Spawn().position.z));
    EXPECT_GT(glm::dot(forward, toGroup), std::cos(glm::radians(kFacingDegrees)));
    // Facing open ground, not a wall.
    const glm::vec3 eye = Spawn().position + glm::vec3(0.0f, kEyeHeight, 0.0f);
    EXPECT_FALSE(LineOfSightBlocked(eye, eye + glm::vec3(forward.x, 0.0f, forward.y) * kOpenView));
    EXPECT_EQ(Spawn().eulerAngles.x, 0.0f);
    EXPECT_EQ(Spawn().eulerAngles.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionLevel, testing::Range(1, kMissionCount + 1),
                         [](const testing::TestParamInfo<int>& testInfo) {
                             return "Mission" + std::to_string(testInfo.param);
                         });

// Every cover point stands on the mesh, clear of solids, with a shield just ahead of it at kneeling
// height that a standing enemy can see over.
TEST(MissionLevelLayout, EveryCoverPointIsOnTheMeshBesideALowShield) {
    const auto loaded = LoadLevel(S30_LEVEL_JSON_PATH);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    auto mesh = NavMesh::Load(S30_LEVEL_NAV_PATH);
    ASSERT_TRUE(mesh.Ok()) << mesh.Error();
    const LevelData& level = loaded.Value();
    const std::vector<const Solid*> all = AllSolids(level);
    const auto blocked = [&](glm::vec3 a, glm::vec3 b) {
        return std::any_of(all.begin(), all.end(),
                           [&](const Solid* s) { return SegmentHitsSolid(*s, a, b); });
    };
    EXPECT_GE(level.cover.size(), 100u);
    for (std::size_t i = 0; i < level.cover.size(); ++i) {
        const CoverPoint& point = level.cover[i];
        const std::string at = "mission_level.json: /cover/" + std::to_string(i) + ": ";
        EXPECT_TRUE(mesh.Value().IsOnMesh(point.position, kHorizontalTolerance, kVerticalTolerance))
            << at << "not on the navigation mesh";
        const glm::vec3 lifted = point.position + glm::vec3(0.0f, 0.05f, 0.0f);
        for (const Solid* solid : all) {
            EXPECT_FALSE(UprightCapsuleHitsSolid(*solid, lifted, 0.3f, kPlayerHeight))
                << at << "inside " << solid->name;
        }
        const glm::vec3 kneeling = point.position + glm::vec3(0.0f, 0.6f, 0.0f);
        const glm::vec3 standing = point.position + glm::vec3(0.0f, 1.6f, 0.0f);
        EXPECT_TRUE(blocked(kneeling, kneeling + point.Toward() * 1.2f)) << at << "no shield toward its yaw";
        EXPECT_FALSE(blocked(standing, standing + point.Toward() * 3.0f)) << at << "cannot be fired over";
    }
}

// Every ladder is part of the mesh: a walk from the ground before it to the floor it leads to climbs
// it, and comes back down the same way.
TEST(MissionLevelLayout, EveryLadderLinksTheGroundWithTheFloorAtItsTop) {
    const auto loaded = LoadLevel(S30_LEVEL_JSON_PATH);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    auto mesh = NavMesh::Load(S30_LEVEL_NAV_PATH);
    ASSERT_TRUE(mesh.Ok()) << mesh.Error();
    EXPECT_FALSE(loaded.Value().ladders.empty());
    for (std::size_t i = 0; i < loaded.Value().ladders.size(); ++i) {
        const Ladder& ladder = loaded.Value().ladders[i];
        const LadderLink link = LinkOf(ladder);
        const std::string at = "mission_level.json: /ladders/" + std::to_string(i) + ": ";
        // From 3 m before the foot, and from 1 m into the floor at the top; from the link's own
        // ends, where a climb starts and ends; and from a step short of the foot, whose walk to the
        // foot is no climb.
        const float yaw = glm::radians(ladder.yaw);
        const glm::vec3 facing{std::sin(yaw), 0.0f, std::cos(yaw)};
        const glm::vec3 ground = link.foot - facing * 3.0f;
        const glm::vec3 step = link.foot - facing * 0.65f;
        const glm::vec3 floor = link.head + facing;
        for (const auto& [from, to] : {std::pair{ground, floor}, std::pair{floor, ground},
                                       std::pair{link.foot, floor}, std::pair{link.head, ground},
                                       std::pair{step, floor}, std::pair{link.head + facing * 0.3f, step}}) {
            const NavPath path = mesh.Value().FindPath(from, to);
            EXPECT_TRUE(path.complete) << at << "no way along the link";
            ASSERT_EQ(path.corners.size(), path.linkFrom.size()) << at;
            ASSERT_FALSE(path.corners.empty()) << at;
            // Exactly one leg is climbed, from one end of the link to the other; every other leg is
            // walked on one level.
            int climbs = 0;
            for (std::size_t c = 0; c + 1 < path.corners.size(); ++c) {
                const glm::vec3 a = path.corners[c];
                const glm::vec3 b = path.corners[c + 1];
                if (!path.linkFrom[c]) {
                    EXPECT_LT(std::fabs(a.y - b.y), kVerticalTolerance)
                        << at << "a walked leg " << c << " climbs";
                    continue;
                }
                ++climbs;
                const bool up = a.y < b.y;
                const glm::vec3 low = up ? a : b;
                const glm::vec3 high = up ? b : a;
                EXPECT_LE(std::hypot(low.x - link.foot.x, low.z - link.foot.z), kLadderLinkRadius)
                    << at << "climbed leg " << c;
                EXPECT_LE(std::hypot(high.x - link.head.x, high.z - link.head.z), kLadderLinkRadius)
                    << at << "climbed leg " << c;
                EXPECT_NEAR(high.y - low.y, link.head.y - link.foot.y, kVerticalTolerance) << at;
            }
            EXPECT_EQ(climbs, 1) << at << "the way does not climb the ladder once";
            EXPECT_NEAR(path.corners.back().y, to.y, kVerticalTolerance) << at << "ends at the wrong height";
        }
    }
}

// Nothing set down in the level shuts off a part of it: every place on the open ground (sampled
// every 2 m, where a person fits) that the mesh covers can be walked to from the first spawn point, so
// no crate in a doorway or load across an alley seals a room, a yard or a street.
TEST(MissionLevelLayout, EveryPlaceOnTheGroundCanBeWalkedToFromTheFirstSpawn) {
    const auto loaded = LoadLevel(S30_LEVEL_JSON_PATH);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    auto mesh = NavMesh::Load(S30_LEVEL_NAV_PATH);
    ASSERT_TRUE(mesh.Ok()) << mesh.Error();
    const LevelData& level = loaded.Value();
    const std::vector<const Solid*> all = AllSolids(level);
    const glm::vec3 start = level.spawns.front().position;
    int sampled = 0;
    for (float x = -98.0f; x <= 98.0f; x += 2.0f) {
        for (float z = -98.0f; z <= 98.0f; z += 2.0f) {
            const glm::vec3 place{x, 0.02f, z};
            const bool fits = std::none_of(all.begin(), all.end(), [&](const Solid* s) {
                return UprightCapsuleHitsSolid(*s, place + glm::vec3(0.0f, 0.05f, 0.0f), kPlayerRadius,
                                               kPlayerHeight);
            });
            if (!fits || !mesh.Value().IsOnMesh(place, 0.05f, 0.1f)) {
                continue;
            }
            ++sampled;
            const NavPath path = mesh.Value().FindPath(start, place);
            EXPECT_TRUE(path.complete && !path.corners.empty() &&
                        std::hypot(path.corners.back().x - x, path.corners.back().z - z) <=
                            kHorizontalTolerance)
                << "no way from " << level.spawns.front().name << " to (" << x << ", " << z << ")";
        }
    }
    EXPECT_GT(sampled, 5000) << "the open ground is mostly off the mesh";
}

TEST(MissionLevelLayout, EveryMissionStartsFromItsOwnPlace) {
    const auto level = LoadLevel(S30_LEVEL_JSON_PATH);
    ASSERT_TRUE(level.Ok()) << level.Error();
    const auto& spawns = level.Value().spawns;
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        for (std::size_t j = i + 1; j < spawns.size(); ++j) {
            EXPECT_GT(glm::distance(spawns[i].position, spawns[j].position), 3.0f)
                << spawns[i].name << " and " << spawns[j].name;
        }
    }
}

TEST(MissionLevelLayout, TheSniperMissionIsFoughtAtLongRange) {
    const auto level = LoadLevel(S30_LEVEL_JSON_PATH);
    ASSERT_TRUE(level.Ok()) << level.Error();
    const SpawnPoint& spawn = level.Value().spawns[19];
    float farthest = 0.0f;
    for (const EnemySpawn& enemy : level.Value().groups[19].enemies) {
        farthest = std::max(farthest, glm::distance(enemy.waypoints.front(), spawn.position));
    }
    EXPECT_GE(farthest, 60.0f);
}

} // namespace
} // namespace s30
