#pragma once
// On the desktop the mouse is captured (relative mode: hidden, unbounded look) while the player is in
// play — the mission's HUD shown and the game running, or the training ground — and released
// whenever a panel, a full-screen ad or the developer console is up.
#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class DevConsoleOverlay;
class Engine;
class InputState;

class MouseCapture : public EngineSubsystem {
public:
    MouseCapture(Engine& engine, const InputState& input, const DevConsoleOverlay& console)
        : EngineSubsystem(FrameSlot::Input), engine(engine), input(input), console(console) {}
    ~MouseCapture() override;

    // Step 2: captures or releases the mouse for this frame.
    void PollEvents(double unscaledDelta) override;

private:
    bool InPlay() const;
    Engine& engine;
    const InputState& input;
    const DevConsoleOverlay& console;
    bool captured = false;
};

} // namespace s30
