#include "platform/level/Surface.h"

#include <array>

namespace s30 {

namespace {
constexpr std::array<std::string_view, 6> kSurfaceNames{"Concrete", "Brick", "Sand", "Metal", "Wood", "Camo"};
} // namespace

std::string_view SurfaceName(Surface surface) {
    return kSurfaceNames[static_cast<std::size_t>(surface)];
}

std::string SurfaceTexturePath(Surface surface) {
    return "Textures/" + std::string(SurfaceName(surface));
}

std::optional<Surface> ParseSurface(std::string_view name) {
    for (std::size_t i = 0; i < kSurfaceNames.size(); ++i) {
        if (kSurfaceNames[i] == name) {
            return static_cast<Surface>(i);
        }
    }
    return std::nullopt;
}

} // namespace s30
