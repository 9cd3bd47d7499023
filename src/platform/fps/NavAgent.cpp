/*
 * Keeps a route as corner points and a parallel list of flags, where links[i] marks the leg from
 * corner i to i + 1 as a ladder. Steer moves `next` along as corners are reached and halts at a
 * ladder's foot, where AtLink gives both its ends.
 */
#include "platform/fps/NavAgent.h"

#include <algorithm>

#include "platform/level/NavMesh.h"

namespace s30 {

namespace {

float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

} // namespace

void NavAgent::SetDestination(const NavMesh* mesh, glm::vec3 from, glm::vec3 to) {
    goal = to;
    routed = true;
    next = 0;
    points.clear();
    if (mesh) {
        NavPath path = mesh->FindPath(from, to);
        if (!path.corners.empty()) {
            points = std::move(path.corners);
            links = std::move(path.linkFrom);
            // Pads or trims the flags so that every corner has one.
            links.resize(points.size(), false);
            reaches = path.complete;
            return;
        }
    }
    points.push_back(to);
    links.assign(1, false);
    reaches = true;
}

void NavAgent::EndAt(std::size_t corner, glm::vec3 point) {
    // With corners A, B, C, D and `corner` 1, the route becomes A, B, point, and B's flag is
    // cleared.
    if (corner + 1 < points.size()) {
        points.resize(corner + 1);
    }
    points.push_back(point);
    links.resize(points.size(), false);
    links.back() = false;
    if (points.size() >= 2) {
        links[points.size() - 2] = false; // the cut leg is walked
    }
    // A walker already heading past the cut is sent to the new end.
    next = std::min(next, points.size() - 1);
    goal = point;
    routed = true;
    reaches = true;
}

void NavAgent::Clear() {
    points.clear();
    links.clear();
    next = 0;
    routed = false;
    reaches = false;
}

bool NavAgent::Steer(glm::vec3 position, glm::vec3& target) {
    // The loop can pass several close corners in one call.
    while (next < points.size() && FlatDistance(position, points[next]) < kCornerReach) {
        if (next + 1 < points.size() && links[next]) {
            return false; // at a ladder: climbed, not walked
        }
        ++next;
    }
    if (next >= points.size()) {
        return false;
    }
    target = points[next];
    return true;
}

bool NavAgent::AtLink(glm::vec3 position, glm::vec3& from, glm::vec3& to) const {
    if (next + 1 >= points.size() || !links[next] || FlatDistance(position, points[next]) >= kCornerReach) {
        return false;
    }
    from = points[next];
    to = points[next + 1];
    return true;
}

} // namespace s30
