#pragma once
// The movement joystick: it appears where the thumb lands (or, fixed, stays at `fixedBase`) and reads
// the thumb's offset from its base as two axes in [-1, 1] (x right, y up: the canvas's y grows downward). Offsets inside the
// dead zone read 0; beyond it the magnitude is rescaled from 0 at the dead zone's edge to 1 at the
// radius, so the output is continuous. One finger at a time drives it.
#include <cstdint>

#include <glm/glm.hpp>

namespace s30 {

class FloatingJoystick {
public:
    float radius = 110.0f;
    // Fraction of the radius that reads as no input.
    float deadZone = 0.1f;
    // A fixed stick's base stays at `fixedBase`; a floating one starts where the thumb lands.
    bool fixed = false;
    glm::vec2 fixedBase{0.0f};

    // Takes the finger if none holds the stick; false when another finger does.
    bool Press(int64_t finger, const glm::vec2& position);
    void Drag(int64_t finger, const glm::vec2& position);
    void Release(int64_t finger);

    bool held() const { return holding; }
    bool heldBy(int64_t finger) const { return holding && finger == owner; }
    glm::vec2 Axes() const;

    // For drawing: where the thumb landed, and the knob (the thumb, kept within the radius).
    glm::vec2 basePosition() const { return base; }
    glm::vec2 knobPosition() const;

private:
    bool holding = false;
    int64_t owner = 0;
    glm::vec2 base{0.0f};
    glm::vec2 thumb{0.0f};
};

} // namespace s30
