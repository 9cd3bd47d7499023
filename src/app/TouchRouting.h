#pragma once
// Hands the fingers the input kit tracks to the joystick kit, once a frame in step 2 (after the SDL
// events, before the UI delivers its pointers), and publishes the kit's values for the frame. A
// finger that lands on a widget is left to the UI (the kit's widget test). The kit's axes and buttons
// are then copied into the input state's virtual axes and buttons for the named bindings.
#include <map>

#include <glm/glm.hpp>

#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class InputState;
class VirtualInput;

class TouchRouting : public EngineSubsystem {
public:
    TouchRouting(InputState& input, VirtualInput& touch)
        : EngineSubsystem(FrameSlot::TouchRouting), input(input), touch(touch) {}

    // Step 2: new, moved and lifted fingers since the last frame, then the kit's frame values.
    void PollEvents(double unscaledDelta) override;

private:
    InputState& input;
    VirtualInput& touch;
    std::map<long long, glm::vec2> known;
};

} // namespace s30
