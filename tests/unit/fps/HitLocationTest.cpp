// The headshot rule and the damage hand-off of hit locations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "FpsArena.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/HitLocation.h"

namespace s30::test {

namespace {

// One row of the headshot table: how the hit is dealt, then what must follow. The fixture sets
// hitPointsBefore on the enemy, deals the hit through ApplyHit and compares the callback count,
// the sound count and hitPointsAfter. A player's head hit takes four times its damage, so 25
// empties 100 hit points and 10 leaves 60, while an NPC's 25 takes only 25.
struct HeadshotCase {
    // Becomes the test's suffix in gtest, so it must be unique and hold only letters, digits and
    // underscores, hence 14_9 for 14.9.
    const char* name;
    BodyRegion region;
    float hitPointsBefore;
    float damage;
    // The limit is exclusive: 14.9 scores and 15.0 does not.
    float distance;
    bool explosion;
    bool playerDealt;
    bool scores;
    // May go below 0, as damage is not clamped at death: -10 less 1 x 4 is -14.
    float hitPointsAfter;
};

// The enemy stands at the origin, so a part's x is 0 and an attacker at x = d is exactly d away.
const HeadshotCase kCases[] = {
    {"LethalHeadHitFrom14_9Counts", BodyRegion::Head, 100, 25, 14.9f, false, true, true, 0},
    {"LethalHeadHitFrom15DoesNotCount", BodyRegion::Head, 100, 25, 15.0f, false, true, false, 0},
    {"LethalHeadHitFromFartherDoesNotCount", BodyRegion::Head, 100, 25, 40.0f, false, true, false, 0},
    {"ExplosionToTheHeadDoesNotCount", BodyRegion::Head, 100, 25, 5.0f, true, true, false, 0},
    {"NonLethalHeadHitDoesNotCount", BodyRegion::Head, 100, 10, 5.0f, false, true, false, 60},
    {"LethalTorsoHitDoesNotCount", BodyRegion::Torso, 100, 100, 5.0f, false, true, false, 0},
    {"NpcHeadHitNeverCountsAndTakesNoMultiplier", BodyRegion::Head, 100, 100, 5.0f, false, false, false, 0},
    {"NpcNonLethalHeadHitTakesNoMultiplier", BodyRegion::Head, 100, 25, 5.0f, false, false, false, 75},
    {"HeadHitOnAnAlreadyDeadEnemyCounts", BodyRegion::Head, -10, 1, 5.0f, false, true, true, -14},
    {"HitOfOneIsNeverLethal", BodyRegion::Head, 100, 1, 5.0f, false, true, false, 96},
};

class HitLocationTest : public ::testing::TestWithParam<HeadshotCase> {
protected:
    // Runs the scene and records the sounds played, so each test starts with an empty sound list.
    FpsArena arena;
    GameObject* enemy = nullptr;
    int headshots = 0;

    // The callback is a static that outlives the fixture and captures this, so TearDown has to
    // clear it before the fixture is destroyed.
    void SetUp() override {
        HitLocation::onHeadshot = [this] { ++headshots; };
        arena.Load([this](Scene& s) {
            enemy = &FpsArena::Enemy(s.CreateRoot("Group1"), "Enemy1", {0, 0, 0});
        });
    }
    void TearDown() override { HitLocation::onHeadshot = nullptr; }

    // Looks through the direct children of the enemy's first grandchild, where the hit boxes hang,
    // and returns the first part of that region. A region with no part throws, which gtest reports
    // as a failure instead of a null being dereferenced.
    HitLocation& Part(BodyRegion region) const {
        GameObject& boxes = *enemy->Child(0)->Child(0);
        for (const auto& child : boxes.Children()) {
            auto* part = child->GetComponent<HitLocation>();
            if (part && part->region == region) {
                return *part;
            }
        }
        throw std::runtime_error("no such part");
    }
    CharacterDamage& Damage() const { return *enemy->GetComponent<CharacterDamage>(); }

