/*
 * Holds the marks in a queue in the order they were added, so the cap and the expiry both take
 * from the front. Add makes room before it creates a mark. Root empties the queue whenever it
 * makes a new root object.
 */
#include "platform/fps/ImpactMarks.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/fps/ImpactMark.h"

namespace s30 {

namespace {

// Lifted off the surface so the quad does not fight it for depth.
constexpr float kSurfaceLift = 0.005f;

} // namespace

GameObject& ImpactMarks::Root(Scene& scene) {
    if (!root || root->destroyed()) {
        root = &scene.CreateRoot("ImpactMarks");
        marks.clear();
    }
    return *root;
}

void ImpactMarks::Remove(GameObject& mark) {
    mark.engine().Destroy(mark);
}

void ImpactMarks::Add(Scene& scene, glm::vec3 point, glm::vec3 normal) {
    // One NaN or infinity makes the whole sum non-finite, so a single test covers all three
    // coordinates. A capacity of 0 must leave here, or the loop below would take the front of an
    // empty queue.
    if (capacity == 0 || !std::isfinite(point.x + point.y + point.z)) {
        return;
    }
    GameObject& parent = Root(scene);
    while (marks.size() >= capacity) {
        Remove(*marks.front());
        marks.pop_front();
    }
    const float len = glm::length(normal);
    const glm::vec3 n = len > 1e-6f && std::isfinite(len) ? normal / len : glm::vec3(0.0f, 1.0f, 0.0f);
    GameObject& mark = parent.AddChild("ImpactMark");
    mark.transform.localPosition = point + n * kSurfaceLift;
    auto& data = mark.AddComponent<ImpactMark>();
    data.normal = n;
    data.expiresAt = scene.engine().time() + double(lifetime);
    marks.push_back(&mark);
}

void ImpactMarks::Expire(Scene& scene) {
    const double now = scene.engine().time();
    while (!marks.empty()) {
        const ImpactMark* data = marks.front()->GetComponent<ImpactMark>();
        // Later marks are not looked at, so one added after `lifetime` was shortened waits for
        // those ahead of it.
        if (data && data->expiresAt > now) {
            break;
        }
        Remove(*marks.front());
        marks.pop_front();
    }
}

} // namespace s30
