#pragma once
// The main menu: the hub of the menu scene. It leads to mission selection, the armoury, settings,
// the store and the exit confirmation, opens the store pages for rating and for the developer's
// other games, and shows the balances with the rewarded-video credit. When it is created it also
// gives a new player the first weapon, and it opens mission selection straight away when a won
// mission was left with "Next".
#include <string>

#include "platform/ui/ClickReceiver.h"
#include "record/BalanceScreen.h"

namespace s30 {

class GameObject;

class MenuUI : public BalanceScreen, public ClickReceiver {
public:
    GameObject* exit = nullptr;
    GameObject* shop = nullptr;
    GameObject* setting = nullptr;
    GameObject* levelSelection = nullptr;
    GameObject* weaponSelection = nullptr;
    // The store's address, the game's own identifier there (rating) and the developer's name (more
    // games); the scene builder fills them from the configuration. Empty: the pages stay closed.
    std::string storeAddress;
    std::string gameId;
    std::string developerName;

    // Once, in the first frame after the menu scene loads (after the panel's first showing): time
    // scale 1, the first-start weapon, and the jump to mission selection after "Next".
    void Start() override;
    // Each time the panel is shown: balances, credit subscribed, the store returns here.
    void OnEnable() override;
    // When the panel is hidden: unsubscribes the credit.
    void OnDisable() override;
    // Every frame while shown: the back key held opens the exit confirmation over the menu.
    void Update() override;

    void OnClick(GameObject& pressed) override;

private:
    void InitialiseWeaponOwnership();
    void OpenPanel(GameObject* panel, bool withInterstitial);
    void OpenExitOverMenu();
    void OpenRatingPage();
    void OpenDeveloperPage();
};

} // namespace s30
