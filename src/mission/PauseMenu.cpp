/*
 * Runs the pause panel. Showing it hides the HUD and the minimap and loads the stored settings
 * onto its controls; after that a button's name, or the back key, selects what happens. Resume
 * brings the HUD back. The time scale is only ever set to 1 here, so the freeze itself has to come
 * from whatever opens the panel.
 */
#include "mission/PauseMenu.h"

#include <string>

#include "frontend/ControlsMenu.h"
#include "mission/MissionPanels.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"

namespace s30 {

namespace {

// Lets the scene leave a panel reference unset.
void SetActive(GameObject* object, bool value) {
    if (object) {
        object->SetActive(value);
    }
}

} // namespace

void PauseMenu::OnEnable() {
    SetActive(mainPanel, false);
    SetActive(miniMap, false);
    SavedSettings();
    // The key press that opened the panel can still read as down in this frame; without the stored
    // frame number, Update could resume at once.
    shownInFrame = engine().frameCount();
}

void PauseMenu::Update() {
    const InputState* input = engine().Get<InputState>();
    // Escape, or a pad's B or Start ("Back"); on a phone only the pad's.
    const bool back =
        input && (input->isPhone() ? input->GetGamepadButtonDown("b") || input->GetGamepadButtonDown("start")
                                   : input->GetButtonDown("Back"));
    if (back && engine().frameCount() != shownInFrame) {
        Resume();
    }
}

void PauseMenu::SavedSettings() {
    ShowStoredSettings(engine().Get<PreferenceStore>());
}

void PauseMenu::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "Resume") {
        Resume();
    } else if (command == "Restart") {
        Restart();
    } else if (command == "Menu") {
        Menu();
    } else if (command == "Settings") {
        OpenSettings();
    } else if (command == "Controls" && controls) {
        controls->OpenFrom(gameObject());
    } else {
        // A "Controls" press also ends up here when no controls menu is set.
        SettingsCommand(command, engine().Get<PreferenceStore>());
    }
}

void PauseMenu::Resume() {
    engine().SetTimeScale(1.0f);
    gameObject().SetActive(false);
    SetActive(mainPanel, true);
    SetActive(miniMap, true);
}

void PauseMenu::Restart() {
    engine().SetTimeScale(1.0f);
    MissionPanels::LoadRelative(engine(), 0);
}

void PauseMenu::OpenSettings() {
    // Checked before anything is hidden, or the player would be left in a frozen game with no
    // panel.
    if (!settingsPanel) {
        return;
    }
    // Unlike Resume, this leaves the HUD, the minimap and the time scale as they are, since the
    // game is still paused.
    gameObject().SetActive(false);
    settingsPanel->SetActive(true);
}

void PauseMenu::Menu() {
    MissionPanels::LoadRelative(engine(), -1);
}

} // namespace s30
