#pragma once
// A widget that takes pointers: buttons, sliders and the joystick kit's controls. The UI system hit
// tests pointers to the topmost interactable selectable and then sends that one pointer's events to
// it until the pointer is released (or slides off a widget that lets go of leaving pointers).
//
// A selectable counts as interactable when `interactable` is set and no enclosing CanvasGroup turns
// input off. Non-interactable selectables are skipped by hit testing; the click receiver `target` is
// wired by the scene builder and must outlive the widget (both live in the same scene).
#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"
#include "platform/ui/PointerEvent.h"

namespace s30 {

class Selectable : public Component {
public:
    bool interactable = true;
    ClickReceiver* target = nullptr;
    // Whether a pad's focus may land here (the HUD's thumb controls say no: in play the pad's
    // buttons are the player's, not the menu's).
    bool focusable = true;
    // Where a pad's focus goes first when its screen comes up (the main menu's Play).
    bool firstFocus = false;

    // `interactable` and no enclosing canvas group switching input off.
    bool IsInteractable() const;

    // A pointer went down on this widget (after hit testing, or from the console).
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // A pointer held on this widget moved.
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    // The pointer held on this widget was released (`inside`: over the widget), slid off a widget
    // that lets go of leaving pointers, or was cut off because the widget was switched off.
    virtual void OnPointerUp(const PointerEvent& /*event*/, bool /*inside*/) {}
    // Whether a held pointer that leaves the widget is released (hold buttons) or keeps dragging it
    // (sliders, joysticks).
    virtual bool ReleasesLeavingPointer() const { return false; }

    // When the widget is switched off or destroyed: pointers held on it are released, so a hold
    // button never stays held. Overrides must call this.
    void OnDisable() override;
};

} // namespace s30
