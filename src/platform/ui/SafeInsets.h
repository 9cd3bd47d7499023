#pragma once
// Insets of the screen's safe area (notches, rounded corners), in the units they are given in.
namespace s30 {

struct SafeInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

} // namespace s30
