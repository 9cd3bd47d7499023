/*
 * Surfaces and finishes are turned into their level-file names and texture paths, and names back
 * into values. Both directions use the same two tables, so what SurfaceName or FinishName returns
 * can be parsed again.
 */
#include "platform/level/Surface.h"

#include <array>

namespace s30 {

namespace {
// The position is the enumerator's value, so the order here must follow the enum in the header.
constexpr std::array<std::string_view, 6> kSurfaceNames{"Concrete", "Brick", "Sand", "Metal", "Wood", "Camo"};
constexpr std::array<std::string_view, 4> kFinishNames{"Bare", "Plaster", "Blockwork", "Corrugated"};

// The match is exact, case included: "Sand" is found at index 2 and becomes Surface::Sand, while
// "sand" gives nothing.
template <typename Enum, std::size_t N>
std::optional<Enum> ParseName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}
} // namespace

std::string_view SurfaceName(Surface surface) {
    return kSurfaceNames[static_cast<std::size_t>(surface)];
}

std::string SurfaceTexturePath(Surface surface) {
    return "Textures/" + std::string(SurfaceName(surface));
}

std::optional<Surface> ParseSurface(std::string_view name) {
    return ParseName<Surface>(kSurfaceNames, name);
}

std::string_view FinishName(Finish finish) {
    return kFinishNames[static_cast<std::size_t>(finish)];
}

std::optional<Finish> ParseFinish(std::string_view name) {
    return ParseName<Finish>(kFinishNames, name);
}

// Brick with Plaster gives "Textures/Plaster"; Brick with Bare gives "Textures/Brick".
std::string DrawnTexturePath(Surface surface, Finish finish) {
    return finish == Finish::Bare ? SurfaceTexturePath(surface)
                                  : "Textures/" + std::string(FinishName(finish));
}

} // namespace s30
