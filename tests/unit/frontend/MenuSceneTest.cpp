// The menu scene as built for the game: which panel it opens on, before and after a won mission
// was left with "Next" (the results screen sets the flag, so no console command can).
#include <gtest/gtest.h>

#include "frontend/MenuReturn.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "record/PlayerRecord.h"
#include "scenes/SceneBuilders.h"

namespace s30::test {

class MenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Provide<PreferenceStore>(&prefs);
        engine.RegisterScene(1, "Menu", BuildMenuScene);
    }
    void TearDown() override { MenuReturn::showLevelSelection = false; }

    bool Shown(const char* panel) const {
        const auto found = engine.FindAll(panel);
        return found.size() == 1 && found.front()->ActiveInHierarchy();
    }
    void LoadMenu() {
        engine.LoadSceneNow(1);
        engine.Frame(1.0 / 60.0); // the main menu's creation step runs in the first frame
    }

    MemoryPreferenceStore prefs;
    Engine engine;
};

TEST_F(MenuSceneTest, NextFromAWonMissionOpensMissionSelectionOnce) {
    PlayerRecord::SetUnlockedLevels(prefs, 4);
    MenuReturn::showLevelSelection = true;
    LoadMenu();
    EXPECT_TRUE(Shown("LevelSelection"));
    EXPECT_FALSE(Shown("MenuUI"));
    EXPECT_FALSE(MenuReturn::showLevelSelection);
    EXPECT_EQ(PlayerRecord::LevelId(prefs), MissionNumber::From(4));

    // The next return from a mission ("Menu") opens the main menu again.
    LoadMenu();
    EXPECT_TRUE(Shown("MenuUI"));
    EXPECT_FALSE(Shown("LevelSelection"));
}

TEST_F(MenuSceneTest, WithoutTheFlagTheMenuOpensOnTheMainMenuAndGivesTheFirstWeapon) {
    LoadMenu();
    EXPECT_TRUE(Shown("MenuUI"));
    for (const char* panel :
         {"LevelSelection", "WeaponSelection", "SettingMenu", "StoreMenu", "ExitMenu", "Loading"}) {
        EXPECT_FALSE(Shown(panel)) << panel;
    }
    EXPECT_TRUE(PlayerRecord::WeaponOwned(prefs, 1));
    EXPECT_EQ(PlayerRecord::WeaponId(prefs), 1);
}

} // namespace s30::test
