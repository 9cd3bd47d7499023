/*
 * Edits one touch layout in memory and mirrors each change onto the handles, sliders and labels.
 * Pointer events travel from a LayoutHandle to Grab and then Drag, which places the control
 * through PlaceAt; slider and button commands arrive in OnClick. The layout member is the single
 * source for what is drawn, so code that changes it must call the matching Show method afterwards.
 * Nothing reaches the record until the "Save" command.
 */
#include "frontend/TouchLayoutEditor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/FrontendNumbers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/touch/VirtualInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {

// An invisible control stays findable in the editor.
constexpr float kLeastShownOpacity = 0.2f;

} // namespace

void LayoutHandle::OnPointerDown(const PointerEvent& event) {
    if (editor) {
        editor->Grab(control, event.position);
    }
}

void LayoutHandle::OnPointerDrag(const PointerEvent& event) {
    if (editor) {
        editor->Drag(control, event.position);
    }
}

void TouchLayoutEditor::OnEnable() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    // Without a preference store the editor opens on slot 1, which Load then fills with the
    // default.
    Load(prefs ? PlayerRecord::ActiveTouchLayout(*prefs) : 1);
    backKey.Reset();
}

void TouchLayoutEditor::Update() {
    if (backKey.Tapped(engine())) {
        Leave();
    }
}

void TouchLayoutEditor::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    for (int n = 1; n <= TouchLayout::kSlots; ++n) {
        if (command == "Layout" + std::to_string(n)) {
            // Load overwrites the layout being edited, so unsaved changes are dropped when a slot
            // is chosen.
            Load(n);
            return;
        }
    }
    if (command == "LeftHanded") {
        // Only the layout in memory changes; the slot's stored text stays as it is until "Save".
        Replace(TouchLayout::LeftHanded(slot));
    } else if (command == "Reset") {
        Replace(TouchLayout::Default(slot));
    } else if (command == "Grid") {
        grid = !grid;
        // The grid label is drawn by ShowSelection, so the switch needs this call to become
        // visible.
        ShowSelection();
    } else if (command == "ControlSize" && sizeSlider) {
        ControlPlacement& p = layout[selected];
        const glm::vec2 centre = PlacementCentre(p, AreaSize());
        // Scaled from the default size, not the current one, so repeated slider events do not
        // compound. Fire at 1.5 is 170 * 1.5 = 255 pixels however often the event arrives.
        const glm::vec2 size = Info(selected).defaults.size * sizeSlider->value();
        // A grid of 0 keeps a resize from snapping the control to a new place. PlaceAt may still
        // limit the size or shift the centre, which is why the selection is shown again
        // afterwards: the slider then reflects the size actually taken.
        p = PlaceAt(centre, size, p.opacity, AreaSize(), MinimumSize(selected), 0.0f);
        ShowControl(selected);
        ShowSelection();
    } else if (command == "ControlOpacity" && opacitySlider) {
        layout[selected].opacity = std::clamp(opacitySlider->value(), 0.0f, 1.0f);
        ShowControl(selected);
        ShowSelection();
    } else if (command == "Save") {
        if (PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
            StoreTouchLayout(*prefs, slot, layout);
        }
        if (savedText) {
            savedText->text = "SAVED AS " + layout.name;
        }
        ShowAll();
    } else if (command == "Back") {
        Leave();
    }
}

void TouchLayoutEditor::Leave() {
    gameObject().SetActive(false);
    if (returnPanel) {
        returnPanel->SetActive(true);
    }
}

void TouchLayoutEditor::Grab(TouchControl control, glm::vec2 point) {
    Select(control);
    const RectTransform* handle = handles[std::size_t(control)];
    if (handle) {
        const UiRect r = handle->Rect();
        // The distance from finger to handle centre is remembered so that the control does not
        // jump under the finger. With the centre at x 500 and the finger at 490 it is 10, and a
        // drag to 600 asks for a centre at 610.
        grabOffset = glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f) - point;
    }
}

void TouchLayoutEditor::Drag(TouchControl control, glm::vec2 point) {
    if (!area) {
        return;
    }
    const UiRect r = area->Rect();
    // The pointer and the handle rectangles share one coordinate space; subtracting the area's
    // origin gives the area-relative centre PlaceAt expects. It is worked out from the finger each
    // time, not from the last snapped place, so rounding does not build up during a drag.
    const glm::vec2 centre = point + grabOffset - glm::vec2(r.x, r.y);
    ControlPlacement& p = layout[control];
    p = PlaceAt(centre, p.size, p.opacity, AreaSize(), MinimumSize(control),
                grid ? TouchLayout::kGrid : 0.0f);
    ShowControl(control);
    ShowSelection();
}

