#pragma once
// A scene's sun, ambient light, fog, sky, ground contact shading and clear colour, on one object of
// the scene. The sky is on by default (its horizon is the fog colour); ground shading is off, as
// only the scene knows where its ground is.
#include "platform/engine/Component.h"
#include "platform/render/SceneView.h"

namespace s30 {

class SceneEnvironment final : public Component {
public:
    DirectionalLight sun;
    Fog fog;
    Sky sky{true};
    GroundOcclusion groundOcclusion;
    glm::vec3 clearColour{0.1f, 0.1f, 0.12f};
};

} // namespace s30
