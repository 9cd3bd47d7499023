/*
 * Turns stored integers and floats into values the menus can show, and parses whole numbers back
 * out of text. The functions keep no state, so callers may use them in any order. Mission numbers
 * pass through one clamp in PlayerRecord, which PageOf reaches through OpeningMission.
 */
#include "frontend/FrontendNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "record/PlayerRecord.h"

namespace s30 {

int FrontendNumbers::StarsShown(int stored) {
    return std::clamp(stored, 0, kMaxStarsPerMission);
}

int FrontendNumbers::OpeningMission(int unlockedLevels) {
    return PlayerRecord::OfferedMission(unlockedLevels);
}

int FrontendNumbers::PageOf(int mission) {
    // Counts from zero for the division and back to one after it: mission 5 gives 4 / 5 + 1 = page
    // 1, mission 6 gives 5 / 5 + 1 = page 2.
    return (OpeningMission(mission) - 1) / kMissionsPerPage + 1;
}

std::optional<int32_t> FrontendNumbers::ParseWhole(std::string_view text) {
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // An overflowing number sets ec, while trailing characters leave ptr short of the end, so
    // "12a" is rejected rather than read as 12.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<int32_t> FrontendNumbers::Subtract(int32_t a, int32_t b) {
    // Widened first, because the lowest 32-bit value minus 1 would overflow in 32 bits.
    const int64_t result = int64_t(a) - int64_t(b);
    if (result < std::numeric_limits<int32_t>::min() || result > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return int32_t(result);
}

float FrontendNumbers::SliderValue(float stored, float minValue, float maxValue, float fallback) {
    // Has to come before the clamp, whose comparisons are false for NaN and would let it through.
    if (std::isnan(stored)) {
        stored = fallback;
    }
    return std::clamp(stored, minValue, maxValue);
}

int FrontendNumbers::Percent(float value) {
    // A non-number or a value far outside any slider's range would make the cast undefined.
    if (std::isnan(value)) {
        return 0;
    }
    const float scaled = std::clamp(value, -1.0e6f, 1.0e6f) * 100.0f;
    // 0.125 scales to 12.5 and gives 12; 0.375 scales to 37.5 and gives 38.
    return int(std::nearbyint(scaled)); // the default rounding mode rounds halves to even
}

std::string FrontendNumbers::PercentText(float value) {
    return std::to_string(Percent(value)) + "%";
}

} // namespace s30
