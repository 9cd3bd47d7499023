#pragma once
// The settings panel: the settings pages (SettingsPages) with the music and sound on/off pairs and the
// look-sensitivity slider among them, each written to the record the moment it changes and shown
// from the record each time the panel opens, on its first page. Of each pair the button of the
// stored state is greyed out. Like the other balance screens it shows the balances, credits rewarded
// videos and leads to the store, which returns here.
#include "frontend/BackKey.h"
#include "frontend/SettingsControls.h"
#include "frontend/SettingsPages.h"
#include "platform/ui/ClickReceiver.h"
#include "record/BalanceScreen.h"

namespace s30 {

class ControlsMenu;
class GameObject;

// The controls' fields (sliderImage, sliderText, musicOn ... soundOff) come with SettingsControls.
class SettingMenu : public BalanceScreen,
                    public ClickReceiver,
                    public SettingsControls,
                    public SettingsPages {
public:
    GameObject* mainMenu = nullptr;
    GameObject* shop = nullptr;
    // "Controls" opens it over this panel.
    ControlsMenu* controls = nullptr;

    // Each time the panel is shown: time scale 1, balances, credit subscribed, the stored settings on
    // the controls, and the store returns here.
    void OnEnable() override;
    // When the panel is hidden: unsubscribes the credit.
    void OnDisable() override;
    // Every frame while shown: the back key does what "Cross" does.
    void Update() override;

    // Shows the stored settings on the controls and the pages' rows without writing anything back.
    void SavedSettings();

    void OnClick(GameObject& pressed) override;

private:
    void Leave(GameObject* panel);

    BackKey backKey;
};

} // namespace s30
