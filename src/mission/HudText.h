#pragma once
// Reading and writing the HUD's texts, which double as the mission's working state: the targets
// text "k/N", the time text "m:ss" and the health text "h%". The readers accept exactly what the
// writers produce (an optional minus sign and decimal digits within 32 bits) and answer nothing for
// anything else, so a damaged text can never be mistaken for a number.
#include <optional>
#include <string>
#include <string_view>

namespace s30 {

struct HudText {
    // The whole of `text` as a decimal integer.
    static std::optional<int> ParseInt(std::string_view text);
    // The integer before the first `separator` (the whole text when there is none).
    static std::optional<int> Before(std::string_view text, char separator);
    // The integer after the first `separator`; nothing when there is none.
    static std::optional<int> After(std::string_view text, char separator);

    // "2:00", "9:59", "0:05": minutes, ":", seconds with two digits.
    static std::string Time(int minutes, int seconds);
    // Hit points rounded to the nearest integer, halves to the even neighbour.
    static int RoundedHealth(float hitPoints);
    // The seconds a time text shows (60 x minutes + seconds), or nothing.
    static std::optional<int> SecondsLeft(std::string_view timeText);
};

} // namespace s30
