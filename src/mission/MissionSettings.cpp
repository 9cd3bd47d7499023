/*
 * Runs the settings overlay: showing it loads the stored values, clicks are passed on by name, and
 * Back swaps it for the pause panel.
 */
#include "mission/MissionSettings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"

namespace s30 {

void MissionSettings::OnEnable() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    ShowStoredSettings(prefs);
    const InputState* input = engine().Get<InputState>();
    touchScreen = input && input->isPhone();
    ShowStoredRows(prefs);
    ShowPage(0);
    shownInFrame = engine().frameCount();
}

void MissionSettings::Update() {
    const InputState* input = engine().Get<InputState>();
    if (input && engine().frameCount() != shownInFrame && input->GetButtonDown("Cancel")) {
        Back();
    }
}

void MissionSettings::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    // The pressed object's name is the command, so renaming a button changes what it does.
    // PagesCommand gets only what SettingsCommand did not take.
    if (command == "Back") {
        Back();
    } else if (PreferenceStore* prefs = engine().Get<PreferenceStore>(); !SettingsCommand(command, prefs)) {
        PagesCommand(command, prefs);
    }
}

void MissionSettings::Back() {
    gameObject().SetActive(false);
    if (pausePanel) {
        // Showing the pause panel makes it note the current frame, so the key press that closed
        // this overlay does not resume the game as well.
        pausePanel->SetActive(true);
    }
}

} // namespace s30
