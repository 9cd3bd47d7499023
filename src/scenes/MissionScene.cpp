// The mission scene (build index 2): the level from data/levels, the spawn points and enemy groups
// of every mission, the player, the HUD and the panels that pause or end play, the mission music
// and the gate on the FPS framework's sound effects. Built in stages (the level file; the level's
// look; its colliders and lights; the actors and panels; the first frame's textures), so a window
// spreads the load over frames of the menu's loading screen.
#include <chrono>
#include <iostream>
#include <string>

#include "mission/MissionSounds.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "scenes/FirstFrameAssets.h"
#include "scenes/MissionLevelFile.h"
#include "scenes/RecordNoticePanel.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneSounds.h"
#include "scenes/mission/MissionParts.h"

namespace s30 {

namespace {

// Of a frame of the loading screen: the most spent on stages before the rest waits for the next one.
constexpr double kStageSecondsPerFrame = 0.015;

// Time spent building since the frame's stages began.
class StageClock {
public:
    bool Spent() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >=
               kStageSecondsPerFrame;
    }
    void Restart() { start = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

void BuildSounds(mission_ui::MissionParts& parts) {
    parts.sounds = &MakeSoundManager(*parts.scene, parts.art, "Sounds/Music/MusicMission", 0.45f);

    GameObject& effects = parts.scene->CreateRoot("Effects");
    effects.AddComponent<AudioSource>().spatial = true;
    effects.AddComponent<MissionSounds>();
}

} // namespace

Sequence BuildMissionScene(Scene* built) {
    Scene& scene = *built;
    Engine& engine = scene.engine();
    // The start-up check has read this file already; it is only bad here if it changed since.
    const auto level = LoadMissionLevelFile();
    if (!level) {
        std::cerr << "strike30: mission level: " << level.Error() << "\n";
        scene.CreateRoot("Canvas").AddComponent<Canvas>();
        co_return;
    }
    mission_ui::MissionParts parts;
    parts.scene = &scene;
    parts.art.assets = engine.Get<AssetRegistry>();
    const InputState* input = engine.Get<InputState>();
    parts.phone = input && input->isPhone();
    // A stage that follows a short one runs in the same frame.
    StageClock clock;
    if (clock.Spent()) {
        co_await NextFrame{};
        clock.Restart();
    }
    mission_ui::BuildMissionLook(parts, level.Value());
    if (clock.Spent()) {
        co_await NextFrame{};
        clock.Restart();
    }
    mission_ui::BuildMissionSolids(parts, level.Value());
    if (clock.Spent()) {
        co_await NextFrame{};
        clock.Restart();
    }
    mission_ui::BuildMissionActors(parts, level.Value());
    BuildSounds(parts);

    GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    parts.canvas = &canvas;
    mission_ui::BuildMissionHud(parts);
    mission_ui::BuildMissionPanels(parts);
    BuildRecordNotice(canvas, parts.art, {parts.successPanel});

    // Taps on the panels' buttons click; the HUD's hold buttons stay silent.
    for (GameObject* panel :
         {parts.pausePanel, parts.settingsPanel, parts.successPanel, parts.failPanel, parts.ratePanel,
          canvas.FindDescendant("RecordNotice"), canvas.FindDescendant("ControlsMenu")}) {
        BindClickSound(*panel, *parts.sounds);
    }
    if (GameObject* pause = parts.mainPanel->FindDescendant("Pause")) {
        BindClickSound(*pause, *parts.sounds);
    }

    // The first frame's textures and glyphs are made a few a frame, not all in it.
    if (Renderer* renderer = engine.Get<Renderer>()) {
        FirstFrameAssets assets(scene);
        if (clock.Spent()) {
            co_await NextFrame{};
        }
        while (!assets.Prepare(*renderer)) {
            co_await NextFrame{};
        }
    }
}

} // namespace s30
