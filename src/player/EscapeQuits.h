#pragma once
// Ends the run when Escape (or a gamepad's Start: the "Cancel" button) is pressed; the training
// ground has no pause or menu to return to.
#include "platform/engine/Component.h"

namespace s30 {

class EscapeQuits : public Component {
public:
    // Runs every frame: asks the engine to quit on the frame "Cancel" goes down.
    void Update() override;
};

} // namespace s30
