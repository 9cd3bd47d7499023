/*
 * Answers ray, sphere and capsule queries from one Bullet collision world and turns trigger
 * overlaps into pairs for the tracker at each fixed step. Colliders come in through Add and go out
 * through Remove, which keep the Bullet world, the collider list and each collider's attached
 * world in agreement. The queries share a pattern: reject unusable input, run a filtering callback
 * through Bullet, then convert what it collected. FixedStep moves kinematic colliders before it
 * looks for overlaps, and the scene hooks silence trigger exits while a scene is torn down.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/QueryCallbacks.h"
#include "platform/physics/TriggerTracker.h"

namespace s30 {

namespace {

// Bullet's default pools hold 4096 contact manifolds and 4096 collision algorithms (4.4 MB). The
// game only asks contact queries, whose algorithms live for one query and whose manifolds are few;
// a pool that runs dry falls back to the heap, so these sizes bound memory, not behaviour.
btDefaultCollisionConstructionInfo GamePools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 128;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

} // namespace

struct PhysicsWorld::Impl {
    // Declared so that the collision world goes first, before the parts it refers to.
    btDefaultCollisionConfiguration configuration{GamePools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    // Not owned. Kept in the order of entry, which FixedStep relies on to meet colliders of one
    // parent in a row.
    std::vector<Collider*> colliders;
    TriggerTracker tracker;
    Engine* engine = nullptr;
    // While this is set, Remove drops a collider's trigger pairs without notifying, whatever its
    // caller asked for.
    bool unloading = false;

    // Every query (rays, sweeps, overlaps, triggers) asks the broadphase's trees directly and the
    // world never steps a simulation, so the broadphase's pairs of overlapping boxes are never read:
    // a collider that moves updates its box without looking for new pairs.
    Impl() { broadphase.m_deferedcollide = true; }
};

namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A unit direction, or false for a zero or non-finite one.
bool UnitDirection(const glm::vec3& direction, glm::vec3& unit) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length is rejected along with a zero one.
    if (!Finite(direction) || !(length > 1e-12f)) {
        return false;
    }
    unit = direction / length;
    return true;
}

// A capsule shape along the segment a-b, and the placement that puts it there.
struct CapsuleQuery {
    std::unique_ptr<btConvexShape> shape;
    btTransform placement;
    btQuaternion rotation;

    // Bullet's capsule is centred on its own origin and its height is the distance between the two
    // cap centres, so the segment length serves as the height and the segment's midpoint as the
    // position.
    CapsuleQuery(const glm::vec3& a, const glm::vec3& b, float radius) {
        const glm::vec3 axis = b - a;
        const float length = glm::length(axis);
        // A negative radius counts as its absolute value, and the floor of 0.001 keeps the shape
        // from having no thickness.
        const float r = std::max(std::abs(radius), 1e-3f);
        rotation = btQuaternion::getIdentity();
        // A segment this short has no usable direction, and dividing by its length would spoil the
        // rotation, so the capsule becomes a sphere.
        if (length > 1e-6f) {
            shape = std::make_unique<btCapsuleShape>(r, length);
            // Bullet's capsule lies along +y; turn it onto the segment.
            const btVector3 from(0, 1, 0);
            const btVector3 to = ToBt(axis / length);
            const btVector3 cross = from.cross(to);
            const btScalar dot = from.dot(to);
            // The cross product is the turning axis. For a segment along +x it is (0, 0, -1) and
            // the dot product is 0, which gives a quarter turn from +y to +x. It vanishes when the
            // segment is parallel to y, so that case is handled without normalizing it.
            if (cross.length2() > 1e-12f) {
                // Rounding can take the dot product slightly past 1 or -1, where acos would return
                // NaN; hence the clamp.
                rotation =
                    btQuaternion(cross.normalized(), std::acos(std::clamp(dot, btScalar(-1), btScalar(1))));
            } else if (dot < 0) {
                // The segment points along -y: a half turn about x, or any other axis across y,
                // gets there. Along +y the identity already fits.
                rotation = btQuaternion(btVector3(1, 0, 0), SIMD_PI);
            }
        } else {
            shape = std::make_unique<btSphereShape>(r);
        }
        placement.setRotation(rotation);
        placement.setOrigin(ToBt((a + b) * 0.5f));
    }
};

} // namespace

PhysicsWorld::PhysicsWorld() : EngineSubsystem(FrameSlot::Physics), impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    if (impl->engine) {
        impl->engine->RemoveSubsystem(this);
        // The service is withdrawn only if it is still this world, so one provided later in its
        // place stays.
        if (impl->engine->Get<PhysicsWorld>() == this) {
            impl->engine->Provide<PhysicsWorld>(nullptr);
        }
    }
    // The pairs are dropped first, before the colliders they refer to are detached.
    impl->tracker.Clear();
    for (Collider* c : impl->colliders) {
        // The Bullet objects belong to their colliders, which may live on, so they are taken out
        // of the world here and not deleted.
        impl->world.removeCollisionObject(c->collisionObject());
        c->AttachedTo(nullptr);
    }
    impl->colliders.clear();
}

void PhysicsWorld::Install(Engine& engine) {
    impl->engine = &engine;
    engine.Provide<PhysicsWorld>(this);
    engine.AddSubsystem(this);
}

std::size_t PhysicsWorld::ColliderCount() const {
    return impl->colliders.size();
}

void PhysicsWorld::Add(Collider& collider) {
    // Being attached to any world, this one or another, makes this a no-op, so a collider is never
    // listed twice.
    if (collider.attachedWorld()) {
        return;
    }
    // The order matters: PrepareBody builds the Bullet object that the next calls use, and the
    // placement has to be written before the object is added, because Bullet computes its
    // broadphase box from the transform at that moment.
    collider.PrepareBody();
    collider.WritePlacement();
    impl->world.addCollisionObject(collider.collisionObject());
    impl->colliders.push_back(&collider);
    collider.AttachedTo(this);
}

void PhysicsWorld::Remove(Collider& collider, bool notify) {
    if (collider.attachedWorld() != this) {
        return;
    }
    // Out of the world first, so hooks run by the exits no longer see it.
    impl->world.removeCollisionObject(collider.collisionObject());
    // Erasing this way keeps the remaining colliders in their order.
    impl->colliders.erase(std::remove(impl->colliders.begin(), impl->colliders.end(), &collider),
                          impl->colliders.end());
    collider.AttachedTo(nullptr);
    // The tracker is told last, when the collider is already detached, and sends exits only if the
    // caller wants them and no scene is unloading.
    impl->tracker.Forget(collider, notify && !impl->unloading);
}

void PhysicsWorld::Place(Collider& collider) {
    if (collider.attachedWorld() != this) {
        return;
    }
    // Bodies that stand still keep their place in the broadphase.
    if (collider.Refresh()) {
        // Queries find candidates by their broadphase box, so a moved body with an old box would
        // be missed at its new place.
        impl->world.updateSingleAabb(collider.collisionObject());
    }
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask layerMask, RaycastHit& hit, TriggerQuery triggers) const {
    glm::vec3 unit;
    // The ray needs a finite end point, so an infinite distance is refused; the negated comparison
    // also catches NaN.
    if (!UnitDirection(direction, unit) || !Finite(origin) || !(maxDistance > 0.0f) ||
        !std::isfinite(maxDistance)) {
        return false;
    }
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * maxDistance);
    ClosestRayCallback callback(from, to, QueryFilter{layerMask, triggers}, origin);
    impl->world.rayTest(from, to, callback);
    if (!callback.hasHit()) {
        return false;
    }
    hit.collider = ColliderOf(callback.m_collisionObject);
    hit.object = &hit.collider->gameObject();
    hit.point = ToGlm(callback.m_hitPointWorld);
    glm::vec3 normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    // The normal is turned to face the ray's start, which matters for mesh faces hit from behind.
    // A downward ray meeting a normal of (0, -1, 0) has a dot product of 1, so (0, 1, 0) is
    // reported.
    hit.normal = glm::dot(normal, unit) > 0.0f ? -normal : normal;
    // The fraction runs from 0 at the origin to 1 at the end point: 0.25 of a 40 unit ray is 10.
    hit.distance = float(callback.m_closestHitFraction) * maxDistance;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, LayerMask layerMask,
                                                 TriggerQuery triggers) const {
    std::vector<RaycastHit> hits;
    glm::vec3 unit;
    if (!UnitDirection(direction, unit) || !Finite(origin) || !(maxDistance > 0.0f) ||
        !std::isfinite(maxDistance)) {
        return hits;
    }
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * maxDistance);
    AllRayCallback callback(from, to, QueryFilter{layerMask, triggers}, origin);
    impl->world.rayTest(from, to, callback);
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        RaycastHit hit;
        hit.collider = ColliderOf(callback.m_collisionObjects[i]);
        hit.object = &hit.collider->gameObject();
        hit.point = ToGlm(callback.m_hitPointWorld[i]);
        const glm::vec3 normal = glm::normalize(ToGlm(callback.m_hitNormalWorld[i]));
        hit.normal = glm::dot(normal, unit) > 0.0f ? -normal : normal;
        hit.distance = float(callback.m_hitFractions[i]) * maxDistance;
        // A mesh can be hit on several triangles, so hits are folded by collider and the nearest
        // is kept: if one mesh is hit at 7 and then at 3, the entry for 7 is overwritten.
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const RaycastHit& h) { return h.collider == hit.collider; });
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < same->distance) {
            *same = hit;
        }
    }
    // Bullet reports hits in the order it visits them, not by distance. Sorting waits until the
    // folding is done, since that can still change an entry's distance. Hits at equal distance
    // come in no fixed order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<GameObject*> PhysicsWorld::SphereOverlap(const glm::vec3& center, float radius,
                                                     LayerMask layerMask, TriggerQuery triggers) const {
    std::vector<GameObject*> objects;
    if (!Finite(center) || !(radius > 0.0f) || !std::isfinite(radius)) {
        return objects;
    }
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world; contactTest needs only its shape and
    // transform.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    btTransform placement = btTransform::getIdentity();
    placement.setOrigin(ToBt(center));
    query.setWorldTransform(placement);
    OverlapCallback callback(&query, QueryFilter{layerMask, triggers});
    impl->world.contactTest(&query, callback);
    for (Collider* c : callback.found) {
        GameObject* object = &c->gameObject();
        // The callback lists each collider once, but an object can have several, so objects are
        // checked again here.
        if (std::find(objects.begin(), objects.end(), object) == objects.end()) {
            objects.push_back(object);
        }
    }
    return objects;
}

bool PhysicsWorld::CapsuleSweep(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                                RaycastHit& hit, const Collider* ignore) const {
    glm::vec3 unit;
    if (!UnitDirection(direction, unit) || !Finite(point0) || !Finite(point1) || !(maxDistance > 0.0f) ||
        !std::isfinite(maxDistance)) {
        return false;
    }
    CapsuleQuery capsule(point0, point1, radius);
    btTransform from = capsule.placement;
    btTransform to = capsule.placement;
    // Only the origin differs between the two transforms, so the capsule slides without turning.
    to.setOrigin(from.getOrigin() + ToBt(unit * maxDistance));
    QueryFilter filter{layerMask, TriggerQuery::Ignore, ignore};
    ClosestSweepCallback callback(from.getOrigin(), to.getOrigin(), filter);
    impl->world.convexSweepTest(capsule.shape.get(), from, to, callback);
    if (!callback.hasHit()) {
        return false;
    }
    hit.collider = ColliderOf(callback.m_hitCollisionObject);
    hit.object = &hit.collider->gameObject();
    hit.point = ToGlm(callback.m_hitPointWorld);
    const glm::vec3 normal = ToGlm(callback.m_hitNormalWorld);
    // Normalizing a near-zero normal would divide by almost nothing, so the direction against the
    // motion stands in for it.
    hit.normal = glm::length(normal) > 1e-6f ? glm::normalize(normal) : -unit;
    hit.distance = float(callback.m_closestHitFraction) * maxDistance;
    return true;
}

bool PhysicsWorld::CapsuleOverlap(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                  LayerMask layerMask, const Collider* ignore) const {
    if (!Finite(point0) || !Finite(point1)) {
        return false;
    }
    CapsuleQuery capsule(point0, point1, radius);
    btCollisionObject query;
    query.setCollisionShape(capsule.shape.get());
    query.setWorldTransform(capsule.placement);
    OverlapCallback callback(&query, QueryFilter{layerMask, TriggerQuery::Ignore, ignore});
    impl->world.contactTest(&query, callback);
    // The callback records only contacts with a negative distance, so a capsule that merely
    // touches a surface does not count as overlapping.
    return !callback.found.empty();
}

glm::vec3 PhysicsWorld::CapsulePushOut(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                       LayerMask layerMask, const Collider* ignore) const {
    constexpr int kPasses = 4;
    // Added to each depth so that the capsule ends up slightly clear of the surface instead of
    // exactly on it.
    constexpr float kClearance = 1e-3f;
    glm::vec3 total(0.0f);
    if (!Finite(point0) || !Finite(point1)) {
        return total;
    }
    CapsuleQuery capsule(point0, point1, radius);
    btCollisionObject query;
    query.setCollisionShape(capsule.shape.get());
    for (int pass = 0; pass < kPasses; ++pass) {
        btTransform placement = capsule.placement;
        // Each pass starts from the original placement plus the whole push so far and tests again,
        // because leaving one collider can move the capsule into another.
        placement.setOrigin(placement.getOrigin() + ToBt(total));
        query.setWorldTransform(placement);
        OverlapCallback callback(&query, QueryFilter{layerMask, TriggerQuery::Ignore, ignore});
        impl->world.contactTest(&query, callback);
        if (callback.contacts.empty()) {
            break;
        }
        // Per contact, push only as far as the push so far does not already cover.
        glm::vec3 push(0.0f);
        // Take two contacts pushing up, 0.10 and 0.05 deep. The first adds 0.101; the second needs
        // 0.051, which is covered, and adds nothing. A third, pushing along x and 0.2 deep, has
        // nothing covered and adds its full 0.201.
        for (const auto& contact : callback.contacts) {
            const float covered = glm::dot(push, contact.out);
            const float needed = contact.depth + kClearance;
            if (covered < needed) {
                push += contact.out * (needed - covered);
            }
        }
        total += push;
    }
    return total;
}

void PhysicsWorld::FixedStep(float /*step*/) {
    // Moving colliders first, so triggers see where things are in this step.
    // Colliders under one parent (an enemy's hit boxes) come one after another: its placement is
    // worked out once for them all.
    ParentFrame frame;
    // The frame's parent starts as null, so this flag is what tells a frame not yet worked out
    // from one for an object without a parent.
    bool framed = false;
    for (Collider* c : impl->colliders) {
        if (!c->isKinematic) {
            continue;
        }
        const GameObject* parent = c->gameObject().parent();
        // Only the last frame is remembered: parents in the order A, A, B, A cost three calls to
        // Of, not two.
        if (!framed || frame.parent != parent) {
            frame = ParentFrame::Of(parent);
            framed = true;
        }
        if (c->Refresh(frame)) {
            impl->world.updateSingleAabb(c->collisionObject());
        }
    }
    std::vector<TriggerTracker::Pair> overlapping;
    for (Collider* trigger : impl->colliders) {
        if (!trigger->isTrigger) {
            continue;
        }
        // Trigger volumes are left out as targets on every layer, as are colliders on the
        // trigger's own object. A static trigger looks at kinematic colliders only, while a
        // kinematic one sees static ones too.
        QueryFilter filter{kAllLayers, TriggerQuery::Ignore, trigger};
        filter.ignoreObject = &trigger->gameObject();
        filter.kinematicOnly = !trigger->isKinematic;
        OverlapCallback callback(trigger->collisionObject(), filter);
        impl->world.contactTest(trigger->collisionObject(), callback);
        for (Collider* other : callback.found) {
            // Pairs are only gathered here and handed to the tracker after the loop, so hooks that
            // add or remove colliders cannot disturb the list being walked.
            overlapping.push_back({trigger, other});
        }
    }
    impl->tracker.Update(overlapping);
}

void PhysicsWorld::OnSceneUnloading(Scene& /*scene*/) {
    // Stays set until OnSceneLoaded, so every removal between the two calls is silent.
    impl->unloading = true;
}

void PhysicsWorld::OnSceneLoaded(Scene& /*scene*/) {
    impl->unloading = false;
}

} // namespace s30
