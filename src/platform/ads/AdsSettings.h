#pragma once
// How the simulated ad network answers loads: the chance F that a load fills and the latency S in
// seconds before it answers, as written in the `--ads` option ("off" or "fill=F,latency=S").
// Invariant: fill is within [0, 1] and latency is finite and not negative.
#include <optional>
#include <string>
#include <string_view>

namespace s30 {

struct AdsSettings {
    double fill = 1.0;
    double latency = 0.5;

    // In a window every load fills half a second later; headless, none ever fills.
    static AdsSettings Windowed() { return {1.0, 0.5}; }
    static AdsSettings Off() { return {0.0, 0.0}; }
};

struct AdsSettingsParse {
    std::optional<AdsSettings> settings; // empty when the text is bad
    std::string error;                   // why, when it is
};

// Reads "off" or "fill=F,latency=S" (both settings, each once, in either order).
AdsSettingsParse ParseAdsSettings(std::string_view text);

} // namespace s30
