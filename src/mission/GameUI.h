#pragma once
// The mission HUD: the ammunition, targets, health and time texts, the health bar, the kill-reward
// text and the touch buttons. The targets, time and health texts are also the mission's working
// state: LevelManager decides success and failure by reading them back, and SuccessMenu scores from
// them, so they are written only in the formats of HudText.
//
// The six touch flags are process-wide: the HUD's hold and toggle buttons set them, the touch input
// bridge reads them every frame, and nothing resets them between missions (a zoom toggled on stays
// on into the next mission).
#include "campaign/MissionNumber.h"
#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class FpsPlayer;
class GameObject;
class LevelManager;
class Text;
class WeaponInventory;

class GameUI : public Component, public ClickReceiver {
public:
    static constexpr float kFullHealth = 100.0f;
    static constexpr float kRewardSeconds = 0.5f;

    Text* bullets = nullptr;
    Text* targets = nullptr;
    Text* healthText = nullptr;
    GameObject* healthImage = nullptr;
    Text* time = nullptr;
    GameObject* pause = nullptr;
    Text* reward = nullptr;
    FpsPlayer* playerComponent = nullptr;
    LevelManager* levelManager = nullptr;
    WeaponInventory* weaponInventory = nullptr;

    static inline bool doFire = false;
    static inline bool doZoom = false;
    static inline bool switchWeapon = false;
    static inline bool doCrouch = false;
    static inline bool doJump = false;
    static inline bool doSprint = false;

    // Runs once when the mission scene starts: the first targets, health and time texts, and the
    // clock.
    void Start() override;
    // Runs every frame while the HUD is shown: ammunition and health.
    void Update() override;
    // Runs when the HUD is hidden (pause, mission end): a kill reward still on screen is taken
    // down, since hiding the HUD cancels the wait that would have hidden it.
    void OnDisable() override;

    void LevelTargets();
    // The clock starts at the mission's time limit and ticks every second.
    void LevelTime(MissionNumber _levelId);
    // One tick of the clock (every second of scaled time).
    void UpdateTime();
    void BulletsCounter();
    void PlayerHealth();
    // One enemy killed: the killed count goes up by one.
    void TargetsCounter();
    void ShowTargetReward();
    Sequence WaitForAnimation(float _waitTime);

    void OnClick(GameObject& pressed) override;
    // What "Pause" does, without asking for an interstitial: for a pause the player did not ask
    // for (the game losing focus or going to the background).
    void PauseWithoutAd();

    void OnFire(bool _doFire);
    void OnWeapon(bool _switchWeapon);
    void OnZoom();
    void OnJump(bool _doJump);
    void OnSprint();
    void OnCrouch(bool _doCrouch);

private:
    void Pause();
    void OpenPausePanel();
    void HideReward();

    int minutes = 0;
    int seconds = 0;
};

} // namespace s30
