/*
 * Converts between the HUD's strings and integers. Before and After cut the text at the first
 * separator and pass the piece to ParseInt, and SecondsLeft joins the two halves of a clock text.
 */
#include "mission/HudText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace s30 {

std::optional<int> HudText::ParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The `ptr` test rejects trailing characters: "12a" parses as 12 but stops at the "a". A
    // number too large for int sets `ec`.
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> HudText::Before(std::string_view text, char separator) {
    return ParseInt(text.substr(0, text.find(separator)));
}

std::optional<int> HudText::After(std::string_view text, char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    // A second separator stays in the piece, so "1:2:3" yields "2:3", which does not parse.
    return ParseInt(text.substr(at + 1));
}

std::string HudText::Time(int minutes, int seconds) {
    const std::string s = std::to_string(seconds);
    return std::to_string(minutes) + (s.size() == 1 ? ":0" : ":") + s;
}

int HudText::RoundedHealth(float hitPoints) {
    // The player's hit points are never NaN, but a cast of one (or of a huge value) is undefined.
    if (std::isnan(hitPoints)) {
        return 0;
    }
    // Clamping comes first so that the cast stays within int. 0.4 gives 0, and 2.5 gives 2 in the
    // default rounding mode.
    return int(std::nearbyint(std::clamp(hitPoints, -1.0e9f, 1.0e9f)));
}

std::optional<int> HudText::SecondsLeft(std::string_view timeText) {
    const auto minutes = Before(timeText, ':');
    const auto seconds = After(timeText, ':');
    if (!minutes || !seconds) {
        return std::nullopt;
    }
    // 60LL widens the product before it can overflow int; "2:05" gives 125.
    const long long total = 60LL * *minutes + *seconds;
    return int(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

} // namespace s30
