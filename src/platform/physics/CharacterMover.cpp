#include "platform/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30 {

namespace {

constexpr float kMinRadius = 0.01f;
constexpr float kTiny = 1e-5f;
constexpr int kSlideIterations = 4;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

enum class SlideMode { Walk, Raised, Fall };

glm::vec3 Horizontal(const glm::vec3& v) {
    return glm::vec3(v.x, 0.0f, v.z);
}

// Sweeps and slides of one capsule through one world; positions are the capsule's centre.
class Sweeper {
public:
    Sweeper(const PhysicsWorld& physicsWorld, const CharacterMover& characterMover, float minWalkableY)
        : world(physicsWorld), mover(characterMover), walkableY(minWalkableY) {
        halfSegment = std::max(0.0f, mover.height() * 0.5f - mover.radius());
    }

    bool Sweep(const glm::vec3& center, const glm::vec3& direction, float distance, RaycastHit& hit) const {
        return world.CapsuleSweep(center - kUp * halfSegment, center + kUp * halfSegment, mover.radius(),
                                  direction, distance, mover.collisionMask, hit, &mover);
    }

    bool Walkable(const glm::vec3& normal) const { return normal.y >= walkableY; }

    uint8_t FlagOf(const glm::vec3& center, const RaycastHit& hit) const {
        if (hit.point.y < center.y - halfSegment) {
            return CollidedBelow;
        }
        if (hit.point.y > center.y + halfSegment) {
            return CollidedAbove;
        }
        return CollidedSides;
    }

    // Moves the capsule by `delta`, sliding along what it hits. Walking moves treat surfaces too
    // steep to walk as vertical walls (raised moves treat every surface so, so that a step never
    // climbs more than the step offset); falling moves stop on walkable ground.
    glm::vec3 Slide(glm::vec3 center, const glm::vec3& delta, SlideMode mode, uint8_t& flags,
                    bool* landed = nullptr) const {
        const float skin = mover.skinWidth;
        glm::vec3 remaining = delta;
        glm::vec3 previousNormal(0.0f);
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = glm::length(remaining);
            if (length < kTiny) {
                break;
            }
            const glm::vec3 direction = remaining / length;
            RaycastHit hit;
            if (!Sweep(center, direction, length + skin, hit)) {
                center += remaining;
                break;
            }
            const float travel = std::clamp(hit.distance - skin, 0.0f, length);
            center += direction * travel;
            flags |= FlagOf(center, hit);
            remaining = direction * (length - travel);

            glm::vec3 normal = hit.normal;
            if (mode == SlideMode::Raised || (mode == SlideMode::Walk && !Walkable(normal))) {
                const glm::vec3 flat = Horizontal(normal);
                if (glm::length(flat) > kTiny) {
                    normal = glm::normalize(flat);
                }
            }
            if (mode == SlideMode::Fall && direction.y < 0.0f && Walkable(normal)) {
                if (landed) {
                    *landed = true;
                }
                break;
            }
            remaining -= normal * glm::dot(remaining, normal);
            // In a crease between two surfaces, follow the crease instead of going back into the first.
            if (i > 0 && glm::dot(remaining, previousNormal) < 0.0f) {
                const glm::vec3 crease = glm::cross(previousNormal, normal);
                const float creaseLength = glm::length(crease);
                remaining = creaseLength > kTiny
                                ? crease / creaseLength * glm::dot(remaining, crease / creaseLength)
                                : glm::vec3(0.0f);
            }
            previousNormal = normal;
        }
        return center;
    }

    // Up by at most `stepOffset`, across, then down onto the step. Taken only when walkable ground
    // lies ahead within a radius at the raised height, so that a capsule meeting a kerb's edge
    // steps onto it over a few frames rather than resting on the edge. The landing may be on the
    // edge itself.
    bool StepUp(const glm::vec3& center, const glm::vec3& across, float stepOffset, glm::vec3& landing,
                uint8_t& flags) const {
        const float skin = mover.skinWidth;
        RaycastHit hit;
        const float up = Sweep(center, kUp, stepOffset + skin, hit)
                             ? std::clamp(hit.distance - skin, 0.0f, stepOffset)
                             : stepOffset;
        if (up <= kTiny) {
            return false;
        }
        const glm::vec3 raised = Slide(center + kUp * up, across, SlideMode::Raised, flags);
        const glm::vec3 direction = glm::normalize(across);
        const float lookahead = Sweep(raised, direction, mover.radius(), hit)
                                    ? std::max(0.0f, hit.distance - skin)
                                    : mover.radius();
        // Something right ahead at the raised height: the step is higher than we can take.
        if (lookahead < mover.radius() * 0.5f ||
            !GroundBelow(raised + direction * lookahead, up + skin, hit)) {
            return false;
        }
        if (!Sweep(raised, -kUp, up + skin, hit)) {
            return false;
        }
        landing = raised - kUp * std::max(0.0f, hit.distance - skin);
        return true;
    }

