#include "mission/PauseShortcuts.h"

#include "mission/GameUI.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"

namespace s30 {

void PauseShortcuts::Update() {
    const InputState* input = engine().Get<InputState>();
    // "Cancel" is Escape and a gamepad's Start; a phone's Escape is its system back key, but a pad's
    // Start pauses there too.
    if (input && (input->isPhone() ? input->GetGamepadButtonDown("start") : input->GetButtonDown("Cancel"))) {
        PressPause();
    }
}

void PauseShortcuts::OnApplicationPause(bool paused) {
    if (paused && !engine().framesHeldNow() && gameUI) {
        gameUI->PauseWithoutAd();
    }
}

void PauseShortcuts::PressPause() {
    if (gameUI && pauseButton) {
        gameUI->OnClick(*pauseButton);
    }
}

} // namespace s30
