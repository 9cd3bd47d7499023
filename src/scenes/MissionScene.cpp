// The mission scene (build index 2): the level from data/levels, the spawn points and enemy groups
// of every mission, the player, the HUD and the panels that pause or end play, the mission music
// and the gate on the FPS framework's sound effects.
#include <iostream>
#include <string>

#include "campaign/MissionTable.h"
#include "mission/MissionSounds.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/level/LevelLoader.h"
#include "platform/os/GameFiles.h"
#include "platform/ui/Canvas.h"
#include "scenes/RecordNoticePanel.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneSounds.h"
#include "scenes/mission/MissionParts.h"

namespace s30 {

namespace {

void BuildSounds(mission_ui::MissionParts& parts) {
    parts.sounds = &MakeSoundManager(*parts.scene, parts.art, "Sounds/Music/MusicMission", 0.45f);

    GameObject& effects = parts.scene->CreateRoot("Effects");
    effects.AddComponent<AudioSource>().spatial = true;
    effects.AddComponent<MissionSounds>();
}

} // namespace

void BuildMissionScene(Scene& scene) {
    Engine& engine = scene.engine();
    const auto level = LoadLevel(GameFilesRoot() / "data" / "levels" / "mission_level.json");
    std::string problem = level ? std::string() : level.Error();
    if (level && level.Value().groups.size() != std::size_t(kMissionCount)) {
        problem = "holds " + std::to_string(level.Value().groups.size()) + " missions, the game plays " +
                  std::to_string(kMissionCount);
    }
    if (!problem.empty()) {
        std::cerr << "strike30: mission level: " << problem << "\n";
        scene.CreateRoot("Canvas").AddComponent<Canvas>();
        return;
    }
    mission_ui::MissionParts parts;
    parts.scene = &scene;
    parts.art.assets = engine.Get<AssetRegistry>();
    const InputState* input = engine.Get<InputState>();
    parts.phone = input && input->isPhone();

    mission_ui::BuildMissionLevel(parts, level.Value());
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
}

} // namespace s30
