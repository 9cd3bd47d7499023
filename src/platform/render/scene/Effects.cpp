/*
 * Turns game events such as shots, impacts and blasts into entries in four fixed pools, each used
 * as a ring. The event methods check their positions, take slots through NextSlot and fill in what
 * differs from the defaults. Particles and tracers carry their own progress, which LateUpdate
 * advances, while decals and flashes store when they end and are compared with the engine's clock
 * on request. Dead entries stay in the pools until they are reused, so a reader has to skip them.
 */
#include "platform/render/scene/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Engine.h"

namespace s30 {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Seconds a mark stays, counting the final kDecalFadeSeconds during which it fades.
constexpr float kHoleLife = 20.0f;
constexpr float kScorchLife = 30.0f;
constexpr float kGravity = 9.8f;
constexpr float kExplosionFadeSeconds = 0.12f;

// How a surface answers a round: the colour of its dust, whether it throws sparks, how much dust.
struct StyleLook {
    glm::vec3 dust;
    // Colour of the debris, whether it is dull chips or glowing sparks.
    glm::vec3 chips;
    bool sparks;
    int puffs;
    // Mean size of the bullet hole; Impact varies it by 15 percent either way.
    float holeSize;
};

// Indexed by the value of ImpactStyle, so the rows must keep the order of that enum.
constexpr std::array<StyleLook, 6> kStyles = {{
    {{0.72f, 0.70f, 0.66f}, {0.55f, 0.54f, 0.5f}, false, 2, 0.12f}, // concrete
    {{0.70f, 0.45f, 0.36f}, {0.55f, 0.28f, 0.2f}, false, 2, 0.12f}, // brick
    {{0.82f, 0.72f, 0.52f}, {0.7f, 0.6f, 0.42f}, false, 3, 0.1f},   // sand: a bigger, paler cloud
    {{0.55f, 0.55f, 0.58f}, {1.0f, 0.75f, 0.35f}, true, 1, 0.08f},  // metal: sparks
    {{0.62f, 0.5f, 0.36f}, {0.5f, 0.36f, 0.2f}, false, 1, 0.11f},   // wood: splinters
    {{0.55f, 0.58f, 0.45f}, {0.4f, 0.42f, 0.3f}, false, 1, 0.1f},   // cloth
}};

glm::vec3 Normalised(glm::vec3 v, glm::vec3 fallback) {
    const float length = glm::length(v);
    // A NaN length fails the first comparison and an infinite one the second, so both give the
    // fallback, as does a vector too short to have a direction.
    return length > 1e-6f && std::isfinite(length) ? v / length : fallback;
}

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Any unit vector at right angles to `n`.
glm::vec3 Perpendicular(glm::vec3 n) {
    // The helper axis changes when n is close to vertical, because the cross product of nearly
    // parallel vectors has almost no length to normalise. For n = (0, 1, 0) the helper is the x
    // axis and the result is (0, 0, 1).
    const glm::vec3 other = std::abs(n.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    return glm::normalize(glm::cross(other, n));
}

// Hands out slots in turn, whether or not the one reached is still alive: with 48 slots, the 49th
// request takes the first again. The slot is reset to its defaults, so a caller must set every
// field that should differ and nothing of the former entry leaks through.
template <class T> T& NextSlot(std::vector<T>& pool, std::size_t& next) {
    T& slot = pool[next];
    next = (next + 1) % pool.size();
    slot = T{};
    return slot;
}

} // namespace

Effects::Effects(Engine& e) : Effects(e, Budget{}) {}

// The fixed seed starts the random stream from the same state for each instance.
Effects::Effects(Engine& e, Budget budget)
    : EngineSubsystem(FrameSlot::Animation), engine(e), sizes(budget), random(0x5eedf00du) {
    // Every pool keeps at least one slot, so reuse never divides by zero.
    decalPool.resize(std::max<std::size_t>(sizes.decals, 1));
    particlePool.resize(std::max<std::size_t>(sizes.particles, 1));
    tracerPool.resize(std::max<std::size_t>(sizes.tracers, 1));
    flashPool.resize(std::max<std::size_t>(sizes.flashes, 1));
}

// A default entry counts as free in every pool: zero life, not live, or end marks that have
// already passed. The particle share and the random stream are left as they are.
void Effects::Clear() {
    std::fill(decalPool.begin(), decalPool.end(), Decal{});
    std::fill(particlePool.begin(), particlePool.end(), Particle{});
    std::fill(tracerPool.begin(), tracerPool.end(), Round{});
    std::fill(flashPool.begin(), flashPool.end(), Flash{});
    nextDecal = nextParticle = nextTracer = nextFlash = 0;
}

void Effects::OnSceneUnloading(Scene&) {
    Clear();
}

bool Effects::Showing(const Decal& decal) const {
    // A hole born at time 100 with a life of 20 shows until 120. No update is needed for it to
    // expire.
    return decal.life > 0.0f && engine.time() < decal.bornAt + double(decal.life);
}

bool Effects::Showing(const Flash& flash) const {
    // Either clock is enough. A muzzle flash sets only the frame: fired in frame 100, it gets 101
    // or 102 and so shows in frame 100 alone or in 100 and 101. An explosion sets only the time.
    return engine.frameCount() < flash.untilFrame || engine.time() < flash.untilTime;
}

float Effects::Strength(const Flash& flash) const {
    if (!flash.explosion) {
        return 1.0f;
    }
    // With 0.06 seconds left, half of the fade time, the strength is 0.5.
    return std::clamp(float(flash.untilTime - engine.time()) / kExplosionFadeSeconds, 0.0f, 1.0f);
}

float Effects::Opacity(const Decal& decal) const {
    const double left = decal.bornAt + double(decal.life) - engine.time();
    // A hole with a life of 20 seconds is at full opacity until 16 seconds, and at 18 it is at 2 /
    // 4 = 0.5.
    return std::clamp(float(left) / kDecalFadeSeconds, 0.0f, 1.0f);
}

Effects::Counts Effects::Live() const {
    Counts counts;
    counts.decals = std::size_t(
        std::count_if(decalPool.begin(), decalPool.end(), [this](const Decal& d) { return Showing(d); }));
    counts.particles = std::size_t(std::count_if(particlePool.begin(), particlePool.end(),
                                                 [](const Particle& p) { return p.age < p.life; }));
    counts.tracers = std::size_t(
        std::count_if(tracerPool.begin(), tracerPool.end(), [](const Round& t) { return t.live; }));
    counts.flashes = std::size_t(
        std::count_if(flashPool.begin(), flashPool.end(), [this](const Flash& f) { return Showing(f); }));
    return counts;
}

void Effects::LateUpdate(float deltaTime, double) {
    // A NaN or infinite step would spread into every position and never leave, so it counts as
    // zero, as does a negative one.
    const float dt = std::isfinite(deltaTime) ? std::max(deltaTime, 0.0f) : 0.0f;
    if (dt <= 0.0f) {
        return;
    }
    for (Particle& p : particlePool) {
        if (p.age >= p.life) {
            continue;
        }
        p.age += dt;
        // Velocity is updated before position, so the move already includes this step's gravity
        // and drag.
        p.velocity.y -= p.gravity * dt;
        // The clamp matters for long steps: a drag of 2.5 over 0.5 seconds gives -0.25, which
        // would send the particle backwards instead of stopping it.
        p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
        p.position += p.velocity * dt;
        p.roll += p.spin * dt;
    }
    for (Round& t : tracerPool) {
        if (t.live) {
            t.travelled += kTracerSpeed * dt;
            // The streak lives until its tail reaches the end, not its head. Over 10 metres it
            // ends once travelled reaches 12.5, which at 60 updates a second is the third one (16
            // metres).
            t.live = t.travelled - kTracerLength < t.distance;
        }
    }
}

Effects::Particle& Effects::NewParticle() {
    return NextSlot(particlePool, nextParticle);
}

void Effects::AddDecal(glm::vec3 point, glm::vec3 normal, float size, EffectCell cell, float life) {
    // The negated comparisons also reject NaN, which a plain "less than or equal to zero" would
    // let through.
    if (!Finite(point) || !(life > 0.0f) || !(size > 0.0f)) {
        return;
    }
    Decal& d = NextSlot(decalPool, nextDecal);
    d.normal = Normalised(normal, {0.0f, 1.0f, 0.0f});
    // Lifted off the surface so it does not fight it for depth.
    d.centre = point + d.normal * 0.01f;
    const glm::vec3 t = Perpendicular(d.normal);
    const float turn = random.Range(0.0f, kTwoPi);
    // Turns the tangent about the normal by a random angle. Both terms lie in the surface, so the
    // result stays a unit vector at right angles to the normal, while marks side by side differ in
    // their turn.
    d.tangent = t * std::cos(turn) + glm::cross(d.normal, t) * std::sin(turn);
    d.size = size;
    d.cell = cell;
    d.bornAt = engine.time();
    d.life = life;
}

void Effects::MuzzleFlash(glm::vec3 muzzle, glm::vec3 forward, float size, const Glow& glow, bool inHand) {
    if (!Finite(muzzle)) {
        return;
    }
    Flash& f = NextSlot(flashPool, nextFlash);
    f.position = muzzle;
    f.forward = Normalised(forward, {0.0f, 0.0f, 1.0f});
    f.size = size * random.Range(0.75f, 1.2f);
    f.roll = random.Range(0.0f, kTwoPi);
    f.glow = glow;
    f.inHand = inHand;
    // Shown in the frame it is fired in and, one time in two, the next.
    f.untilFrame = engine.frameCount() + 1 + (random.Value() < 0.5f ? 1 : 0);
}

void Effects::Tracer(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 span = to - from;
    const float distance = glm::length(span);
    // A bad end point needs no check of its own, since it makes the distance NaN or infinite.
    // Spans of half a metre or less get no streak, which also keeps the division below away from
    // zero.
    if (!Finite(from) || !(distance > 0.5f) || !std::isfinite(distance)) {
        return;
    }
    Round& t = NextSlot(tracerPool, nextTracer);
    t.from = from;
    t.direction = span / distance;
    t.distance = distance;
    t.colour = {1.0f, 0.78f, 0.42f};
    t.live = true;
}

void Effects::Casing(glm::vec3 at, glm::vec3 velocity) {
    if (!Finite(at) || !Finite(velocity)) {
        return;
    }
    // Takes its slot directly, so SetParticleShare does not thin out casings.
    Particle& p = NewParticle();
    p.position = at;
    p.velocity = velocity;
    p.colour = {0.86f, 0.66f, 0.3f, 1.0f};
    p.life = 0.7f;
    p.startSize = p.endSize = 0.035f;
    p.roll = random.Range(0.0f, kTwoPi);
    p.spin = random.Range(-25.0f, 25.0f);
    p.gravity = kGravity;
    p.cell = EffectCell::Casing;
}

void Effects::SetParticleShare(float share) {
    particleShare = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f;
}

int Effects::Share(int count) const {
    // The minimum of one keeps an effect from vanishing at a low share: 3 particles at 0.1 round
    // to 0 but still give 1, while 6 at 0.5 give 3.
    return count > 0 ? std::max(1, int(std::lround(float(count) * particleShare))) : 0;
}

// The sizes, life and drift passed in are middle values that each particle varies at random. An
// alpha of 0 makes the puff add its colour like light instead of covering what is behind it.
void Effects::Puff(glm::vec3 at, glm::vec3 drift, int count, glm::vec3 colour, float alpha, float size,
                   float growTo, float life) {
    const int shown = Share(count);
    for (int i = 0; i < shown; ++i) {
        Particle& p = NewParticle();
        p.position = at;
        p.velocity =
            drift * random.Range(0.6f, 1.4f) +
            glm::vec3(random.Range(-0.3f, 0.3f), random.Range(0.0f, 0.3f), random.Range(-0.3f, 0.3f));
        p.colour = glm::vec4(colour * random.Range(0.9f, 1.05f), alpha);
        p.life = life * random.Range(0.8f, 1.2f);
        p.startSize = size * random.Range(0.8f, 1.2f);
        p.endSize = growTo * random.Range(0.8f, 1.2f);
        p.roll = random.Range(0.0f, kTwoPi);
        p.spin = random.Range(-1.5f, 1.5f);
        p.drag = 2.5f;
        p.gravity = -0.15f; // dust and smoke rise a little
    }
}

// Expects a unit normal, from which it builds two sideways axes to scatter the pieces around.
void Effects::Debris(glm::vec3 at, glm::vec3 normal, int count, glm::vec3 colour, bool glowing, float speed,
                     float life) {
    const glm::vec3 side = Perpendicular(normal);
    const glm::vec3 other = glm::cross(normal, side);
    const int shown = Share(count);
    for (int i = 0; i < shown; ++i) {
        Particle& p = NewParticle();
        p.position = at;
        // The normal always contributes in full, so the sum cannot be zero and no piece leaves at
        // more than about 49 degrees from it.
        const glm::vec3 out = normal + side * random.Range(-0.8f, 0.8f) + other * random.Range(-0.8f, 0.8f);
        p.velocity = glm::normalize(out) * speed * random.Range(0.5f, 1.2f);
        p.colour = glm::vec4(colour, glowing ? 0.0f : 1.0f);
        p.life = life * random.Range(0.6f, 1.1f);
        p.startSize = glowing ? 0.03f : 0.025f;
        p.endSize = glowing ? 0.015f : 0.02f;
        p.gravity = kGravity;
        p.drag = 0.5f;
        p.stretch = glowing;
        p.cell = EffectCell::Spark;
    }
}

void Effects::Impact(glm::vec3 point, glm::vec3 normal, ImpactStyle style) {
    if (!Finite(point)) {
        return;
    }
    // A style beyond the table is given the last row instead of reading outside it.
    const StyleLook& look = kStyles[std::min<std::size_t>(std::size_t(style), kStyles.size() - 1)];
    const glm::vec3 n = Normalised(normal, {0.0f, 1.0f, 0.0f});
    AddDecal(point, n, look.holeSize * random.Range(0.85f, 1.15f), EffectCell::Hole, kHoleLife);
    // The particles start slightly in front of the surface, not inside it.
    const glm::vec3 at = point + n * 0.05f;
    Puff(at, n * 0.9f, look.puffs, look.dust, 0.75f, 0.08f, 0.45f, 0.7f);
    if (look.sparks) {
        Debris(at, n, 6, look.chips, true, 6.0f, 0.3f);
    } else {
        Debris(at, n, 3, look.chips, false, 3.0f, 0.45f);
    }
}

void Effects::BodyHit(glm::vec3 point, glm::vec3 direction, bool headshot) {
    if (!Finite(point)) {
        return;
    }
    // The direction is the round's travel, so the spray is thrown back towards where it came from.
    const glm::vec3 back = -Normalised(direction, {0.0f, 0.0f, 1.0f});
    const glm::vec3 red{0.55f, 0.05f, 0.04f};
    Puff(point, back * (headshot ? 1.4f : 0.8f), headshot ? 6 : 3, red, 0.85f, headshot ? 0.12f : 0.08f,
         headshot ? 0.6f : 0.32f, headshot ? 0.55f : 0.4f);
    Debris(point, back, headshot ? 6 : 2, {0.45f, 0.03f, 0.03f}, false, 2.5f, 0.4f);
}

void Effects::Explosion(glm::vec3 centre, float radius, float seconds, const Glow& glow,
                        glm::vec3 groundPoint, glm::vec3 groundNormal) {
    if (!Finite(centre)) {
        return;
    }
    // A radius that is not finite becomes 0 and is then raised to 0.5, so the blast still shows.
    const float r = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.5f, 20.0f);
    Flash& f = NextSlot(flashPool, nextFlash);
    f.position = centre + glm::vec3(0.0f, 0.3f, 0.0f);
    f.size = r * 0.9f;
    f.roll = random.Range(0.0f, kTwoPi);
    f.glow = glow;
    f.untilTime = engine.time() + double(std::max(seconds, 0.0f));
    f.explosion = true;
    // A fireball that swells and dies, smoke that climbs and spreads, burning debris.
    Puff(centre, {0.0f, 1.5f, 0.0f}, 5, {1.0f, 0.62f, 0.25f}, 0.0f, r * 0.2f, r * 0.45f, 0.35f);
    // The smoke lasts about 3 seconds against 0.35 for the fire, so it remains after the fireball
    // is gone. At full share, one blast takes 5 + 9 + 14 = 28 particles.
    Puff(centre, {0.0f, 1.2f, 0.0f}, 9, {0.28f, 0.27f, 0.26f}, 0.8f, r * 0.25f, r * 0.7f, 3.0f);
    Debris(centre, {0.0f, 1.0f, 0.0f}, 14, {1.0f, 0.7f, 0.3f}, true, 9.0f, 0.6f);
    // The zero normal has to be caught here, because AddDecal would replace it with straight up
    // and leave a mark.
    if (glm::length(groundNormal) > 0.0f) {
        AddDecal(groundPoint, groundNormal, r * 0.55f, EffectCell::Scorch, kScorchLife);
    }
}

} // namespace s30
