#pragma once
// Puts the mission HUD's touch controls where the layout in use says, each time the HUD is shown
// (and when the HUD scale changes):
// every button's place, size (never under the display's minimum touch size) and opacity, the
// stick's zone, its size, its dead zone and whether it floats, and the HUD scale. While the HUD is
// shown it tells the joystick kit where the zone is on the canvas, which follows the window's size.
#include <array>

#include "frontend/TouchLayout.h"
#include "platform/engine/Component.h"

namespace s30 {

class CanvasGroup;
class RectTransform;
class TouchControlsView;

class TouchLayoutView : public Component {
public:
    // The HUD's rects of each control, in kTouchControls order (the stick's is its zone), and the
    // canvas groups that carry each one's opacity (none for the zone, which is not drawn).
    std::array<RectTransform*, kTouchControlCount> rects{};
    std::array<CanvasGroup*, kTouchControlCount> groups{};
    TouchControlsView* stickView = nullptr;

    // The standard stick: the base's size in canvas pixels (the knob's is in proportion).
    static constexpr float kStickBaseSize = 220.0f;
    static constexpr float kStickKnobSize = 104.0f;

    void OnEnable() override;
    void Update() override;

    // Applies `layout` with the stick settings; `minimumSize` keeps buttons big enough to touch.
    // `hudScale` sizes Pause with the top bar and shrinks the other buttons (never grows them)
    // toward their corners; the stick's zone keeps its place and the stick its own size setting.
    void Apply(const TouchLayout& layout, float minimumSize, float stickSize, float deadZone, bool floating,
               float hudScale = 1.0f);

private:
    // The layout in use with the record's stick settings and HUD scale.
    void ApplyStored();

    bool floatingStick = true;
    float appliedHudScale = 1.0f;
};

} // namespace s30
