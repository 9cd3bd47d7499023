#pragma once
// A soft dark disc on the ground under its object, so that a character reads as standing on the
// ground rather than floating over it. It lies flat at the object's world position whatever the
// object's turn or tilt, and is drawn blended over the opaque scene (see SceneViewBuilder).
#include "platform/engine/Component.h"

namespace s30 {

class BlobShadow final : public CloneableComponent<BlobShadow> {
public:
    float radius = 0.45f;
    float darkness = 0.5f; // the shadow's opacity at its centre
    float lift = 0.02f;    // metres above the object's origin, clear of the ground it stands on
};

} // namespace s30
