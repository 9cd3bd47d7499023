/*
 * Keeps a collider's Bullet object in step with its game object, and its place in the physics
 * world in step with enabling and disabling. EnterWorld and LeaveWorld register and unregister it.
 * Refresh rebuilds the shape if its signature or scale changed, then writes the placement, and
 * returns true if either changed. Colliders that follow the object's frame take its scale and
 * rotation; the others stay upright and unscaled.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30 {

struct Collider::Body {
    // The Bullet object holds only a raw pointer to this shape, so the two are kept together.
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    // What the shape was last built from; PrepareBodyAt compares both values to decide whether to
    // rebuild.
    glm::vec4 signature{0.0f};
    glm::vec3 scale{1.0f};
};

namespace {

// Degenerate scales would make degenerate shapes; keep every axis a little above zero.
glm::vec3 UsableScale(const glm::vec3& scale) {
    constexpr float kMinScale = 1e-4f;
    return glm::max(glm::abs(scale), glm::vec3(kMinScale));
}

} // namespace

// Reads the parent's world matrix and rotation once, so one frame can place several children of
// the same parent. A null parent makes local values count as world values.
ParentFrame ParentFrame::Of(const GameObject* parent) {
    ParentFrame frame;
    frame.parent = parent;
    if (parent) {
        frame.matrix = parent->WorldMatrix();
        frame.rotation = parent->WorldRotation();
    }
    return frame;
}

glm::mat4 ParentFrame::WorldMatrix(const Transform& local) const {
    const glm::mat4 m = local.LocalMatrix();
    return parent ? matrix * m : m;
}

glm::quat ParentFrame::WorldRotation(const Transform& local) const {
    const glm::quat q = local.LocalRotation();
    return parent ? rotation * q : q;
}

glm::vec3 ParentFrame::WorldPosition(const Transform& local) const {
    return parent ? glm::vec3(matrix * glm::vec4(local.localPosition, 1.0f)) : local.localPosition;
}

Collider::Collider() = default;

// Copies the settings only. The body and the world registration stay with the original, since a
// Bullet object points back to a single collider.
Collider::Collider(const Collider& other)
    : Component(), isTrigger(other.isTrigger), isKinematic(other.isKinematic), isEnabled(other.isEnabled) {}

// Unregisters a collider that is still in a world, which would otherwise keep a reference to a
// destroyed object.
Collider::~Collider() {
    if (world) {
        world->Remove(*this, false);
    }
}

void Collider::SetEnabled(bool value) {
    // Set before the calls below, because EnterWorld reads it. On an object not yet awake or not
    // active, only the flag changes, and it takes effect when OnEnable runs.
    isEnabled = value;
    if (!value) {
        LeaveWorld();
    } else if (awoken && gameObject().ActiveInHierarchy()) {
        EnterWorld();
    }
}

void Collider::OnEnable() {
    EnterWorld();
}

void Collider::OnDisable() {
    LeaveWorld();
}

void Collider::OnDestroy() {
    LeaveWorld();
}

bool Collider::ContainsPoint(const glm::vec3& /*point*/) const {
    return false;
}

void Collider::EnterWorld() {
    // A second call while registered does nothing, so enabling twice adds the collider once.
    if (world || !isEnabled) {
        return;
    }
    if (PhysicsWorld* physics = engine().Get<PhysicsWorld>()) {
        physics->Add(*this);
    }
}

void Collider::LeaveWorld() {
    if (world) {
        world->Remove(*this);
    }
}

btCollisionObject* Collider::collisionObject() const {
    return body ? &body->object : nullptr;
}

bool Collider::PrepareBody() {
    return FollowsObjectFrame() ? PrepareBodyAt(gameObject().WorldMatrix()) : PrepareBodyAt(glm::mat4(1.0f));
}

bool Collider::Refresh() {
    return Refresh(ParentFrame::Of(gameObject().parent()));
}

