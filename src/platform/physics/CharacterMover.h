#pragma once
// The character mover: an upright capsule at its object's position (plus `center`) that Move
// carries through the world with collisions, and moves its object's transform with it. It is our
// own sweep-and-slide over capsule sweeps:
//  - the displacement's horizontal part slides along walls (several sweeps, each projecting what
//    is left onto the surface hit); surfaces steeper than `slopeLimit` act as vertical walls, so
//    the mover never walks up them;
//  - on the ground, a step up to `stepOffset` high is climbed (up, across, down) when that gets
//    farther than sliding does, and the landing is walkable;
//  - the vertical part then moves it up or down; walking down steps and slopes it snaps back to
//    the ground within `stepOffset` instead of leaving it;
//  - `stopAtLedges` keeps a grounded mover from walking off an edge;
//  - the capsule hovers `skinWidth` clear of what it touches, so the next sweep starts free;
//  - after each move, a short downward probe decides `isGrounded`: ground with a walkable normal
//    within the probe distance, unless the move went upward without touching below. On flat ground
//    it stays grounded frame after frame. The same probe runs when the mover starts (and on a
//    teleport), so a body laid out standing on the ground is grounded before its first move.
// The mover counts as a kinematic collider: triggers see it and other casts hit it. Its own casts
// ignore it.
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFlags.h"
#include "platform/physics/LayerMask.h"

namespace s30 {

class CharacterMover : public Collider {
public:
    CharacterMover();

    float stepOffset = 0.35f;
    // Steepest walkable slope, in degrees.
    float slopeLimit = 45.0f;
    float skinWidth = 0.02f;
    bool stopAtLedges = false;
    // Layers the capsule collides with.
    LayerMask collisionMask = kAllLayers;

    float radius() const { return capsuleRadius; }
    float height() const { return capsuleHeight; }
    glm::vec3 center() const { return capsuleCenter; }
    // Height end to end, at least 2 x radius; the centre stays where it is.
    void SetHeight(float value);
    void SetRadius(float value);
    void SetCenter(const glm::vec3& value);

    // Moves by `displacement` (metres) with collisions; returns the collision flags of this move.
    uint8_t Move(const glm::vec3& displacement);
    // Runs before the first update: probes the ground under a body not yet moved or teleported.
    void Start() override;
    // Places the object at `position` without collisions and refreshes the grounded flag.
    void Teleport(const glm::vec3& position);

    bool isGrounded() const { return grounded; }
    uint8_t collisionFlags() const { return flags; }
    // The last move's actual displacement over the frame's delta time (zero while time stands).
    glm::vec3 velocity() const { return lastVelocity; }
    // The ground's normal under the mover when grounded, else up.
    glm::vec3 groundNormal() const { return ground; }

    // Whether a capsule of `standingHeight` with the same bottom would fit here (crouch headroom).
    bool CanStandUp(float standingHeight) const;

    // The capsule's segment end points in world space (centres of its end spheres).
    glm::vec3 BottomSphereCenter() const;
    glm::vec3 TopSphereCenter() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CharacterMover>(*this); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeSignature() const override { return glm::vec4(capsuleRadius, capsuleHeight, 0.0f, 0.0f); }
    glm::vec3 LocalCenter() const override { return capsuleCenter; }
    bool FollowsObjectFrame() const override { return false; }

private:
    void RefreshGround();

    float capsuleRadius = 0.5f;
    float capsuleHeight = 2.0f;
    glm::vec3 capsuleCenter{0.0f, 1.0f, 0.0f};
    bool grounded = false;
    uint8_t flags = CollidedNone;
    glm::vec3 lastVelocity{0.0f};
    glm::vec3 ground{0.0f, 1.0f, 0.0f};
    // Whether a move or a teleport has already decided the grounded flag.
    bool groundDecided = false;
};

} // namespace s30
