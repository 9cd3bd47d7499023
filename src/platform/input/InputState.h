#pragma once
// The input service: keys, mouse, touches, gamepad, the joystick kit's virtual axes and buttons,
// named axes and buttons over them (InputBinding.h), and the running platform.
//
// Events come from the SDL event pump (step 2 of a frame) or from the console between frames, and
// are seen at once. "Pressed" and "released" flags and the mouse motion last until the end of the
// frame they were seen in (after step 8), so a key pressed and released within one frame still reads as
// pressed for that frame's Update. No SDL here: headless runs use this alone.
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineSubsystem.h"
#include "platform/input/InputBinding.h"
#include "platform/input/Platform.h"
#include "platform/input/Touch.h"

namespace s30 {

// The kind of device a player last used: the touch HUD shows only while it is Touch.
enum class InputDevice { Keyboard, Mouse, Touch, Gamepad };

// How the thumbsticks read: a radial dead zone on both, and on the look stick a response curve and
// a turning speed at full deflection.
struct PadTuning {
    float deadZone = 0.15f;
    float lookCurve = 2.0f;
    float lookDegreesPerSecond = 120.0f;
};

class InputState : public EngineSubsystem {
public:
    explicit InputState(Platform platform = Platform::Desktop);

    Platform platform() const { return runningPlatform; }
    bool isPhone() const { return runningPlatform == Platform::Phone; }
    // Touch on a phone until something else is used, the keyboard elsewhere. A pressed key or
    // button, a moved mouse (on a phone the mouse is a finger), a finger going down or a stick or
    // trigger pushed past a third of its travel each make their device the last used.
    InputDevice lastDevice() const { return usedLast; }

    PadTuning padTuning;

    // ---- events
    // A key by name (KeyNames.h); unknown names are ignored. Repeats of a held key change nothing.
    void SetKey(std::string_view name, bool down);
    // "left", "right", "middle".
    void SetMouseButton(std::string_view button, bool down);
    // Mouse position in canvas pixels; `delta` in window points (x right, y down).
    void MoveMouse(glm::vec2 position, glm::vec2 delta);
    void ScrollMouse(float amount);
    void TouchDown(long long id, glm::vec2 position);
    void TouchMove(long long id, glm::vec2 position);
    void TouchUp(long long id, glm::vec2 position);
    // SDL game-controller names (PadNames.h); unknown names are ignored. The SDL event pump and the
    // console's `pad` command both come in here.
    void SetGamepadButton(std::string_view button, bool down);
    // Raw positions, -1..1 (triggers 0..1); the dead zone is applied when read.
    void SetGamepadAxis(std::string_view axis, float value);
    void SetVirtualAxis(std::string_view name, float value);
    void SetVirtualButton(std::string_view name, bool down);
    // Lets go of everything held (focus lost: no key stays stuck down).
    void ReleaseAll();

    // ---- queries
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool GetMouseButton(std::string_view button) const;
    bool GetMouseButtonDown(std::string_view button) const;
    glm::vec2 mousePosition() const { return mouse; }
    glm::vec2 mouseDelta() const { return motion; }
    float mouseScroll() const { return scroll; }
    const std::map<long long, Touch>& touches() const { return fingers; }
    bool GetGamepadButton(std::string_view button) const;
    bool GetGamepadButtonDown(std::string_view button) const;
    // A stick ("left" or "right") after the radial dead zone: x right, y down (as SDL reports).
    glm::vec2 Stick(std::string_view side) const;
    // The right stick as a turning rate in degrees per second: x turns right, y looks up.
    glm::vec2 PadLookRate() const;
    // The first key, mouse button ("left" ...) or pad button (a trigger pushed past halfway counts as
    // the button "lefttrigger" / "righttrigger") pressed in this frame; empty when none. The name
    // stays valid until the frame ends.
    std::string_view FirstPressed(InputSource source) const;
    float GetVirtualAxis(std::string_view name) const;
    bool GetVirtualButton(std::string_view name) const;
    // Named axes and buttons; unknown names read 0 / false.
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    bool HasBinding(std::string_view name) const;
    // The table named axes and buttons read (kDefaultBindings until replaced). Codes must point at
    // names that live for the run (KeyNames.h, PadNames.h, string literals).
    const std::vector<InputBinding>& bindings() const { return table; }
    void SetBindings(std::vector<InputBinding> replacement) { table = std::move(replacement); }

    // Asks every pad that can rumble to do so: strength 0..1 for `seconds`. Without a handler (no
    // window, or no pad) nothing happens; the last request is kept for tests.
    std::function<void(float strength, float seconds)> rumbleHandler;
    void Rumble(float strength, float seconds);
    int rumbleRequests() const { return rumbles; }

    // After step 8: ends the frame's pressed and released flags and mouse motion, once everything
    // of the frame (the presenter's F3 and F12 included) has read them. Also for callers that run
    // frames without the engine.
    void EndFrame() override;

private:
    struct Held {
        std::set<std::string, std::less<>> now;
        std::set<std::string, std::less<>> pressed;
        std::set<std::string, std::less<>> released;
        void Set(std::string_view name, bool down);
        bool Down(std::string_view name) const { return now.find(name) != now.end(); }
        bool Pressed(std::string_view name) const { return pressed.find(name) != pressed.end(); }
        bool Released(std::string_view name) const { return released.find(name) != released.end(); }
    };
    void Used(InputDevice device) { usedLast = device; }
    float PadAxis(std::string_view axis) const;
    float SourceValue(const InputBinding& b) const;
    bool SourceHeld(const InputBinding& b) const;
    bool SourcePressed(const InputBinding& b) const;
    bool SourceReleased(const InputBinding& b) const;

    Platform runningPlatform;
    InputDevice usedLast;
    std::vector<InputBinding> table;
    int rumbles = 0;
    Held keys;
    Held mouseButtons;
    Held padButtons;
    Held virtualButtons;
    std::map<std::string, float, std::less<>> padAxes;
    std::map<std::string, float, std::less<>> padAxesBefore;
    std::map<std::string, float, std::less<>> virtualAxes;
    glm::vec2 mouse{0.0f};
    glm::vec2 motion{0.0f};
    float scroll = 0.0f;
    std::map<long long, Touch> fingers;
    std::vector<long long> endedFingers;
};

} // namespace s30
