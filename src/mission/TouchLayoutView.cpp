#include "mission/TouchLayoutView.h"

#include <algorithm>

#include "mission/HudScaler.h"
#include "mission/TouchControlsView.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/touch/VirtualInput.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "record/PlayerRecord.h"

namespace s30 {

void TouchLayoutView::OnEnable() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs) {
        return;
    }
    // Fingers need the minimum size; a mouse on the desktop does not.
    const VirtualInput* kit = engine().Get<VirtualInput>();
    const InputState* input = engine().Get<InputState>();
    const float minimum = kit && input && input->isPhone() ? kit->minimumTouchSize() : 0.0f;
    Apply(ActiveTouchLayout(*prefs), minimum, PlayerRecord::FloatSetting(*prefs, RecordKeyId::StickSize),
          PlayerRecord::FloatSetting(*prefs, RecordKeyId::StickDeadZone),
          PlayerRecord::SwitchSetting(*prefs, RecordKeyId::StickFloating), HudScaler::Stored(engine()));
    // The kit hears of the zone now: a finger may land before the HUD's next update.
    Update();
}

void TouchLayoutView::Apply(const TouchLayout& layout, float minimumSize, float stickSize, float deadZone,
                            bool floating, float hudScale) {
    floatingStick = floating;
    for (const TouchControlInfo& info : kTouchControls) {
        const std::size_t i = std::size_t(info.id);
        const ControlPlacement& placement = layout[info.id];
        if (RectTransform* rect = rects[i]) {
            rect->anchorMin = placement.anchor;
            rect->anchorMax = placement.anchor;
            const bool stick = info.id == TouchControl::Stick;
            rect->anchoredPosition = stick ? placement.offset : placement.offset * hudScale;
            rect->sizeDelta =
                stick ? placement.size : glm::max(placement.size * hudScale, glm::vec2(minimumSize));
        }
        if (CanvasGroup* group = groups[i]) {
            group->alpha = placement.opacity;
        }
    }
    if (stickView) {
        stickView->opacity = layout[TouchControl::Stick].opacity;
        stickView->SetStickSize(kStickBaseSize * stickSize, kStickKnobSize * stickSize);
    }
    if (VirtualInput* kit = engine().Get<VirtualInput>()) {
        kit->joystick().radius = kStickBaseSize * 0.5f * stickSize;
        kit->joystick().deadZone = deadZone;
        kit->joystick().fixed = !floating;
    }
}

void TouchLayoutView::Update() {
    const RectTransform* zone = rects[std::size_t(TouchControl::Stick)];
    VirtualInput* kit = engine().Get<VirtualInput>();
    if (!zone || !kit) {
        return;
    }
    const UiRect r = zone->Rect();
    const glm::vec2 min{r.x, r.y};
    const glm::vec2 max{r.x + r.width, r.y + r.height};
    kit->SetStickZone(min, max);
    const glm::vec2 centre = (min + max) * 0.5f;
    kit->joystick().fixedBase = centre;
    if (stickView) {
        // A fixed stick rests where it works; a floating one near the zone's lower outer corner.
        const bool right = centre.x > kit->canvasSize().x * 0.5f;
        stickView->restingPosition =
            floatingStick ? glm::vec2(right ? max.x - 190.0f : min.x + 190.0f, max.y - 160.0f) : centre;
    }
}

} // namespace s30
