// The mission catalogue: every mission's thresholds and rewards, and the texts built from them.
#include <gtest/gtest.h>

#include <cctype>

#include "campaign/MissionNumber.h"
#include "frontend/MissionCatalogue.h"

namespace s30::test {

// Pins the campaign's data to an independent copy of its numbers and checks the texts derived from
// them. Missions are reached through MissionNumber, which is empty for a number outside the
// campaign, and its row() leads to the mission and its terms. MissionCatalogue turns those terms
// into the strings shown on screen. A change to a threshold or reward therefore has to be made
// here as well as in the mission table.
TEST(MissionCatalogueTest, EveryMissionHasItsThresholdsAndRewards) {
    struct Row {
        int kills, headshots, timeLeft, gold, cash;
    };
    // Missions 1 to 30 in order.
    const Row rows[] = {
        {2, 1, 20, 100, 1000},   {3, 1, 25, 150, 1500},   {3, 2, 30, 150, 1500},   {3, 2, 35, 150, 1500},
        {4, 2, 35, 200, 2000},   {4, 2, 35, 200, 2000},   {4, 3, 40, 200, 2000},   {5, 3, 40, 250, 2500},
        {5, 4, 40, 250, 2500},   {6, 4, 40, 300, 3000},   {6, 5, 45, 300, 3000},   {7, 5, 45, 350, 3500},
        {7, 5, 50, 350, 3500},   {8, 6, 50, 400, 4000},   {8, 7, 50, 400, 4000},   {9, 7, 50, 450, 4500},
        {9, 8, 50, 450, 4500},   {10, 8, 50, 500, 5000},  {10, 9, 50, 500, 5000},  {10, 9, 55, 500, 5000},
        {11, 9, 55, 550, 5500},  {11, 10, 55, 550, 5500}, {12, 10, 55, 600, 6000}, {12, 10, 60, 600, 6000},
        {13, 11, 60, 650, 6500}, {13, 12, 60, 650, 6500}, {14, 12, 60, 700, 7000}, {14, 12, 65, 700, 7000},
        {15, 12, 70, 750, 7500}, {15, 13, 75, 750, 7500},
    };
    // A mission added or removed without its row here fails to compile, which also keeps rows[n -
    // 1] in bounds.
    static_assert(std::size(rows) == kMissionCount);
    for (int n = 1; n <= kMissionCount; ++n) {
        SCOPED_TRACE("mission " + std::to_string(n));
        const std::optional<MissionNumber> number = MissionNumber::From(n);
        // An ASSERT, because the optional is dereferenced on the next line.
        ASSERT_TRUE(number);
        const Mission& mission = number->row();
        const MissionTerms& terms = mission.terms;
        const Row& row = rows[n - 1];
        EXPECT_EQ(mission.number, n);
        // The kill count is not stored among the terms; it is the size of the mission's enemy
        // group.
        EXPECT_EQ(mission.group.enemies, row.kills);
        EXPECT_EQ(terms.headshots, row.headshots);
        EXPECT_EQ(terms.timeLeft, row.timeLeft);
        EXPECT_EQ(terms.gold, row.gold);
        EXPECT_EQ(terms.cash, row.cash);
        // Gold and cash are stored separately, so their fixed ratio is checked too: mission 1
        // gives 100 gold and 1000 cash.
        EXPECT_EQ(terms.gold * 10, terms.cash);
        EXPECT_EQ(MissionCatalogue::Title(mission), "MISSION " + std::to_string(n));
    }
}

TEST(MissionCatalogueTest, TextsAreUpperCaseSentences) {
    for (const Mission& mission : kMissions) {
        SCOPED_TRACE("mission " + std::to_string(mission.number));
        for (std::string_view text : {mission.briefing, mission.terms.star1}) {
            // Calling back() on an empty view is undefined, so an empty text must end the test
            // here.
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.back(), '.');
            for (char ch : text) {
                // The cast is needed because islower is undefined for a negative char. Testing for
                // the absence of lower case lets digits, spaces and punctuation pass.
                EXPECT_FALSE(std::islower(static_cast<unsigned char>(ch))) << text;
            }
        }
    }
}

TEST(MissionCatalogueTest, ConditionAndRewardTextsNameTheThresholds) {
    struct Case {
        int mission;
        const char* star1;
        const char* star2;
        const char* star3;
        const char* gold;
        const char* cash;
    };
    // Mission 26 differs from the others in its third star, which reads as a percentage instead of
    // seconds. Its threshold is the plain number 60 like any other, so the unit has to come from
    // the mission's terms and not from the number.
    const Case cases[] = {
        {1, "ELIMINATE ALL TARGETS.", "ACCOMPLISH WITH HEADSHOTS \u2265 1", "ACCOMPLISH WITH TIME \u2265 20S",
         "+100", "+1000"},
        {26, "KILL ALL HOSTILE THREATS.", "ACCOMPLISH WITH HEADSHOTS \u2265 12",
         "ACCOMPLISH WITH TIME \u2265 60%", "+650", "+6500"},
        {29, "SHOOT ALL HOSTILE THREATS.", "ACCOMPLISH WITH HEADSHOTS \u2265 12",
         "ACCOMPLISH WITH TIME \u2265 70S", "+750", "+7500"},
        {30, "DESTROY ALL TERRORIST GROUPS.", "ACCOMPLISH WITH HEADSHOTS \u2265 13",
         "ACCOMPLISH WITH TIME \u2265 75S", "+750", "+7500"},
    };
    for (const Case& c : cases) {
        // Dereferenced without a check: the cases above all lie within 1 to 30.
        const MissionTerms& terms = MissionNumber::From(c.mission)->row().terms;
        EXPECT_EQ(terms.star1, c.star1);
        EXPECT_EQ(MissionCatalogue::Star2Text(terms), c.star2);
        EXPECT_EQ(MissionCatalogue::Star3Text(terms), c.star3);
        EXPECT_EQ(MissionCatalogue::RewardText(terms.gold), c.gold);
        EXPECT_EQ(MissionCatalogue::RewardText(terms.cash), c.cash);
    }
    EXPECT_EQ(MissionNumber::First().row().briefing,
              "SOLDIER! GET YOURSELF READY AND FIGHT FOR YOUR NATION.");
}

TEST(MissionCatalogueTest, NumbersOutsideTheCampaignNameNoMission) {
    for (int n : {0, -1, 31, 99}) {
        EXPECT_FALSE(MissionNumber::From(n)) << n;
    }
    struct Case {
        const char* text;
        int mission; // 0: none
    };
    // Parse accepts one spelling for each mission, so "07", "+7" and "7 " are refused although
    // they could be read as 7. The last text exceeds a 32-bit integer and must be refused, not
    // wrapped into a valid number.
    for (const Case c : {Case{"1", 1}, Case{"30", 30}, Case{"0", 0}, Case{"31", 0}, Case{"07", 0},
                         Case{"+7", 0}, Case{"7 ", 0}, Case{"", 0}, Case{"x", 0}, Case{"99999999999", 0}}) {
        const std::optional<MissionNumber> parsed = MissionNumber::Parse(c.text);
        // 0 can stand for "no mission" because it is itself outside the campaign.
        EXPECT_EQ(parsed ? parsed->value() : 0, c.mission) << c.text;
    }
}

} // namespace s30::test
