/*
 * Places the joystick's two images each frame, at VirtualInput's positions while it shows the
 * stick and at the resting point otherwise, also when there is no such service.
 */
#include "mission/TouchControlsView.h"

#include "platform/engine/Engine.h"
#include "platform/touch/VirtualInput.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace s30 {

void TouchControlsView::Show(RectTransform* rect, glm::vec2 position, float alpha) const {
    if (!rect) {
        return;
    }
    rect->anchoredPosition = position;
    if (auto* image = rect->gameObject().GetComponent<Image>()) {
        // The alpha is replaced, not multiplied into the old one, so repeating this each frame
        // does not fade the image: at rest with opacity 0.5 it stays 0.225.
        image->colour.a = alpha * opacity;
    }
}

void TouchControlsView::SetStickSize(float baseSize, float knobSize) {
    if (stickBase) {
        stickBase->sizeDelta = {baseSize, baseSize};
    }
    if (stickKnob) {
        stickKnob->sizeDelta = {knobSize, knobSize};
    }
}

void TouchControlsView::Update() {
    const VirtualInput* kit = engine().Get<VirtualInput>();
    if (kit && kit->stickShown()) {
        Show(stickBase, kit->stickBase(), 1.0f);
        Show(stickKnob, kit->stickKnob(), 1.0f);
    } else {
        Show(stickBase, restingPosition, kRestingAlpha);
        Show(stickKnob, restingPosition, kRestingAlpha);
    }
}

} // namespace s30
