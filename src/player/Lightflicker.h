#pragma once
// A flickering light: every frame it sets the intensity of the light on its own scene object from
// smooth two-dimensional noise at (its own random offset, the game time), between
// `minFlickerIntensity` (noise 0) and `maxFlickerIntensity` (noise 1). The time is scaled game time,
// so a paused game holds the light still. Each light draws its offset once, so lights flicker
// independently.
#include "platform/engine/Component.h"

namespace s30 {

class LightComponent;

class Lightflicker : public CloneableComponent<Lightflicker> {
public:
    static constexpr float kMaxOffset = 6.0f;

    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;

    float offset() const { return randomintensity; }

    // Runs once before the first frame: draws this light's offset into the noise, 0 to 6.
    void Start() override;
    // Runs every frame: the flicker step.
    void Update() override;

private:
    LightComponent* mylight = nullptr;
    float randomintensity = 0.0f;
};

// Makes the light on `light` flicker between `minIntensity` and `maxIntensity` (the level's lights
// inside buildings). Returns the flicker, or null when the object carries no light.
Lightflicker* AddLightFlicker(GameObject& light, float minIntensity = 0.5f, float maxIntensity = 2.5f);

} // namespace s30
