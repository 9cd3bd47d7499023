/*
 * Runs the settings panel: each opening loads the record's values onto its controls, and a press
 * is tried against the panel's own commands, then the shared controls, then the pages, until one
 * takes it.
 */
#include "frontend/SettingMenu.h"

#include "frontend/ControlsMenu.h"
#include "frontend/StoreMenu.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"

namespace s30 {

void SettingMenu::OnEnable() {
    engine().SetTimeScale(1.0f);
    ShowStoredBalances();
    Subscribe();
    SavedSettings();
    ShowPage(0);
    if (StoreMenu* store = shop ? shop->GetComponent<StoreMenu>() : nullptr) {
        store->SetReturnFlags(false, false, false, true, false);
    }
    backKey.Reset();
}

void SettingMenu::OnDisable() {
    Unsubscribe();
}

void SettingMenu::Update() {
    if (backKey.Tapped(engine())) {
        Leave(mainMenu);
    }
}

void SettingMenu::SavedSettings() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    ShowStoredSettings(prefs);
    const InputState* input = engine().Get<InputState>();
    // Must be set before ShowStoredRows, which reads the rows by it; without an InputState the
    // player counts as not on a touch screen.
    touchScreen = input && input->isPhone();
    ShowStoredRows(prefs);
}

void SettingMenu::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "GetReward") {
        GetReward();
    } else if (command == "Cross") {
        Leave(mainMenu);
    } else if (command == "Get") {
        Leave(shop);
    } else if (command == "Controls" && controls) {
        controls->OpenFrom(gameObject());
    } else if (PreferenceStore* prefs = engine().Get<PreferenceStore>(); !SettingsCommand(command, prefs)) {
        PagesCommand(command, prefs);
    }
}

// Hides this panel before showing the next one; a null `panel` leaves just the hiding.
void SettingMenu::Leave(GameObject* panel) {
    gameObject().SetActive(false);
    if (panel) {
        panel->SetActive(true);
    }
}

} // namespace s30
