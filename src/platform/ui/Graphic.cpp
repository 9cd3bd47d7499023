/*
 * Runs the opacity cross-fade: CrossFadeAlpha records the start, target and frame, and Update
 * interpolates linearly until the time is up.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace s30 {

void Graphic::CrossFadeAlpha(float target, float duration, bool ignoreTimeScale) {
    if (!std::isfinite(target)) {
        return;
    }
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        alphaMultiplier = target;
        fade.running = false;
        return;
    }
    fade.running = true;
    fade.unscaled = ignoreTimeScale;
    // Starting from the current multiplier keeps a fade that replaces another from jumping.
    fade.from = alphaMultiplier;
    fade.to = target;
    fade.duration = duration;
    fade.elapsed = 0.0f;
    fade.startFrame = engine().frameCount();
}

void Graphic::Update() {
    if (!fade.running || engine().frameCount() == fade.startFrame) {
        return;
    }
    fade.elapsed += fade.unscaled ? engine().unscaledDeltaTime() : engine().deltaTime();
    const float t = std::min(fade.elapsed / fade.duration, 1.0f);
    alphaMultiplier = fade.from + (fade.to - fade.from) * t;
    if (t >= 1.0f) {
        // Assigning the target avoids rounding error from the interpolation; a fade from 1 to 0
        // ends at exactly 0.
        alphaMultiplier = fade.to;
        fade.running = false;
    }
}

} // namespace s30
