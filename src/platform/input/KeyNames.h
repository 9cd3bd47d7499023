#pragma once
// The names keys go by ("escape", "w", "space", "backquote", "f3", "left shift" ...): lower case,
// one per key, the same on every keyboard layout (keys are read by position).
#include <array>
#include <string_view>

namespace s30 {

inline constexpr std::array<std::string_view, 78> kKeyNames = {
    "a",
    "b",
    "c",
    "d",
    "e",
    "f",
    "g",
    "h",
    "i",
    "j",
    "k",
    "l",
    "m",
    "n",
    "o",
    "p",
    "q",
    "r",
    "s",
    "t",
    "u",
    "v",
    "w",
    "x",
    "y",
    "z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "f1",
    "f2",
    "f3",
    "f4",
    "f5",
    "f6",
    "f7",
    "f8",
    "f9",
    "f10",
    "f11",
    "f12",
    "escape",
    "return",
    "tab",
    "backspace",
    "space",
    "backquote",
    "minus",
    "equals",
    "left bracket",
    "right bracket",
    "backslash",
    "semicolon",
    "quote",
    "comma",
    "period",
    "slash",
    "up",
    "down",
    "left",
    "right",
    "left shift",
    "right shift",
    "left ctrl",
    "right ctrl",
    "left alt",
    "right alt",
    "insert",
    "delete",
    "home",
    "end",
};

constexpr bool IsKeyName(std::string_view name) {
    for (std::string_view k : kKeyNames) {
        if (k == name) {
            return true;
        }
    }
    return false;
}

} // namespace s30
