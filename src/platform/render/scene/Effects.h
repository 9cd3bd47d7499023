#pragma once
// The run's short-lived visual effects: muzzle flashes, tracers, ejected casings, bullet holes and
// scorch marks, puffs of dust, sparks and smoke. Each kind lives in a pool of fixed size that never
// grows: when a pool is full the oldest entry is reused, so a long fight costs the same memory and
// the same drawing as a short one. Entries age with game time (a paused game freezes them) and the
// pools empty when a scene unloads. The scene view builder turns the live entries into effect quads
// and the flashes' point lights (EffectsCollector.h).
//
// Everything here is looks only: nothing in the game reads it back but the console's `fx`.
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/EngineSubsystem.h"
#include "platform/engine/RandomStream.h"
#include "platform/render/EffectQuad.h"

namespace s30 {

class Engine;

// What a bullet strikes, for the look of its puff.
enum class ImpactStyle : uint8_t { Concrete, Brick, Sand, Metal, Wood, Cloth };

class Effects : public EngineSubsystem {
public:
    // The pools' sizes.
    struct Budget {
        std::size_t decals = 96;
        std::size_t particles = 768;
        std::size_t tracers = 48;
        std::size_t flashes = 24;
    };
    struct Counts {
        std::size_t decals = 0;
        std::size_t particles = 0;
        std::size_t tracers = 0;
        std::size_t flashes = 0;
    };
    // The light a flash casts while it shows.
    struct Glow {
        glm::vec3 colour{1.0f, 0.8f, 0.45f};
        float intensity = 3.0f;
        float range = 6.0f;
    };

    struct Decal {
        glm::vec3 centre{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        glm::vec3 tangent{1.0f, 0.0f, 0.0f};
        float size = 0.1f; // across
        float darkness = 1.0f;
        EffectCell cell = EffectCell::Hole;
        double bornAt = 0.0;
        float life = 0.0f; // 0: a free slot
    };
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        glm::vec4 colour{1.0f}; // display space, not premultiplied; alpha 0 adds
        float age = 0.0f;
        float life = 0.0f; // 0: a free slot
        float startSize = 0.1f;
        float endSize = 0.1f;
        float roll = 0.0f; // radians
        float spin = 0.0f; // radians a second
        float gravity = 0.0f;
        float drag = 0.0f;    // share of the speed lost a second
        bool stretch = false; // drawn along its velocity (sparks, chips)
        EffectCell cell = EffectCell::Puff;
    };
    struct Round { // a tracer in flight
        glm::vec3 from{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
        glm::vec3 colour{1.0f};
        float distance = 0.0f; // to where the round stops
        float travelled = 0.0f;
        bool live = false;
    };
    struct Flash {
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        float size = 0.2f;
        float roll = 0.0f;
        Glow glow;
        uint64_t untilFrame = 0; // shown in frames before this one
        double untilTime = -1.0; // or up to this game time
        bool explosion = false;
        bool inHand = false; // at the muzzle of the player's weapon: drawn over everything
    };

    explicit Effects(Engine& engine);
    Effects(Engine& engine, Budget budget);

    // A muzzle flash `size` metres across at the muzzle, lasting one or two frames, with its light.
    void MuzzleFlash(glm::vec3 muzzle, glm::vec3 forward, float size, const Glow& glow, bool inHand);
    // A round's glowing streak flying from `from` to `to`.
    void Tracer(glm::vec3 from, glm::vec3 to);
    // A spent case thrown out at `at` with `velocity`.
    void Casing(glm::vec3 at, glm::vec3 velocity);
    // A round striking level geometry: a bullet hole and a puff of the surface.
    void Impact(glm::vec3 point, glm::vec3 normal, ImpactStyle style);
    // A round striking a body coming along `direction`; a headshot's puff is bigger.
    void BodyHit(glm::vec3 point, glm::vec3 direction, bool headshot);
    // A grenade's blast: the flash for `seconds`, fire, smoke and debris; a scorch mark where the
    // ground is (pass a zero normal for none).
    void Explosion(glm::vec3 centre, float radius, float seconds, const Glow& glow, glm::vec3 groundPoint,
                   glm::vec3 groundNormal);
    // A mark lying on a surface.
    void AddDecal(glm::vec3 point, glm::vec3 normal, float size, EffectCell cell, float life);

    // The share of each puff's and burst's particles made, 0 to 1 (at least one each): fewer to
    // save power. 1 by default.
    void SetParticleShare(float share);
    float particleShareNow() const { return particleShare; }

    // What is alive now (flashes: shown in this frame).
    Counts Live() const;
    void Clear();
    const Budget& budget() const { return sizes; }

    const std::vector<Decal>& decals() const { return decalPool; }
    const std::vector<Particle>& particles() const { return particlePool; }
    const std::vector<Round>& tracers() const { return tracerPool; }
    const std::vector<Flash>& flashes() const { return flashPool; }
    // Whether a decal or a flash shows at the engine's current time and frame.
    bool Showing(const Decal& decal) const;
    bool Showing(const Flash& flash) const;
    // A flash's brightness now: 1, an explosion's dimming over its last moments.
    float Strength(const Flash& flash) const;
    // A decal's opacity now: 1, fading to 0 over its last seconds.
    float Opacity(const Decal& decal) const;
    static constexpr float kTracerSpeed = 320.0f; // m/s
    static constexpr float kTracerLength = 2.5f;  // m
    static constexpr float kDecalFadeSeconds = 4.0f;

    // Ages the particles and tracers by the frame's game time.
    void LateUpdate(float deltaTime, double unscaledDelta) override;
    void OnSceneUnloading(Scene& scene) override;

private:
    Particle& NewParticle();
    // `count` particles at the share in force.
    int Share(int count) const;
    void Puff(glm::vec3 at, glm::vec3 drift, int count, glm::vec3 colour, float alpha, float size,
              float growTo, float life);
    void Debris(glm::vec3 at, glm::vec3 normal, int count, glm::vec3 colour, bool glowing, float speed,
                float life);

    Engine& engine;
    Budget sizes;
    RandomStream random;
    std::vector<Decal> decalPool;
    std::vector<Particle> particlePool;
    std::vector<Round> tracerPool;
    std::vector<Flash> flashPool;
    std::size_t nextDecal = 0;
    std::size_t nextParticle = 0;
    std::size_t nextTracer = 0;
    std::size_t nextFlash = 0;
    float particleShare = 1.0f;
};

} // namespace s30
