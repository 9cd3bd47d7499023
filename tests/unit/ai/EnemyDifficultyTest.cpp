// How the mission number shapes enemy reactions and aim, and that odd inputs stay within bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/fps/EnemyDifficulty.h"

namespace s30 {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

} // namespace

TEST(EnemyDifficultyTest, EachHarderMissionReactsSoonerAndAimsTighter) {
    for (int d = EnemyDifficulty::kEasiest; d < EnemyDifficulty::kHardest; ++d) {
        EXPECT_LT(EnemyDifficulty::ReactionSeconds(d + 1), EnemyDifficulty::ReactionSeconds(d)) << d;
        EXPECT_LT(EnemyDifficulty::ShotSpread(d + 1, 15.0f, 0.0f),
                  EnemyDifficulty::ShotSpread(d, 15.0f, 0.0f))
            << d;
    }
    EXPECT_GT(EnemyDifficulty::ReactionSeconds(EnemyDifficulty::kHardest), 0.0f);
}

TEST(EnemyDifficultyTest, MissionNumbersOutsideTheRangeCountAsTheNearestEnd) {
    struct Case {
        int given;
        int counted;
    };
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{31, 30}, Case{1000, 30}}) {
        EXPECT_EQ(EnemyDifficulty::ReactionSeconds(c.given), EnemyDifficulty::ReactionSeconds(c.counted))
            << c.given;
        EXPECT_EQ(EnemyDifficulty::ShotSpread(c.given, 20.0f, 3.0f),
                  EnemyDifficulty::ShotSpread(c.counted, 20.0f, 3.0f))
            << c.given;
    }
}

TEST(EnemyDifficultyTest, AFarOrMovingTargetIsHarderToHit) {
    for (int d : {1, 15, 30}) {
        const float standingNear = EnemyDifficulty::ShotSpread(d, 10.0f, 0.0f);
        EXPECT_LT(standingNear, EnemyDifficulty::ShotSpread(d, 30.0f, 0.0f)) << d;
        EXPECT_LT(standingNear, EnemyDifficulty::ShotSpread(d, 10.0f, 4.0f)) << d;
        EXPECT_LT(EnemyDifficulty::ShotSpread(d, 10.0f, 4.0f), EnemyDifficulty::ShotSpread(d, 10.0f, 7.0f))
            << d;
    }
}

TEST(EnemyDifficultyTest, OddDistancesAndSpeedsGiveAFiniteBoundedSpread) {
    struct Case {
        float distance;
        float speed;
    };
    for (const Case c :
         {Case{kNaN, 0.0f}, Case{10.0f, kNaN}, Case{kInf, kInf}, Case{-kInf, -5.0f}, Case{1e9f, 1e9f}}) {
        for (int d : {1, 30}) {
            const float spread = EnemyDifficulty::ShotSpread(d, c.distance, c.speed);
            EXPECT_TRUE(std::isfinite(spread)) << c.distance << " " << c.speed;
            EXPECT_GT(spread, 0.0f);
            EXPECT_LE(spread, EnemyDifficulty::kMaxSpread);
        }
    }
}

} // namespace s30
