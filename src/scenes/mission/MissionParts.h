#pragma once
// What the mission scene's builders hand one another: the world objects and controllers made first
// (level, spawn points, enemy groups, player), then the HUD and the panels that are wired to them.
#include <cstddef>

#include "platform/fps/FpsPlayerBuilder.h"
#include "scenes/mission/MissionWidgets.h"

namespace s30 {

class Engine;
class FailMenu;
class GameObject;
class GameUI;
class LevelManager;
class PauseMenu;
class RateMenu;
class Scene;
class SoundManager;
class SuccessMenu;
struct LevelData;

namespace mission_ui {

struct MissionParts {
    Scene* scene = nullptr;
    Art art;
    // The running platform is a phone: the touch controls are shown.
    bool phone = false;

    // The level's root and how brightly and far its lamps burn in the mission's look.
    GameObject* level = nullptr;
    float lampIntensity = 1.0f;
    float lampRange = 1.0f;

    GameObject* playerBody = nullptr;
    FpsPlayerParts fps;
    LevelManager* levelManager = nullptr;
    // The most enemies any group holds: the minimap's dot pool.
    std::size_t largestGroup = 0;

    GameObject* canvas = nullptr;
    GameObject* mainPanel = nullptr;
    GameObject* miniMap = nullptr;
    GameObject* pausePanel = nullptr;
    GameObject* settingsPanel = nullptr;
    GameObject* successPanel = nullptr;
    GameObject* failPanel = nullptr;
    GameObject* ratePanel = nullptr;
    GameUI* gameUI = nullptr;
    SoundManager* sounds = nullptr;
};

// Sun, fog and sky, and the level's drawn geometry under the root "Level".
void BuildMissionLook(MissionParts& parts, const LevelData& level);
// Under the look's "Level": the colliders of the level and its props, and the lights.
void BuildMissionSolids(MissionParts& parts, const LevelData& level);
// The spawn points, an enemy group per mission under the mission controller, and the player.
void BuildMissionActors(MissionParts& parts, const LevelData& level);
// The HUD panel (with GameUI) and the minimap.
void BuildMissionHud(MissionParts& parts);
// The combat feedback layer of the HUD (MissionFeedback.cpp).
void BuildCombatFeedback(MissionParts& parts, GameObject& hud);
// What the HUD shows for players who cannot tell red from green or cannot hear: the markers' two
// styles and the sound cues on the screen's edges (MissionFeedback.cpp); after the HUD and minimap.
void BuildHudCues(MissionParts& parts, GameObject& hud);
// The pause, results, failure and rating panels.
void BuildMissionPanels(MissionParts& parts);

} // namespace mission_ui
} // namespace s30
