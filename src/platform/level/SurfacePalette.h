#pragma once
// The colours a mission's ground and walls are dressed in, so that the one shared map reads as a
// different place from mission to mission: the ground's earth, the render on plastered walls and
// the brick. Each is a tint multiplied over the level's own colours when drawn; the mission table
// picks one per mission.
#include <array>
#include <glm/glm.hpp>
#include <string_view>

#include "platform/level/Surface.h"

namespace s30 {

enum class SurfacePalette { Desert, Dust, Clay, Steppe };

inline constexpr std::array<std::string_view, 4> kSurfacePaletteNames = {"Desert", "Dust", "Clay", "Steppe"};

constexpr std::string_view SurfacePaletteName(SurfacePalette palette) {
    return kSurfacePaletteNames[std::size_t(palette)];
}

// The tint over everything drawn with `surface` dressed in `finish` (white: as the level has it).
constexpr glm::vec3 PaletteTint(SurfacePalette palette, Surface surface, Finish finish) {
    struct Tints {
        glm::vec3 earth;   // sand ground, berms and sandbags
        glm::vec3 render;  // plastered walls
        glm::vec3 masonry; // bare brick
    };
    constexpr std::array<Tints, 4> tints = {{
        {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}},         // golden desert sand
        {{0.92f, 0.9f, 0.86f}, {0.96f, 0.96f, 0.98f}, {0.86f, 0.84f, 0.84f}}, // pale grey dust
        {{0.98f, 0.8f, 0.66f}, {1.0f, 0.86f, 0.74f}, {1.0f, 0.9f, 0.86f}},    // red clay, ochre render
        {{0.82f, 0.84f, 0.66f}, {0.9f, 0.94f, 0.86f}, {0.9f, 0.88f, 0.82f}},  // dry grass steppe
    }};
    const Tints& t = tints[std::size_t(palette)];
    if (finish == Finish::Plaster) {
        return t.render;
    }
    if (finish == Finish::Bare && surface == Surface::Sand) {
        return t.earth;
    }
    if (finish == Finish::Bare && surface == Surface::Brick) {
        return t.masonry;
    }
    return glm::vec3(1.0f);
}

} // namespace s30
