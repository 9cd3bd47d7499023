/*
 * Routes the main menu's buttons by name to other panels, to a reward or to store pages. OpenPanel
 * hides the menu before showing its target, while the back key shows the exit panel on top and
 * leaves the menu running. Start handles what is needed once per menu scene; OnEnable and
 * OnDisable pair the credit subscription with each showing.
 */
#include "frontend/MenuUI.h"

#include "frontend/BackKey.h"
#include "frontend/MenuReturn.h"
#include "frontend/StoreMenu.h"
#include "monetisation/AdsManager.h"
#include "monetisation/StorePages.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"
#include "record/RecordActions.h"

namespace s30 {

void MenuUI::Start() {
    engine().SetTimeScale(1.0f);
    InitialiseWeaponOwnership();
    if (MenuReturn::showLevelSelection) {
        // Cleared before the panel opens, so the next time the menu scene loads it stays on the
        // main menu unless the flag is set again.
        MenuReturn::showLevelSelection = false;
        OpenPanel(levelSelection, false);
    }
}

void MenuUI::OnEnable() {
    ShowStoredBalances();
    Subscribe();
    if (StoreMenu* store = shop ? shop->GetComponent<StoreMenu>() : nullptr) {
        store->SetReturnFlags(true, false, false, false, false);
    }
}

void MenuUI::OnDisable() {
    Unsubscribe();
}

void MenuUI::Update() {
    const InputState* input = engine().Get<InputState>();
    // The menu keeps updating under the exit panel and the key reads as pressed for as long as it
    // is held. Without the ActiveInHierarchy test, each of those frames would request another
    // interstitial.
    if (input && input->GetButton(BackKey::kButton) && exit && !exit->ActiveInHierarchy()) {
        OpenExitOverMenu();
    }
}

void MenuUI::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "Play") {
        OpenPanel(levelSelection, true);
    } else if (command == "Weapon") {
        OpenPanel(weaponSelection, true);
    } else if (command == "Cross") {
        OpenPanel(exit, true);
    } else if (command == "Setting") {
        OpenPanel(setting, false);
    } else if (command == "Store" || command == "Get") {
        OpenPanel(shop, false);
    } else if (command == "GetReward") {
        GetReward();
    } else if (command == "Rate") {
        OpenRatingPage();
    } else if (command == "More") {
        OpenDeveloperPage();
    }
}

void MenuUI::InitialiseWeaponOwnership() {
    PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs) {
        return;
    }
    RecordActions::GiveFirstWeapon(*prefs);
}

void MenuUI::OpenPanel(GameObject* panel, bool withInterstitial) {
    gameObject().SetActive(false);
    // An unset panel still leaves the menu hidden, and the interstitial is still requested if
    // asked for.
    if (panel) {
        panel->SetActive(true);
    }
    if (withInterstitial) {
        AdsManager::ShowInterstitialAd(engine());
    }
}

void MenuUI::OpenExitOverMenu() {
    // The menu stays shown (and subscribed) underneath.
    exit->SetActive(true);
    AdsManager::ShowInterstitialAd(engine());
}

void MenuUI::OpenRatingPage() {
    // Only the address is checked here; gameId is passed on as it stands.
    if (!storeAddress.empty()) {
        StorePages::Open(engine(), storeAddress, StorePages::kDetailsPath, gameId);
    }
}

void MenuUI::OpenDeveloperPage() {
    if (!storeAddress.empty()) {
        StorePages::Open(engine(), storeAddress, StorePages::kDeveloperPath, developerName);
    }
}

} // namespace s30