    // Ground under the capsule's axis within `distance` of its bottom: a ledge check that keeps the
    // centre over the ground.
    bool GroundUnderAxis(const glm::vec3& center, float distance) const {
        RaycastHit hit;
        const glm::vec3 bottomSphere = center - kUp * halfSegment;
        return world.Raycast(bottomSphere, -kUp, mover.radius() + distance, mover.collisionMask, hit);
    }

    // Ground within `distance` below, with a walkable normal.
    bool GroundBelow(const glm::vec3& center, float distance, RaycastHit& hit) const {
        return Sweep(center, -kUp, distance, hit) && Walkable(hit.normal);
    }

    float halfSegment = 0.0f;

private:
    const PhysicsWorld& world;
    const CharacterMover& mover;
    float walkableY;
};

} // namespace

CharacterMover::CharacterMover() {
    isKinematic = true;
}

void CharacterMover::SetHeight(float value) {
    capsuleHeight = std::isfinite(value) ? std::max(value, 2.0f * capsuleRadius) : capsuleHeight;
}

void CharacterMover::SetRadius(float value) {
    if (std::isfinite(value)) {
        capsuleRadius = std::max(value, kMinRadius);
        capsuleHeight = std::max(capsuleHeight, 2.0f * capsuleRadius);
    }
}

void CharacterMover::SetCenter(const glm::vec3& value) {
    capsuleCenter = value;
}

glm::vec3 CharacterMover::BottomSphereCenter() const {
    return gameObject().WorldPosition() + capsuleCenter -
           kUp * std::max(0.0f, capsuleHeight * 0.5f - capsuleRadius);
}

glm::vec3 CharacterMover::TopSphereCenter() const {
    return gameObject().WorldPosition() + capsuleCenter +
           kUp * std::max(0.0f, capsuleHeight * 0.5f - capsuleRadius);
}

std::unique_ptr<btCollisionShape> CharacterMover::CreateShape(const glm::vec3& /*scale*/) const {
    return std::make_unique<btCapsuleShape>(capsuleRadius,
                                            std::max(0.0f, capsuleHeight - 2.0f * capsuleRadius));
}

