#pragma once
// Marks the object the player hears from (the camera). The audio runtime puts the listener at the
// most recently switched-on point that is active, each frame; with none the listener stays where
// it was last put.
#include "platform/engine/Component.h"

namespace s30 {

class AudioListenerPoint : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioListenerPoint>(*this); }

    // Each time the object is switched on: becomes the point the runtime follows.
    void OnEnable() override;
    // When the object is switched off: no longer followed.
    void OnDisable() override;
};

} // namespace s30
