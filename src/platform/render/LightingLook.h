#pragma once
// The time of day and weather a mission is lit in. The game picks one per mission; the renderer
// turns it into sun, sky, ambient and fog.
#include <array>
#include <string_view>

namespace s30 {

enum class LightingLook { Morning, Noon, Dusk, Overcast, Night };

inline constexpr std::array<std::string_view, 5> kLightingLookNames = {"Morning", "Noon", "Dusk", "Overcast",
                                                                       "Night"};

constexpr std::string_view LightingLookName(LightingLook look) {
    return kLightingLookNames[std::size_t(look)];
}

} // namespace s30
