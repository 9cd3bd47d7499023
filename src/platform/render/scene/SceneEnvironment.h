#pragma once
// A scene's sun, ambient light, fog and clear colour, on one object of the scene.
#include "platform/engine/Component.h"
#include "platform/render/SceneView.h"

namespace s30 {

class SceneEnvironment : public Component {
public:
    DirectionalLight sun;
    Fog fog;
    glm::vec3 clearColour{0.1f, 0.1f, 0.12f};
};

} // namespace s30
