#pragma once
// The names a game controller's buttons and axes go by: SDL's game-controller names, which the
// event pump receives and the console's `pad` command takes.
#include <array>
#include <string_view>

namespace s30 {

inline constexpr std::array<std::string_view, 14> kPadButtonNames = {
    "a",    "b",      "x",      "y",       "back",      "start",     "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "leftstick", "rightstick"};

inline constexpr std::array<std::string_view, 6> kPadAxisNames = {"leftx",  "lefty",       "rightx",
                                                                  "righty", "lefttrigger", "righttrigger"};

constexpr bool IsPadButtonName(std::string_view name) {
    for (std::string_view b : kPadButtonNames) {
        if (b == name) {
            return true;
        }
    }
    return false;
}

constexpr bool IsPadAxisName(std::string_view name) {
    for (std::string_view a : kPadAxisNames) {
        if (a == name) {
            return true;
        }
    }
    return false;
}

constexpr bool IsPadTrigger(std::string_view name) {
    return name == "lefttrigger" || name == "righttrigger";
}

} // namespace s30
