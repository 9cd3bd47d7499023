#pragma once
// The view the 3D frame is drawn from: the first active camera in scene order, at its object's
// world placement. The field of view may change every frame (zoom).
#include "platform/engine/Component.h"

namespace s30 {

class CameraComponent final : public Component {
public:
    float verticalFovDegrees = 60.0f;
    float nearPlane = 0.05f;
    float farPlane = 400.0f;
};

} // namespace s30
