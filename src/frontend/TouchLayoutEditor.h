#pragma once
// The touch layout editor: the mission HUD's controls drawn where the layout puts them, over the
// whole screen, each dragged to a new place by a finger (snapped to a grid while the grid is on);
// the one touched last is selected and its size and opacity follow the two sliders. Three layouts
// are kept: the slot buttons load one to edit, "LeftHanded" and "Reset" replace what is edited
// with the left-handed preset or the default, "Save" stores it in its slot and makes it the layout
// in use, "Back" (or the back key) leaves without saving for the panel that opened the editor.
//
// Commands: "Layout1".."Layout3", "LeftHanded", "Reset", "Grid", "ControlSize" and
// "ControlOpacity" (the sliders), "Save", "Back".
#include <array>

#include <glm/glm.hpp>

#include "frontend/BackKey.h"
#include "frontend/TouchLayout.h"
#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"
#include "platform/ui/Selectable.h"

namespace s30 {

class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class TouchLayoutEditor;

// A control as the editor draws it: a finger on it selects it and drags it.
class LayoutHandle : public Selectable {
public:
    TouchLayoutEditor* editor = nullptr;
    TouchControl control = TouchControl::Fire;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
};

class TouchLayoutEditor : public Component, public ClickReceiver {
public:
    // The sizes a control can take, as multiples of its default size.
    static constexpr float kSizeMin = 0.5f;
    static constexpr float kSizeMax = 2.0f;

    // The area the controls are laid out in: the size of the HUD.
    RectTransform* area = nullptr;
    std::array<RectTransform*, kTouchControlCount> handles{};
    std::array<Image*, kTouchControlCount> handleImages{};
    std::array<GameObject*, kTouchControlCount> selectionMarks{};
    std::array<Button*, TouchLayout::kSlots> slotButtons{};
    Text* selectedText = nullptr;
    Slider* sizeSlider = nullptr;
    Text* sizeText = nullptr;
    Slider* opacitySlider = nullptr;
    Text* opacityText = nullptr;
    Text* gridLabel = nullptr;
    Text* savedText = nullptr;
    // Shown again by "Back"; set by whoever opens the editor.
    GameObject* returnPanel = nullptr;

    // Each time it is shown: the layout in use, its slot, Fire selected.
    void OnEnable() override;
    void Update() override;
    void OnClick(GameObject& pressed) override;

    // From the handles: a finger landed on `control` at `point`, or moved to `point`.
    void Grab(TouchControl control, glm::vec2 point);
    void Drag(TouchControl control, glm::vec2 point);

    const TouchLayout& edited() const { return layout; }

private:
    void Leave();
    void Load(int slot);
    void Replace(const TouchLayout& replacement);
    void Select(TouchControl control);
    void ShowAll();
    void ShowControl(TouchControl control);
    void ShowSelection();
    float MinimumSize(TouchControl control) const;
    glm::vec2 AreaSize() const;

    TouchLayout layout;
    int slot = 1;
    TouchControl selected = TouchControl::Fire;
    bool grid = true;
    glm::vec2 grabOffset{0.0f};
    BackKey backKey;
};

} // namespace s30
