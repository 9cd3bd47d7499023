#pragma once
// The settings pages over a paused mission, opened by the pause panel's "Settings": the same pages,
// rows and controls as the menu's settings panel (SettingsPages, SettingsControls), each change
// stored at once. "Back", Escape or a gamepad's Start return to the pause panel, which reads the
// record again as it is shown. The game stays frozen throughout.
#include "frontend/SettingsControls.h"
#include "frontend/SettingsPages.h"
#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class GameObject;

class MissionSettings : public Component,
                        public ClickReceiver,
                        public SettingsControls,
                        public SettingsPages {
public:
    GameObject* pausePanel = nullptr;

    // Each time the overlay is shown: the stored settings on every control, the first page.
    void OnEnable() override;
    void OnClick(GameObject& pressed) override;
    // Every frame while shown: the desktop's back key.
    void Update() override;

private:
    void Back();
    // The frame the overlay was shown in: the key press that opened it must not also close it.
    unsigned long long shownInFrame = 0;
};

} // namespace s30
