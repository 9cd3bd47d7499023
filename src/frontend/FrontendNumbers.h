#pragma once
// Conversions between stored numbers and what the menu screens show or parse back. The record may
// hold anything a previous version, a damaged file or a hand edit left there, so every conversion
// clamps or rejects before it computes: no stored value can overflow a sum or a percentage.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace s30 {

class FrontendNumbers {
public:
    static constexpr int kMaxStarsPerMission = 3;
    // The selection screen shows the missions in pages of this many.
    static constexpr int kMissionsPerPage = 5;

    // A stored star count as a number of star slots to paint: 0 to 3.
    static int StarsShown(int stored);
    // The highest unlocked mission the selection screen opens on: below 1 counts as 1, and once
    // every mission is won (31 or more) the last one stays selectable.
    static int OpeningMission(int unlockedLevels);
    // The page (1 to 6) holding a mission; a number past either end counts as that end.
    static int PageOf(int mission);

    // A whole decimal number as a balance or price text holds it: an optional '-' and digits only,
    // within the 32-bit range; anything else has no value.
    static std::optional<int32_t> ParseWhole(std::string_view text);
    // a - b when the result fits in 32 bits.
    static std::optional<int32_t> Subtract(int32_t a, int32_t b);

    // The slider value shown for a stored sensitivity: within [minValue, maxValue], and `fallback`
    // for a value that is not a number.
    static float SliderValue(float stored, float minValue, float maxValue, float fallback);
    // The nearest whole percentage of a value, halves to even; a value far outside any slider's
    // range is held within ±1e6 first so the conversion stays defined.
    static int Percent(float value);
    // "50%".
    static std::string PercentText(float value);
};

} // namespace s30
