/*
 * Keeps a tree of objects in which each owns its children and components, and runs component hooks
 * when an object starts or stops being active in the hierarchy. SetParent and SetActive compare
 * that state before and after their change and, in a loaded scene, walk the subtree with
 * EnterHierarchy or LeaveHierarchy; Attach does the same for a single component. World placement
 * is not stored with the transform but composed from the parents' transforms on request. Sibling
 * places and component positions are kept equal to the vector indices.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace s30 {

GameObject::GameObject(std::string name, Scene* scene) : objectName(std::move(name)), ownerScene(scene) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const {
    return ownerScene->engine();
}

GameObject& GameObject::AddChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName), ownerScene);
    child->parentObject = this;
    // Read before the push, so it is the index the child is about to take: with three children
    // already there, the new one gets 3.
    child->placeAmongSiblings = std::uint32_t(children.size());
    children.push_back(std::move(child));
    GameObject& ref = *children.back();
    if (ownerScene->loaded() && ref.ActiveInHierarchy()) {
        ref.EnterHierarchy();
    }
    return ref;
}

// Each object holds its own scene pointer, so the whole subtree has to be rewritten. The setter is
// passed in because ownerScene is private: a lambda written inside a member may touch it, this
// free function may not.
static void MoveToScene(GameObject& o, Scene* s, void (*setter)(GameObject&, Scene*)) {
    setter(o, s);
    for (const auto& child : o.Children()) {
        MoveToScene(*child, s, setter);
    }
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parentObject) {
        return;
    }
    // Climbs from the new parent to its root. With A over B over C, moving A under C visits C, B,
    // then A and leaves the tree unchanged.
    for (GameObject* p = newParent; p; p = p->parentObject) {
        if (p == this) {
            return; // would make a cycle
        }
    }
    // Must be read before the parent changes, since the answer depends on the whole chain of
    // ancestors.
    const bool wasActive = ActiveInHierarchy();
    std::unique_ptr<GameObject> self;
    if (parentObject) {
        auto& siblings = parentObject->children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        // Ownership leaves the vector first, otherwise the erase below would destroy this object.
        // Only the siblings after the gap need new places: taking out index 1 of four turns 2 and
        // 3 into 1 and 2.
        self = std::move(*it);
        const auto from = std::size_t(it - siblings.begin());
        siblings.erase(it);
        Renumber(siblings, from);
    } else {
        self = ownerScene->TakeRoot(*this);
    }
    parentObject = newParent;
    if (newParent) {
        if (newParent->ownerScene != ownerScene) {
            MoveToScene(*this, newParent->ownerScene, [](GameObject& o, Scene* s) { o.ownerScene = s; });
        }
        placeAmongSiblings = std::uint32_t(newParent->children.size());
        newParent->children.push_back(std::move(self));
    } else {
        ownerScene->AdoptRoot(std::move(self));
    }
    // The registry is told of the new order before any hook below runs.
    engine().registry().OrderChanged();
    const bool nowActive = ActiveInHierarchy();
    if (ownerScene->loaded() && wasActive != nowActive) {
        nowActive ? EnterHierarchy() : LeaveHierarchy();
    }
}

// All direct children are compared before any subtree is entered, so a direct child wins over a
// deeper namesake. Below that, the first child's whole subtree is searched before the second
// child's, even if the latter holds a match nearer the top.
GameObject* GameObject::FindDescendant(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->objectName == childName) {
            return child.get();
        }
    }
    for (const auto& child : children) {
        if (GameObject* found = child->FindDescendant(childName)) {
            return found;
        }
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return parentObject ? parentObject->Path() + "/" + objectName : objectName;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parentObject) {
        if (!o->active) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == active) {
        return;
    }
    // Under an inactive ancestor the flag changes but the state in the hierarchy does not, so no
    // hook runs; the flag takes effect when the ancestor is switched on.
    const bool wasActive = ActiveInHierarchy();
    active = value;
    const bool nowActive = ActiveInHierarchy();
    if (!ownerScene->loaded() || wasActive == nowActive || destroyPending) {
        return;
    }
    nowActive ? EnterHierarchy() : LeaveHierarchy();
}

// Parents go before children, and components in the order they were added. The loops use indices
// because a hook may add components or children and so reallocate the vector.
void GameObject::EnterHierarchy() {
    // Hooks may switch objects off again; each step checks that its object is still active.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!ActiveInHierarchy()) {
            return;
        }
        Component& c = *components[i];
        // Awake runs once in a component's life. The flag is set before the call, so a walk
        // started from inside Awake does not call it again.
        if (!c.awoken) {
            c.awoken = true;
            c.Awake();
            if (!ActiveInHierarchy()) {
                return;
            }
        }
        engine().registry().Enable(c);
        c.OnEnable();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        // A child whose own flag is off stays out together with its subtree. This object is
        // checked again each time because an earlier child's hooks may have switched it off.
        if (child.active && ActiveInHierarchy()) {
            child.EnterHierarchy();
        }
    }
}

// OnDisable is only for components that had Awake. Sequences are cancelled after it, so one
// started within OnDisable ends too; named invocations are left running.
void GameObject::LeaveHierarchy() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        engine().registry().Disable(c);
        if (c.awoken) {
            c.OnDisable();
        }
        engine().scheduler().CancelSequences(c);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        // A child that was itself switched off was already inactive in the hierarchy, so it has
        // nothing to leave.
        if (child.active) {
            child.LeaveHierarchy();
        }
    }
}

glm::mat4 GameObject::WorldMatrix() const {
    const glm::mat4 local = transform.LocalMatrix();
    return parentObject ? parentObject->WorldMatrix() * local : local;
}

// Siblings placed in the same pass share their parent's matrix instead of composing it again. Pass
// numbers must not be 0, the initial mark, which would return the untouched identity matrix. A
// transform changed during a pass shows only in the next one.
const glm::mat4& GameObject::WorldMatrixInPass(std::uint64_t pass) const {
    if (placedInPass != pass) {
        placedInPass = pass;
        const glm::mat4 local = transform.LocalMatrix();
        passWorld = parentObject ? parentObject->WorldMatrixInPass(pass) * local : local;
    }
    return passWorld;
}

// Only the parent's matrix is needed, as an object's own rotation and scale do not move its
// origin. The w of 1 lets the parent's translation apply.
glm::vec3 GameObject::WorldPosition() const {
    return parentObject ? glm::vec3(parentObject->WorldMatrix() * glm::vec4(transform.localPosition, 1.0f))
                        : transform.localPosition;
}

glm::quat GameObject::WorldRotation() const {
    const glm::quat local = transform.LocalRotation();
    return parentObject ? parentObject->WorldRotation() * local : local;
}

glm::vec3 GameObject::WorldEulerAngles() const {
    return QuatToEuler(WorldRotation());
}

// With an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) is stored as local (2, 0, 0).
// The parent's matrix must be invertible, so no scale of 0 on the way up.
void GameObject::SetWorldPosition(const glm::vec3& position) {
    if (!parentObject) {
        transform.localPosition = position;
        return;
    }
    transform.localPosition =
        glm::vec3(glm::inverse(parentObject->WorldMatrix()) * glm::vec4(position, 1.0f));
}

// Solves parent * local = rotation for local, then stores it as Euler angles, the form the
// transform keeps.
void GameObject::SetWorldRotation(const glm::quat& rotation) {
    const glm::quat local = parentObject ? glm::inverse(parentObject->WorldRotation()) * rotation : rotation;
    transform.localEulerAngles = QuatToEuler(local);
}

// Owner and position are set first so that Awake can already use them. In an unloaded scene or on
// an inactive object no hook runs here, and EnterHierarchy catches up later. Awake may switch the
// object off, in which case it is not enabled.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    component->position = std::uint32_t(components.size());
    components.push_back(std::move(component));
    Component& c = *components.back();
    if (ownerScene->loaded() && ActiveInHierarchy()) {
        c.awoken = true;
        c.Awake();
        if (ActiveInHierarchy()) {
            engine().registry().Enable(c);
            c.OnEnable();
        }
    }
}

void GameObject::Renumber(const std::vector<std::unique_ptr<GameObject>>& siblings, std::size_t from) {
    for (std::size_t i = from; i < siblings.size(); ++i) {
        siblings[i]->placeAmongSiblings = std::uint32_t(i);
    }
}

void GameObject::SendMessage(std::string_view message, float value) const {
    if (!ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Copy the handlers: one of them may register another.
        const auto handlers = components[i]->messageHandlers;
        for (const auto& h : handlers) {
            if (h.name == message) {
                h.handler(value);
            }
        }
    }
}

// An inactive object receives nothing but does not stop the climb, so its active ancestors still
// get the message.
void GameObject::SendMessageUpwards(std::string_view message, float value) const {
    for (const GameObject* o = this; o; o = o->parentObject) {
        o->SendMessage(message, value);
    }
}

// Components are pushed directly rather than through Attach, so no hook runs on the copy. The
// flags are reset to let it go through Awake later, and handlers are dropped because they may be
// bound to the source component. Positions close up over those left out: if the second of three
// cannot be cloned, the third gets position 1.
std::unique_ptr<GameObject> GameObject::CloneTree(Scene* targetScene) const {
    auto copy = std::make_unique<GameObject>(objectName, targetScene);
    copy->tag = tag;
    copy->layer = layer;
    copy->transform = transform;
    copy->active = active;
    for (const auto& c : components) {
        if (auto clone = c->Clone()) {
            clone->owner = copy.get();
            clone->position = std::uint32_t(copy->components.size());
            clone->awoken = false;
            clone->started = false;
            clone->messageHandlers.clear();
            copy->components.push_back(std::move(clone));
        }
    }
    for (const auto& child : children) {
        auto childCopy = child->CloneTree(targetScene);
        childCopy->parentObject = copy.get();
        childCopy->placeAmongSiblings = std::uint32_t(copy->children.size());
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

} // namespace s30
