#pragma once
// The mission controller. When the mission scene starts it puts the player on the stored mission's
// spawn point, places, switches on and dresses that mission's enemies, and plays the start sound
// 1.5 s later. Every frame it reads the HUD's texts back to decide the mission: all targets down
// shows the results panel 1.2 s later (which credits the results, the unlock of the next mission
// included, in one commit), the clock at "0:00" shows the failure panel at once, and health at 0%
// or less 1.2 s later.
//
// A mission is decided once: whichever of the three comes first holds, so a kill, a time-out or a
// death that falls in the 1.2 s wait of another ending changes nothing. The one exception is a
// time-out during a death's wait: both lose, and the clock at "0:00" shows the failure at once.
// The scene lays the controller's object out with one enemy group per mission as children (child
// n - 1 is mission n's group, every enemy switched off) and an audio source holding the start sound.
//
// The controller is the one place that turns the chosen mission into its group: it picks the group
// on waking, and the HUD, the mini-map, the hit marker and (through FpsWorld) the framework all ask
// it, or the world, for that group.
#include <vector>

#include "campaign/MissionNumber.h"

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

namespace s30 {

class FpsLook;
class GameObject;
class GameUI;

class LevelManager : public Component {
public:
    static constexpr int kUniformCount = 5;
    static constexpr double kStartSoundDelay = 1.5;
    static constexpr double kPanelDelay = 1.2;
    // Mesh parts before this index keep their own materials (face, helmet).
    static constexpr std::size_t kFirstUniformPart = 2;

    GameObject* player = nullptr;
    FpsLook* lookComponent = nullptr;
    GameObject* playerPoints = nullptr;
    std::vector<Material> soldierMaterials;
    // Headshots scored in the current mission; raised by the FPS framework's hit handling.
    static inline int headshotsCounter = 0;
    GameUI* gameUI = nullptr;
    bool ms = false;
    bool mf = false;
    GameObject* missionSuccess = nullptr;
    GameObject* missionFail = nullptr;

    // Runs once when the scene loads, before any controller starts: a stored mission number that
    // names no mission is stored back as 1, the stored mission's terms become the current ones (a run
    // started straight in this scene never passed the selection screen), its group is picked, and
    // headshots count here.
    void Awake() override;
    // Runs once when the mission scene starts: player, enemies, start sound, headshot count.
    void Start() override;
    // Runs every frame, also after a panel is shown and while paused.
    void Update() override;

    void SetPlayerPosition(MissionNumber _levelId);
    void SpawnEnemies();
    void EnableEnemies();
    void LoadRandomMaterials();
    Sequence StartMission();

    void CheckMissionCompleteFlags();
    Sequence EnableSuccessPanel();
    void CheckMissionFailFlags();
    Sequence EnableFailPanel();

    // The mission being played, from the record as it stood on waking.
    MissionNumber CurrentMission() const { return mission; }
    // Its enemy group, or null when the scene has none for it.
    GameObject* CurrentGroup() const { return currentGroup; }

private:
    // LostPending: health reached 0% and the failure panel waits; only a time-out can still
    // decide the mission, and it decides it the same way, sooner.
    enum class Outcome { Undecided, Won, LostPending, Lost };

    void ShowFailPanel();

    Outcome outcome = Outcome::Undecided;
    MissionNumber mission = MissionNumber::First();
    GameObject* currentGroup = nullptr;
};

} // namespace s30
