#pragma once
// What each lighting look is made of: the sun (direction, colour, strength, the ambient light of the
// sky), the haze (fog colour and distances), the sky (zenith colour, the sun's glow, clouds) and how
// strongly the level's lamps burn. One row per look; a mission names its look in the mission table.
#include <glm/glm.hpp>

#include "platform/render/LightingLook.h"
#include "platform/render/SceneView.h"

namespace s30 {

struct LookLighting {
    DirectionalLight sun;
    Fog fog;
    Sky sky;
    float lampIntensity = 1.0f; // times each lamp's own intensity
    float lampRange = 1.0f;     // times each lamp's own range
};

const LookLighting& LightingFor(LightingLook look);

} // namespace s30
