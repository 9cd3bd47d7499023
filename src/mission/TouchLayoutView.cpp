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
    ApplyStored();
    // The kit hears of the zone now: a finger may land before the HUD's next update.
    Update();
}

void TouchLayoutView::ApplyStored() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs) {
        return;
    }
    appliedHudScale = HudScaler::Stored(engine());
    // Fingers need the minimum size; a mouse on the desktop does not.
    const VirtualInput* kit = engine().Get<VirtualInput>();
    const InputState* input = engine().Get<InputState>();
    const float minimum = kit && input && input->isPhone() ? kit->minimumTouchSize() : 0.0f;
    Apply(ActiveTouchLayout(*prefs), minimum, PlayerRecord::FloatSetting(*prefs, RecordKeyId::StickSize),
          PlayerRecord::FloatSetting(*prefs, RecordKeyId::StickDeadZone),
          PlayerRecord::SwitchSetting(*prefs, RecordKeyId::StickFloating), appliedHudScale);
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
            if (info.id == TouchControl::Stick) {
                rect->anchoredPosition = placement.offset;
                rect->sizeDelta = placement.size;
            } else {
                // Pause rides in the top bar, which grows as one row; the thumbs' buttons only
                // shrink with the HUD, as grown they would meet the minimap on a 16:9 screen.
                const bool topBar = info.id == TouchControl::Pause;
                const float scale = topBar ? hudScale : std::min(hudScale, 1.0f);
                const HudPivot pivot = topBar ? kTopBarPivot : HudPivot{placement.anchor, {0.0f, 0.0f}};
                const UiRect area = ParentArea(rect->gameObject()).rect;
                rect->anchoredPosition =
                    ScaledPlace(placement.anchor, placement.offset, pivot, {area.width, area.height}, scale);
                rect->sizeDelta = glm::max(placement.size * scale, glm::vec2(minimumSize));
            }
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
    if (HudScaler::Stored(engine()) != appliedHudScale) {
        ApplyStored();
    }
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
