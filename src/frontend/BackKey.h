#pragma once
// The device's back key (Escape on desktop, a pad's B or Start: the input state's "Back" button) on
// a panel opened over another: it acts when the key is released after being pressed while the
// panel was shown. Acting on release keeps one press from
// closing a panel and letting the main menu, which reacts to the key being held, open it again.
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"

namespace s30 {

class BackKey {
public:
    static constexpr const char* kButton = "Back";

    // Forget a press that began before the panel was shown (call when shown).
    void Reset() { armed = false; }

    // Once a frame while the panel is shown; true in the frame the back action should happen.
    bool Tapped(const Engine& engine) {
        const InputState* input = engine.Get<InputState>();
        if (!input) {
            return false;
        }
        if (input->GetButtonDown(kButton)) {
            armed = true;
        }
        if (armed && input->GetButtonUp(kButton)) {
            armed = false;
            return true;
        }
        return false;
    }

private:
    bool armed = false;
};

} // namespace s30
