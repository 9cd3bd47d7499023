#pragma once
// Marks an object whose subtree is the view model (the weapon and hands in the player's view): its
// mesh renderers go to the frame's view model pass, drawn last with this field of view and near
// plane over a cleared depth buffer, instead of into the world.
#include "platform/engine/Component.h"

namespace s30 {

class ViewModelLayer final : public CloneableComponent<ViewModelLayer> {
public:
    float verticalFovDegrees = 54.0f;
    float nearPlane = 0.01f;
    float farPlane = 4.0f;
};

} // namespace s30
