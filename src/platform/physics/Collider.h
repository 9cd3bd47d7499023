#pragma once
// The base of every collider component: a collision shape placed at its object's world transform,
// on the object's layer, in the engine's PhysicsWorld while enabled and active in the hierarchy.
//
// Static colliders (level geometry, walls) are placed when they enter the world; kinematic ones
// (enemy bodies, doors: anything that moves) are placed again at every physics step, so keep
// `isKinematic` for colliders that really move. Shape settings (size, radius, ...) are read when
// the collider enters the world and, for kinematic colliders, at every step.
// Without a PhysicsWorld service the collider stays out of any world and costs nothing.
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace s30 {

class PhysicsWorld;
struct Transform;

// A parent object's world placement, worked out once for the colliders that share it (an enemy's
// hit boxes) instead of once for each. Child placements come out by the same arithmetic as
// GameObject's WorldMatrix, WorldRotation and WorldPosition, so exactly as those give them.
struct ParentFrame {
    const GameObject* parent = nullptr;
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static ParentFrame Of(const GameObject* parent);
    glm::mat4 WorldMatrix(const Transform& local) const;
    glm::quat WorldRotation(const Transform& local) const;
    glm::vec3 WorldPosition(const Transform& local) const;
};

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    Collider& operator=(const Collider&) = delete;
    ~Collider() override;

    // A volume that reports overlaps through the trigger hooks instead of blocking.
    bool isTrigger = false;
    // Follows its object every physics step.
    bool isKinematic = false;

    bool enabled() const { return isEnabled; }
    // Adds the collider to the world or takes it out (with trigger exits), at once.
    void SetEnabled(bool value);
    // Whether it is in a physics world now.
    bool inWorld() const { return world != nullptr; }

    // Runs when the object becomes active in the hierarchy: enters the world if enabled.
    void OnEnable() override;
    // Runs when the object stops being active (and before OnDestroy): leaves the world.
    void OnDisable() override;
    // Runs when the object is destroyed or its scene unloads: leaves the world if still in it.
    void OnDestroy() override;

    // Whether a world point lies inside the shape (convex shapes only; meshes have no inside).
    virtual bool ContainsPoint(const glm::vec3& point) const;

    // ---- used by PhysicsWorld
    btCollisionObject* collisionObject() const;
    // Builds the Bullet object, or rebuilds its shape when its settings changed; true when rebuilt.
    bool PrepareBody();
    // The Bullet object's placement: the object's world transform with the shape's centre offset;
    // false when it was there already.
    bool WritePlacement();
    // Both, with the object's world transform worked out once: whether the body moved or changed.
    bool Refresh();
    // The same, under its parent's placement `frame`.
    bool Refresh(const ParentFrame& frame);
    void AttachedTo(PhysicsWorld* value) { world = value; }
    PhysicsWorld* attachedWorld() const { return world; }

private:
    bool PrepareBodyAt(const glm::mat4& worldMatrix);
    bool PlaceAt(const glm::mat4& worldMatrix, const glm::quat& worldRotation);
    bool WritePlacement(const ParentFrame& frame);
    bool Put(const btTransform& placement);

protected:
    // A new shape for the current settings and the object's world scale (absolute, non-zero).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
    // The settings the shape was built from; a change makes PrepareBody rebuild it.
    virtual glm::vec4 ShapeSignature() const = 0;
    // The shape's centre in the object's local space.
    virtual glm::vec3 LocalCenter() const { return glm::vec3(0.0f); }
    // Whether the shape turns and scales with its object; when not (character movers), it stays
    // upright and unscaled and its centre is an offset from the object's world position.
    virtual bool FollowsObjectFrame() const { return true; }
    // A world point in the shape's own frame (centre at the origin, unscaled), for ContainsPoint.
    glm::vec3 ToShapeSpace(const glm::vec3& point) const;

private:
    void EnterWorld();
    void LeaveWorld();

    struct Body;
    std::unique_ptr<Body> body;
    PhysicsWorld* world = nullptr;
    bool isEnabled = true;
};

} // namespace s30
