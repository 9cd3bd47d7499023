/*
 * Fills the inputs at most once per frame, from the installed refill step or else the stock
 * mapping, whoever asks first.
 */
#include "platform/fps/FpsInput.h"

#include "platform/engine/Engine.h"
#include "platform/fps/DesktopMapping.h"
#include "platform/input/InputState.h"

namespace s30 {

void FpsInput::Refill() {
    const uint64_t frame = engine().frameCount();
    if (frame == refilledFrame) {
        return;
    }
    // Marked before the refill runs, so a step that calls Refill again returns at once.
    refilledFrame = frame;
    if (refill) {
        refill(*this);
    } else {
        RefillStock();
    }
}

void FpsInput::RefillStock() {
    if (const InputState* device = engine().Get<InputState>()) {
        DesktopMapping::Apply(*this, *device, engine().timeScale());
    }
}

void FpsInput::Update() {
    Refill();
}

} // namespace s30