bool Collider::Refresh(const ParentFrame& frame) {
    if (!FollowsObjectFrame()) {
        const bool rebuilt = PrepareBodyAt(glm::mat4(1.0f));
        // The placement is written first: with the operands swapped, a rebuild would short-circuit
        // past it.
        return WritePlacement(frame) || rebuilt;
    }
    const Transform& local = gameObject().transform;
    const glm::mat4 m = frame.WorldMatrix(local);
    const bool rebuilt = PrepareBodyAt(m);
    return PlaceAt(m, frame.WorldRotation(local)) || rebuilt;
}

bool Collider::PrepareBodyAt(const glm::mat4& m) {
    glm::vec3 scale(1.0f);
    if (FollowsObjectFrame()) {
        // The length of each matrix column is the scale on that axis: a column (0, 2, 0) gives 2,
        // whatever the rotation. Mirroring is lost, as lengths have no sign.
        scale = UsableScale(glm::vec3(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                                      glm::length(glm::vec3(m[2]))));
    }
    const glm::vec4 signature = ShapeSignature();
    if (body && body->shape && body->signature == signature && body->scale == scale) {
        return false;
    }
    if (!body) {
        body = std::make_unique<Body>();
        // Lets ColliderOf find this collider from a Bullet object.
        body->object.setUserPointer(this);
    }
    std::unique_ptr<btCollisionShape> shape = CreateShape(scale);
    // The object must point to the new shape before the move below frees the old one.
    body->object.setCollisionShape(shape.get());
    body->shape = std::move(shape);
    body->signature = signature;
    body->scale = scale;
    int collisionFlags = body->object.getCollisionFlags();
    if (isTrigger) {
        collisionFlags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    } else {
        collisionFlags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    body->object.setCollisionFlags(collisionFlags);
    return true;
}

bool Collider::WritePlacement() {
    return WritePlacement(ParentFrame::Of(gameObject().parent()));
}

bool Collider::WritePlacement(const ParentFrame& frame) {
    if (!body) {
        return false;
    }
    const Transform& local = gameObject().transform;
    if (FollowsObjectFrame()) {
        return PlaceAt(frame.WorldMatrix(local), frame.WorldRotation(local));
    }
    btTransform placement;
    // The centre is added in world axes, so turning or scaling the object does not shift it.
    placement.setOrigin(ToBt(frame.WorldPosition(local) + LocalCenter()));
    placement.setRotation(btQuaternion::getIdentity());
    return Put(placement);
}

bool Collider::PlaceAt(const glm::mat4& m, const glm::quat& rotation) {
    if (!body) {
        return false;
    }
    btTransform placement;
    // The centre goes through the full matrix, so it turns and scales with the object. It belongs
    // to the placement, not the shape, so moving it needs no rebuild.
    placement.setOrigin(ToBt(glm::vec3(m * glm::vec4(LocalCenter(), 1.0f))));
    placement.setRotation(ToBt(rotation));
    return Put(placement);
}

bool Collider::Put(const btTransform& placement) {
    const btTransform& now = body->object.getWorldTransform();
    // An exact comparison, so even a tiny move counts and false means nothing was written.
    if (now.getOrigin() == placement.getOrigin() && now.getBasis() == placement.getBasis()) {
        return false;
    }
    body->object.setWorldTransform(placement);
    return true;
}

glm::vec3 Collider::ToShapeSpace(const glm::vec3& point) const {
    if (!FollowsObjectFrame()) {
        return point - gameObject().WorldPosition() - LocalCenter();
    }
    // The inverse also undoes the scale, so callers compare the result with unscaled sizes: at
    // scale 2, a point 1 unit away comes out at 0.5.
    const glm::mat4 inverse = glm::inverse(gameObject().WorldMatrix());
    return glm::vec3(inverse * glm::vec4(point, 1.0f)) - LocalCenter();
}

} // namespace s30
