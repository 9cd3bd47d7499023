// The mission controller on a small scene of its own: one empty enemy group, the HUD's texts and two
// bare panels. The mission level has no empty group, so this is where an empty one is played.
#include <gtest/gtest.h>

#include "mission/GameUI.h"
#include "mission/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Text.h"
#include "record/PlayerRecord.h"

namespace s30 {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct SmallMission {
    Engine engine;
    MemoryPreferenceStore prefs;
    LevelManager* manager = nullptr;
    GameUI* hud = nullptr;
    GameObject* success = nullptr;
    GameObject* fail = nullptr;

    explicit SmallMission(int storedLevelId) {
        engine.Provide<PreferenceStore>(&prefs);
        prefs.SetInt(PlayerRecord::KeyName(RecordKeyId::LevelId), storedLevelId);
        engine.RegisterScene(2, "Mission", [this](Scene& scene) { Build(scene); });
        engine.LoadSceneNow(2);
    }

    void Build(Scene& scene) {
        GameObject& world = scene.CreateRoot("LevelManager");
        world.AddChild("Group1");
        manager = &world.AddComponent<LevelManager>();
        GameObject& canvas = scene.CreateRoot("Canvas");
        GameObject& panel = canvas.AddChild("MainPanel");
        hud = &panel.AddComponent<GameUI>();
        hud->levelManager = manager;
        hud->targets = &panel.AddChild("targets").AddComponent<Text>();
        hud->time = &panel.AddChild("time").AddComponent<Text>();
        hud->healthText = &panel.AddChild("healthText").AddComponent<Text>();
        hud->healthText->text = "100%";
        manager->gameUI = hud;
        success = &canvas.AddChild("SuccessMenu");
        success->SetActive(false);
        fail = &canvas.AddChild("FailMenu");
        fail->SetActive(false);
        manager->missionSuccess = success;
        manager->missionFail = fail;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(kFrame);
        }
    }
};

TEST(LevelManager, AnEmptyGroupIsWonOnceAfterTheWait) {
    SmallMission mission(1);
    const uint64_t commitsBeforeTheWin = mission.prefs.Commits();
    mission.Frames(1);
    EXPECT_EQ(mission.hud->targets->text, "0/0");
    // The win is seen in the first frame; the results follow 72 frames (1.2 s) later.
    mission.Frames(71);
    EXPECT_FALSE(mission.success->activeSelf());
    mission.Frames(1);
    EXPECT_TRUE(mission.success->activeSelf());
    EXPECT_TRUE(mission.manager->ms);
    // The results panel credits the unlock with the rest of the results in one commit; a bare panel
    // credits nothing, and the controller writes nothing of its own.
    EXPECT_EQ(mission.prefs.Commits(), commitsBeforeTheWin);
    EXPECT_EQ(PlayerRecord::UnlockedLevels(mission.prefs), 1);

    // The panel stays the only one shown: a later time-out or death decides nothing.
    mission.hud->time->text = "0:00";
    mission.hud->healthText->text = "0%";
    mission.Frames(200);
    EXPECT_FALSE(mission.fail->activeSelf());
    EXPECT_FALSE(mission.manager->mf);
    EXPECT_EQ(mission.prefs.Commits(), commitsBeforeTheWin);
}

TEST(LevelManager, AStoredMissionOutsideTheCampaignIsStoredBackAsOne) {
    for (int stored : {0, -3, 31, 1000}) {
        SmallMission mission(stored);
        EXPECT_EQ(PlayerRecord::LevelId(mission.prefs), MissionNumber::First()) << stored;
        mission.Frames(1);
        EXPECT_EQ(mission.hud->time->text, "2:00") << stored;
    }
}

} // namespace
} // namespace s30
