#pragma once
// Named animation parameters that characters feed each frame ("jump", "grounded", "speed"). A
// parameter never set reads false or 0. The damped SetFloat moves toward the target like a
// critically damped spring that would settle within about `dampTime` seconds, keeping a velocity
// per parameter; a damp time of 0 or less sets the target at once, a step of 0 or less changes
// nothing, and non-finite inputs are ignored.
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace s30 {

class Animator : public CloneableComponent<Animator> {
public:
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;

private:
    struct FloatParameter {
        float value = 0.0f;
        float velocity = 0.0f;
    };
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, FloatParameter, std::less<>> floats;
};

} // namespace s30
