#pragma once
// The on-screen joystick kit, a service of touch runs: a movement joystick whose thumb lands in the
// stick zone (the left half of the canvas unless set; axes "JSHor", "JSVer" in [-1, 1]), a look
// touchpad everywhere else ("TPadHor", "TPadVer": the finger's movement this frame in reference
// pixels, y up, scaled to the reference density so that a swipe of a centimetre turns the same on a
// small and a large screen) and virtual buttons ("Toggle Camera").
//
// Invariants:
//  - Touches come in canvas reference pixels (origin top left, y down), tracked by id: each finger
//    keeps the control it landed on until it lifts; a finger that lands over a widget (the
//    `isOverWidget` test) is never taken, so HUD buttons keep their touches, unless the widget is
//    looked through (the `looksThrough` test: a fire button), when the touchpad takes it as well.
//  - Values are published by BeginFrame, once a frame: every read within a frame gives the same
//    value, and the touchpad reads zero in a frame in which its finger did not move. Call it after
//    feeding the frame's touches (step 2), so they count in the same frame.
//  - A button pressed and released between two frames still reads pressed (and held) in the next.
//  - An axis override (the console's `axis NAME V`) holds the axis at V every frame until it is
//    cleared or changed; touches do not change an overridden axis.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/touch/FloatingJoystick.h"
#include "platform/touch/LookTouchpad.h"
#include "platform/touch/TouchPhase.h"

namespace s30 {

class VirtualInput {
public:
    static constexpr std::string_view kJoystickHorizontal = "JSHor";
    static constexpr std::string_view kJoystickVertical = "JSVer";
    static constexpr std::string_view kTouchpadHorizontal = "TPadHor";
    static constexpr std::string_view kTouchpadVertical = "TPadVer";
    static constexpr std::string_view kToggleCamera = "Toggle Camera";

    VirtualInput();

    // The canvas the touches are measured on (its width grows with wide screens); the stick takes
    // the left half and the pad the right half.
    void SetCanvasSize(const glm::vec2& size) { canvas = size; }
    glm::vec2 canvasSize() const { return canvas; }
    // Where a landing thumb takes the stick, in canvas pixels; unset, the canvas's left half.
    void SetStickZone(const glm::vec2& min, const glm::vec2& max);

    // Canvas pixels per millimetre of a phone 65 mm tall in landscape: the density assumed when the
    // display does not say, and the one the touchpad's movement is scaled to.
    static constexpr float kReferencePixelsPerMm = 720.0f / 65.0f;
    // The smallest control a fingertip hits reliably.
    static constexpr float kMinimumTouchMm = 9.0f;
    // The display's density (dots per inch, as the system reports it) and the screen's height in the
    // same dots; values outside what a real display has (50 to 2000 dpi) leave the reference density.
    void SetDisplayDensity(float dotsPerInch, float screenHeightDots);
    float canvasPixelsPerMm() const { return pixelsPerMm; }
    // kMinimumTouchMm in canvas pixels on this display.
    float minimumTouchSize() const { return kMinimumTouchMm * pixelsPerMm; }
    // Whether a point is over a widget that takes touches; such touches are left alone.
    void SetLookThroughTest(std::function<bool(float x, float y)> looksThrough) {
        lookThroughTest = std::move(looksThrough);
    }
    void SetWidgetTest(std::function<bool(float x, float y)> isOverWidget) {
        widgetTest = std::move(isOverWidget);
    }

    // A raw touch. A Down of an id already down restarts it.
    void Touch(int64_t id, TouchPhase phase, float x, float y);
    // Publishes the frame's values (step 2 of the frame).
    void BeginFrame();

    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;

    bool HasAxis(std::string_view name) const;
    bool HasButton(std::string_view name) const;
    std::vector<std::string> AxisNames() const;
    std::vector<std::string> ButtonNames() const;

    // Holds an axis at `value` from the next published frame on; false for an unknown axis or a
    // value that is not finite.
    bool SetAxisOverride(std::string_view name, float value);
    void ClearAxisOverride(std::string_view name);
    // Presses or releases a kit button (HUD buttons, the console's `vbutton`); false when unknown.
    bool SetButton(std::string_view name, bool down);
    // Adds a virtual button (not held).
    void AddButton(std::string name);

    // Drawing data for the HUD's stick sprites.
    bool stickShown() const { return stick.held(); }
    glm::vec2 stickBase() const { return stick.basePosition(); }
    glm::vec2 stickKnob() const { return stick.knobPosition(); }
    float stickRadius() const { return stick.radius; }

    FloatingJoystick& joystick() { return stick; }

private:
    enum class Control { None, Stick, Pad };
    struct Finger {
        glm::vec2 down{0.0f};
        glm::vec2 current{0.0f};
        Control control = Control::None;
    };
    struct Button {
        bool held = false;
        bool pressedSinceFrame = false;
        bool downThisFrame = false;
        bool heldThisFrame = false;
    };
    void Lift(int64_t id, const glm::vec2& position);

    glm::vec2 canvas{1280.0f, 720.0f};
    bool zoneSet = false;
    glm::vec2 zoneMin{0.0f};
    glm::vec2 zoneMax{0.0f};
    float pixelsPerMm = kReferencePixelsPerMm;
    std::function<bool(float, float)> widgetTest;
    std::function<bool(float, float)> lookThroughTest;
    std::map<int64_t, Finger> fingers;
    FloatingJoystick stick;
    LookTouchpad pad;
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, float, std::less<>> overrides;
    std::map<std::string, Button, std::less<>> buttons;
};

} // namespace s30
