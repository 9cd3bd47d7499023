#pragma once
// The drawable part shared by images and texts: a colour, an opacity multiplier that cross-fades,
// and whether the graphic stops pointers that land on it.
//
// The drawn alpha is colour.a x alpha() x the alphas of enclosing canvas groups. A cross-fade starts
// from the current multiplier and reaches its target after `duration` seconds of scaled time (held
// while the time scale is 0) or of real time; it advances from the frame after the one it was
// started in, so where the caller sits in the frame does not matter.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class Graphic : public Component {
public:
    glm::vec4 colour{1.0f};
    // Stops pointers over this graphic from reaching widgets under it.
    bool raycastTarget = false;

    // Animates the opacity multiplier to `alpha` over `duration` seconds; a duration of 0 (or less)
    // sets it at once. A new fade replaces one that is running.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    float alpha() const { return alphaMultiplier; }
    bool fading() const { return fade.running; }

    // Each frame while active: advances the cross-fade.
    void Update() override;

private:
    struct Fade {
        bool running = false;
        bool unscaled = false;
        float from = 1.0f;
        float to = 1.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        unsigned long long startFrame = 0;
    };
    float alphaMultiplier = 1.0f;
    Fade fade;
};

} // namespace s30
