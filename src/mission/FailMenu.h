#pragma once
// The failure panel, switched on when the mission is lost. The moment it is first switched on it
// hides the HUD and the minimap; its start-up in the next update plays the failure jingle and,
// while the player has not rated the game, hands over to the rating panel 1.5 s later (play goes on
// behind it meanwhile); once rated it freezes the game at once. "Replay" plays the mission again,
// "Menu" leaves for the menu scene.
#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class GameObject;

class FailMenu : public Component, public ClickReceiver {
public:
    static constexpr double kRatingDelay = 1.5;

    GameObject* rateUs = nullptr;
    // Set when this panel has handed over to the rating panel, which shows it again on closing.
    bool fm = false;

    // Runs each time the panel is shown; the first time, it takes the HUD away at once.
    void OnEnable() override;
    // Runs once, the first time the panel is shown in a scene load.
    void Start() override;

    Sequence ShowRateUS();

    void OnClick(GameObject& pressed) override;

private:
    void Replay();
    void Menu();

    bool shown = false;
};

} // namespace s30
