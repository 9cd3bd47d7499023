// The cover query in the arena: it takes a point the threat cannot see a crouching body at but a
// standing one can fire from, one the mesh reaches by a short walk, and never one another enemy
// holds; the kinds look only nearer to or farther from the threat.
#include <gtest/gtest.h>

#include "AiArena.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CoverMap.h"
#include "platform/physics/BoxCollider.h"

namespace s30::test {

namespace {

// A threat north of the wall's east end, standing at (15, 0, 16).
const glm::vec3 kThreatEye{15.0f, 1.6f, 16.0f};

// Low crates, 1 m tall, each just north of a cover point (so between it and the threat).
const glm::vec3 kCrates[] = {{15, 0.5f, 5.8f}, {18, 0.5f, 5.8f}, {15, 0.5f, 9.8f}, {0, 0.5f, 3.8f}};

// Cover points, all looking north (yaw 0) toward their crate and the threat.
enum Point { kExposed, kBehindCrate, kBehindSecondCrate, kNearerCrate, kAcrossTheWall };
const std::vector<CoverPoint> kPoints = {
    {{13, 0, 5}, 0}, {{15, 0, 5}, 0}, {{18, 0, 5}, 0}, {{15, 0, 9}, 0}, {{0, 0, 3}, 0},
};

struct CoverCase {
    const char* name;
    glm::vec3 seeker;
    float radius;
    CoverKind kind;
    int heldByOther; // a point another enemy holds, or -1
    int expected;
};

class CoverChoiceTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverChoiceTest, ChoosesAProtectedReachableFreePoint) {
    AiArena arena;
    arena.Load([](Scene& s) {
        GameObject& crates = s.CreateRoot("Crates");
        for (const glm::vec3& at : kCrates) {
            GameObject& crate = crates.AddChild("Crate");
            crate.transform.localPosition = at;
            crate.AddComponent<BoxCollider>().size = {1.6f, 1.0f, 0.4f};
        }
    });
    arena.Frames(1);
    CoverMap cover(kPoints);
    const int other = 0;
    if (GetParam().heldByOther >= 0) {
        ASSERT_TRUE(cover.Claim(GetParam().heldByOther, &other));
    }
    CoverMap::Query query;
    query.seeker = GetParam().seeker;
    query.threatEye = kThreatEye;
    query.radius = GetParam().radius;
    query.kind = GetParam().kind;
    query.claimer = this;
    const int chosen = cover.Choose(query, &arena.physics, arena.navMesh.get());
    EXPECT_EQ(chosen, GetParam().expected);
    if (chosen >= 0) {
        EXPECT_TRUE(cover.Shields(chosen, kThreatEye, &arena.physics));
        EXPECT_TRUE(cover.Claim(chosen, this));
        EXPECT_FALSE(cover.Claim(chosen, &other)) << "a held point is not shared";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoverChoiceTest,
    ::testing::Values(
        // The open point is nearest, but the crate behind the next one is what shields.
        CoverCase{"ProtectedBeforeNearer", {12, 0, 4}, 10.0f, CoverKind::Hold, -1, kBehindCrate},
        CoverCase{"NotOneAnotherHolds", {14, 0, 4}, 10.0f, CoverKind::Hold, kBehindCrate, kBehindSecondCrate},
        CoverCase{"NearerTheThreatToAdvance", {15, 0, 3}, 10.0f, CoverKind::Advance, -1, kNearerCrate},
        CoverCase{
            "FartherFromTheThreatToFallBack", {15, 0, 11}, 10.0f, CoverKind::FallBack, -1, kBehindCrate},
        // Across the wall: near as the crow flies, but the walk round its end is too long.
        CoverCase{"OnlyWhatAShortWalkReaches", {0, 0, -3}, 8.0f, CoverKind::Hold, -1, -1},
        CoverCase{"ALongerSearchWalksRound", {0, 0, -3}, 14.0f, CoverKind::Hold, -1, kAcrossTheWall}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace

} // namespace s30::test
