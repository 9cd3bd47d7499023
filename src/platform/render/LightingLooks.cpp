#include "platform/render/LightingLooks.h"

#include <array>

namespace s30 {

namespace {

LookLighting Look(glm::vec3 sunDirection, glm::vec3 sunColour, float sunIntensity, glm::vec3 ambient,
                  glm::vec3 fogColour, float fogStart, float fogEnd, glm::vec3 zenith, glm::vec3 glow,
                  float clouds, glm::vec3 cloudColour, float lampIntensity, float lampRange) {
    LookLighting l;
    l.sun = {glm::normalize(sunDirection), sunColour, sunIntensity, ambient};
    l.fog = {true, fogColour, fogStart, fogEnd};
    l.sky.enabled = true;
    l.sky.zenith = zenith;
    l.sky.sunGlow = glow;
    l.sky.cloudCover = clouds;
    l.sky.cloudColour = cloudColour;
    l.lampIntensity = lampIntensity;
    l.lampRange = lampRange;
    return l;
}

} // namespace

const LookLighting& LightingFor(LightingLook look) {
    // By LightingLook: sun travelling, sun colour and strength, ambient; haze colour, start, end;
    // zenith, sun glow, cloud cover and colour; lamps' strength and reach.
    static const std::array<LookLighting, kLightingLookNames.size()> looks = {
        // Morning: a low sun from the east, warm light and cool shade, a clear sky with a few clouds.
        Look({-0.8f, -0.38f, 0.3f}, {1.0f, 0.86f, 0.68f}, 1.0f, {0.42f, 0.44f, 0.53f}, {0.8f, 0.78f, 0.74f},
             55.0f, 240.0f, {0.36f, 0.55f, 0.82f}, {1.0f, 0.8f, 0.55f}, 0.3f, {1.0f, 0.95f, 0.9f}, 0.6f,
             1.0f),
        // Noon: the sun high, a pale desert haze.
        Look({0.35f, -0.8f, 0.45f}, {1.0f, 0.95f, 0.85f}, 1.1f, {0.47f, 0.47f, 0.51f}, {0.8f, 0.76f, 0.68f},
             60.0f, 260.0f, {0.3f, 0.5f, 0.78f}, {1.0f, 0.86f, 0.62f}, 0.22f, {1.0f, 1.0f, 1.0f}, 0.6f, 1.0f),
        // Dusk: the sun low in the west, orange, long dim shade, the lamps coming on.
        Look({0.85f, -0.24f, -0.3f}, {1.0f, 0.6f, 0.36f}, 0.95f, {0.45f, 0.39f, 0.48f}, {0.74f, 0.56f, 0.46f},
             45.0f, 210.0f, {0.2f, 0.24f, 0.45f}, {1.0f, 0.52f, 0.28f}, 0.45f, {0.95f, 0.66f, 0.52f}, 1.1f,
             1.0f),
        // Overcast: soft light from a grey sky, a close haze, no sun to be seen.
        Look({0.2f, -0.95f, 0.2f}, {0.86f, 0.88f, 0.92f}, 0.5f, {0.5f, 0.52f, 0.56f}, {0.66f, 0.68f, 0.7f},
             35.0f, 180.0f, {0.52f, 0.55f, 0.6f}, {0.2f, 0.2f, 0.2f}, 0.95f, {0.78f, 0.8f, 0.83f}, 0.8f,
             1.0f),
        // Night: a faint blue moon in a clear dark sky, a dark haze, the compound lit by its lamps.
        Look({-0.3f, -0.7f, -0.6f}, {0.5f, 0.6f, 0.85f}, 0.25f, {0.13f, 0.15f, 0.24f}, {0.06f, 0.07f, 0.11f},
             30.0f, 160.0f, {0.02f, 0.03f, 0.08f}, {0.55f, 0.6f, 0.75f}, 0.0f, {0.2f, 0.22f, 0.3f}, 2.2f,
             1.0f),
    };
    return looks[std::size_t(look) < looks.size() ? std::size_t(look) : 1];
}

} // namespace s30