void TouchLayoutEditor::Load(int n) {
    // Out-of-range numbers are pulled to the nearest slot, so 0 becomes 1 and 5 becomes 3. ShowAll
    // relies on a valid slot to mark the right button.
    slot = std::clamp(n, 1, TouchLayout::kSlots);
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    layout = prefs ? StoredTouchLayout(*prefs, slot) : TouchLayout::Default(slot);
    if (savedText) {
        savedText->text = "";
    }
    Select(TouchControl::Fire);
    ShowAll();
}

// The slot and the selected control are kept. The saved message is cleared because it no longer
// describes what is being edited.
void TouchLayoutEditor::Replace(const TouchLayout& replacement) {
    layout = replacement;
    if (savedText) {
        savedText->text = "";
    }
    ShowAll();
}

void TouchLayoutEditor::Select(TouchControl control) {
    selected = control;
    for (std::size_t i = 0; i < kTouchControlCount; ++i) {
        if (selectionMarks[i]) {
            selectionMarks[i]->SetActive(i == std::size_t(control));
        }
    }
    ShowSelection();
}

void TouchLayoutEditor::ShowAll() {
    for (const TouchControlInfo& info : kTouchControls) {
        ShowControl(info.id);
    }
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    for (int n = 1; n <= TouchLayout::kSlots; ++n) {
        if (Button* button = slotButtons[std::size_t(n - 1)]) {
            // The slot being edited is greyed out and its label says so with a mark.
            button->interactable = n != slot;
            if (GameObject* label = button->gameObject().FindDescendant("Label")) {
                // The edited slot shows its name from memory, so a preset's name appears before it
                // is saved. Other slots are parsed from the record on each call, which also
                // repeats the stderr report for an unreadable one.
                const std::string name = n == slot ? layout.name
                                         : prefs   ? StoredTouchLayout(*prefs, n).name
                                                   : TouchLayout::Default(n).name;
                label->GetComponent<Text>()->text = (n == slot ? "> " : "") + name;
            }
        }
    }
    ShowSelection();
}

void TouchLayoutEditor::ShowControl(TouchControl control) {
    const std::size_t i = std::size_t(control);
    const ControlPlacement& p = layout[control];
    if (RectTransform* handle = handles[i]) {
        handle->anchorMin = p.anchor;
        handle->anchorMax = p.anchor;
        handle->anchoredPosition = p.offset;
        // The minimum is applied to the drawn handle only. A smaller size in the layout stays
        // there until a drag or resize passes it through PlaceAt.
        handle->sizeDelta =
            control == TouchControl::Stick ? p.size : glm::max(p.size, glm::vec2(MinimumSize(control)));
    }
    if (Image* image = handleImages[i]) {
        // Only the picture is lifted to the visible floor; the layout and the opacity slider keep
        // the real value, even 0.
        image->colour.a = std::max(p.opacity, kLeastShownOpacity);
    }
}

void TouchLayoutEditor::ShowSelection() {
    const ControlPlacement& p = layout[selected];
    // Width alone gives the multiple, so a Fire control 255 wide reads as 255 / 170 = 1.5. If the
    // area has limited only the height, the figure does not show it.
    const float sizeMultiple = p.size.x / Info(selected).defaults.size.x;
    if (selectedText) {
        selectedText->text = std::string(Info(selected).caption);
    }
    if (sizeSlider) {
        sizeSlider->SetValueFromCode(sizeMultiple);
    }
    if (sizeText) {
        sizeText->text = FrontendNumbers::PercentText(sizeMultiple);
    }
    if (opacitySlider) {
        opacitySlider->SetValueFromCode(p.opacity);
    }
    if (opacityText) {
        opacityText->text = FrontendNumbers::PercentText(p.opacity);
    }
    if (gridLabel) {
        gridLabel->text = grid ? "GRID ON" : "GRID OFF";
    }
}

float TouchLayoutEditor::MinimumSize(TouchControl control) const {
    if (control == TouchControl::Stick) {
        // Zero means no lower limit, as the stick's entry is a zone and not a button.
        return 0.0f;
    }
    const VirtualInput* kit = engine().Get<VirtualInput>();
    return kit ? kit->minimumTouchSize()
               : VirtualInput::kMinimumTouchMm * VirtualInput::kReferencePixelsPerMm;
}

glm::vec2 TouchLayoutEditor::AreaSize() const {
    if (!area) {
        // Drag returns early without an area, so this fallback matters only to the size slider.
        return {1280.0f, 630.0f};
    }
    const UiRect r = area->Rect();
    return {r.width, r.height};
}

} // namespace s30
