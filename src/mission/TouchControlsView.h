#pragma once
// Draws the joystick kit on a phone: the movement joystick's base and knob follow the thumb while it
// is down and rest, dimmed, in the bottom-left corner otherwise. The kit itself (a service) reads
// the fingers; this only shows where they are.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace s30 {

class Image;
class RectTransform;

class TouchControlsView : public Component {
public:
    static constexpr float kRestingAlpha = 0.45f;

    RectTransform* stickBase = nullptr;
    RectTransform* stickKnob = nullptr;
    // Where the base rests, in canvas pixels from the top left.
    glm::vec2 restingPosition{190.0f, 560.0f};
    // The layout's opacity for the stick (0 hides it).
    float opacity = 1.0f;

    void SetStickSize(float baseSize, float knobSize);

    // Runs every frame while the HUD is shown.
    void Update() override;

private:
    void Show(RectTransform* rect, glm::vec2 position, float alpha) const;
};

} // namespace s30
