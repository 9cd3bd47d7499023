/*
 * Merges two optional engine services, the input state and the on-screen kit, into one answer per
 * named input. Both are looked up afresh on each call, so nothing here goes stale when a service
 * comes or goes.
 */
#include "player/PlayerInput.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/touch/VirtualInput.h"

namespace s30 {

float PlayerInput::Axis(const Engine& engine, std::string_view name) {
    const InputState* input = engine.Get<InputState>();
    // Keys and the joystick add up; the controller expects one deflection.
    return input ? std::clamp(input->GetAxis(name), -1.0f, 1.0f) : 0.0f;
}

bool PlayerInput::Held(const Engine& engine, std::string_view name) {
    const InputState* input = engine.Get<InputState>();
    const VirtualInput* kit = engine.Get<VirtualInput>();
    // HasButton comes first, so the kit is asked only about names it carries. Either source is
    // enough: letting go of a key while the on-screen button is down still reads as held.
    return (input && input->GetButton(name)) || (kit && kit->HasButton(name) && kit->GetButton(name));
}

bool PlayerInput::Pressed(const Engine& engine, std::string_view name) {
    const InputState* input = engine.Get<InputState>();
    const VirtualInput* kit = engine.Get<VirtualInput>();
    return (input && input->GetButtonDown(name)) || (kit && kit->HasButton(name) && kit->GetButtonDown(name));
}

} // namespace s30
