// How the skill level shapes enemy reactions and aim, and that odd inputs stay within bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/fps/EnemyDifficulty.h"
#include "platform/fps/EnemySkill.h"

namespace s30 {

namespace {

// Float values with no ordinary range, shared by the tests below. NaN compares false with
// everything, itself included, so a result that let it through would fail even an equality check.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

} // namespace

TEST(EnemyDifficultyTest, EachHigherSkillReactsSoonerAndAimsTighter) {
    // 29 steps give 30 levels, from 0/29 = 0 up to 29/29 = 1. The last pair compared is 28/29 and
    // 1, so `harder` stays within the range; past 1 both levels would count as 1 and the strict
    // comparisons would fail.
    constexpr int kSteps = 29;
    for (int step = 0; step < kSteps; ++step) {
        const float d = float(step) / kSteps;
        const float harder = float(step + 1) / kSteps;
        EXPECT_LT(EnemyDifficulty::ReactionAtLevel(harder), EnemyDifficulty::ReactionAtLevel(d)) << d;
        EXPECT_LT(EnemyDifficulty::ShotSpreadAtLevel(harder, 15.0f, 0.0f),
                  EnemyDifficulty::ShotSpreadAtLevel(d, 15.0f, 0.0f))
            << d;
    }
    // Reaction time has just been shown to fall at every step, so a positive value at the hardest
    // level means that all the sampled levels are positive.
    EXPECT_GT(EnemyDifficulty::ReactionAtLevel(1.0f), 0.0f);
}

TEST(EnemyDifficultyTest, LevelsOutsideZeroToOneCountAsTheNearestEnd) {
    struct Case {
        float given;
        float counted;
    };
    // NaN counts as the easiest level, not the hardest. It needs its own case because a limit
    // built from plain comparisons can let it through unchanged.
    for (const Case c : {Case{-0.5f, 0.0f}, Case{-5.0f, 0.0f}, Case{kNaN, 0.0f}, Case{1.5f, 1.0f},
                         Case{1000.0f, 1.0f}, Case{kInf, 1.0f}}) {
        EXPECT_EQ(EnemyDifficulty::ReactionAtLevel(c.given), EnemyDifficulty::ReactionAtLevel(c.counted))
            << c.given;
        EXPECT_EQ(EnemyDifficulty::ShotSpreadAtLevel(c.given, 20.0f, 3.0f),
                  EnemyDifficulty::ShotSpreadAtLevel(c.counted, 20.0f, 3.0f))
            << c.given;
        // EnemySkill is built from the raw level, so its own getters are held to the same limits
        // as the static functions.
        const EnemySkill odd{c.given};
        const EnemySkill counted{c.counted};
        EXPECT_EQ(odd.AimSeconds(), counted.AimSeconds()) << c.given;
        EXPECT_EQ(odd.SpeedScale(), counted.SpeedScale()) << c.given;
    }
}

TEST(EnemyDifficultyTest, AFarOrMovingTargetIsHarderToHit) {
    for (float d : {0.0f, 0.5f, 1.0f}) {
        const float standingNear = EnemyDifficulty::ShotSpreadAtLevel(d, 10.0f, 0.0f);
        EXPECT_LT(standingNear, EnemyDifficulty::ShotSpreadAtLevel(d, 30.0f, 0.0f)) << d;
        EXPECT_LT(standingNear, EnemyDifficulty::ShotSpreadAtLevel(d, 10.0f, 4.0f)) << d;
        // Two moving targets are compared, so spread has to keep growing with speed rather than
        // switch once between standing and moving. Being strict, the check also needs the slower
        // target's spread to lie below the cap, even at level 0.
        EXPECT_LT(EnemyDifficulty::ShotSpreadAtLevel(d, 10.0f, 4.0f),
                  EnemyDifficulty::ShotSpreadAtLevel(d, 10.0f, 7.0f))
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
        for (float d : {0.0f, 1.0f}) {
            const float spread = EnemyDifficulty::ShotSpreadAtLevel(d, c.distance, c.speed);
            EXPECT_TRUE(std::isfinite(spread)) << c.distance << " " << c.speed;
            EXPECT_GT(spread, 0.0f);
            // The cap itself is allowed, since extreme inputs may land exactly on it.
            EXPECT_LE(spread, EnemyDifficulty::kMaxSpread);
        }
    }
}

} // namespace s30
