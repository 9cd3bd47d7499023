#pragma once
// Bullet result callbacks that filter by layer mask, trigger flag and an ignored collider.
// Internal to the physics kit.
#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30 {

struct QueryFilter {
    LayerMask layerMask = kAllLayers;
    TriggerQuery triggers = TriggerQuery::Ignore;
    const Collider* ignore = nullptr;
    // For trigger detection: colliders of the trigger's own object never count, and a static
    // trigger only sees kinematic colliders.
    const GameObject* ignoreObject = nullptr;
    bool kinematicOnly = false;

    bool Accepts(const Collider* collider) const {
        return collider && collider != ignore &&
               (triggers == TriggerQuery::Collide || !collider->isTrigger) &&
               MaskHasLayer(layerMask, collider->gameObject().layer) &&
               &collider->gameObject() != ignoreObject && (!kinematicOnly || collider->isKinematic);
    }
};

// Whether a ray starting at `origin` starts inside the proxy's collider; the broad-phase box rules
// out almost every candidate before the exact test.
inline bool StartsInside(const btBroadphaseProxy* proxy, const Collider* collider, const glm::vec3& origin) {
    const btVector3 o = ToBt(origin);
    const btVector3& lo = proxy->m_aabbMin;
    const btVector3& hi = proxy->m_aabbMax;
    if (o.x() < lo.x() || o.y() < lo.y() || o.z() < lo.z() || o.x() > hi.x() || o.y() > hi.y() ||
        o.z() > hi.z()) {
        return false;
    }
    return collider->ContainsPoint(origin);
}

// The nearest ray hit, leaving out convex colliders that contain the ray's origin.
struct ClosestRayCallback : btCollisionWorld::ClosestRayResultCallback {
    ClosestRayCallback(const btVector3& from, const btVector3& to, QueryFilter queryFilter, glm::vec3 origin)
        : ClosestRayResultCallback(from, to), filter(queryFilter), rayOrigin(origin) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = ColliderOf(proxy);
        return filter.Accepts(c) && !StartsInside(proxy, c, rayOrigin);
    }
    QueryFilter filter;
    glm::vec3 rayOrigin;
};

// Every ray hit; a mesh may give several per collider, which the caller folds.
struct AllRayCallback : btCollisionWorld::AllHitsRayResultCallback {
    AllRayCallback(const btVector3& from, const btVector3& to, QueryFilter queryFilter, glm::vec3 origin)
        : AllHitsRayResultCallback(from, to), filter(queryFilter), rayOrigin(origin) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = ColliderOf(proxy);
        return filter.Accepts(c) && !StartsInside(proxy, c, rayOrigin);
    }
    QueryFilter filter;
    glm::vec3 rayOrigin;
};

// The nearest sweep hit the shape moves into; touching contacts it moves along or away from are
// left out, so a capsule resting against a wall or the ground can still slide.
struct ClosestSweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweepCallback(const btVector3& from, const btVector3& to, QueryFilter queryFilter)
        : ClosestConvexResultCallback(from, to), filter(queryFilter), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(ColliderOf(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        constexpr btScalar kGrazing = btScalar(1e-3);
        if (normal.dot(direction) > -kGrazing) {
            return m_closestHitFraction;
        }
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    QueryFilter filter;
    btVector3 direction;
};

// The colliders in contact with (overlapping) a query object.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* queryObject, QueryFilter queryFilter)
        : self(queryObject), filter(queryFilter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self && filter.Accepts(ColliderOf(object));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() >= 0) {
            return 0;
        }
        const bool selfIsA = a->getCollisionObject() == self;
        Collider* other = ColliderOf(selfIsA ? b->getCollisionObject() : a->getCollisionObject());
        if (other && std::find(found.begin(), found.end(), other) == found.end()) {
            found.push_back(other);
        }
        // The normal on B points toward A: the push that takes the query object (on either side) out.
        const btVector3 out = selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        contacts.push_back({ToGlm(out), float(-point.getDistance())});
        return 0;
    }
    struct Contact {
        glm::vec3 out;
        float depth;
    };
    const btCollisionObject* self;
    QueryFilter filter;
    std::vector<Collider*> found;
    std::vector<Contact> contacts;
};

} // namespace s30
