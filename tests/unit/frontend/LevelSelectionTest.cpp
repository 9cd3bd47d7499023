// Applying mission terms on the selection screen: the texts, the current mission terms and the
// briefing typewriter, on a bare screen without pages.
#include <gtest/gtest.h>

#include "frontend/LevelSelection.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Text.h"

namespace s30::test {

// Runs the mission selection screen inside a one-scene engine and reads back what it writes. SetUp
// builds a bare panel whose labels are wired by hand, and loading the scene sets the screen
// pointer before a test uses it. SetLevelTerms then fills the labels, publishes the terms in
// static members and starts typing the briefing. Time moves on just through Frames, so a test
// decides exactly how many characters have appeared.
class LevelSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Provide<PreferenceStore>(&prefs);
        engine.RegisterScene(1, "Menu", [this](Scene& s) {
            GameObject& panel = s.CreateRoot("LevelSelection");
            screen = &panel.AddComponent<LevelSelection>();
            // SetLevelTerms writes into these labels, so they have to be wired before a test
            // applies a mission.
            screen->levelNumber = &Label(panel, "levelNumber");
            screen->goldReward = &Label(panel, "goldReward");
            screen->cashReward = &Label(panel, "cashReward");
            screen->levelObjective = &Label(panel, "levelObjective");
            screen->star1Condition = &Label(panel, "star1Condition");
            screen->star2Condition = &Label(panel, "star2Condition");
            screen->star3Condition = &Label(panel, "star3Condition");
        });
        engine.LoadSceneNow(1);
    }

    static Text& Label(GameObject& panel, const char* name) {
        return panel.AddChild(name).AddComponent<Text>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Frame(1.0 / 60.0);
        }
    }
    const std::string& Typed() const { return screen->levelObjective->text; }

    // Declared before the engine, which is given its address, so it is destroyed after the engine.
    MemoryPreferenceStore prefs;
    Engine engine;
    LevelSelection* screen = nullptr;
};

TEST_F(LevelSelectionTest, ApplyingAMissionShowsItsTermsAndMakesThemCurrent) {
    screen->SetLevelTerms(7);
    EXPECT_EQ(screen->levelNumber->text, "MISSION 7");
    EXPECT_EQ(screen->goldReward->text, "+200");
    EXPECT_EQ(screen->cashReward->text, "+2000");
    EXPECT_EQ(screen->star1Condition->text, "ELIMINATE ALL ENEMY SOLDIERS.");
    EXPECT_EQ(screen->star2Condition->text, "ACCOMPLISH WITH HEADSHOTS \u2265 3");
    EXPECT_EQ(screen->star3Condition->text, "ACCOMPLISH WITH TIME \u2265 40S");
    EXPECT_EQ(Typed(), "D"); // the first character is typed at once
    // The current terms are static, so they outlive this screen and carry over between tests; each
    // test applies its own mission before reading them.
    EXPECT_EQ(LevelSelection::missionGoldReward, 200);
    EXPECT_EQ(LevelSelection::missionCashReward, 2000);
    EXPECT_EQ(LevelSelection::missionStar1Condition, 4);
    EXPECT_EQ(LevelSelection::missionStar2Condition, 3);
    EXPECT_EQ(LevelSelection::missionStar3Condition, 40);
}

TEST_F(LevelSelectionTest, NumbersOutsideTheCatalogueChangeNothingAndTypingGoesOn) {
    screen->SetLevelTerms(29);
    Frames(6); // 0.1 s a character: 6 frames type one more
    const std::string typedBefore = Typed();
    ASSERT_EQ(typedBefore, "AC");
    // 0 and 31 are the numbers next to the valid range of 1 to 30.
    for (int outside : {0, 31, -1}) {
        screen->SetLevelTerms(outside);
    }
    EXPECT_EQ(screen->levelNumber->text, "MISSION 29");
    EXPECT_EQ(LevelSelection::missionStar3Condition, 70);
    EXPECT_EQ(Typed(), typedBefore);
    // A refused number must leave the running typewriter alone: six more frames add the third
    // letter, neither restarting the line nor stopping it.
    Frames(6);
    EXPECT_EQ(Typed(), "ACC");
}

TEST_F(LevelSelectionTest, TypingRestartsFromAnEmptyLineAndStopsAtTheEnd) {
    screen->SetLevelTerms(13);
    Frames(30);
    // One character at once and one for every six frames: 30 frames add five, making the six
    // characters of "JOIN S".
    EXPECT_EQ(Typed(), "JOIN S");
    screen->SetLevelTerms(13);
    EXPECT_EQ(Typed(), "J");
    const std::string sentence = "JOIN SPECIAL FORCES SQUAD AND BEAT THESE BEASTS.";
    // Six frames for each character is enough for the whole sentence, and the extra second shows
    // that nothing is added after its end.
    Frames(int(sentence.size()) * 6 + 60);
    EXPECT_EQ(Typed(), sentence);
    EXPECT_FALSE(screen->IsInvoking("TypeText"));
}

TEST_F(LevelSelectionTest, ALineLongerThanTheSentenceStopsTheTypewriterInsteadOfReadingPastIt) {
    screen->SetLevelTerms(1);
    // The label now holds more characters than the briefing, so a next character chosen by the
    // label's length would lie past the end of the sentence.
    screen->levelObjective->text = std::string(200, 'X');
    Frames(6);
    EXPECT_EQ(Typed().size(), 200u);
    EXPECT_FALSE(screen->IsInvoking("TypeText"));
}

} // namespace s30::test
