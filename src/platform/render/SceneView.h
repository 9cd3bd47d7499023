#pragma once
// One 3D frame as plain data: the camera, the lights, fog and sky, and what to draw. The engine fills
// it each frame and the renderer keeps nothing of it between frames, so every field (the field of
// view for a zoom, a flickering light's intensity) may change from one frame to the next.
//
// World convention: left-handed, +x right, +y up, +z forward. The camera looks along
// rotation * (0, 0, 1) with rotation * (0, 1, 0) up; rotations built Ry * Rx * Rz from Euler
// degrees give positive yaw turning +z toward +x and positive pitch looking down.
#include "platform/render/EffectQuad.h"
#include "platform/render/Material.h"
#include "platform/render/MeshId.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace s30 {

struct Camera {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float verticalFovDegrees = 60.0f;
    float nearPlane = 0.1f;
    float farPlane = 500.0f;
};

struct DirectionalLight {
    glm::vec3 direction{0.3f, -1.0f, 0.5f}; // the way the light travels
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
    glm::vec3 ambient{0.25f, 0.27f, 0.3f};
};

struct PointLight {
    glm::vec3 position{0.0f};
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
    float range = 10.0f; // no light beyond this distance
};

struct Fog {
    bool enabled = false;
    glm::vec3 colour{0.6f, 0.65f, 0.7f}; // also the clear colour and the sky's horizon
    float start = 30.0f;
    float end = 150.0f;
};

// A gradient behind everything: the fog colour at and below the horizon, rising to the zenith
// colour overhead, with a glow around the sun and soft clouds. Fogged surfaces fade into the sky's
// gradient behind them.
struct Sky {
    bool enabled = false;
    glm::vec3 zenith{0.36f, 0.55f, 0.8f};
    glm::vec3 sunGlow{1.0f, 0.85f, 0.6f}; // the sun's disc, about 3 degrees across, its halo and haze
    // Soft clouds overhead: the share of the sky they cover (0: none) and their lit colour.
    float cloudCover = 0.0f;
    glm::vec3 cloudColour{1.0f};
};

// Cheap contact shading: surfaces facing sideways (walls, crates, legs) lose light toward the
// ground, as if the ground blocked part of the sky there.
struct GroundOcclusion {
    bool enabled = false;
    float height = 0.0f;    // of the ground
    float reach = 1.2f;     // metres above the ground where the darkening has faded out
    float strength = 0.55f; // the share of the light lost right at the ground
};

struct DrawItem {
    MeshId mesh;
    glm::mat4 model{1.0f};
    Material material;
};

// What the player holds, drawn after the world with its own projection and a cleared depth buffer,
// so it never sinks into a wall however close the player stands. Items are placed in the world like
// the rest (they follow the camera), and lit by the same sun and lights; only the field of view and
// the near and far planes are its own, so a zoom of the world leaves the weapon's size alone.
struct ViewModelView {
    std::vector<DrawItem> items;
    float verticalFovDegrees = 54.0f;
    float nearPlane = 0.01f;
    float farPlane = 4.0f;
};

struct SceneView {
    static constexpr size_t maxPointLights = 8;

    Camera camera;
    DirectionalLight sun;
    std::vector<PointLight> pointLights; // beyond maxPointLights, the nearest to the camera win
    Fog fog;
    Sky sky;
    GroundOcclusion groundOcclusion;
    glm::vec3 clearColour{0.1f, 0.1f, 0.12f}; // used when fog and sky are off
    std::vector<DrawItem> items;
    ViewModelView viewModel;
    // Drawn after the blended items, in this order, in one call (see EffectQuad.h).
    std::vector<EffectQuad> effects;
    // The flash at the muzzle of the weapon in hand: drawn over everything, as the weapon is.
    std::vector<EffectQuad> handEffects;
};

} // namespace s30
