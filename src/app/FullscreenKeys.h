#pragma once
// Fullscreen on the desktop: F11 and Alt+Enter flip the window between fullscreen and a window and
// store the new state as the player's Fullscreen setting, so it is kept between runs; the window
// follows the setting whenever it changes (the keys, the console's `set`) and, at the first frame,
// the setting stored by an earlier run (--fullscreen also starts in fullscreen, without storing
// it). While the developer console is open the keys are the console's.
#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class InputState;
class PreferenceStore;
class Window;

class FullscreenKeys : public EngineSubsystem {
public:
    FullscreenKeys(Window& window, const InputState& input, PreferenceStore& prefs)
        : EngineSubsystem(FrameSlot::Scripts), window(window), input(input), prefs(prefs) {}

    // Step 2: the keys, then the window brought to the setting.
    void PollEvents(double unscaledDelta) override;

    // Whether the keys pressed this frame ask for a flip: F11, or Enter with an Alt key held.
    static bool FlipPressed(const InputState& input);

private:
    Window& window;
    const InputState& input;
    PreferenceStore& prefs;
    int followed = -1; // the setting the window last followed; -1 before the first frame
};

} // namespace s30
