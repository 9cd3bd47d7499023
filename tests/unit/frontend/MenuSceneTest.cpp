// The menu scene as built for the game: which panel it opens on, before and after a won mission
// was left with "Next" (the results screen sets the flag, so no console command can), and the
// armoury's figures against the weapon definitions.
#include <gtest/gtest.h>

#include "frontend/MenuReturn.h"
#include "frontend/WeaponSelection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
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

TEST_F(MenuSceneTest, TheArmouryShowsEveryWeaponAsItsDefinitionSays) {
    LoadMenu();
    const auto found = engine.FindAll("WeaponSelection");
    ASSERT_EQ(found.size(), 1u);
    GameObject* panel = found.front();
    panel->SetActive(true);
    auto* armoury = panel->GetComponent<WeaponSelection>();
    ASSERT_NE(armoury, nullptr);
    ASSERT_EQ(armoury->weapons.size(), std::size_t(kArmouryWeaponCount));
    ASSERT_EQ(armoury->weaponDetails.size(), WeaponSelection::kRatedRows);
    for (const WeaponDefinition& weapon : WeaponSelection::Weapons()) {
        SCOPED_TRACE(std::string(weapon.name()));
        armoury->SetWeapon(weapon.name());
        EXPECT_EQ(armoury->SelectedWeapon(), weapon.id);
        // The locked weapons show their prices; the first is owned from the first start.
        if (weapon.id != 1) {
            EXPECT_EQ(armoury->weaponGoldPrice->text, std::to_string(weapon.prices.gold));
            EXPECT_EQ(armoury->weaponCashPrice->text, std::to_string(weapon.prices.cash));
        }
        for (std::size_t row = 0; row < WeaponSelection::kRatedRows; ++row) {
            const GameObject& detail = armoury->weaponDetails[row]->gameObject();
            int lit = 0;
            for (int slot = 0; slot < WeaponSelection::kBarsPerRow; ++slot) {
                lit += detail.Child(std::size_t(slot))->Child(0)->activeSelf() ? 1 : 0;
            }
            EXPECT_EQ(lit, weapon.bars[row]) << "row " << row + 1;
        }
        const GameObject* model = armoury->weapons[std::size_t(weapon.id - 1)];
        EXPECT_TRUE(model->activeSelf());
        EXPECT_EQ(model->name(), "Model" + std::to_string(weapon.id));
        EXPECT_NE(model->GetComponent<Image>(), nullptr);
        const GameObject* caption = model->Child(0);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetComponent<Text>()->text, weapon.displayName);
    }
}

} // namespace s30::test
