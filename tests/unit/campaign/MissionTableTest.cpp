// The mission table as a whole: the campaign gets harder from row to row, every row can earn its
// stars, and the lighting changes from one mission to the next.
#include <gtest/gtest.h>

#include <set>

#include "campaign/MissionNumber.h"

namespace s30 {
namespace {

TEST(MissionTableTest, EachLaterMissionIsMoreSkilledAndFieldsNoFewerEnemies) {
    for (std::size_t i = 1; i < kMissions.size(); ++i) {
        const Mission& before = kMissions[i - 1];
        const Mission& after = kMissions[i];
        SCOPED_TRACE("mission " + std::to_string(after.number));
        EXPECT_GT(after.skill.level, before.skill.level);
        EXPECT_LT(after.skill.ReactionSeconds(), before.skill.ReactionSeconds());
        EXPECT_GE(after.group.enemies, before.group.enemies);
        EXPECT_GE(after.timeLimitSeconds, before.timeLimitSeconds);
    }
    // The skill runs over its whole range, from the first mission to the last.
    EXPECT_EQ(MissionNumber::First().row().skill.level, 0.0f);
    EXPECT_EQ(MissionNumber::Last().row().skill.level, 1.0f);
}

TEST(MissionTableTest, EveryMissionCanEarnItsStars) {
    for (const Mission& mission : kMissions) {
        SCOPED_TRACE("mission " + std::to_string(mission.number));
        EXPECT_GE(mission.group.enemies, 1);
        EXPECT_LE(mission.terms.headshots, mission.group.enemies);
        EXPECT_LT(mission.terms.timeLeft, mission.timeLimitSeconds);
        EXPECT_GT(mission.terms.gold, 0);
        EXPECT_LT(mission.group.zone.x0, mission.group.zone.x1);
        EXPECT_LT(mission.group.zone.z0, mission.group.zone.z1);
        EXPECT_FALSE(mission.group.where.empty());
    }
}

TEST(MissionTableTest, NeighbouringMissionsAreLitDifferentlyAndEveryLookIsUsed) {
    std::set<LightingLook> used;
    for (std::size_t i = 0; i < kMissions.size(); ++i) {
        used.insert(kMissions[i].look);
        if (i > 0) {
            EXPECT_NE(kMissions[i].look, kMissions[i - 1].look) << "mission " << kMissions[i].number;
        }
    }
    EXPECT_EQ(used.size(), kLightingLookNames.size());
}

TEST(MissionTableTest, MissionNumbersRunFromFirstToLastRow) {
    EXPECT_EQ(MissionNumber::First().row().number, 1);
    EXPECT_EQ(MissionNumber::Last().row().number, kMissionCount);
    EXPECT_EQ(MissionNumber::Last().index(), kMissions.size() - 1);
    EXPECT_LT(MissionNumber::First(), MissionNumber::Last());
    EXPECT_EQ(MissionNumber::From(kMissionCount), MissionNumber::Last());
}

} // namespace
} // namespace s30
