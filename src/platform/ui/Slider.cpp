/*
 * Turns pointer positions into slider values. Pointer events go through DragTo, which maps x to a
 * value and hands it to SetValueFromUser; that stores it through SetValueFromCode, which clamps it
 * and moves the visuals, and reports afterwards. `current` is brought into range when it is set:
 * writing minValue or maxValue directly neither clamps it again nor moves the rects.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace s30 {

float Slider::Clamp(float v) const {
    // std::clamp needs its low bound first, so a reversed range (minValue 10, maxValue 0) is put
    // in order and still clamps to 0..10.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    return std::clamp(v, lo, hi);
}

float Slider::NormalizedValue() const {
    // The signed range lets reversed sliders work: from 10 down to 0, a value of 7.5 gives -2.5 /
    // -10 = 0.25.
    const float range = maxValue - minValue;
    if (range == 0.0f || !std::isfinite(range)) {
        return 0.0f;
    }
    return std::clamp((current - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetValueFromCode(float v) {
    if (!std::isfinite(v)) {
        return;
    }
    current = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValueFromUser(float v) {
    if (!std::isfinite(v)) {
        return;
    }
    SetValueFromCode(v);
    // Iterates over a copy, so a handler may add or remove handlers without invalidating the loop.
    const auto handlers = onValueChanged;
    for (const auto& h : handlers) {
        if (h) {
            h(current);
        }
    }
    if (target) {
        target->OnClick(gameObject());
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    DragTo(event.position);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    DragTo(event.position);
}

void Slider::DragTo(glm::vec2 point) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    const UiRect r = rect->Rect();
    // Written as a negation so that a NaN width is turned away along with zero and negative ones.
    if (!(r.width > 0.0f)) {
        return;
    }
    // With the rect at x 100 and 200 wide, a point at 150 gives 0.25, which is 2.5 on a 0..10
    // slider.
    const float fraction = std::clamp((point.x - r.x) / r.width, 0.0f, 1.0f);
    const float v = Clamp(minValue + (maxValue - minValue) * fraction);
    if (v != current) {
        SetValueFromUser(v);
    }
}

void Slider::UpdateVisuals() {
    const float f = NormalizedValue();
    if (fillRect) {
        fillRect->anchorMax.x = f;
    }
    if (handleRect) {
        handleRect->anchorMin.x = f;
        handleRect->anchorMax.x = f;
    }
}

std::unique_ptr<Component> Slider::Clone() const {
    // The fill and handle belong to the template's children; a copy finds its own.
    auto copy = std::make_unique<Slider>(*this);
    copy->fillRect = nullptr;
    copy->handleRect = nullptr;
    return copy;
}

} // namespace s30
