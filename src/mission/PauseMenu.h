#pragma once
// The pause panel, opened by the HUD's "Pause" with the game frozen. While it is shown the HUD and
// the minimap are hidden. "Resume" brings them back at normal speed, "Restart" plays the mission
// again, "Menu" leaves for the menu scene (still frozen: the menu sets the speed back itself). It
// carries the settings panel's three controls (SettingsControls), which behave exactly as they do
// there: each change is stored at once, and showing the panel reads them back from the record.
// On the desktop Escape (and a gamepad's Start) does what "Resume" does, so the key that paused
// the mission brings it back. "Settings" swaps the panel for the settings pages (MissionSettings),
// which lead back here.
#include "frontend/SettingsControls.h"
#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class ControlsMenu;
class GameObject;

class PauseMenu : public Component, public ClickReceiver, public SettingsControls {
public:
    GameObject* mainPanel = nullptr;
    GameObject* miniMap = nullptr;
    GameObject* settingsPanel = nullptr;
    // "Controls" opens it over this panel.
    ControlsMenu* controls = nullptr;

    // Runs each time the panel is shown: hides the HUD and the minimap, then shows the settings.
    void OnEnable() override;

    // Shows the stored settings on the controls without writing anything back.
    void SavedSettings();

    void OnClick(GameObject& pressed) override;
    // Runs every frame while the panel is shown: the desktop's resume key.
    void Update() override;

private:
    void Resume();
    void Restart();
    void Menu();
    void OpenSettings();
    // The frame the panel was shown in: the key press that paused must not also resume.
    unsigned long long shownInFrame = 0;
};

} // namespace s30