uint8_t CharacterMover::Move(const glm::vec3& displacement) {
    groundDecided = true;
    GameObject& object = gameObject();
    const glm::vec3 start = object.WorldPosition() + capsuleCenter;
    PhysicsWorld* world = attachedWorld();
    flags = CollidedNone;
    if (!world || !std::isfinite(displacement.x) || !std::isfinite(displacement.y) ||
        !std::isfinite(displacement.z)) {
        // Nothing to collide with (or nothing sane to do): move freely, or not at all.
        if (!world && std::isfinite(glm::dot(displacement, displacement))) {
            object.SetWorldPosition(object.WorldPosition() + displacement);
        }
        grounded = false;
        const float dt = engine().deltaTime();
        lastVelocity = dt > 0.0f ? (object.WorldPosition() + capsuleCenter - start) / dt : glm::vec3(0.0f);
        return flags;
    }
    world->Place(*this);
    const float walkableY = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;
    const Sweeper sweeper(*world, *this, walkableY);
    const float skin = std::max(skinWidth, 1e-4f);
    const float probe = 2.0f * skin + 0.02f;
    const bool wasGrounded = grounded;
    const bool rising = displacement.y > kTiny;

    // Out of anything the capsule was left overlapping (a taller capsule, a door moving in).
    glm::vec3 center =
        start + world->CapsulePushOut(start - kUp * sweeper.halfSegment, start + kUp * sweeper.halfSegment,
                                      capsuleRadius, collisionMask, this);

    // Across.
    const glm::vec3 across = Horizontal(displacement);
    const float acrossLength = glm::length(across);
    bool stepped = false;
    if (acrossLength > kTiny) {
        uint8_t plainFlags = CollidedNone;
        glm::vec3 chosen = sweeper.Slide(center, across, SlideMode::Walk, plainFlags);
        const float plainProgress = glm::length(Horizontal(chosen - center));
        if (wasGrounded && !rising && stepOffset > 0.0f && plainProgress < acrossLength - 1e-4f) {
            glm::vec3 landing;
            uint8_t stepFlags = CollidedNone;
            if (sweeper.StepUp(center, across, stepOffset, landing, stepFlags) &&
                glm::length(Horizontal(landing - center)) > plainProgress + 1e-4f) {
                chosen = landing;
                plainFlags = stepFlags | CollidedBelow;
                stepped = true;
            }
        }
        if (stopAtLedges && wasGrounded && !rising && !stepped &&
            !sweeper.GroundUnderAxis(chosen, stepOffset + skin)) {
            // Would walk off: stay where the ground still is.
            chosen = center;
            plainFlags = CollidedNone;
        }
        center = chosen;
        flags |= plainFlags;
    }

    // Up or down; a step has already put the capsule on its landing.
    bool landed = stepped;
    if (std::abs(displacement.y) > kTiny && !(stepped && displacement.y < 0.0f)) {
        center =
            sweeper.Slide(center, glm::vec3(0.0f, displacement.y, 0.0f), SlideMode::Fall, flags, &landed);
    }

    // Down steps and slopes: stay on the ground rather than leaving it for a frame. The probe's
    // answer stands for the grounded check below while the capsule has not moved since.
    RaycastHit below;
    std::optional<bool> probed;
    if (wasGrounded && !rising && !landed) {
        probed = sweeper.GroundBelow(center, probe, below);
        if (!*probed && sweeper.GroundBelow(center, stepOffset + skin, below)) {
            center -= kUp * std::max(0.0f, below.distance - skin);
            probed.reset();
        }
    }

    // Rising without touching below is never grounded, even with the floor still within the probe.
    // Half-way onto a step the capsule may rest on its edge: still grounded.
    grounded = stepped || (!(rising && !(flags & CollidedBelow)) &&
                           (probed ? *probed : sweeper.GroundBelow(center, probe, below)));
    ground = grounded && !stepped ? below.normal : kUp;
    if (grounded) {
        flags |= CollidedBelow;
    }

    object.SetWorldPosition(center - capsuleCenter);
    world->Place(*this);
    const float dt = engine().deltaTime();
    lastVelocity = dt > 0.0f ? (center - start) / dt : glm::vec3(0.0f);
    return flags;
}

void CharacterMover::Start() {
    // Every collider laid out in the scene is in the world by now, so the ground the body was
    // placed on is found before anything reads the flag in its first update.
    if (!groundDecided) {
        RefreshGround();
    }
}

void CharacterMover::Teleport(const glm::vec3& position) {
    gameObject().SetWorldPosition(position);
    flags = CollidedNone;
    lastVelocity = glm::vec3(0.0f);
    RefreshGround();
}

void CharacterMover::RefreshGround() {
    groundDecided = true;
    grounded = false;
    ground = kUp;
    PhysicsWorld* world = attachedWorld();
    if (!world) {
        return;
    }
    world->Place(*this);
    const float walkableY = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;
    const Sweeper sweeper(*world, *this, walkableY);
    RaycastHit hit;
    const glm::vec3 center = gameObject().WorldPosition() + capsuleCenter;
    grounded = sweeper.GroundBelow(center, 2.0f * std::max(skinWidth, 1e-4f) + 0.02f, hit);
    if (grounded) {
        ground = hit.normal;
    }
}

bool CharacterMover::CanStandUp(float standingHeight) const {
    const PhysicsWorld* world = attachedWorld();
    if (!world || !std::isfinite(standingHeight)) {
        return true;
    }
    const float standing = std::max(standingHeight, 2.0f * capsuleRadius);
    const glm::vec3 center = gameObject().WorldPosition() + capsuleCenter;
    const float bottom = center.y - capsuleHeight * 0.5f;
    const glm::vec3 standingCenter(center.x, bottom + standing * 0.5f, center.z);
    const float half = standing * 0.5f - capsuleRadius;
    // A hair thinner than the capsule, so walls it rests against do not count as overhead.
    const float radiusTested = std::max(capsuleRadius - skinWidth * 0.5f, kMinRadius);
    return !world->CapsuleOverlap(standingCenter - kUp * half, standingCenter + kUp * half, radiusTested,
                                  collisionMask, this);
}

} // namespace s30
