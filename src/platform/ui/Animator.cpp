/*
 * Stores named bool and float parameters and eases floats toward a target. Both SetFloat forms
 * share one map entry per name, and the damped form carries its velocity there from call to call,
 * so it is meant to be called once per step.
 */
#include "platform/ui/Animator.h"

#include <cmath>

namespace s30 {

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools.find(name);
    if (it == bools.end()) {
        bools.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        return;
    }
    auto it = floats.find(name);
    if (it == floats.end()) {
        floats.emplace(std::string(name), FloatParameter{value, 0.0f});
    } else {
        // Clearing the velocity makes a later damped call start from rest.
        it->second = {value, 0.0f};
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    if (!std::isfinite(value) || !std::isfinite(dampTime) || !std::isfinite(deltaTime)) {
        return;
    }
    if (!(dampTime > 0.0f)) {
        SetFloat(name, value);
        return;
    }
    if (!(deltaTime > 0.0f)) {
        return;
    }
    auto it = floats.find(name);
    if (it == floats.end()) {
        // A new name starts at 0 with no velocity, so its first damped call eases up from 0
        // instead of jumping.
        it = floats.emplace(std::string(name), FloatParameter{}).first;
    }
    FloatParameter& p = it->second;
    // Critically damped spring, integrated exactly enough for any step (a Pade form of exp).
    const float omega = 2.0f / dampTime;
    const float x = omega * deltaTime;
    // With dampTime 0.2 and deltaTime 0.1, omega is 10, x is 1 and decay is about 0.368; going
    // from rest at 0 toward 1 then gives a value near 0.26.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = p.value - value;
    const float temp = (p.velocity + omega * change) * deltaTime;
    p.velocity = (p.velocity - omega * temp) * decay;
    p.value = value + (change + temp) * decay;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second.value;
}

} // namespace s30
