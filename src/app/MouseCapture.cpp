/*
 * Each frame works out whether the player is in play and calls SDL only when that differs from the
 * last mode requested; the destructor releases a mouse still held.
 */
#include "app/MouseCapture.h"

#include <SDL.h>

#include "app/DevConsoleOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"

namespace s30 {

namespace {
constexpr int kMissionScene = 2;
constexpr int kTrainingScene = 3;
} // namespace

MouseCapture::~MouseCapture() {
    if (captured) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
    }
}

bool MouseCapture::InPlay() const {
    // These conditions override the scene, so even the training ground gives the mouse up.
    if (input.isPhone() || console.open() || engine.framesHeldNow()) {
        return false;
    }
    switch (engine.buildIndex()) {
    case kTrainingScene:
        return true;
    case kMissionScene: {
        // The HUD is hidden by every panel that ends or pauses the mission.
        const GameObject* hud = engine.Find("MainPanel");
        // Finding the HUD is not enough: a time scale of 0 also releases the mouse.
        return hud && engine.timeScale() > 0.0f;
    }
    default:
        return false;
    }
}

void MouseCapture::PollEvents(double /*unscaledDelta*/) {
    const bool want = InPlay();
    if (want != captured) {
        captured = want;
        SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
    }
}

} // namespace s30