    // Puts the attacker `distance` along +x from the part and sends the shot back along -x. Only x
    // differs between the two points, so the 15.0 row lands exactly on the limit.
    void Hit(BodyRegion region, float damage, float distance, bool explosion = false, bool player = true) {
        HitLocation& part = Part(region);
        const glm::vec3 at = part.gameObject().WorldPosition();
        part.ApplyHit(damage, {-1, 0, 0}, at + glm::vec3(distance, 0, 0), nullptr, player, explosion);
    }
};

} // namespace

// The score and the damage are checked apart, because a hit can kill without scoring, as the
// explosion row does.
TEST_P(HitLocationTest, ScoresExactlyWhenTheRuleHolds) {
    const HeadshotCase& c = GetParam();
    Damage().hitPoints = c.hitPointsBefore;
    Hit(c.region, c.damage, c.distance, c.explosion, c.playerDealt);
    EXPECT_EQ(headshots, c.scores ? 1 : 0);
    EXPECT_FLOAT_EQ(Damage().hitPoints, c.hitPointsAfter);
    EXPECT_EQ(arena.SoundsPlayed("Sounds/Jingles/Headshot"), c.scores ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitLocationTest, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return std::string(c.param.name); });

using HeadshotTest = HitLocationTest;

// The first hit already kills (25 x 4 = 100). A head hit on a dead enemy can still score, as the
// table shows, so it is the once-per-part rule that stops the second one. Tests run with TEST_F on
// this fixture have no parameter and must not call GetParam.
TEST_F(HeadshotTest, TheSamePartScoresOnceWhileItStaysSwitchedOn) {
    Hit(BodyRegion::Head, 25, 5);
    Hit(BodyRegion::Head, 25, 5);
    EXPECT_EQ(headshots, 1);
}

// Switching off and on is what rearms the part; without it the second hit would not count, as in
// the test above.
TEST_F(HeadshotTest, SwitchingTheEnemyOnAgainLetsTheHeadScoreAgain) {
    Hit(BodyRegion::Head, 25, 5);
    enemy->SetActive(false);
    enemy->SetActive(true);
    Hit(BodyRegion::Head, 25, 5);
    EXPECT_EQ(headshots, 2);
}

// Ordered comparisons with NaN are false, so a lethal test phrased as "not above 0" would score
// here while "at most 0" does not.
TEST_F(HeadshotTest, HitPointsThatAreNotANumberNeverScore) {
    Damage().hitPoints = std::numeric_limits<float>::quiet_NaN();
    Hit(BodyRegion::Head, 25, 5);
    EXPECT_EQ(headshots, 0);
}

TEST_F(HeadshotTest, TheHeadshotSoundPlaysAtThePartAtVolume0_6) {
    Hit(BodyRegion::Head, 25, 5);
    // An assert, because the checks below index the first sound.
    ASSERT_EQ(arena.sounds.size(), 1u);
    EXPECT_EQ(arena.sounds[0].clip, "Sounds/Jingles/Headshot");
    EXPECT_FLOAT_EQ(arena.sounds[0].volume, 0.6f);
    EXPECT_EQ(arena.sounds[0].position, Part(BodyRegion::Head).gameObject().WorldPosition());
}

// The hits add up on one enemy: an arm takes 0.6 of the damage (100 to 94), a leg 0.7 (94 to 87)
// and the torso all of it (87 to 77).
TEST_F(HeadshotTest, ArmsAndLegsTakeLessThanTheTorso) {
    Hit(BodyRegion::Arm, 10, 5);
    EXPECT_FLOAT_EQ(Damage().hitPoints, 94);
    Hit(BodyRegion::Leg, 10, 5);
    EXPECT_FLOAT_EQ(Damage().hitPoints, 87);
    Hit(BodyRegion::Torso, 10, 5);
    EXPECT_FLOAT_EQ(Damage().hitPoints, 77);
}

TEST(HitLocationWithoutOwnerTest, APartWithoutCharacterDamageIgnoresHits) {
    FpsArena arena;
    int headshots = 0;
    // Captures a local by reference, so it is cleared below before the test returns.
    HitLocation::onHeadshot = [&] { ++headshots; };
    HitLocation* part = nullptr;
    arena.Load([&](Scene& s) {
        part = &s.CreateRoot("Loose").AddComponent<HitLocation>();
        // Given a sound on purpose, so that silence shows the hit was ignored and not that the
        // part had nothing to play.
        part->headshotSound = "Sounds/Jingles/Headshot";
    });
    // Capturing spans both hits, so a message repeated on the second would show as a second line.
    testing::internal::CaptureStderr();
    part->ApplyHit(1000, {0, 0, 1}, {0, 0, -1}, nullptr, true, false);
    part->ApplyHit(1000, {0, 0, 1}, {0, 0, -1}, nullptr, true, false);
    const std::string diagnostics = testing::internal::GetCapturedStderr();
    HitLocation::onHeadshot = nullptr;
    EXPECT_EQ(headshots, 0);
    EXPECT_TRUE(arena.sounds.empty());
    // One diagnostic, not one per hit.
    EXPECT_EQ(std::count(diagnostics.begin(), diagnostics.end(), '\n'), 1);
    EXPECT_NE(diagnostics.find("Loose"), std::string::npos);
}

} // namespace s30::test
