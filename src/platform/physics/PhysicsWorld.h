#pragma once
// The physics world: every enabled collider of the running scenes in one Bullet collision world
// (collision detection only, no rigid-body dynamics), answering ray casts, overlap tests and capsule
// sweeps, and reporting trigger volumes entering, staying and leaving colliders.
//
// Invariants:
//  - A collider is in the world exactly while it is enabled and its object is active in the
//    hierarchy; colliders add and remove themselves (OnEnable/OnDisable, SetEnabled).
//  - Queries never report trigger volumes unless asked to (TriggerQuery::Collide).
//  - Triggers are detected once per fixed step, after kinematic colliders (and character movers)
//    have been moved to their objects' placements. A pair counts only when at least one side is
//    kinematic or a character mover: two static colliders never trigger each other.
//  - OnTriggerEnter, then OnTriggerStay, run in the step a collider starts overlapping a trigger;
//    OnTriggerStay in every later step while it overlaps; OnTriggerExit in the first step it no
//    longer does, or at once when either side leaves the world (switched off, destroyed, disabled).
//    Each hook is called on the components of both objects, with the other object as argument, but
//    only on objects active in the hierarchy. Trigger volumes do not trigger each other.
//  - A scene unload drops the pairs of the departing colliders without hooks.
//
// One world per run: Install it on the engine (as a service and a subsystem); its destructor undoes
// that and detaches the colliders still in it, so it must not outlive the engine it is installed on.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/EngineSubsystem.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace s30 {

class Collider;
class Engine;
class GameObject;

enum class TriggerQuery { Ignore, Collide };

class PhysicsWorld : public EngineSubsystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Provides the world as the engine's PhysicsWorld service and adds it as a subsystem.
    void Install(Engine& engine);

    // The nearest collider on the ray from `origin` along `direction` (need not be unit length)
    // within `maxDistance`, on a layer in `layerMask`. Convex colliders that contain the origin are
    // not hit (a ray cast from inside a body leaves it). False, with `hit` untouched, when none.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                 RaycastHit& hit, TriggerQuery triggers = TriggerQuery::Ignore) const;
    // Every collider on the ray, nearest first, one hit per collider.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       LayerMask layerMask,
                                       TriggerQuery triggers = TriggerQuery::Ignore) const;
    // The objects whose colliders overlap the sphere, each once, in the order they were found.
    std::vector<GameObject*> SphereOverlap(const glm::vec3& center, float radius, LayerMask layerMask,
                                           TriggerQuery triggers = TriggerQuery::Ignore) const;

    // A capsule (segment from `point0` to `point1`, `radius`) moved along `direction` up to
    // `maxDistance`: the first non-trigger collider it touches, skipping `ignore`. `hit.distance` is
    // how far the capsule can travel. Contacts the capsule is already moving away from do not count.
    bool CapsuleSweep(const glm::vec3& point0, const glm::vec3& point1, float radius,
                      const glm::vec3& direction, float maxDistance, LayerMask layerMask, RaycastHit& hit,
                      const Collider* ignore = nullptr) const;
    // Whether the capsule overlaps any non-trigger collider other than `ignore`.
    bool CapsuleOverlap(const glm::vec3& point0, const glm::vec3& point1, float radius, LayerMask layerMask,
                        const Collider* ignore = nullptr) const;
    // The smallest push that takes the capsule out of the non-trigger colliders it overlaps (zero
    // when it overlaps none); a few passes, so it may leave a small overlap in tight corners.
    glm::vec3 CapsulePushOut(const glm::vec3& point0, const glm::vec3& point1, float radius,
                             LayerMask layerMask, const Collider* ignore = nullptr) const;

    std::size_t ColliderCount() const;

    // Step 3 of the frame: moves kinematic colliders to their objects, then finds and reports
    // trigger overlaps.
    void FixedStep(float step) override;
    // Before a scene's objects are destroyed: their colliders leave without trigger hooks.
    void OnSceneUnloading(Scene& scene) override;
    // After the next scene has loaded: trigger hooks resume.
    void OnSceneLoaded(Scene& scene) override;

    // Called by colliders as they enter, move in and leave the world.
    void Add(Collider& collider);
    // `notify` false leaves without trigger exits (the collider's object is being torn down).
    void Remove(Collider& collider, bool notify = true);
    void Place(Collider& collider);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace s30
