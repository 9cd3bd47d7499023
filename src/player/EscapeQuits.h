#pragma once
// Ends the run when Escape is pressed (the training ground has no pause or menu to return to).
#include "platform/engine/Component.h"

namespace s30 {

class EscapeQuits : public Component {
public:
    // Runs every frame: asks the engine to quit on the frame Escape goes down.
    void Update() override;
};

} // namespace s30
