#pragma once
// The exit confirmation: "Yes" quits, "No" and "Cross" go back to the main menu. It shows the
// balances and credits rewarded videos like the other balance screens, and the store returns here.
#include "frontend/BackKey.h"
#include "platform/ui/ClickReceiver.h"
#include "record/BalanceScreen.h"

namespace s30 {

class GameObject;

class ExitMenu : public BalanceScreen, public ClickReceiver {
public:
    GameObject* mainMenu = nullptr;
    GameObject* shop = nullptr;

    // Each time the panel is shown: time scale 1, balances, credit subscribed, store returns here.
    void OnEnable() override;
    // When the panel is hidden: unsubscribes the credit.
    void OnDisable() override;
    // Every frame while shown: the back key does what "Cross" does.
    void Update() override;

    void OnClick(GameObject& pressed) override;

private:
    void Quit();
    void BackToMainMenu();
    void OpenStore();

    BackKey backKey;
};

} // namespace s30
