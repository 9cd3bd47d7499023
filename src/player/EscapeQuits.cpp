/*
 * Checks one button each frame and requests a quit; without an input service it does nothing.
 */
#include "player/EscapeQuits.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"

namespace s30 {

void EscapeQuits::Update() {
    const InputState* input = engine().Get<InputState>();
    if (input && input->GetButtonDown("Cancel")) {
        engine().RequestQuit();
    }
}

} // namespace s30
