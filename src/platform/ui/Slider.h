#pragma once
// A horizontal slider from minValue (left) to maxValue (right). A drag, or the console's `slider`,
// sets the value and then reports the change: onValueChanged handlers, then target->OnClick(slider's
// object). Setting the value from code clamps it and reports nothing. A drag reports only when the
// value changes; a drag over a slider of no width keeps the value.
//
// The optional fill and handle rects follow the value: the fill's right anchor and the handle's
// anchors sit at the value's fraction of the range.
#include <functional>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace s30 {

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return current; }
    // Clamped to the range; no report.
    void SetValueFromCode(float v);
    // Clamped to the range, then reported as a user's change.
    void SetValueFromUser(float v);
    // The value as a fraction of the range, 0 when the range is empty.
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;

    std::unique_ptr<Component> Clone() const override;

private:
    float Clamp(float v) const;
    void DragTo(glm::vec2 point);
    void UpdateVisuals();
    float current = 0.0f;
};

} // namespace s30
