#pragma once
// What else pauses the mission during play: Escape or a gamepad's Start on the desktop, which do
// what the HUD's "Pause" does (its interstitial included), and the game losing focus (or going to
// the background) on any platform, which pauses without an ad: a player who switches away and
// back finds the game paused, not an advertisement. It sits on the HUD's panel, so it acts only
// while the HUD is shown: not once paused, nor after the mission ends. A full-screen ad also pauses
// the application; that is not a focus loss and is left alone.
#include "platform/engine/Component.h"

namespace s30 {

class GameObject;
class GameUI;

class PauseShortcuts : public Component {
public:
    GameUI* gameUI = nullptr;
    // The HUD's "Pause" button, handed to the HUD as the pressed widget.
    GameObject* pauseButton = nullptr;

    // Runs every frame while the HUD is shown: the desktop's pause key.
    void Update() override;
    // Runs when the application is paused or resumed (focus, background, full-screen ads).
    void OnApplicationPause(bool paused) override;

private:
    void PressPause();
};

} // namespace s30
