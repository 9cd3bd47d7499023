/*
 * Drives a light's intensity from Perlin noise over engine time, so the brightness drifts smoothly
 * instead of jumping.
 */
#include "player/Lightflicker.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RandomStream.h"
#include "platform/render/scene/LightComponent.h"

namespace s30 {

void Lightflicker::Start() {
    // A random offset per flicker puts each on its own line of the noise, so lights do not pulse
    // together.
    randomintensity = engine().Random(RandomSystem::Lights).Range(0.0f, kMaxOffset);
}

void Lightflicker::Update() {
    const float noise = PerlinNoise(randomintensity, float(engine().time()));
    // Looked up every frame, so a light added or replaced later is still driven.
    mylight = gameObject().GetComponent<LightComponent>();
    if (!mylight) {
        return;
    }
    // Perlin noise can stray slightly outside 0 to 1, and the clamp keeps the intensity within its
    // limits. Noise of 0.25 between 1 and 3 gives 1.5.
    const float t = std::clamp(noise, 0.0f, 1.0f);
    mylight->intensity = minFlickerIntensity + (maxFlickerIntensity - minFlickerIntensity) * t;
}

Lightflicker* AddLightFlicker(GameObject& light, float minIntensity, float maxIntensity) {
    if (!light.GetComponent<LightComponent>()) {
        return nullptr;
    }
    Lightflicker& flicker = light.AddComponent<Lightflicker>();
    flicker.minFlickerIntensity = minIntensity;
    flicker.maxFlickerIntensity = maxIntensity;
    return &flicker;
}

} // namespace s30
