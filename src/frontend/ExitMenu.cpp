/*
 * Runs the panel that leads to quitting, back to the main menu or on to the store. Showing it sets
 * normal time speed and subscribes, and hiding it unsubscribes, so the two stay paired. Widget
 * names serve as the commands.
 */
#include "frontend/ExitMenu.h"

#include "frontend/StoreMenu.h"
#include "platform/engine/Engine.h"

namespace s30 {

void ExitMenu::OnEnable() {
    engine().SetTimeScale(1.0f);
    ShowStoredBalances();
    Subscribe();
    // The shop object and its StoreMenu may each be absent; the flags are then left alone.
    if (StoreMenu* store = shop ? shop->GetComponent<StoreMenu>() : nullptr) {
        store->SetReturnFlags(false, true, false, false, false);
    }
    // Otherwise a back press noted during an earlier showing could count now.
    backKey.Reset();
}

void ExitMenu::OnDisable() {
    Unsubscribe();
}

void ExitMenu::Update() {
    if (backKey.Tapped(engine())) {
        BackToMainMenu();
    }
}

void ExitMenu::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "Yes") {
        Quit();
    } else if (command == "No" || command == "Cross") {
        BackToMainMenu();
    } else if (command == "Get") {
        OpenStore();
    } else if (command == "GetReward") {
        GetReward();
    }
}

void ExitMenu::Quit() {
    engine().RequestQuit();
}

void ExitMenu::BackToMainMenu() {
    gameObject().SetActive(false);
    if (mainMenu) {
        mainMenu->SetActive(true);
    }
}

void ExitMenu::OpenStore() {
    gameObject().SetActive(false);
    if (shop) {
        shop->SetActive(true);
    }
}

} // namespace s30
